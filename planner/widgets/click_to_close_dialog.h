#pragma once
// A dialog that closes on a key press or a click on any of its parts.
#include <QDialog>

namespace vema::widgets {

// Closes on a key press or a click on any of its parts.
class ClickToCloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClickToCloseDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    // Watches the dialog's parts for clicks and keys.
    void watchChildren();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace vema::widgets
