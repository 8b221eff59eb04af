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
    QLabel *ProductName, *ProgramIcon, *Copyright, *Version;
    QPlainTextEdit *Comments;
};

} // namespace vema::app
