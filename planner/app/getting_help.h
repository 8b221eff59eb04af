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

private:
    // Controls, named as their object names without the "_".
    QLabel *ProductName_, *Copyright_;
    QPlainTextEdit *Memo1_;
};

} // namespace vema::app
