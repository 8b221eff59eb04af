// Gallery: the main feeder page in feet and in metres (customized lines), and
// the customizing dialog with its drop-down list open, on the shipped
// catalogs.
#include "tests/windows/gallery.h"

#include "common/platform/folders.h"
#include "planner/app/planner_windows.h"
#include "planner/core/codes.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/config_runs.h"
#include "planner/wizard/forms/config_runs_dialog.h"
#include "planner/wizard/forms/main_feeder_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/main_feeder_page.h"
#include "tests/support/find_child.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vema;
using namespace vema::wizard;

namespace {

// Builds a fresh design for one unit system: 824–896 band, three dual-polarized antennas, top and
// bottom jumpers and NF connectors throughout.
std::unique_ptr<TSite> sampleSite(const QString &user, Units units) {
    const SiteEnvironment env = gallery::ShippedEnvironment(user);
    auto site = std::make_unique<TSite>(nullptr, false, env);
    site->ResetToDefaults(0);
    site->FileState = FileState::Insert;
    site->LowFrequency = QStringLiteral("824");
    site->HighFrequency = QStringLiteral("896");
    site->AntennaCount = 3;
    site->Polarization = QStringLiteral("Dual");
    site->JumperUsed = JumperUse::TopAndBottom;
    site->TopJumperConnector = QStringLiteral("NF");
    site->BottomJumperConnector = QStringLiteral("NF");
    site->RadioConnector = QStringLiteral("NF");
    site->Units = units;
    return site;
}

// Pages are registered once before the loop. Each pass installs a new site as the global, builds a
// wizard with the main feeder and configuration pages, and restores the previous site at the end
// of the pass.
void shoot() {
    QTemporaryDir user;
    app::registerPlannerPages();
    const PageClass *cls = FindPageClass(PageId::MainFeeder);
    for (Units units : {Units::Feet, Units::Metres}) {
        auto site = sampleSite(user.path(), units);
        TSite *before = vema::Site;
        vema::Site = site.get();
        // The wizard is declared after `site`, so it is destroyed first when the pass ends.
        TfrmWizard wiz;
        WizardWindow = &wiz;
        wiz.AddPage(cls);
        wiz.AddPage(FindPageClass(PageId::Configuration));
        wiz.StartPage(cls);
        wiz.show();
        auto *page = test::child<TfrmMainFeederWizard>(&wiz, QStringLiteral("TfrmMainFeederWizard"));
        const bool metric = units == Units::Metres;
        // Only the metric pass opens the customizing dialog. The feet picture shows the page as it
        // opens.
        if (metric) {
            // Run 2 gets a right-angle bottom connector in the dialog.
            TfrmMainFeederWizard::SetRunDialog([](TfrmConfigRuns &dialog) {
                dialog.show();
                auto *grid = test::child<widgets::TImpGrid>(&dialog, QStringLiteral("grdCustom"));
                // Row 2 in the bottom-connector column is selected, and its list is opened at its
                // second entry, index 1.
                grid->setCurrentCell(2, RunColBottom);
                dialog.OpenList();
                auto *list = test::child<QComboBox>(&dialog, QStringLiteral("cboMainFeeder"));
                list->setCurrentIndex(1);
                gallery::save(&dialog, QStringLiteral("main_feeder_customize_list"));
                dialog.CloseList(true, true);
                gallery::save(&dialog, QStringLiteral("main_feeder_customize"));
                // The Finished handler is called directly, so the return below sees the dialog's
                // resulting state.
                dialog.btnFinishedClick();
                return dialog.result() == QDialog::Accepted;
            });
            test::child<QPushButton>(page, QStringLiteral("btnConfigRuns"))->click();
            // The function is cleared right after the click so the next pass, and any other code,
            // does not reuse it.
            TfrmMainFeederWizard::SetRunDialog({});
        }
        // The page picture is taken after the dialog, so in metres it shows the customized lines.
        gallery::save(&wiz, metric ? QStringLiteral("main_feeder_page_metres")
                                   : QStringLiteral("main_feeder_page"));
        WizardWindow = nullptr;
        vema::Site = before;
    }
}

gallery::GallerySection section("main_feeder", shoot);

} // namespace
