/*
 * Moves user frequency bands between the five rows of the custom band dialog and the band list's
 * lines from FirstCustomBandLine on. Single cells are checked as they are left and the whole grid
 * on OK; only then are the rows written back as numbered lines. A row counts only when its
 * description is not blank. Blank rows are skipped and the lines close up, which is why positions
 * count only the filled rows above. Edges are parsed after trimming, so " 150 " counts as 150.
 */
#include "planner/wizard/custom_bands.h"

#include "common/platform/formats.h"
#include "planner/core/catalog.h"
#include "planner/core/catalog_columns.h"

namespace vema::wizard {

namespace {

const QString kNotNumeric = QStringLiteral("Frequency must be numeric");

// The limit in the message is taken from MaxBandFrequency.
QString outOfRange() {
    return QStringLiteral("Frequency must be from 0 to %1 MHz").arg(MaxBandFrequency);
}

// A band edge typed in a cell: blanks around it are ignored.
bool edge(const QString &text, int &value) {
    return fmt::tryToInt(text.trimmed(), value);
}

bool inRange(int value) {
    return value >= 0 && value <= MaxBandFrequency;
}

bool blank(const QString &text) {
    return text.trimmed().isEmpty();
}

} // namespace

std::vector<CustomBandRow> CustomBandRows(const CatalogLines &freqLines) {
    std::vector<CustomBandRow> rows(MaxCustomBands);
    for (int i = 0; i < MaxCustomBands; ++i) {
        const int line = FirstCustomBandLine + i;
        if (line >= freqLines.size())
            break;
        const CatalogLine l = freqLines.at(line);
        rows[static_cast<size_t>(i)] = {l.fieldString(FreqCol::Name), l.fieldString(FreqCol::LowFrequency),
                                        l.fieldString(FreqCol::HighFrequency)};
    }
    return rows;
}

bool HoldsBand(const CustomBandRow &row) {
    return !blank(row.description);
}

// The order of checks matters. A blank own cell passes. Next, its value must parse and be in
// range. Only then is the other edge read: when it is blank the comparison is skipped, and when it
// does not parse this cell is refused as not numeric.
std::optional<CellRefusal> CheckBandCell(const CustomBandRow &row, BandColumn column) {
    if (column == BandColumn::Description)
        return std::nullopt;
    const bool lowerCell = column == BandColumn::Lower;
    const QString &own = lowerCell ? row.lower : row.upper;
    const QString &other = lowerCell ? row.upper : row.lower;
    // The correction is fixed before any check. For an upper cell it is the trimmed lower edge, so
    // correcting it makes the edges equal. Example: lower "900", upper "800". Leaving the lower
    // cell sets it to "0"; leaving the upper cell sets it to "900".
    const QString correction = lowerCell ? QStringLiteral("0") : row.lower.trimmed();
    if (blank(own))
        return std::nullopt;
    int value = 0;
    if (!edge(own, value))
        return CellRefusal{kNotNumeric, correction};
    if (!inRange(value))
        return CellRefusal{outOfRange(), correction};
    if (blank(other))
        return std::nullopt;
    int otherValue = 0;
    if (!edge(other, otherValue))
        return CellRefusal{kNotNumeric, correction};
    if (lowerCell && value > otherValue)
        return CellRefusal{QStringLiteral("Lower Frequency must be less than Upper Frequency (") +
                               other.trimmed() + ')',
                           correction};
    if (!lowerCell && otherValue > value)
        return CellRefusal{QStringLiteral("Upper Frequency must be greater than Lower Frequency (") +
                               other.trimmed() + ')',
                           correction};
    return std::nullopt;
}

// The prefix gives the 1-based row and the trimmed description; index 2 with "Site A" reads Row 3
// ("Site A"): . Within a row, checks go: characters, both edges present, numeric, in range, order.
std::optional<QString> CheckCustomBands(const std::vector<CustomBandRow> &rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const CustomBandRow &row = rows[i];
        if (!HoldsBand(row))
            continue;
        const QString where = QStringLiteral("Row %1 (\"%2\"): ").arg(i + 1).arg(row.description.trimmed());
        if (row.description.contains(QLatin1Char('|')) || row.description.contains(QLatin1Char('\r')) ||
            row.description.contains(QLatin1Char('\n')))
            return where + QStringLiteral("the description may not contain \"|\" or a line break");
        if (blank(row.lower) || blank(row.upper))
            return where + QStringLiteral("enter both the Lower and the Upper Frequency");
        int lower = 0, upper = 0;
        if (!edge(row.lower, lower) || !edge(row.upper, upper))
            return where + kNotNumeric;
        if (!inRange(lower) || !inRange(upper))
            return where + outOfRange();
        // Only lower above upper fails, so equal edges are accepted.
        if (lower > upper)
            return where + QStringLiteral("Upper Frequency must be greater than Lower Frequency (") +
                   row.lower.trimmed() + ')';
    }
    return std::nullopt;
}

// Example: "  Downtown Repeater " trims to "Downtown Repeater", is cut to "Downtown Rep" (12
// characters) and is padded with three blanks to 15.
QString CustomBandName(const QString &description) {
    return description.trimmed()
        .left(CustomBandNameLength)
        .leftJustified(CustomBandNameWidth, QLatin1Char(' '));
}

QStringList CustomBandLines(const std::vector<CustomBandRow> &rows) {
    QStringList lines;
    for (const CustomBandRow &row : rows) {
        if (!HoldsBand(row))
            continue;
        int lower = 0, upper = 0;
        // The parse results are not checked; the rows must already have passed CheckCustomBands.
        edge(row.lower, lower);
        edge(row.upper, upper);
        // The id is line position + 1: the first filled row gets 8 + 0 + 1 = 9, the second 10,
        // whatever blank rows lie between them.
        const int id = FirstCustomBandLine + static_cast<int>(lines.size()) + 1;
        lines << QStringList{QString::number(id), CustomBandName(row.description), QString::number(lower),
                             QString::number(upper)}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

// Example: with rows 0 and 2 filled and row 1 blank, row 2 gives position 1 and row 1 gives -1.
int CustomBandPosition(const std::vector<CustomBandRow> &rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size()) || !HoldsBand(rows[static_cast<size_t>(row)]))
        return -1;
    int position = 0;
    for (int i = 0; i < row; ++i)
        if (HoldsBand(rows[static_cast<size_t>(i)]))
            ++position;
    return position;
}

} // namespace vema::wizard
