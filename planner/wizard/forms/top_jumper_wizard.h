#pragma once
// TfrmTopJumperWizard: the top jumper page, the assembly between the antenna
// and the main feeder (TfrmJumperWizardBase, rules TopJumperPage).
#include "planner/wizard/forms/jumper_wizard_base.h"

namespace vema::wizard {

class TfrmTopJumperWizard : public TfrmJumperWizardBase {
    Q_OBJECT
public:
    explicit TfrmTopJumperWizard(QWidget *parent = nullptr);
};

} // namespace vema::wizard
