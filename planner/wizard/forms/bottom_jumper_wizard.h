#pragma once
// TfrmBottomJumperWizard: the bottom jumper page, the assembly between the
// main feeder and the radio, with the surge protection at the radio end
// (TfrmJumperWizardBase, rules BottomJumperPage).
#include "planner/wizard/forms/jumper_wizard_base.h"

namespace vema::wizard {

class TfrmBottomJumperWizard : public TfrmJumperWizardBase {
    Q_OBJECT
public:
    explicit TfrmBottomJumperWizard(QWidget *parent = nullptr);
};

} // namespace vema::wizard
