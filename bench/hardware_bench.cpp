// The installation hardware page's Next on the shipped data: an 18-run dual
// design (36 run cables) of 1/2 in cable with click-on hangers and their
// adapters, hoisting grips, horizontal hangers, grounding kits and
// weatherproofing regenerated. Goal: under 20 ms.
#include "common/platform/folders.h"
#include "planner/core/codes.h"
#include "planner/core/site.h"
#include "planner/wizard/hardware_page.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#ifndef VEMA_SHIPPED_DATA
#error "VEMA_SHIPPED_DATA names the shipped data folder; bench/CMakeLists.txt sets it"
#endif

namespace {

using namespace vema;

// Everything before the loop builds one design from the shipped data and runs Check and Write
// once, so the loop times only repeated Next calls on a design whose hardware has already been
// generated.
void HardwarePageNext18DualRuns(benchmark::State &state) {
    QTemporaryDir dir;
    const QString shipped = QStringLiteral(VEMA_SHIPPED_DATA);
    SiteEnvironment env;
    // The user ini, the user folder and the temp folder all point into dir, which QTemporaryDir
    // removes when the function returns.
    env.folders = {shipped + QStringLiteral("/app/"), dir.path() + QStringLiteral("/"),
                   shipped + QStringLiteral("/common")};
    env.shippedIni = shipped + QStringLiteral("/app/VEMA.INI");
    env.userIni = dir.path() + QStringLiteral("/VEMA.INI");
    env.tempFolder = dir.path() + QStringLiteral("/temp/");
    env.versionText = QStringLiteral("1.0");
    platform::Folders::setUserFolder(dir.path());
    TSite site(nullptr, false, env);
    site.ResetToDefaults(0);
    site.FileState = FileState::Edit;
    site.SiteLocation = SiteLocation::Tower;
    site.Polarization = QStringLiteral("Dual");
    site.AntennaCount = 18;
    // A top jumper: the cold-shrink kits of its joints are generated per run.
    site.TopJumperConnector = QStringLiteral("NM");
    site.AddPart(QStringLiteral("TJN-A-"), QString(), Cat::TopJumper);
    for (int i = 0; i < 18; ++i) {
        // Run i has a vertical length of 100 + 10*i and a horizontal length of 30. Quantity covers
        // both cables of the dual run, so for i = 0 it is 2 * 130 = 260. The matching Runs line
        // carries the same vertical and horizontal lengths.
        TPart &p = site.Part(site.AddPart(QStringLiteral("CXL4-50"), QString(), Cat::Feeder));
        p.VerticalLength = 100 + 10 * i;
        p.HorizontalLength = 30;
        p.CableSize = 0.5;
        p.Quantity = 2 * (130 + 10 * i);
        site.Runs << QStringLiteral("CXL4-50|%1|30|1/2 in feeder").arg(100 + 10 * i);
    }
    wizard::PageSequence pages(wizard::NewDesignPages(false), 7);
    wizard::HardwarePage page(site, pages);
    page.Show();
    using wizard::HwList;
    // Each choice is selected by its displayed text, so these strings must match the list entries
    // exactly.
    page.SelectText(HwList::VMount, QStringLiteral("Angle/Solid Steel"));
    page.SelectText(HwList::VCableAttachment, QStringLiteral("Click-On Hanger (pack of 10)"));
    page.SelectText(HwList::VHardwareKits, QStringLiteral("Click-On Adapter for 6 Runs (pack of 10)"));
    page.SelectText(HwList::VHoistingGrip, QStringLiteral("Hoisting Grip Kit (grip, shackle and lanyard)"));
    page.SelectText(HwList::HMount, QStringLiteral("Angle/Pre-Punched"));
    page.SelectText(HwList::HCableAttachment, QStringLiteral("Standard Hanger (kit of 10)"));
    page.SelectText(HwList::HHardwareKits, QStringLiteral("Pre-Punched Angle Hardware Kit, Single Hole"));
    page.SelectText(HwList::Weatherproofing, QStringLiteral("Cold Shrink Kit"));
    // The result of this first Check is not tested; the guard below judges the outcome by the
    // parts that Write produced.
    page.Check();
    page.Write();
    // One grounding kit per run is expected, 18 in all. If any count is wrong, the benchmark stops
    // with an error instead of timing a page that did not generate this hardware.
    if (site.PartCount(Cat::WeatherproofingKit) == 0 || site.PartCount(Cat::GroundingKit) != 18) {
        state.SkipWithError("no weatherproofing or grounding kits were made");
        return;
    }
    for (auto _ : state) {
        // A true result from Check means the page refused its choices, so the loop stops with an
        // error rather than timing Write on a refused page.
        if (page.Check()) {
            state.SkipWithError("the page refused its choices");
            break;
        }
        page.Write();
        benchmark::DoNotOptimize(site.Parts.size());
    }
}
BENCHMARK(HardwarePageNext18DualRuns)->Unit(benchmark::kMillisecond);

} // namespace
