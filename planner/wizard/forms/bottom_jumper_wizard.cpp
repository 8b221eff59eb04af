/*
 * Sets up the bottom end of the shared jumper page and names the form.
 */
#include "planner/wizard/forms/bottom_jumper_wizard.h"

namespace vema::wizard {

TfrmBottomJumperWizard::TfrmBottomJumperWizard(QWidget *parent)
    : TfrmJumperWizardBase(parent, JumperPageRules::End::Bottom) {
    setObjectName(QStringLiteral("TfrmBottomJumperWizard"));
}

} // namespace vema::wizard
