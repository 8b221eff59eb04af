// The antenna page on the benchmark catalogs (an ANTENNA.DAT of about 2,000
// lines): showing the page, and each filter click (connector, pattern,
// polarization), each of which lists the antennas anew. Goal: under 30 ms each.
#include "bench/bench_data.h"
#include "common/platform/folders.h"
#include "planner/core/codes.h"
#include "planner/core/site.h"
#include "planner/wizard/antenna_page.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vema;

QString L1(const char *s) {
    return QString::fromLatin1(s);
}

// dir is declared first, so the folder exists before the constructor writes into it and is removed
// only after site and pages are destroyed.
struct AntennaSite {
    QTemporaryDir dir;
    std::unique_ptr<TSite> site;
    wizard::PageSequence pages{{wizard::PageId::Antenna}, 0};

    AntennaSite() {
        // With 1000 part lines, M_LOM.DAT stays near its 495 fixed parts, while ANTENNA.DAT keeps
        // its full 2,002 lines.
        const bench::BenchCatalogs files = bench::WriteBenchCatalogs(dir.path(), 1000);
        platform::Folders::setAppFolder(files.folders.appFolder);
        platform::Folders::setUserFolder(files.folders.userFolder);
        QFile ini(dir.path() + L1("/VEMA.INI"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Polarization]\r\nOmni=Single|Dual|Triple|Quad\r\nSector=Single|Dual|Triple|Quad\r\n");
        ini.close();
        SiteEnvironment env;
        env.folders = files.folders;
        env.shippedIni = ini.fileName();
        env.userIni = dir.path() + L1("/user.ini");
        env.tempFolder = dir.path() + L1("/temp/");
        site = std::make_unique<TSite>(nullptr, false, env);
        // The catalogs load once here, outside every timed loop.
        site->LoadCatalogs();
        site->FileState = FileState::Edit; // the page-list rule runs too
        site->LowFrequency = L1("1850");
        site->HighFrequency = L1("1990");
        site->AntennaConnector = L1("Type N");
        site->AntennaPattern = L1("Sector");
        site->Polarization = L1("Dual");
        site->AntennaCount = 3;
        // The sample antenna, the first data row of ANTENNA.DAT, is already a part when the page
        // is shown.
        site->AddPart(L1(bench::kAntenna), {}, Cat::Antenna);
    }
};

void BM_AntennaPageShow(benchmark::State &state) {
    AntennaSite s;
    wizard::AntennaPage page(*s.site, s.pages);
    for (auto _ : state) {
        page.Show();
        // Using the list size keeps the listing from being optimized away.
        benchmark::DoNotOptimize(page.Antennas().size());
    }
}
BENCHMARK(BM_AntennaPageShow)->Unit(benchmark::kMillisecond);

void BM_AntennaPageFilterClicks(benchmark::State &state) {
    AntennaSite s;
    wizard::AntennaPage page(*s.site, s.pages);
    page.Show();
    int i = 0;
    for (auto _ : state) {
        // One click of each filter per iteration, each listing anew.
        page.SetConnector(i % 2);
        page.SetPattern(i % 2);
        page.SetPolarization(i % 4);
        benchmark::DoNotOptimize(page.Antennas().size());
        ++i;
    }
    // A plain total of three clicks per iteration, so the time per click is the iteration time
    // divided by three.
    state.counters["clicks"] = benchmark::Counter(3.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AntennaPageFilterClicks)->Unit(benchmark::kMillisecond);

} // namespace
