#include "planner/app/planner_windows.h"

#include "planner/wizard/forms/page_class.h"

namespace vema::app {

PlannerWindows plannerWindows() {
    PlannerWindows w;
    return w;
}

void registerPlannerPages() {
    wizard::RegisterPlannerPages();
}

} // namespace vema::app
