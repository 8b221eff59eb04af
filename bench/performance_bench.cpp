// The configuration verification on the benchmark catalogs: the figures of
// one run (goal: under 1 ms) and the table of every run of an 18-run design
// with both jumpers, surge arrestor and the runs' connectors (under 20 ms).
#include "bench/bench_data.h"
#include "common/platform/folders.h"
#include "planner/config/config_page.h"
#include "planner/config/performance.h"
#include "planner/core/codes.h"
#include "planner/core/site.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vema;

QString L1(const char *s) {
    return QString::fromLatin1(s);
}

struct PerformanceSite {
    QTemporaryDir dir;
    std::unique_ptr<TSite> site;

    PerformanceSite() {
        const bench::BenchCatalogs files = bench::WriteBenchCatalogs(dir.path(), 1000);
        platform::Folders::setAppFolder(files.folders.appFolder);
        platform::Folders::setUserFolder(files.folders.userFolder);
        SiteEnvironment env;
        env.folders = files.folders;
        env.tempFolder = dir.path() + L1("/temp/");
        site = std::make_unique<TSite>(nullptr, false, env);
        site->LoadCatalogs();
        site->Units = Units::Feet;
        site->JumperUsed = JumperUse::TopAndBottom;
        site->LowFrequency = L1("1850");
        site->HighFrequency = L1("1990");
        site->RadioOutput = 50;
        site->CombinerLoss = 1.5;
        site->AddPart(L1(bench::kAntenna), {}, Cat::Antenna);
        site->AddPart(L1(bench::kTopJumper), {}, Cat::TopJumper);
        // JUMPER.DAT of the benchmark catalogs holds one jumper: it serves at both ends.
        site->AddPart(L1(bench::kTopJumper), {}, Cat::BottomJumper);
        site->AddPart(L1(bench::kArrestor), {}, Cat::SurgeArrestor);
        site->AddPart(L1(bench::kTopConnector), {}, Cat::TopConnector);
        site->AddPart(L1(bench::kBottomConnector), {}, Cat::BottomConnector);
        // 18 runs of unequal length, across all three VSWR columns.
        for (int i = 0; i < 18; ++i) {
            site->Runs << QStringLiteral("%1|%2|40|7/8 inch foam feeder cable")
                              .arg(L1(bench::kFeeder))
                              .arg(20 + 15 * i);
            site->TopConnectorRuns
                << QStringLiteral("N male connector, top|%1").arg(L1(bench::kTopConnector));
            site->BottomConnectorRuns
                << QStringLiteral("N male connector, bottom|%1").arg(L1(bench::kBottomConnector));
        }
    }
};

PerformanceSite &performanceSite() {
    static PerformanceSite s;
    return s;
}

void BM_PerformanceOneRun(benchmark::State &state) {
    const config::TPerformance performance(*performanceSite().site);
    for (auto _ : state) {
        const config::RunFigures run = performance.Run(9);
        benchmark::DoNotOptimize(config::TPerformance::Power(run, 50, 1.5).eirpDbm);
    }
    // What the design lacks, if anything (the figures would then leave it out).
    state.SetLabel(performance.Run(9).missing.join(QStringLiteral("; ")).toStdString());
}
BENCHMARK(BM_PerformanceOneRun)->Unit(benchmark::kMicrosecond);

void BM_PerformanceAllRuns18(benchmark::State &state) {
    const config::TPerformance performance(*performanceSite().site);
    for (auto _ : state)
        benchmark::DoNotOptimize(config::AllRuns(performance, 50, 1.5));
    state.counters["runs"] = performance.RunCount();
}
BENCHMARK(BM_PerformanceAllRuns18)->Unit(benchmark::kMicrosecond);

} // namespace
