#pragma once
// TfrmLegMountWizard: the leg mounting page ("KORAX(R) Leg Mounting
// Information"), which follows the installation hardware page on a
// round-leg tower. Five rows of a leg diameter and a section length size the
// leg clamp kits; the rules (what is shown, checked and added) are
// wizard::LegMountPage.
#include "planner/wizard/forms/wizard_page.h"
#include "planner/wizard/leg_mount_page.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace vema::wizard {

class TfrmLegMountWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmLegMountWizard(QWidget *parent = nullptr);
    ~TfrmLegMountWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    LegMountPage *Rules() const { return rules_.get(); }

private:
    QLabel *lblVertLgth_, *lblInch_, *lblFeet_, *lblNote_, *lblReplace_;
    std::array<QLineEdit *, LegSectionCount> edtDia_{};
    std::array<QLineEdit *, LegSectionCount> edtLgth_{};
    std::unique_ptr<LegMountPage> rules_;
};

} // namespace vema::wizard
