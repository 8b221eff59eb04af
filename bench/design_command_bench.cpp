// vema-cli design on the 6-run tower example (examples/tower-dual-6-runs.ini)
// in-process: the answers read, a new design made on the shipped data (every
// catalog loaded once, as the process loads them), every page of a new design
// run with its answers and the design file written. Goal: the whole process
// under 100 ms, so this under that less the process start.
#include "common/platform/folders.h"
#include "planner/app/rules/config_rules.h"
#include "planner/app/rules/design_command.h"
#include "planner/core/site_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#ifndef VEMA_EXAMPLES_DIR
#error "VEMA_EXAMPLES_DIR names the examples folder; bench/CMakeLists.txt sets it"
#endif

namespace {

using namespace vema;

void DesignCommandTowerExample(benchmark::State &state) {
    QTemporaryDir dir;
    const QString shipped = QStringLiteral(VEMA_SHIPPED_DATA);
    SiteEnvironment env;
    env.folders = {shipped + QStringLiteral("/app/"), dir.path() + QStringLiteral("/"),
                   shipped + QStringLiteral("/common")};
    env.shippedIni = shipped + QStringLiteral("/app/VEMA.INI");
    env.userIni = dir.path() + QStringLiteral("/VEMA.INI");
    env.tempFolder = dir.path() + QStringLiteral("/temp/");
    env.versionText = QStringLiteral("1.0");
    platform::Folders::setUserFolder(dir.path());
    app::RegisterDesignPageRules();
    const QString answers = QStringLiteral(VEMA_EXAMPLES_DIR "/tower-dual-6-runs.ini");
    const QString discounts = shipped + QStringLiteral("/app/VEMA.DSC");
    const QString output = dir.filePath(QStringLiteral("tower.tws"));
    for (auto _ : state) {
        const std::unique_ptr<TSite> site = app::MakeDesignFromAnswers(answers, Units::Feet, discounts, env);
        WriteDesignFile(*site, output);
        benchmark::DoNotOptimize(site->Parts.size());
    }
}
BENCHMARK(DesignCommandTowerExample)->Unit(benchmark::kMillisecond);

} // namespace
