// Gallery: the installation hardware page, each of its tabs, on a two-run
// tower design of 1/2 in cable, and the leg mounting page that a round-leg
// mount brings in.
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/forms/hardware_wizard.h"
#include "planner/wizard/forms/leg_mount_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace vema;

namespace {

// Builds a two-run tower design, installs it as the global site, and saves one picture per
// hardware tab. It then saves the round-leg state and, if that page appears, the leg mounting
// page.
gallery::GallerySection hardwarePages("hardware_page", [] {
    QTemporaryDir user;
    const SiteEnvironment env = gallery::ShippedEnvironment(user.path());
    TSite sample(nullptr, false, env);
    sample.ResetToDefaults(0);
    sample.FileState = FileState::Insert;
    sample.AntennaCount = 2;
    // Both runs are identical: 150 vertical plus 20 horizontal gives a quantity of 170. Each run
    // also gets a matching pipe-separated line in `Runs`.
    for (int i = 0; i < 2; ++i) {
        TPart &p = sample.Part(sample.AddPart(QStringLiteral("CXL4-50"), QString(), 3));
        p.VerticalLength = 150;
        p.HorizontalLength = 20;
        p.CableSize = 0.5;
        p.Quantity = 170;
        sample.Runs << QStringLiteral("CXL4-50|150|20|1/2 in feeder");
    }
    sample.TopJumperConnector = QStringLiteral("NM");
    sample.AddPart(QStringLiteral("TJN-A-"), QString(), Cat::TopJumper);
    sample.EntrancePlate = QStringLiteral("Entrance Plate, 4 Ports");
    sample.EntrancePlateQuantity = 1;
    sample.IntegratedEntry = true;
    sample.IntegratedEntryQuantity = 2;
    TSite *before = vema::Site;
    vema::Site = &sample;
    // Page classes must be registered before `FindPageClass` can return the hardware page.
    app::registerPlannerPages();
    {
        wizard::TfrmWizard wiz;
        wizard::WizardWindow = &wiz;
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Hardware);
        wiz.AddPage(cls);
        wiz.StartPage(cls);
        wiz.show();
        auto *page = test::child<wizard::TfrmHardwareWizard>(&wiz, QStringLiteral("frmHardwareWizard"));
        auto *tabs = test::child<QTabWidget>(page, QStringLiteral("PageControl1"));
        // Pictures are numbered from 1. With three tabs, for example, they are saved as
        // hardware_page_1 through hardware_page_3.
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            gallery::save(&wiz, QStringLiteral("hardware_page_%1").arg(t + 1));
        }
        // Round/Leg Mount brings in the leg mounting page.
        tabs->setCurrentIndex(0);
        auto *mount = test::child<QComboBox>(page, QStringLiteral("cboVMount"));
        // Qt's `setCurrentIndex` does not emit `activated`, which only follows user interaction.
        // The signal is therefore emitted by hand so the page reacts as it would to a user's
        // choice. If the text is missing, `findText` gives -1 and the box is left empty.
        mount->setFocus();
        mount->setCurrentIndex(mount->findText(QStringLiteral("Round/Leg Mount")));
        emit mount->activated(mount->currentIndex());
        gallery::save(&wiz, QStringLiteral("hardware_page_round_leg"));
        // Next is clicked to leave the page. The leg mounting picture is taken only if that page
        // was actually created.
        test::child<QPushButton>(page, QStringLiteral("btnNext"))->click();
        if (wiz.findChild<wizard::TfrmLegMountWizard *>())
            gallery::save(&wiz, QStringLiteral("leg_mount_page"));
        // Clearing the wizard pointer and then restoring the previous site keep the globals from
        // outliving the local objects.
        wizard::WizardWindow = nullptr;
    }
    vema::Site = before;
});

} // namespace
