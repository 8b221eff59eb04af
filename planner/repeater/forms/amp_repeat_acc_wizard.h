#pragma once
// TfrmAmpRepeatAccWizard, page 4 of the repeater designer: "Repeater Site:
// Select Repeater/Installation Accessories ". Group "Repeater Type" (the
// repeater list, its gain range, "With Mounting Kit"), group "Accessories"
// (grounding, surge arrestors, hardware and their counts) and the accessory
// pictures (AmpRepeatAccPage).
#include "planner/repeater/amp_repeat_acc_page.h"
#include "planner/repeater/forms/amp_page.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;

namespace vema::repeater {

class TAccessoryPicture;

class TfrmAmpRepeatAccWizard : public TfrmAmpPage {
    Q_OBJECT
public:
    explicit TfrmAmpRepeatAccWizard(QWidget *parent = nullptr);
    ~TfrmAmpRepeatAccWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    AmpRepeatAccPage *Rules() const { return rules_.get(); }

protected:
    void LayOut() override;

private:
    void ShowRepeater();
    void ShowCounts();
    QGroupBox *grpRepeater_, *grpAccessories_;
    QListWidget *lstRepeater_;
    QLineEdit *edtMinGain_, *edtMaxGain_;
    QCheckBox *chkMountingKit_;
    QComboBox *cboGrounding_, *cboSurge_, *cboHardware_, *cboPicture_;
    QLineEdit *edtGroundingKits_, *edtSurgeQty_, *edtHardwareKits_;
    TAccessoryPicture *imgAccessory_;
    std::unique_ptr<AmpRepeatAccPage> rules_;
};

} // namespace vema::repeater
