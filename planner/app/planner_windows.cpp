#include "planner/app/planner_windows.h"

#include "planner/app/main_window.h"
#include "planner/config/forms/config_wizard.h"
#include "planner/lom/forms/lom_veltrix.h"
#include "planner/widgets/form_support.h"
#include "planner/wizard/forms/hosted_page.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/page_rules.h"

namespace vema::app {

PlannerWindows plannerWindows() {
    PlannerWindows w;
    // The customer edition's list of materials (TfrmLOMVeltrix). Every change
    // it makes to the design marks the design changed.
    w.customerListOfMaterials = [](QWidget *owner, TSite &site) {
        auto *main = qobject_cast<TfrmMain *>(owner);
        lom::TfrmLOMVeltrix frm({}, owner);
        widgets::Guarded([&] {
            frm.ShowForSite(site, [main] {
                if (main)
                    main->session().MarkDesignChanged();
            });
        });
    };
    return w;
}

void registerPlannerPages() {
    wizard::RegisterPlannerPages();
    wizard::RegisterPlannerPageRules();
    // The configuration verification: the last page of the site wizard and the
    // page behind "View Configuration Information".
    wizard::RegisterPageClass(
        wizard::PageId::Configuration,
        &wizard::HostedPageClass(QStringLiteral("TfrmConfigWizard"),
                                 [](QWidget *parent) { return new config::TfrmConfigWizard(parent); }));
}

} // namespace vema::app
