// The main feeder page on an 18-run dual design: the loss step with the
// customized check (targets: under 5 ms), and Next, which rebuilds the run
// lists and generates the feeder parts (under 20 ms).
#include "bench/bench_data.h"
#include "common/platform/folders.h"
#include "planner/core/codes.h"
#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/wizard/main_feeder_page.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vema;
using namespace vema::wizard;

// Converts a Latin-1 C string, such as the bench catalog's part names, to a QString.
QString L1(const char *s) {
    return QString::fromLatin1(s);
}

// The loss benchmark and the Next benchmark share one fixture, so the second one starts from
// whatever site and page state the first one left.
struct FeederBench {
    QTemporaryDir dir;
    std::unique_ptr<TSite> site;
    PageSequence pages{{PageId::MainFeeder, PageId::Hardware}, 0};
    std::unique_ptr<MainFeederPage> page;
    QStringList customRuns, customTop, customBottom;

    FeederBench() {
        const bench::BenchCatalogs files = bench::WriteBenchCatalogs(dir.path(), 2000);
        platform::Folders::setAppFolder(files.folders.appFolder);
        platform::Folders::setUserFolder(files.folders.userFolder);
        SiteEnvironment env;
        env.folders = files.folders;
        env.tempFolder = dir.path() + L1("/temp/");
        site = std::make_unique<TSite>(nullptr, false, env);
        // The catalogs are loaded, and the defaults set, before the page is constructed.
        site->LoadCatalogs();
        site->Units = Units::Feet;
        site->Polarization = L1("Dual");
        site->AntennaCount = 18;
        site->JumperUsed = JumperUse::TopAndBottom;
        site->AntennaWeatherproofing = L1("Cold Shrink");
        site->TopJumperConnector = L1("NF");
        site->BottomJumperConnector = L1("NF");
        site->LowFrequency = L1("1850");
        site->HighFrequency = L1("1990");
        site->FileState = FileState::Edit;
        site->AddPart(L1(bench::kArrestor), {}, Cat::SurgeArrestor);
        site->Defaults().DefSettings.setValue(L1("ConnectorAttachmentIdx"), L1("2"));

        page = std::make_unique<MainFeederPage>(*site, pages);
        page->Show();
        page->Answer(L1("Cable"), L1("7/8 inch foam feeder cable"));
        // Every run its own length: customized lines.
        for (int i = 0; i < 18; ++i) {
            customRuns
                << QStringLiteral("%1|%2|20|7/8 inch foam feeder cable").arg(L1(bench::kFeeder)).arg(100 + i);
            customTop << QStringLiteral("N male connector|%1").arg(L1(bench::kTopConnector));
            customBottom << QStringLiteral("N male connector|%1").arg(L1(bench::kBottomConnector));
        }
    }
};

FeederBench &feederBench() {
    // A function-local static builds the fixture once, on first use, for both benchmarks.
    static FeederBench b;
    return b;
}

void BM_MainFeederLossStepAndCustomizedCheck18Runs(benchmark::State &state) {
    FeederBench &b = feederBench();
    int i = 0;
    for (auto _ : state) {
        // Evaluated as 100 + (i++ % 300), so the vertical length cycles through 100 to 399 and
        // changes on every iteration.
        b.page->SetVertical(QString::number(100 + i++ % 300));
        // The customized lists are restored before each CustomizeDone, so every pass passes it the
        // same 18 runs and connectors.
        b.site->Runs = b.customRuns;
        b.site->TopConnectorRuns = b.customTop;
        b.site->BottomConnectorRuns = b.customBottom;
        b.page->CustomizeDone(true);
        benchmark::DoNotOptimize(b.page->LossText());
    }
    // The check runs once after timing: if the page no longer reports its lines as customized, the
    // result is marked as an error.
    if (!b.page->Customized())
        state.SkipWithError("the lines should be customized");
}
BENCHMARK(BM_MainFeederLossStepAndCustomizedCheck18Runs)->Unit(benchmark::kMicrosecond);

void BM_MainFeederNext18RunsDual(benchmark::State &state) {
    FeederBench &b = feederBench();
    // Shows the page and answers the cable again on the shared fixture before timing Next.
    b.page->Show();
    b.page->Answer(QStringLiteral("Cable"), QStringLiteral("7/8 inch foam feeder cable"));
    for (auto _ : state) {
        if (b.page->Check()) {
            state.SkipWithError("Next refused the design");
            break;
        }
        b.page->Write();
    }
    // Reports how many feeder parts the site holds after the last Write.
    state.counters["feeder parts"] = b.site->PartCount(Cat::Feeder);
}
BENCHMARK(BM_MainFeederNext18RunsDual)->Unit(benchmark::kMicrosecond);

} // namespace
