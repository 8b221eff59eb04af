/*
 * Turns a site's stored power entries and the performance figures into the texts and checks that
 * the verification page uses. The ranges come from TPerformance's error functions. The code here
 * orders the checks, builds messages around their text and copies accepted entries back to the
 * site.
 */
#include "planner/config/config_page.h"

#include "common/platform/formats.h"
#include "planner/core/site.h"

namespace vema::config {

QString RadioOutputText(const TSite &site) {
    return QString::number(site.RadioOutput);
}

QString CombinerLossText(const TSite &site) {
    return fmt::general(site.CombinerLoss);
}

std::optional<QString> StoredEntriesNote(const TSite &site) {
    QStringList notes;
    // The two entries are checked independently, so a site with both out of range gets both notes,
    // joined by "; ".
    if (const auto e = TPerformance::RadioOutputError(site.RadioOutput))
        notes << QStringLiteral("the stored radio output (%1 W) is out of range: %2")
                     .arg(RadioOutputText(site), *e);
    if (const auto e = TPerformance::CombinerLossError(site.CombinerLoss))
        notes << QStringLiteral("the stored combiner loss (%1 dB) is out of range: %2")
                     .arg(CombinerLossText(site), *e);
    if (notes.isEmpty())
        return std::nullopt;
    return QStringLiteral("Correct before Next: ") + notes.join(QStringLiteral("; ")) + QLatin1Char('.');
}

std::variant<PowerEntries, QString> CheckEntries(const QString &radioOutput, const QString &combinerLoss) {
    PowerEntries e;
    // Each entry is parsed and range-checked before the next is read, so the radio output's
    // message wins when both fail. Entries are trimmed before parsing, but the messages quote the
    // text as typed.
    if (!fmt::tryToInt(radioOutput.trimmed(), e.radioOutput))
        return QStringLiteral("Radio Output: '%1' is not a whole number of watts").arg(radioOutput);
    if (const auto error = TPerformance::RadioOutputError(e.radioOutput))
        return QStringLiteral("Radio Output: ") + *error;
    if (!fmt::tryToFloat(combinerLoss.trimmed(), e.combinerLoss))
        return QStringLiteral("Combiner Loss: '%1' is not a number").arg(combinerLoss);
    if (const auto error = TPerformance::CombinerLossError(e.combinerLoss))
        return QStringLiteral("Combiner Loss: ") + *error;
    return e;
}

void StoreEntries(TSite &site, const PowerEntries &entries) {
    site.RadioOutput = entries.radioOutput;
    site.CombinerLoss = entries.combinerLoss;
}

QString MissingNote(const RunFigures &run) {
    if (run.complete())
        return {};
    return QStringLiteral("Incomplete design: ") + run.missing.join(QStringLiteral("; ")) + QLatin1Char('.');
}

std::vector<RunRow> AllRuns(const TPerformance &performance, double watts, double combinerLoss) {
    std::vector<RunRow> rows;
    const QStringList names = performance.RunNames();
    rows.reserve(static_cast<size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const RunFigures r = performance.Run(i);
        // Every run is computed with the same watts and combiner loss, so the EIRP column compares
        // runs under equal entries.
        const PowerFigures p = TPerformance::Power(r, watts, combinerLoss);
        rows.push_back({names.at(i), r.mechanical[RowMainFeeder], r.mechanical[RowFeederLength],
                        fmt::fixed(r.lineLoss, 3), r.systemVswr, r.returnLoss, p.eirpDbm});
    }
    return rows;
}

} // namespace vema::config
