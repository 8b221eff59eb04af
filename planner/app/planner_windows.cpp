#include "planner/app/planner_windows.h"

#include "planner/app/rules/config_rules.h"
#include "planner/config/forms/config_wizard.h"
#include "planner/wizard/forms/hosted_page.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/page_rules.h"

namespace vema::app {

PlannerWindows plannerWindows() {
    PlannerWindows w;
    return w;
}

void registerPlannerPages() {
    wizard::RegisterPlannerPages();
    // Every page's rules, the configuration verification's included.
    RegisterDesignPageRules();
    // The configuration verification: the last page of the site wizard and the
    // page behind "View Configuration Information".
    wizard::RegisterPageClass(
        wizard::PageId::Configuration,
        &wizard::HostedPageClass(QStringLiteral("TfrmConfigWizard"),
                                 [](QWidget *parent) { return new config::TfrmConfigWizard(parent); }));
}

} // namespace vema::app
