// The antenna page on the shipped catalogs (maker antennas, then the
// non-maker list with one antenna of another maker) and the non-maker dialog.
#include "common/platform/prompt.h"
#include "planner/core/catalog.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/forms/antenna_wizard.h"
#include "planner/wizard/forms/custom_antenna.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/windows/gallery.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace vema;

namespace {

// Builds a sample design on the shipped data and saves three pictures. The user folder is a
// QTemporaryDir, so the antenna list written below disappears when the function returns.
void shoot() {
    QTemporaryDir user;
    const SiteEnvironment env = gallery::ShippedEnvironment(user.path());
    TSite sample(nullptr, false, env);
    // Defaults are reset first so that the fields set on the next lines are not overwritten by
    // them.
    sample.ResetToDefaults(0);
    sample.FileState = FileState::Insert;
    sample.LowFrequency = QStringLiteral("824");
    sample.HighFrequency = QStringLiteral("896");
    sample.AntennaConnector = QStringLiteral("Type N");
    sample.AntennaPattern = QStringLiteral("Sector");
    sample.Polarization = QStringLiteral("Single");
    sample.AntennaCount = 3;
    // One user antenna from another maker is saved into the design's folders, so the non-maker
    // list has exactly one entry to show.
    sample.SaveUserAntennas(
        {MakeAntDbsRow(QStringLiteral("OTH-1790"), QStringLiteral("Other Maker - Panel 65 deg"),
                       QStringLiteral("16.5"), QStringLiteral("14.35"), QStringLiteral("1.4"))},
        env.folders);

    // The global site is pointed at the stack-local sample and restored before the function
    // returns. The pages read `vema::Site`, and the sample must not stay installed after it is
    // destroyed.
    TSite *before = vema::Site;
    vema::Site = &sample;
    wizard::RegisterPageClass(wizard::PageId::Antenna, &wizard::PageClassOf<wizard::TfrmAntennaWizard>());
    {
        wizard::TfrmWizard wiz;
        wizard::WizardWindow = &wiz;
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Antenna);
        // The site frequency page is placed ahead of the antenna page, and the wizard starts on
        // the antenna page.
        wiz.AddPage(wizard::FindPageClass(wizard::PageId::SiteFrequency));
        wiz.AddPage(cls);
        wiz.StartPage(cls);
        wiz.show();
        auto *page = wiz.findChild<wizard::TfrmAntennaWizard *>();
        page->SetScreenIndex(1);
        gallery::save(&wiz, QStringLiteral("antenna_page"));
        // The button's handler is called directly, so the second picture shows the page after the
        // switch to the non-maker list.
        page->btnOtherAntennasClick();
        gallery::save(&wiz, QStringLiteral("antenna_page_non_maker"));
        wizard::TfrmCustomAntenna dialog(sample, &wiz);
        gallery::save(&dialog, QStringLiteral("custom_antenna"));
        // The wizard pointer is cleared before `wiz` is destroyed at the end of the block.
        wizard::WizardWindow = nullptr;
    }
    vema::Site = before;
}

gallery::GallerySection section("antenna", shoot);

} // namespace
