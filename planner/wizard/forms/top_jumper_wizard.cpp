/*
 * The top jumper page: the shared jumper form, fixed to the top end.
 */
#include "planner/wizard/forms/top_jumper_wizard.h"

namespace vema::wizard {

TfrmTopJumperWizard::TfrmTopJumperWizard(QWidget *parent)
    : TfrmJumperWizardBase(parent, JumperPageRules::End::Top) {
    setObjectName(QStringLiteral("TfrmTopJumperWizard"));
}

} // namespace vema::wizard
