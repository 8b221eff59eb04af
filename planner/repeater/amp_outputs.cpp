/*
 * Lays out the list of materials and the summary for display and export. AmpLomRows walks the four
 * part groups: each non-empty group gets a title row, one row per part with its quantity and
 * prices, and a blank row after it. AmpLomTabText joins those rows under the column titles with
 * tabs and CRLF, then adds the total line. SummaryRows splits budget text into headings and
 * label/value pairs, and SpecificationRows pairs a label record with a part record.
 */
#include "planner/repeater/amp_outputs.h"

#include "common/platform/formats.h"

#include <algorithm>

namespace vema::repeater {

// Built once on the first call and shared afterwards. The six titles match the six cells of each
// part row.
const QStringList &AmpLomTitles() {
    static const QStringList titles{QStringLiteral("Qty"),         QStringLiteral("Part No"),
                                    QStringLiteral("Description"), QStringLiteral("List"),
                                    QStringLiteral("Net"),         QStringLiteral("Total")};
    return titles;
}

std::vector<AmpLomRow> AmpLomRows(const TLOM &lom) {
    std::vector<AmpLomRow> rows;
    const std::pair<const TPartList *, const char *> groups[] = {{&lom.Antennas, "Antennas"},
                                                                 {&lom.Cables, "Cable"},
                                                                 {&lom.Accessories, "Connectors & Acc."},
                                                                 {&lom.RepeaterParts, "Repeater"}};
    for (const auto &[list, title] : groups) {
        // An empty group gives no rows at all, not even its title.
        if (list->isEmpty())
            continue;
        AmpLomRow heading;
        heading.kind = AmpLomRow::Kind::Title;
        // The group name goes in the Part No column (cell 1).
        heading.cells[1] = QLatin1String(title);
        rows.push_back(heading);
        for (const TPart &p : list->Parts()) {
            AmpLomRow row;
            row.kind = AmpLomRow::Kind::Part;
            row.cells = {fmt::general(double(p.Quantity)),
                         p.PartNumber,
                         p.Description,
                         fmt::fixed(double(p.UnitPrice), 2),
                         fmt::fixed(double(p.UnitPrice), 2),
                         fmt::fixed(double(p.ExtendedPrice()), 2)};
            rows.push_back(row);
        }
        // A default row follows every group, including the last.
        rows.push_back(AmpLomRow());
    }
    return rows;
}

QString AmpLomTotalText(const TLOM &lom) {
    return QStringLiteral("Total :      ") + fmt::money(lom.Total());
}

QString AmpLomTabText(const TLOM &lom) {
    const QString crlf = QStringLiteral("\r\n");
    // Each row becomes one tab-separated line ending in CRLF, under the title line and followed by
    // the total line.
    QString text = AmpLomTitles().join(QLatin1Char('\t')) + crlf;
    for (const AmpLomRow &row : AmpLomRows(lom))
        text += QStringList(row.cells.begin(), row.cells.end()).join(QLatin1Char('\t')) + crlf;
    text += AmpLomTotalText(lom) + crlf;
    return text;
}

std::vector<SummaryRow> SummaryRows(const QStringList &budgetLines) {
    std::vector<SummaryRow> rows;
    for (const QString &line : budgetLines) {
        // A line holding '[' is a heading: the text between it and the next ']', or to the end of
        // the line when there is no ']'. For example, "x [Downlink] y" gives "Downlink".
        const qsizetype open = line.indexOf(QLatin1Char('['));
        if (open >= 0) {
            const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
            rows.push_back({line.mid(open + 1, close < 0 ? -1 : close - open - 1), QString(), true});
            continue;
        }
        // Other lines split at the first '|' into label and value: "Loss|3 dB" gives "Loss" and "3
        // dB". Without '|', the whole line is the label and the value is empty.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        rows.push_back({bar < 0 ? line : line.left(bar), bar < 0 ? QString() : line.mid(bar + 1), false});
    }
    return rows;
}

std::vector<SpecRow> SpecificationRows(const RepeaterData &data, const QString &fileName,
                                       const QString &label, const QString &partNumber) {
    const QStringList labels = data.FindLabelRecord(fileName, label);
    const QStringList values = data.FindPartRecord(fileName, partNumber);
    std::vector<SpecRow> rows;
    // Rows run to the longer record, and the shorter side is padded with empty text: 5 labels and
    // 3 values give 5 rows.
    const qsizetype count = std::max(labels.size(), values.size());
    for (qsizetype i = 0; i < count; ++i)
        rows.push_back(
            {i < labels.size() ? labels.at(i) : QString(), i < values.size() ? values.at(i) : QString()});
    return rows;
}

} // namespace vema::repeater
