#pragma once
// TfrmGPSWizard: the GPS page of the site wizard, "GPS Antenna System
// Information", also opened alone from the main window's GPS button. The
// choices and what Next writes are GpsPage's; the page binds them to its
// controls.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/gps_page.h"

#include <memory>

class QComboBox;
class QLabel;

namespace vema::widgets {
class TRadioGroup;
}

namespace vema::wizard {

class TfrmGPSWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmGPSWizard(QWidget *parent = nullptr);
    ~TfrmGPSWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    // The enable step: the lightning protection and the length are chosen
    // only for a GPS system.
    void EnableChoices();
    void radgrpGPSClick();
    void cboLengthChange();

    GpsPage *Rules() const { return rules_.get(); }

private:
    void ShowLength();

    widgets::TRadioGroup *radgrpGPS_;
    widgets::TRadioGroup *radgrpLighting_;
    QLabel *lblLength_;
    QComboBox *cboLength_;
    std::unique_ptr<GpsPage> rules_;
    bool showing_ = false;
};

} // namespace vema::wizard
