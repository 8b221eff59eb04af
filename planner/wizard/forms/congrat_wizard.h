#pragma once
// TfrmCongratWizard: "Congratulations!", the closing page of a new design
// while the "Congrat" setting is "Y". It points the user to the list of
// materials (the picture is the toolbar button's icon) and offers "Don't
// display this message again" (CongratPage).
#include "planner/wizard/congrat_page.h"
#include "planner/wizard/forms/wizard_page.h"

#include <memory>

class QLabel;
class QRadioButton;

namespace vema::wizard {

class TfrmCongratWizard : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit TfrmCongratWizard(QWidget *parent = nullptr);
    ~TfrmCongratWizard() override;

    void FormCreate() override;
    void FormShow() override;
    void btnNextClick() override;

    CongratPage *Rules() const { return rules_.get(); }

private:
    QLabel *imgLOM_;
    QRadioButton *radCongrat_;
    std::unique_ptr<CongratPage> rules_;
};

} // namespace vema::wizard
