#pragma once
// The customer edition's list of materials: the same rows as the standard
// list (LomRows: categories, part rows, typed quantities, parts added by
// hand), shown with the customer's prices and the design's mark-up in twelve
// columns:
//
//   0 "Qty"            quantity
//   1 part number      "Corvane Part No" or "Cust Part No", as chosen
//   2 "Description"    full description
//   3 "Cost"           customer price
//   4 "Total Cost"     customer price times quantity
//   5 "Mark-Up"        the design's mark-up, one decimal and "%"
//   6 "Unit Net"       customer price raised by the mark-up
//   7 "Net Price"      unit net times quantity
//   8 "Unit List"      list price
//   9 "Total List"     list price times quantity
//  10 "Comcode"        catalog column 10
//  11 "Vendor"         catalog column 11
//
// Prices are money ("$1,234.50"). The total under the list is the sum of
// "Total List". Saved, the list is comma-separated text for a name ending in
// ".txt" (quantity, part number, description, cost, unit net, total cost of
// each part row; the title of other rows; no special notes), a workbook for
// ".xlsx", and tab-separated spreadsheet text for any other name (the
// dialog's default ".xls"): the twelve titles, one line per part row, then
// the totals of "Total Cost", "Net Price" and "Total List" in their columns.
#include "planner/lom/lom_rows.h"
#include "planner/lom/lom_workbook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vema {

enum VeltrixColumn {
    VColQty = 0,
    VColPartNo = 1,
    VColDescription = 2,
    VColCost = 3,
    VColTotalCost = 4,
    VColMarkUp = 5,
    VColUnitNet = 6,
    VColNetPrice = 7,
    VColUnitList = 8,
    VColTotalList = 9,
    VColComcode = 10,
    VColVendor = 11,
    VeltrixColumnCount = 12
};

// The lowest mark-up: below it a net price would be negative.
constexpr double MinMarkUpPercent = -100;

class VeltrixRows {
public:
    VeltrixRows() = default;

    // Rebuilds the design's summary lists and fills the rows (the window
    // opens). Raises FormatError when a price or a total leaves what money
    // holds.
    void ShowForSite(TSite &site);
    // The rows again from the lists as they are (a new mark-up, the other
    // part numbers): typed quantities and added parts stay.
    void Fill();

    LomRows &Rows() { return rows_; }
    const LomRows &Rows() const { return rows_; }
    TSite *Site() const { return rows_.Site(); }
    int Count() const { return rows_.Count(); }
    TLOM *Line(int row) const { return rows_.Line(row); }
    bool MakerNumbers() const { return rows_.MakerNumbers(); }
    void SetMakerNumbers(bool maker) { rows_.SetMakerNumbers(maker); }

    QString HeaderTitle(int column) const;
    QStringList HeaderTitles() const;
    QString CellText(int row, int column) const;

    // The sum of "Total List" over the part rows, and as money.
    double TotalList() const;
    QString TotalListText() const;
    // "   * Mainfeeder quantities are in metres." or "... feet." by the design's units.
    QString UnitsText() const;
    QString NoteText() const { return rows_.NoteText(); }

    // The mark-up box: the design's mark-up in general number format.
    QString MarkUpText() const;
    // A typed mark-up: a number of at least MinMarkUpPercent, else
    // ConversionError; one that takes a price or a total beyond what money
    // holds raises FormatError. Either way the mark-up stays. Returns whether
    // it changed (the design is then changed; the caller fills the rows again).
    bool SetMarkUp(const QString &text);

    // A typed quantity (LomRows::CommitQuantity), with every total of the
    // customer columns checked too.
    bool CommitQuantity(int row, const QString &text);

    // Adds a catalog part by hand (LomRows::AddPart). A part number already in
    // "Miscellaneous" adds the typed quantity once to that line (and a part
    // of that quantity to the design) instead of a second line. Returns the
    // row of the line that got the quantity, or -1 when nothing was added.
    int AddPart(const QString &partNumber, const QString &quantityText);
    // The same, asking the quantity; nothing when the question is cancelled.
    int AskQuantityAndAddPart(const QString &partNumber);

private:
    // Raises FormatError when a price or a sum of the customer columns leaves
    // what money holds.
    void checkTotals() const;
    LomRows rows_;
};

QByteArray VeltrixCommaText(const VeltrixRows &rows);
QByteArray VeltrixSpreadsheetText(const VeltrixRows &rows);
LomSheet VeltrixWorkbookSheet(const VeltrixRows &rows, const QDate &today);

// Writes the form the file name asks for (see above). `openAfter` hands a
// spreadsheet file to the registered spreadsheet program.
void SaveVeltrixListAs(const VeltrixRows &rows, const QString &fileName, bool openAfter = true);
// The save dialog (the list's "Output File As" question) and the save; false
// when cancelled.
bool SaveVeltrixListWithDialog(const VeltrixRows &rows);

} // namespace vema
