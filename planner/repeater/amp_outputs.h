#pragma once
// What the designer's output windows show, without the windows: the rows of
// the repeater list of materials (TfrmAmpLOM), the rows of the link-budget
// summary (TfrmAmpSumm) and of a specifications tab (TfrmAmpSpecs).
#include "planner/repeater/repeater_model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vema::repeater {

// A row of the list of materials: a group title ("Antennas", "Cable",
// "Connectors & Acc.", "Repeater") in the part-number column, a part (its
// quantity in the general number format, part number, description, list
// price, net price and total with two decimals: the repeater list gives no
// discount) or the empty row after a group.
struct AmpLomRow {
    enum class Kind { Title, Part, Blank };
    Kind kind = Kind::Blank;
    std::array<QString, 6> cells;
};

// The column titles: "Qty", "Part No", "Description", "List", "Net", "Total".
const QStringList &AmpLomTitles();
// The rows of `lom`: each non-empty group, its title, its parts and an empty row.
std::vector<AmpLomRow> AmpLomRows(const TLOM &lom);
// The status panel's total: "Total :      $1,234.50".
QString AmpLomTotalText(const TLOM &lom);
// The list as tab-separated text (CRLF): the titles, every row, the total.
QString AmpLomTabText(const TLOM &lom);

// A row of the summary grid: a heading (the text between the brackets of a
// "[...]" line) or an item (the two pieces of a "label| value" line).
struct SummaryRow {
    QString label;
    QString value;
    bool heading = false;
};
std::vector<SummaryRow> SummaryRows(const QStringList &budgetLines);

// A row of a specifications tab.
struct SpecRow {
    QString description;
    QString value;
};
// The data sheet of `partNumber` in `fileName` ("Select.dat" for antennas,
// "s_amp.dat" for repeaters): the labels of the record containing `label`
// ("Beginning", "Operating") beside the values of the part's record, a row
// for every field of either. Raises ERecordNotFound when either is missing.
std::vector<SpecRow> SpecificationRows(const RepeaterData &data, const QString &fileName,
                                       const QString &label, const QString &partNumber);

} // namespace vema::repeater
