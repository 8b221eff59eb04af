// The repeater site designer on the shipped data.
//
// RepeaterBudgetAndList: the whole link budget (balance, the 21 budget lines)
// and the priced list of materials of one design, its data files read
// already (a designer run reads each file once). Goal: under 1 ms.
//
// RepeaterCommandPcsExample: what vema-cli repeater does in the process for
// examples/repeater-pcs.ini: the answers read, the data files read, the seven
// pages walked, the budget lines and the list of materials made. The whole
// process is measured against vema-cli --version with farm-bench (goal: under
// twice its time).
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/link_budget.h"
#include "planner/repeater/repeater_answers.h"

#include <benchmark/benchmark.h>
#include <memory>

#ifndef VEMA_EXAMPLES_DIR
#error "VEMA_EXAMPLES_DIR names the examples folder; bench/CMakeLists.txt sets it"
#endif

namespace {

using namespace vema;
using namespace vema::repeater;

CatalogFolders shipped() {
    const QString data = QStringLiteral(VEMA_SHIPPED_DATA);
    return {data + QStringLiteral("/app/"), QString(), data + QStringLiteral("/common")};
}

const QString kExample = QStringLiteral(VEMA_EXAMPLES_DIR "/repeater-pcs.ini");

void RepeaterBudgetAndList(benchmark::State &state) {
    TRepeaterDesign design(std::make_shared<const RepeaterData>(shipped()), false);
    RunRepeaterAnswers(design, ReadRepeaterAnswers(kExample));
    for (auto _ : state) {
        LinkBudget budget(design);
        budget.Balance();
        const QStringList lines = budget.Lines();
        const TLOM &lom = design.BuildMaterials();
        benchmark::DoNotOptimize(lines.size());
        benchmark::DoNotOptimize(lom.Total());
    }
}
BENCHMARK(RepeaterBudgetAndList)->Unit(benchmark::kMicrosecond);

void RepeaterCommandPcsExample(benchmark::State &state) {
    for (auto _ : state) {
        TRepeaterDesign design =
            OpenRepeaterDesign(kExample, std::make_shared<const RepeaterData>(shipped()), false);
        const QString list = AmpLomTabText(design.BuildMaterials());
        benchmark::DoNotOptimize(design.RepeaterAmp.BudgetLines.size());
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(RepeaterCommandPcsExample)->Unit(benchmark::kMillisecond);

} // namespace
