// The part catalog browser on the large M_LOM.DAT with category headings of
// every level: opening it (reading the file, building the outline) and showing
// a heading's first page, then paging through a heading with the file read once.
#include "bench/bench_data.h"
#include "common/platform/file_io.h"
#include "planner/lom/part_catalog.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace vema;

// The benchmark catalog with heading lines between its parts: level 1 every
// 5,000 parts, level 2 every 1,000, level 3 every 250, level 4 every 50 and
// levels 5 and 6 every 25 (about 8,600 headings).
const CatalogFolders &outlinedCatalog() {
    static QTemporaryDir dir;
    static const CatalogFolders folders = [] {
        const bench::BenchCatalogs files = bench::WriteBenchCatalogs(dir.path());
        const QByteArray plain = platform::ReadRegularFile(
            files.folders.commonFiles + QStringLiteral("/M_LOM.DAT"), platform::MaxCatalogFileSize);
        const QList<QByteArray> lines = plain.split('\n');
        QByteArray out;
        out.reserve(plain.size() + plain.size() / 10);
        int part = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i >= 3 && !lines[i].isEmpty()) {
                const QByteArray n = QByteArray::number(part);
                if (part % 5000 == 0)
                    out += "[Group " + n + "]\r\n";
                if (part % 1000 == 0)
                    out += "{Family " + n + "}\r\n";
                if (part % 250 == 0)
                    out += "~Series " + n + "~\r\n";
                if (part % 50 == 0)
                    out += "#Line " + n + "#\r\n";
                if (part % 25 == 0)
                    out += "`Size " + n + "`\r\n^Finish " + n + "^\r\n";
                ++part;
            }
            out += lines[i];
            if (i + 1 < lines.size())
                out += '\n';
        }
        CatalogFolders outlined = files.folders;
        outlined.commonFiles = dir.path() + QStringLiteral("/outlined");
        QDir().mkpath(outlined.commonFiles);
        platform::WriteFileAtomically(outlined.commonFiles + QStringLiteral("/M_LOM.DAT"), out);
        return outlined;
    }();
    return folders;
}

// The index of the level-1 heading in the middle of the catalog.
int middleGroup(const PartCatalog &catalog) {
    const auto &groups = catalog.sections()[PartCatalog::RootSection].children;
    return groups[groups.size() / 2];
}

void BM_PartCatalogOpenAndShowHeading(benchmark::State &state) {
    const CatalogFolders &folders = outlinedCatalog();
    for (auto _ : state) {
        PartCatalog catalog(Units::Feet, folders);
        catalog.selectSection(middleGroup(catalog));
        const QList<CatalogRow> rows = catalog.page();
        benchmark::DoNotOptimize(rows.data());
        state.counters["parts"] = catalog.partCount();
        state.counters["headings"] = static_cast<double>(catalog.sections().size());
    }
}
BENCHMARK(BM_PartCatalogOpenAndShowHeading)->Unit(benchmark::kMillisecond);

// Every page of a 5,000-part heading, one part line at a time.
void BM_PartCatalogScrollHeading(benchmark::State &state) {
    PartCatalog catalog(Units::Metres, outlinedCatalog());
    catalog.selectSection(middleGroup(catalog));
    for (auto _ : state) {
        catalog.scrollTo(1);
        int pages = 1;
        benchmark::DoNotOptimize(catalog.page().data());
        while (catalog.moveByKey(PageKey::Down, PartCatalog::PageRows - 1)) {
            benchmark::DoNotOptimize(catalog.page().data());
            ++pages;
        }
        state.counters["pages"] = pages;
    }
}
BENCHMARK(BM_PartCatalogScrollHeading)->Unit(benchmark::kMillisecond);

} // namespace
