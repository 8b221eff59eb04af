#pragma once
// TfrmAMPFreqWizard, page 1 of the repeater designer: "Site
// Information/Frequency Selection for Repeater System Design". Group "Site
// Information" with seven edits and group "Frequency" with the ten band
// buttons rb1 to rb10 (AmpFreqPage).
#include "planner/repeater/amp_freq_page.h"
#include "planner/repeater/forms/amp_page.h"

#include <array>
#include <memory>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vema::repeater {

class TfrmAMPFreqWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAMPFreqWizard(QWidget *parent = nullptr);
    ~TfrmAMPFreqWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    AmpFreqPage *Rules() const { return rules_.get(); }

protected:
    void LayOut() override;

private:
    QGroupBox *grpSite_;
    QGroupBox *grpFrequency_;
    std::array<QLineEdit *, AmpFreqPage::ParticularCount> edits_{};
    std::array<QRadioButton *, BandCount> bands_{};
    std::unique_ptr<AmpFreqPage> rules_;
};

} // namespace vema::repeater
