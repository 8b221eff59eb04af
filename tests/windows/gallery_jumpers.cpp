// Gallery: the transmission-line configuration page and the top and bottom
// jumper pages on a sample design of the shipped data (the top page in
// metres, the bottom page also in a band no assembly covers).
#include "common/platform/folders.h"
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/windows/gallery.h"

using namespace vema;
using wizard::PageId;

namespace {

// Unlike the other sections, this one uses the real user folder rather than a temporary one.
void shoot() {
    const QString user = platform::Folders::userFolder();
    const SiteEnvironment env = gallery::ShippedEnvironment(user);
    TSite sample(nullptr, false, env);
    sample.ResetToDefaults(0);
    sample.FileState = FileState::Insert;
    sample.LowFrequency = QStringLiteral("824");
    sample.HighFrequency = QStringLiteral("896");
    sample.AntennaConnectorCode = QStringLiteral("NF");
    sample.RadioConnector = QStringLiteral("NF");
    // Top and bottom jumpers are both in use, so both jumper pages apply to this design.
    sample.JumperUsed = JumperUse::TopAndBottom;
    sample.Part(sample.AddPart(QStringLiteral("PVW15-65N"), QString(), Cat::Antenna)).Quantity = 3;
    TSite *before = vema::Site;
    vema::Site = &sample;
    app::registerPlannerPages();

    // Each picture gets a fresh wizard holding whichever of the four pages are registered. The
    // start page's class is looked up without a null check.
    auto show = [](PageId id, const QString &name) {
        wizard::TfrmWizard wiz;
        wizard::WizardWindow = &wiz;
        for (PageId p : {PageId::Jumpers, PageId::TopJumper, PageId::BottomJumper, PageId::MainFeeder})
            if (const wizard::PageClass *cls = wizard::FindPageClass(p))
                wiz.AddPage(cls);
        wiz.StartPage(wizard::FindPageClass(id));
        gallery::save(&wiz, name);
        wizard::WizardWindow = nullptr;
    };
    show(PageId::Jumpers, QStringLiteral("jumpers_page"));
    show(PageId::BottomJumper, QStringLiteral("bottom_jumper_page"));
    // Units and frequencies are changed between calls, and each change carries over to every later
    // picture. The none-offered picture is therefore also in metres.
    sample.Units = Units::Metres;
    show(PageId::TopJumper, QStringLiteral("top_jumper_page_metres"));
    // The band moves from 824–896 to 3300–3500 for the last bottom jumper picture.
    sample.LowFrequency = QStringLiteral("3300");
    sample.HighFrequency = QStringLiteral("3500");
    show(PageId::BottomJumper, QStringLiteral("bottom_jumper_page_none_offered"));
    // The previous global site is put back before `sample` goes out of scope.
    vema::Site = before;
}

const gallery::GallerySection section("jumper_pages", shoot);

} // namespace
