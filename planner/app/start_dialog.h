#pragma once
// The start dialog: what would the user like to do?
#include <QDialog>

class QPushButton;
class QToolButton;

namespace vema::app {

// The start dialog: what would the user like to do?
class TfrmStart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStart(QWidget *parent = nullptr);

    // The button pressed: 0 none (closed), 1 new design, 2 open, 3 base station
    // antenna selection, 4 repeater designer, 5 Rire Rovir.
    int StartChoice() const { return startChoice_; }
    // Buttons whose command is not available in this program are disabled.
    void SetChoiceEnabled(int choice, bool enabled);

private:
    QToolButton *choiceButton(int choice) const;

    // Controls, named as their object names without the "_".
    QToolButton *btnNewDesign_, *btnOpenDesign_, *btnAntennaUtility_, *btnRepeater_, *btnRireRovir_;
    QPushButton *btnClose_;
    int startChoice_ = 0;
};

} // namespace vema::app
