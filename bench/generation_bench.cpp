// The site model on a large catalog: rebuilding the catalog values of 256
// parts, running every generator on an 18-run dual design, and building the
// priced summary lists of a 256-part design.
#include "bench/bench_data.h"
#include "common/platform/folders.h"
#include "planner/core/defaults.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace vema;

QString L1(const char *s) {
    return QString::fromLatin1(s);
}

// The discount table as the site model sees it.
class TableLookup : public DiscountLookup {
public:
    // Answers percentages from an in-memory table. The file methods do nothing: loading fails, the
    // name is empty and no file is selected.
    TDiscounts table;
    std::optional<double> percentFor(const QString &discountClass) const override {
        return table.PercentOf(discountClass);
    }
    bool loadFromFile(const QString &) override { return false; }
    QString fileName() const override { return {}; }
    std::optional<QString> selectDiscountFile() override { return std::nullopt; }
};

struct BenchSite {
    QTemporaryDir dir;
    bench::BenchCatalogs files;
    std::unique_ptr<TSite> site;
    TableLookup discounts;

    BenchSite() {
        files = bench::WriteBenchCatalogs(dir.path());
        platform::Folders::setAppFolder(files.folders.appFolder);
        platform::Folders::setUserFolder(files.folders.userFolder);
        SiteEnvironment env;
        env.folders = files.folders;
        env.tempFolder = dir.path() + L1("/temp/");
        site = std::make_unique<TSite>(nullptr, false, env);
        site->LoadCatalogs();
        site->Discounts = &discounts;
        // Classes A–E, ANT and J cover every class written into M_LOM.DAT and JUMPERLOM.DAT, and
        // each gets an entry of 25.
        for (const char *c : {"A", "B", "C", "D", "E", "ANT", "J"})
            discounts.table.Add({L1(c), L1("class"), 25});

        KeyValueList &s = site->Defaults().NewSettings;
        for (const char *code : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7", "CXL12"}) {
            s.setValue(L1("cboStd") + L1(code), L1("3"));
            s.setValue(L1("cboCO") + L1(code), L1("3"));
            s.setValue(L1("cboGF") + L1(code), L1("4"));
        }
        s.setValue(L1("cboIntervals"), L1("75"));
        s.setValue(L1("cboHoisting"), L1("150"));

        // The page answers generation starts from: 18 dual-polarized antennas, top and bottom
        // jumpers, NM jumper connectors, and one feeder run plus top and bottom connector runs
        // built from the sample parts.
        site->Units = Units::Feet;
        site->Polarization = L1("Dual");
        site->AntennaCount = 18;
        site->JumperUsed = JumperUse::TopAndBottom;
        site->AntennaWeatherproofing = L1("Cold Shrink");
        site->TopJumperConnector = L1("NM");
        site->BottomJumperConnector = L1("NM");
        site->LowFrequency = L1("1850");
        site->HighFrequency = L1("1990");
        site->Runs =
            QStringList{QStringLiteral("%1|180|40|7/8 inch foam feeder cable").arg(L1(bench::kFeeder))};
        site->TopConnectorRuns =
            QStringList{QStringLiteral("N male connector, top|%1").arg(L1(bench::kTopConnector))};
        site->BottomConnectorRuns =
            QStringList{QStringLiteral("N male connector, bottom|%1").arg(L1(bench::kBottomConnector))};
    }

    // The parts of the wizard pages before generation.
    void pageParts() {
        // Each benchmark calls this on the one shared site, so it begins with RemoveParts(0)
        // before adding the four sample parts.
        site->RemoveParts(0);
        site->AddPart(L1(bench::kAntenna), {}, Cat::Antenna);
        site->AddPart(L1(bench::kTopJumper), {}, Cat::TopJumper);
        site->AddPart(L1(bench::kBottomJumper), {}, Cat::BottomJumper);
        site->AddPart(L1(bench::kArrestor), {}, Cat::SurgeArrestor);
    }

    // Every generator, as the pages run them on Next.
    void generateAll() {
        GenerateFeederParts(*site, BothOff);
        // The step is opened before any removal and committed last, so every removal and every
        // generated part falls within one GenerationStep.
        GenerationStep step(*site);
        site->RemoveParts(Cat::Hardware);
        site->RemoveParts(Cat::HardwareExtra);
        for (const char *code : {"2", "5", "17", "6", "11", "4", "9", "19", "201"})
            GenerateHardwareParts(*site, L1(code), 0, 0);
        for (const char *code : {"2", "5"})
            GenerateHardwareParts(*site, L1(code), 0, 1);
        site->RemoveParts(Cat::GroundingKit);
        GenerateGroundingParts(*site, L1("1"), L1("24"), 0);
        site->RemoveParts(Cat::WeatherproofingKit);
        GenerateWeatherproofingParts(*site, true);
        step.Commit();
    }

    // A design of exactly 256 parts: the generated ones, then parts added by hand.
    void design256() {
        pageParts();
        generateAll();
        int i = 0;
        // i++ inside the call makes the first part P005000 with quantity 1 + 1 % 4 = 2 and the
        // second P005037 with quantity 3; quantities cycle 2, 3, 4, 1. These numbers name
        // M_LOM.DAT fillers: P005000 has category 1, list price 501.00 and class A.
        while (site->PartCount(0) < 256) {
            const int index = site->AddPart(
                QStringLiteral("P%1").arg(5000 + 37 * i++, 6, 10, QLatin1Char('0')), {}, Cat::ByHand);
            site->Part(index).Quantity = 1 + i % 4;
        }
    }
};

// Built on the first benchmark's first call, outside the timed loop, and shared after that, which
// is why each benchmark first sets up the part list it needs.
BenchSite &benchSite() {
    static BenchSite s;
    return s;
}

void BM_RebuildCatalogValues256(benchmark::State &state) {
    BenchSite &b = benchSite();
    b.design256();
    for (auto _ : state) {
        // Every one of the 256 parts is rebuilt per iteration; front() needs a non-empty list,
        // which design256 provides.
        for (auto &p : b.site->Parts)
            p->RebuildCatalogValues();
        benchmark::DoNotOptimize(b.site->Parts.front()->DiscountClass);
    }
    state.counters["parts"] = b.site->PartCount(0);
}
BENCHMARK(BM_RebuildCatalogValues256)->Unit(benchmark::kMicrosecond);

void BM_GenerateAll18RunsDual(benchmark::State &state) {
    BenchSite &b = benchSite();
    b.pageParts();
    for (auto _ : state) {
        // Each iteration reruns all generators on the same four page parts; the counter reads the
        // part count after the last run.
        b.generateAll();
        benchmark::DoNotOptimize(b.site->PartCount(0));
    }
    state.counters["parts"] = b.site->PartCount(0);
}
BENCHMARK(BM_GenerateAll18RunsDual)->Unit(benchmark::kMicrosecond);

void BM_BuildSummaryListsPriced256(benchmark::State &state) {
    BenchSite &b = benchSite();
    b.design256();
    double total = 0;
    for (auto _ : state) {
        BuildSummaryLists(*b.site);
        // total is reset each iteration, so the reported figure is one pass's sum of list and net
        // extended prices over the thirteen summary lists.
        total = 0;
        for (const SummaryList *list :
             {&b.site->SumAntennas, &b.site->SumAntennaMounts, &b.site->SumFeeder, &b.site->SumRunConnectors,
              &b.site->SumTopJumpers, &b.site->SumBottomJumpers, &b.site->SumGrounding, &b.site->SumHardware,
              &b.site->SumSurge, &b.site->SumWeatherproofing, &b.site->SumGps, &b.site->SumTools,
              &b.site->SumAccessories})
            for (const TLOM &line : *list)
                total += line.ListExtended() + line.NetExtended();
        benchmark::DoNotOptimize(total);
    }
    state.counters["parts"] = b.site->PartCount(0);
    state.counters["total"] = total;
}
BENCHMARK(BM_BuildSummaryListsPriced256)->Unit(benchmark::kMicrosecond);

} // namespace
