#pragma once
// The list of materials as a spreadsheet workbook (.xlsx): one sheet with the
// design's header block on top (company, site, job, date), the column titles
// in a frozen row under it, then the rows of the list as the window shows
// them: category titles bold, quantities and prices as numbers (prices with
// the money format "$#,##0.00", negative "-$#,##0.00"), and a totals row of
// values. Columns are as wide as their longest text (within bounds).
//
// The workbook is built in a temporary folder and the finished bytes are
// then written with the one checked writer, so a failed save leaves the old
// file and no stray file.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace vema {

class LomRows;

// One cell of the sheet.
struct LomSheetCell {
    enum class Kind { Empty, Text, Number, Money, Percent };
    Kind kind = Kind::Empty;
    QString text;
    double value = 0;

    static LomSheetCell Text(const QString &t) { return {Kind::Text, t, 0}; }
    static LomSheetCell Number(double v) { return {Kind::Number, {}, v}; }
    static LomSheetCell Money(double v) { return {Kind::Money, {}, v}; }
    // A percent as written ("10" shows as 10.0%).
    static LomSheetCell Percent(double v) { return {Kind::Percent, {}, v}; }
};

struct LomSheetRow {
    bool bold = false; // category titles and the totals
    std::vector<LomSheetCell> cells;
};

// What the workbook shows.
struct LomSheet {
    // Label and value pairs of the header block.
    std::vector<std::pair<QString, QString>> header;
    QDate date; // the header block's "Date:"
    QStringList titles;
    std::vector<LomSheetRow> rows;
    LomSheetRow totals;
};

// The sheet of the standard list: "Qty", part number (as the list shows it),
// "Description", "List", "Net", "Total"; the totals row holds the list's total
// under "Total".
LomSheet LomWorkbookSheet(const LomRows &rows, const QDate &today);
// The header block of a design: company, site, job and the date.
std::vector<std::pair<QString, QString>> LomWorkbookHeader(const LomRows &rows);

// The bytes of the .xlsx file. Raises FileError when the workbook cannot be
// built (no room in the temporary folder, for one).
QByteArray LomWorkbookBytes(const LomSheet &sheet);

// A file name ending in ".xlsx" (any letter case).
bool IsWorkbookFileName(const QString &fileName);

// Writes the workbook of `rows`; then, when `openAfter` and a spreadsheet
// program is registered, hands the file to it.
void SaveAsWorkbook(const LomRows &rows, const QString &fileName, bool openAfter = true);
void SaveWorkbook(const LomSheet &sheet, const QString &fileName, bool openAfter = true);

} // namespace vema
