#pragma once
// TfrmSpecialInstructions: the special instructions of the order, one line of
// at most 225 characters (Enter starts no new line; pasted line breaks become
// blanks).
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vema::lom {

class TfrmSpecialInstructions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSpecialInstructions(const QString &text, QWidget *parent = nullptr);
    QString Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void memSpecialInstructionsChange();

    // Controls, named as their object names without the "_".
    QLabel *Label1_;
    QPlainTextEdit *memSpecialInstructions_;
    QPushButton *btnClose_;
    bool fitting_ = false;
};

} // namespace vema::lom
