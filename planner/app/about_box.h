#pragma once
// About the planner.
#include "planner/widgets/click_to_close_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace vema::app {

class TfrmAboutBox : public widgets::ClickToCloseDialog {
    Q_OBJECT
public:
    TfrmAboutBox(const QString &versionText, QWidget *parent = nullptr);

private:
    // Controls, named as their object names without the "_".
    QLabel *ProductName_, *ProgramIcon_, *Copyright_, *Version_;
    QPlainTextEdit *Comments_;
};

} // namespace vema::app
