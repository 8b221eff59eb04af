/*
 * Finds a jumper's JUMPER.DAT line and the number a jumper page orders it under, both resting on
 * the stocked-length suffix rule: FindJumperLine takes off what JumperOrderNumber appends.
 */
#include "planner/core/jumper_lookup.h"

#include "common/platform/formats.h"
#include "planner/core/defaults.h"

#include <QRegularExpression>

namespace vema {

std::optional<CatalogLine> FindJumperLine(const QString &partNumber, const CatalogLines &jumperLines) {
    if (partNumber.isEmpty())
        return std::nullopt;
    if (auto line = FindCatalogLine(partNumber, jumperLines))
        return line;
    // A suffix is digits, digits then M then optional digits, or a lone M; an M followed by
    // digits, such as "M5", is no suffix.
    static const QRegularExpression stockedSuffix(QStringLiteral("^(?:[0-9]+|[0-9]+M[0-9]*|M)$"));
    // Cut points run from the end backwards, so the longest base is tried first and the base is
    // never empty: "TJN-A-2M5" tries "TJN-A-2M", skips the cut at "M5", then tries "TJN-A-".
    for (qsizetype cut = partNumber.size() - 1; cut > 0; --cut) {
        if (!stockedSuffix.match(QStringView(partNumber).mid(cut)).hasMatch())
            continue;
        if (auto line = FindCatalogLine(partNumber.left(cut), jumperLines))
            return line;
    }
    return std::nullopt;
}

QString MetricLengthSuffix(const QString &length) {
    double value = 0;
    if (!fmt::tryToFloat(length, value) || value < 0)
        return {};
    // The shortest text of the number: "2.50" and "2.5" are the same length.
    const QString text = fmt::general(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text + QLatin1Char('M');
    return text.left(point) + QLatin1Char('M') + text.mid(point + 1);
}

JumperOrder JumperOrderNumber(const QString &p, const QString &length, Units units,
                              const KeyValueList &stocked) {
    const bool metres = units == Units::Metres;
    if (!length.isEmpty() && stocked.contains(p + length)) {
        const QString suffix = metres ? MetricLengthSuffix(length) : length;
        if (!suffix.isEmpty())
            return {p + suffix, true};
    }
    if (stocked.contains(p))
        return {metres ? p + QLatin1Char('M') : p, true};
    return {p, false};
}

} // namespace vema
