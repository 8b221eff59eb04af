#pragma once
// The electrical performance of one feeder run of a design: the elements of
// the line from the antenna down to the radio (mechanical view), the loss and
// VSWR of each (electrical view), the line's insertion loss, system VSWR and
// return loss, and the radiated power for a radio output and combiner loss.
//
// Every element is found by its own key (part number); an element the design
// announces but lacks, or a part its catalog does not hold, is named in
// `RunFigures::missing` and left out of the figures, never taken from another
// line. A figure that cannot be computed (a VSWR below 1, a reflection of 1 or
// more, a power of zero) reads "0".
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vema {
class TSite;
}

namespace vema::config {

// Rows of both views (row 0 is the header row).
enum Row : int {
    RowAntenna = 1,
    RowInputType,
    RowTopJumper,
    RowTopJumperAntennaConnector,
    RowTopJumperType,
    RowTopJumperLength,
    RowTopJumperFeederConnector,
    RowMainFeeder,
    RowTopConnector,
    RowFeederLength,
    RowBottomConnector,
    RowSurge,
    RowBottomJumper,
    RowBottomJumperFeederConnector,
    RowBottomJumperType,
    RowBottomJumperLength,
    RowBottomJumperRadioConnector,
    RowRadioInput,
    RowCount
};

// The title of a row ("*Antenna", "  Input Type", ...).
QString RowTitle(int row);

struct RunFigures {
    std::array<QString, RowCount> mechanical; // the element's text, its length or connector name
    std::array<QString, RowCount> loss;       // insertion loss, dB
    std::array<QString, RowCount> vswr;
    QString frequency;              // centre frequency, "%0.1f"
    QString gainDbi, gainDbd;       // as the catalog holds them (dBd: dBi - 2 when empty)
    double connectorLoss = 0;       // one connector at the centre frequency, dB
    double feederCableLoss = 0;     // dB
    double lineLoss = 0;            // every element's loss, without the combiner loss
    QString systemVswr, returnLoss; // "%0.2f", "0" when not computable, "" for a feeder VSWR "N/A"
    QStringList missing;            // what the design lacks for this run, in words
    bool complete() const { return missing.isEmpty(); }
};

struct PowerFigures {
    QString radioDbm;      // "46.99  dBm"
    QString insertionLoss; // combiner loss + line loss, "%0.3f"
    QString eirpDbm, erpDbm, eirpWatts;
    QString efficiency; // "%0.1f" (percent)
};

class TPerformance {
public:
    explicit TPerformance(const TSite &site);

    int RunCount() const;
    // "Run No. 1", "Run No. 2", ... one a line of the design's runs.
    QStringList RunNames() const;
    // The figures of run `index` (from 0); an index without a run gives a
    // run whose `missing` says so.
    RunFigures Run(int index) const;

    // The message for a radio output outside 1 to 999 watts, or nothing.
    static std::optional<QString> RadioOutputError(double watts);
    // The message for a combiner loss outside 0 to 9.99 dB, or nothing.
    static std::optional<QString> CombinerLossError(double loss);
    // Power and efficiency of `run` for a radio output (1 to 999 W) and a
    // combiner loss (0 to 9.99 dB).
    static PowerFigures Power(const RunFigures &run, double watts, double combinerLoss);

private:
    const TSite &site_;
};

// What the configuration report receives for a run. The detail list: one
// entry per record, "[Group]" headings and "label|description|loss|VSWR"
// lines; the summary list: the twelve values of the page header and the
// totals. `watts` and `combinerLoss` are the entries as typed.
QStringList ReportDetailLines(const RunFigures &run);
QStringList ReportSummaryValues(const RunFigures &run, const PowerFigures &power, const QString &watts,
                                const QString &combinerLoss);

} // namespace vema::config
