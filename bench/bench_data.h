#pragma once
// A synthetic catalog set for the benchmarks: a part catalog (M_LOM.DAT) of
// about 100,000 lines and the smaller catalogs a design of many runs needs.
#include "planner/core/catalog.h"

#include <QString>
#include <QStringList>

namespace vema::bench {

struct BenchCatalogs {
    QString root; // holds app/ (with DAT/), user/ and common/
    CatalogFolders folders;
    QStringList files; // every file LoadCatalogs reads, in its order (repeats included)
};

// Writes the catalog set below `root` (created when missing) and returns where
// it lies. `lomLines` is the number of part lines of M_LOM.DAT.
BenchCatalogs WriteBenchCatalogs(const QString &root, int lomLines = 100000);

// Part numbers of the sample design that the catalogs hold.
inline constexpr const char *kAntenna = "BA-1900-90";
inline constexpr const char *kFeeder = "E50-7/8"; // 0.875 inch
inline constexpr const char *kTopConnector = "C50-NM-T";
inline constexpr const char *kBottomConnector = "C50-NM-B";
inline constexpr const char *kTopJumper = "TJ-NM-DM";
inline constexpr const char *kBottomJumper = "BJ-NM-NM";
inline constexpr const char *kArrestor = "SA-BULKHEAD";

} // namespace vema::bench
