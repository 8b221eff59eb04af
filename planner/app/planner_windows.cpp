#include "planner/app/planner_windows.h"

#include "common/update/forms/updrift_dlg.h"
#include "planner/app/help_viewer.h"
#include "planner/app/main_window.h"
#include "planner/app/rules/config_rules.h"
#include "planner/calc/forms/vovozidov_window.h"
#include "planner/config/forms/config_wizard.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/forms/lom_veltrix.h"
#include "planner/lom/forms/lom_window.h"
#include "planner/lom/forms/part_list.h"
#include "planner/lom/part_catalog.h"
#include "planner/online/forms/news_dlg.h"
#include "planner/repeater/forms/repeater_designer.h"
#include "planner/widgets/form_support.h"
#include "planner/wizard/forms/hosted_page.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/page_rules.h"

namespace vema::app {

PlannerWindows plannerWindows() {
    PlannerWindows w;
    // List of materials (TfrmLOM): its changes to the design mark the
    // session's design changed; the hand-off may end the planner.
    w.listOfMaterials = [](QWidget *owner, TSite &site) {
        LomWindowHooks hooks;
        if (auto *main = qobject_cast<TfrmMain *>(owner)) {
            hooks.designChanged = [main] { main->session().MarkDesignChanged(); };
            hooks.fileFromCommandLine = main->session().commandLine().FileFromCommandLine;
        }
        lom::ShowListOfMaterials(owner, site, std::move(hooks));
    };
    // The customer edition's list of materials (TfrmLOMVeltrix), adding parts
    // through the same catalog browser. Every change it makes to the design
    // marks the design changed.
    w.customerListOfMaterials = [](QWidget *owner, TSite &site) {
        auto *main = qobject_cast<TfrmMain *>(owner);
        auto chooser = [&site](QWidget *parent) {
            // A catalog that cannot be read is reported; nothing is chosen.
            std::optional<QString> chosen;
            widgets::Guarded([&] {
                const Units units = vema::UserSettings ? vema::UserSettings->Units : site.Units;
                lom::TfrmPartList browser(std::make_unique<PartCatalog>(units, site.Environment().folders),
                                          parent);
                if (browser.exec() == QDialog::Accepted && !browser.PartNumber().isEmpty())
                    chosen = browser.PartNumber();
            });
            return chosen;
        };
        lom::TfrmLOMVeltrix frm(chooser, owner);
        widgets::Guarded([&] {
            frm.ShowForSite(site, [main] {
                if (main)
                    main->session().MarkDesignChanged();
            });
        });
    };
    // The calculator (TfrmVovozidov), the same window from each of its menu entries.
    w.calculator = [](QWidget *owner) { calc::ShowCalculator(owner); };
    // The user guide (TfrmHelp).
    w.userGuide = [](QWidget *owner) { ShowUserGuide(owner); };
    // The update dialog ("&Live Update") with the planner's own row chosen, the
    // news window, and their reminders when the main window is first shown.
    // The reminders read only the registry store; each runs on its own, so
    // one that fails leaves the other and the rest of the start-up alone.
    w.liveUpdate = [](QWidget *owner) {
        update::TUpdriftDlg updrift(owner);
        updrift.DefaultProgram = QStringLiteral("VEMA");
        updrift.Execute();
    };
    w.latestNews = [](QWidget *owner) { online::TNewsDlg(owner).ShowNews(false); };
    w.startupChecks = [](QWidget *owner) {
        widgets::Guarded([owner] {
            update::TUpdriftDlg updrift(owner);
            updrift.DefaultProgram = QStringLiteral("VEMA");
            updrift.CheckReminder();
        });
        widgets::Guarded([owner] { online::TNewsDlg(owner).CheckNews(); });
    };
    // The repeater site designer, in the units of the main window's Feet and
    // Metres commands, on the catalogs of the design's folders.
    w.repeaterDesigner = [](QWidget *owner) {
        const CatalogFolders folders =
            vema::Site ? vema::Site->Environment().folders : CatalogFolders::standard();
        repeater::RunRepeaterDesigner(owner, vema::MetricUnits, folders);
    };
    w.openRepeaterDesign = [](QWidget *owner) {
        const CatalogFolders folders =
            vema::Site ? vema::Site->Environment().folders : CatalogFolders::standard();
        repeater::OpenRepeaterDesignWindow(owner, vema::MetricUnits, folders);
    };
    return w;
}

void registerPlannerPages() {
    wizard::RegisterPlannerPages();
    repeater::RegisterRepeaterPages();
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
