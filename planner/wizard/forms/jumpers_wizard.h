#pragma once
// TfrmJumpersWizard: the transmission-line configuration page. Four
// sketches with their radio buttons choose which jumpers the line has (a
// click on a sketch selects its button), and two groups choose the radio's
// connector and the design's unit of measure. The rules are JumpersPage.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/jumpers_page.h"

#include <array>
#include <memory>

class QGroupBox;
class QRadioButton;

namespace vema::widgets {
class TRadioGroup;
}

namespace vema::wizard {

class TfrmJumpersWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmJumpersWizard(QWidget *parent = nullptr);
    ~TfrmJumpersWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    JumpersPage &Rules() { return *rules_; }

private:
    // Shows the rules' choices without running their steps again.
    void ShowChoices();

    QGroupBox *grpComposition_;
    std::array<QWidget *, 4> imgArrangement_{};
    std::array<QRadioButton *, 4> radArrangement_{}; // radBoth, radBottom, radTop, radNone by tag
    widgets::TRadioGroup *radgrpRadioConnect_;
    widgets::TRadioGroup *radgrpUnitofMeasure_;
    std::unique_ptr<JumpersPage> rules_;
};

} // namespace vema::wizard
