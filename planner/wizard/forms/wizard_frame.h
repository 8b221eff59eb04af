#pragma once
// The site designer runs in the planner's wizard frame
// (planner/widgets/wizard_frame.h).
#include "planner/widgets/wizard_frame.h"

namespace vema::wizard {

using widgets::CurrentPage;
using widgets::mrCancel;
using widgets::mrOk;
using widgets::TfrmWizard;
using widgets::WizardWindow;

} // namespace vema::wizard
