#pragma once
// The launcher's About window: its icon, the product name, a link to the
// maker's web site and an OK button.
#include <QDialog>

class QLabel;
class QPushButton;

namespace vema::launcher {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

private:
    QLabel *ProgramIcon_;
    QLabel *ProductName_;
    QLabel *lblWeb_;
    QPushButton *btnOK_;
};

} // namespace vema::launcher
