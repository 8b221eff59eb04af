#pragma once
// The base of the repeater designer's page forms: a page of the planner's
// wizard frame that edits the design of the designer run in progress
// (RepeaterDesign), shows its rules' problem on a line above the buttons and
// keeps Next off while there is one.
#include "planner/repeater/amp_page_rules.h"
#include "planner/widgets/wizard_page.h"

class QLabel;

namespace vema::repeater {

// The design of the designer run in progress; null when none runs.
extern TRepeaterDesign *RepeaterDesign;

class TfrmAmpPage : public widgets::TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmAmpPage(QWidget *parent = nullptr);

    // A failed Next puts the repeater design back as it was.
    std::function<void()> KeepDesign() override;

protected:
    // The design in progress (an error when no designer runs).
    static TRepeaterDesign &Design();
    // Shows the problem of `rules` (or none) and sets Next accordingly.
    void ShowProblem(const RepeaterPageRules &rules);
    // The area for the page's controls: the client area less the problem line.
    QRect BodyArea() const;
    void resizeEvent(QResizeEvent *event) override;
    // Lays out the page's own controls in BodyArea (called on every resize).
    virtual void LayOut() {}

    QLabel *lblProblem_;
};

} // namespace vema::repeater
