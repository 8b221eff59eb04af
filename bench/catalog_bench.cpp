// Loading every catalog, compared with merely reading the same files line by line.
#include "bench/bench_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace vema;

// Function-local statics: the full 100,000-line set is written once per process, on the first
// benchmark's call and outside its timed loop. The three benchmarks then share it, and the folder
// is removed at exit.
const bench::BenchCatalogs &catalogFiles() {
    static QTemporaryDir dir;
    static const bench::BenchCatalogs files = bench::WriteBenchCatalogs(dir.path());
    return files;
}

// The floor: open each file and read it line by line into strings.
void BM_ReadFilesLineByLine(benchmark::State &state) {
    const auto &files = catalogFiles();
    for (auto _ : state) {
        std::vector<QString> lines;
        for (const QString &path : files.files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                state.SkipWithError("cannot open a catalog");
            while (!f.atEnd()) {
                // readLine keeps each line's CRLF, so every string includes its terminator.
                QByteArray l = f.readLine();
                lines.push_back(QString::fromLatin1(l));
            }
        }
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = static_cast<double>(lines.size());
    }
}
BENCHMARK(BM_ReadFilesLineByLine)->Unit(benchmark::kMillisecond);

// A faster floor: each file read whole, then cut into line strings.
void BM_ReadFilesWholeThenLines(benchmark::State &state) {
    const auto &files = catalogFiles();
    for (auto _ : state) {
        std::vector<QString> lines;
        for (const QString &path : files.files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                state.SkipWithError("cannot open a catalog");
            const QByteArray bytes = f.readAll();
            qsizetype start = 0;
            while (start < bytes.size()) {
                // The split is at '\n' only, so "a\r\nb\r\n" gives "a\r" and "b\r". A last line
                // without a newline is still taken, and a trailing newline adds no empty string.
                qsizetype end = bytes.indexOf('\n', start);
                if (end < 0)
                    end = bytes.size();
                lines.push_back(QString::fromLatin1(bytes.constData() + start, end - start));
                start = end + 1;
            }
        }
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = static_cast<double>(lines.size());
    }
}
BENCHMARK(BM_ReadFilesWholeThenLines)->Unit(benchmark::kMillisecond);

void BM_LoadCatalogs(benchmark::State &state) {
    const auto &files = catalogFiles();
    for (auto _ : state) {
        // A new Catalogs each iteration, so every pass loads all the files anew.
        Catalogs c;
        c.LoadCatalogs(files.folders);
        benchmark::DoNotOptimize(c.LomLines.size());
        // Reports how many part lines the load kept, next to the file's 100,000.
        state.counters["lom_lines"] = c.LomLines.size();
    }
}
BENCHMARK(BM_LoadCatalogs)->Unit(benchmark::kMillisecond);

} // namespace
