#pragma once
// The page classes of the site designer: the planner's page classes
// (planner/widgets/page_class.h) and the registration of this folder's pages.
#include "planner/widgets/page_class.h"
#include "planner/wizard/page_list.h"

namespace vema::wizard {

using widgets::FindPageClass;
using widgets::PageClass;
using widgets::PageClassOf;
using widgets::RegisterPageClass;

// Registers the site design pages of this folder.
void RegisterPlannerPages();

} // namespace vema::wizard
