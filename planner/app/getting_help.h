#pragma once
// Where to get help: the maker's support addresses.
#include "planner/widgets/click_to_close_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace vema::app {

class TfrmGettingHelp : public widgets::ClickToCloseDialog {
    Q_OBJECT
public:
    explicit TfrmGettingHelp(QWidget *parent = nullptr);
    QLabel *ProductName, *Copyright;
    QPlainTextEdit *Memo1;
};

} // namespace vema::app
