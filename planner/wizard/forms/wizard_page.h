#pragma once
// The site design pages derive from the planner's wizard page forms
// (planner/widgets/wizard_page.h).
#include "planner/widgets/wizard_page.h"
#include "planner/wizard/page_list.h"

namespace vema::wizard {

using widgets::TfrmBytewrightForm;
using widgets::TfrmBytewrightWizardForm;
using widgets::TfrmCorvaneWizardForm;

} // namespace vema::wizard
