#pragma once
// The rules of the configuration verification page, without its windows:
// what the entry boxes show, what Next checks and stores, the note naming
// what a run lacks, and the table comparing every run of the design.
#include "planner/config/performance.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace vema {
class TSite;
}

namespace vema::config {

// The two entries of the page, checked.
struct PowerEntries {
    int radioOutput = 0;     // watts, 1 to 999
    double combinerLoss = 0; // dB, 0 to 9.99
};

// The design's stored entries as the boxes show them: the radio output as a
// whole number, the combiner loss in general number format.
QString RadioOutputText(const TSite &site);
QString CombinerLossText(const TSite &site);
// A stored entry out of range is shown as stored and named here, so that the
// user corrects it before Next; nothing when both are in range.
std::optional<QString> StoredEntriesNote(const TSite &site);

// Next: the radio output must be a whole number from 1 to 999 and the
// combiner loss a number from 0 to 9.99; otherwise the message for the first
// entry that fails.
std::variant<PowerEntries, QString> CheckEntries(const QString &radioOutput, const QString &combinerLoss);
void StoreEntries(TSite &site, const PowerEntries &entries);

// "Incomplete design: ..." naming what the run lacks; empty for a complete run.
QString MissingNote(const RunFigures &run);

// One line of the table of every run.
struct RunRow {
    QString run;        // "Run No. 1"
    QString cable;      // the feeder's text
    QString length;     // "150 feet"
    QString lineLoss;   // the line's loss without the combiner, "%0.3f"
    QString vswr;       // system VSWR, "%0.2f"
    QString returnLoss; // "%0.2f"
    QString eirpDbm;    // for the radio output and combiner loss given, "%0.2f"
};
std::vector<RunRow> AllRuns(const TPerformance &performance, double watts, double combinerLoss);

} // namespace vema::config
