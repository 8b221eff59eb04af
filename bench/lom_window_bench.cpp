// The list-of-materials window opened on a 256-part design: the summary lists
// built and priced, the grid filled with its rows and quantity edits, the
// window laid out and painted once (offscreen).
#include "bench/bench_data.h"
#include "common/platform/folders.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/lom_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vema;

// 256 catalog parts of every category the bench catalog holds, each its own
// line, with discounts of 25% on every class.
struct ListDesign {
    QTemporaryDir dir;
    bench::BenchCatalogs files;
    std::unique_ptr<TSite> site;
    TDiscounts discounts;

    ListDesign() {
        files = bench::WriteBenchCatalogs(dir.path());
        platform::Folders::setAppFolder(files.folders.appFolder);
        platform::Folders::setUserFolder(files.folders.userFolder);
        SiteEnvironment env;
        env.folders = files.folders;
        env.tempFolder = dir.path() + QStringLiteral("/temp/");
        site = std::make_unique<TSite>(nullptr, false, env);
        site->Discounts = &discounts;
        for (const char *c : {"A", "B", "C", "D", "E"})
            discounts.Add({QString::fromLatin1(c), QStringLiteral("class"), 25});
        // The bench catalog's part P<i> (its line i) has category kCategories[i % 20].
        const int categories[] = {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 31, 41, 42, 43, 61, 99, 100, 101, 102};
        for (int k = 0; k < 256; ++k) {
            const int line = 5000 + k;
            const int index = site->AddPart(QStringLiteral("P%1").arg(line, 6, 10, QLatin1Char('0')), {},
                                            categories[line % 20]);
            site->Part(index).Quantity = 1 + k % 7;
        }
    }
};

void BM_OpenListOfMaterials256(benchmark::State &state) {
    static ListDesign design;
    int rows = 0;
    for (auto _ : state) {
        lom::TfrmLOM form(*design.site, {});
        form.Prepare();
        form.show();
        QApplication::processEvents();
        rows = form.Rules().Rows().Count();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["parts"] = design.site->PartCount(0);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenListOfMaterials256)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
