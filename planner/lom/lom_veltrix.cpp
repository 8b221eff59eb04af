/*
 * Wraps a LomRows to show and save a customer price list with twelve columns: unit and extended
 * cost, the mark-up, unit and extended net and list prices, and two extra line texts. Rows, lines
 * and quantities come from the wrapped LomRows. This layer adds the site's mark-up percent and a
 * second range check, totalsOf, which builds the cost, net and list sums through AddToTotal.
 * Quantity changes, mark-up changes and added parts run that check afterwards and restore the
 * previous state when it raises. The saving half writes comma text, tab text or a workbook sheet,
 * chosen by file name, each walking the rows top to bottom.
 */
#include "planner/lom/lom_veltrix.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"
#include "planner/core/record_io.h"
#include "planner/core/site.h"
#include "planner/lom/lom_exports.h"

#include <cmath>
#include <limits>

namespace vema {

namespace {

// Lines of both text exports end in CR LF. The tab text also puts a lone CR before the CR LF of
// its header line and before its totals line.
const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");

// Export files are 8-bit text, like the catalogs.
QByteArray bytesOf(const QString &text) {
    return record::EncodeText(text, std::numeric_limits<int>::max());
}

// A field of the tab-separated text stays on its line and in its column.
QString tabField(QString text) {
    // Replaces CR, LF and tab with a space one character at a time, so "a\tb" becomes "a b" and a
    // field never splits a line or a column.
    for (QChar &c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text;
}

// Without a site the mark-up is 0.
double markUpOf(const VeltrixRows &rows) {
    return rows.Site() ? rows.Site()->MarkUpPercent : 0;
}

// The three sums of the customer list: total cost, net price, total list.
struct VeltrixTotals {
    double cost = 0, net = 0, list = 0;
};

// Adds the three sums over part rows only. Each sum has its own description for AddToTotal's
// error, so the first line whose cost, net or list sum leaves the range raises. The result is used
// both as a check, where it is discarded, and for the totals line and row.
VeltrixTotals totalsOf(const VeltrixRows &rows) {
    VeltrixTotals t;
    for (int r = 0; r < rows.Count(); ++r) {
        const TLOM *line = rows.Line(r);
        if (!line)
            continue;
        t.cost =
            AddToTotal(t.cost, line->CustomerExtended(), *line, QStringLiteral("total cost of the list"));
        t.net = AddToTotal(t.net, line->NetExtended(), *line, QStringLiteral("total of the list"));
        t.list = AddToTotal(t.list, line->ListExtended(), *line, QStringLiteral("total list of the list"));
    }
    return t;
}

} // namespace

// The wrapped ShowForSite checks the net total. checkTotals then checks the cost and list sums
// too; an error from it leaves the filled rows in place.
void VeltrixRows::ShowForSite(TSite &site) {
    rows_.ShowForSite(site);
    checkTotals();
}

// Refills from the site the wrapped rows already hold, without rebuilding the summary lists. It
// does nothing before a first ShowForSite.
void VeltrixRows::Fill() {
    if (TSite *site = rows_.Site())
        rows_.Fill(*site);
}

// Only the raising matters here; the sums are thrown away.
void VeltrixRows::checkTotals() const {
    totalsOf(*this);
}

// Column 1 takes the wrapped title, so it follows the maker or customer number choice. The empty
// entry in the table is never returned.
QString VeltrixRows::HeaderTitle(int column) const {
    static const char *const titles[VeltrixColumnCount] = {
        "Qty",      "",          "Description", "Cost",       "Total Cost", "Mark-Up",
        "Unit Net", "Net Price", "Unit List",   "Total List", "Comcode",    "Vendor"};
    if (column == VColPartNo)
        return rows_.HeaderTitle(ColPartNo);
    if (column < 0 || column >= VeltrixColumnCount)
        return {};
    return QString::fromLatin1(titles[column]);
}

QStringList VeltrixRows::HeaderTitles() const {
    QStringList titles;
    for (int c = 0; c < VeltrixColumnCount; ++c)
        titles << HeaderTitle(c);
    return titles;
}

// Non-part rows show only their column 1 text, taken from the wrapped CellText. For part rows the
// first three column numbers are passed to the wrapped CellText unchanged.
QString VeltrixRows::CellText(int row, int column) const {
    const TLOM *line = Line(row);
    if (!line)
        return column == VColPartNo ? rows_.CellText(row, ColPartNo) : QString();
    switch (column) {
    case VColQty:
    case VColPartNo:
    case VColDescription:
        return rows_.CellText(row, column);
    case VColCost:
        return fmt::money(line->CustomerPrice);
    case VColTotalCost:
        return fmt::money(line->CustomerExtended());
    case VColMarkUp:
        // Every part row shows the same site-wide mark-up with one decimal and a percent sign,
        // e.g. 12.5 gives "12.5%".
        return fmt::fixed(markUpOf(*this), 1) + QLatin1Char('%');
    case VColUnitNet:
        return fmt::money(line->NetUnitPrice());
    case VColNetPrice:
        return fmt::money(line->NetExtended());
    case VColUnitList:
        return fmt::money(line->ListPrice);
    case VColTotalList:
        return fmt::money(line->ListExtended());
    case VColComcode:
        return line->Column10;
    case VColVendor:
        return line->Column11;
    default:
        return {};
    }
}

double VeltrixRows::TotalList() const {
    return totalsOf(*this).list;
}

QString VeltrixRows::TotalListText() const {
    return fmt::money(TotalList());
}

QString VeltrixRows::UnitsText() const {
    const TSite *site = Site();
    return site && site->Units == Units::Metres ? QStringLiteral("   * Mainfeeder quantities are in metres.")
                                                : QStringLiteral("   * Mainfeeder quantities are in feet.");
}

QString VeltrixRows::MarkUpText() const {
    return fmt::general(markUpOf(*this));
}

// A non-number, infinity, NaN or a value below MinMarkUpPercent raises ConversionError before the
// site changes. The same value as now returns false. A new value that makes any sum fail is undone
// before the error passes on.
bool VeltrixRows::SetMarkUp(const QString &text) {
    TSite *site = Site();
    if (!site)
        return false;
    double percent = 0;
    if (!fmt::tryToFloat(text, percent) || !std::isfinite(percent) || percent < MinMarkUpPercent)
        throw ConversionError(QStringLiteral("The mark-up must be a number of at least %1 (not '%2')")
                                  .arg(fmt::general(MinMarkUpPercent), text));
    if (percent == site->MarkUpPercent)
        return false;
    const double before = site->MarkUpPercent;
    site->MarkUpPercent = percent;
    try {
        checkTotals();
    } catch (...) {
        site->MarkUpPercent = before;
        throw;
    }
    return true;
}

// The wrapped CommitQuantity checks the range and the net total. The cost and list sums are
// checked here, and the old quantity comes back if they raise. before is read first because the
// wrapped call changes the line.
bool VeltrixRows::CommitQuantity(int row, const QString &text) {
    TLOM *line = Line(row);
    if (!line)
        return false;
    const std::int32_t before = line->Quantity;
    if (!rows_.CommitQuantity(row, text))
        return false;
    try {
        checkTotals();
    } catch (...) {
        line->Quantity = before;
        throw;
    }
    return true;
}

// Splits on whether the part is already on the Miscellaneous list. A new part goes through the
// wrapped AddPart. An existing one is handled here, with its checks made before the design
// changes.
int VeltrixRows::AddPart(const QString &partNumber, const QString &quantityText) {
    TSite *site = Site();
    if (!site)
        return -1;
    SummaryList &misc = site->SumAccessories;
    const int existing = misc.indexOf(partNumber);
    if (existing < 0) {
        const int row = rows_.AddPart(partNumber, quantityText);
        if (row < 0)
            return -1;
        try {
            checkTotals();
        } catch (...) {
            // Take the part, its line and its row back out.
            site->Parts.pop_back();
            SummaryList kept;
            for (int i = 0; i + 1 < misc.size(); ++i)
                kept.append(misc.key(i), misc[i]);
            misc = std::move(kept);
            Fill();
            throw;
        }
        return row;
    }
    // Already listed: the typed quantity is added once to its line.
    const double typed = fmt::toFloat(quantityText);
    if (!(typed > 0))
        return -1;
    if (typed > MaxLomQuantity + 0.5)
        throw FormatError(
            QStringLiteral("A quantity must be a whole number from 1 to %1").arg(MaxLomQuantity));
    const int quantity = static_cast<int>(fmt::roundHalfEven(typed));
    if (quantity < 1)
        return -1;
    TLOM &line = misc[existing];
    const std::int32_t before = line.Quantity;
    // Widened to 64 bits so the sum cannot overflow. E.g. a line of 999990 plus 20 is refused
    // before any part is added.
    if (static_cast<std::int64_t>(before) + quantity > MaxLomQuantity)
        throw FormatError(
            QStringLiteral("The quantity of %1 would be above %2").arg(partNumber).arg(MaxLomQuantity));
    // The same catalog test as the wrapped AddPart: a category other than Cat::ByHand means the
    // catalog lacks the part, so it is removed.
    const int index = site->AddPart(partNumber, QString(), Cat::ByHand);
    TPart &part = site->Part(index);
    if (part.Category != Cat::ByHand) {
        site->Parts.erase(site->Parts.begin() + index);
        return -1;
    }
    part.Quantity = quantity;
    part.VerticalLength = 0;
    part.LengthPriced = 0;
    // AddQuantity and all three sums are checked together. On failure both the line's quantity and
    // the added part are undone.
    try {
        AddQuantity(line, part, 1);
        checkTotals();
    } catch (...) {
        line.Quantity = before;
        site->Parts.erase(site->Parts.begin() + index);
        throw;
    }
    // Records the applied increase as design quantity, so the row is not counted as a typed
    // quantity.
    rows_.AddedToDesign(misc, existing, line.Quantity - before);
    site->FileState = FileState::Edit;
    // Finds the row by list address and index, as RowOfLine does.
    for (int r = 0; r < Count(); ++r) {
        const LomRow &row = rows_.Row(r);
        if (row.Kind == LomRowKind::Part && row.List == &misc && row.Index == existing)
            return r;
    }
    return -1;
}

int VeltrixRows::AskQuantityAndAddPart(const QString &partNumber) {
    const std::optional<QString> answer = platform::prompt().input(
        QStringLiteral("Part No ") + partNumber, QStringLiteral("Enter Quantity"), QStringLiteral("0"));
    if (!answer)
        return -1;
    // A cancelled prompt returns -1. The default "0" rounds below 1 and adds nothing.
    return AddPart(partNumber, *answer);
}

// --- Saving --------------------------------------------------------------------------------

QByteArray VeltrixCommaText(const VeltrixRows &rows) {
    // Writes six of the twelve columns: quantity, part number, description, unit cost, unit net
    // and total cost. They are the shown money texts joined by commas without quoting. Other rows
    // write their column 1 text, so a blank row becomes an empty line.
    static const int columns[] = {VColQty, VColPartNo, VColDescription, VColCost, VColUnitNet, VColTotalCost};
    QString out;
    for (int r = 0; r < rows.Count(); ++r) {
        if (rows.Line(r)) {
            QStringList cells;
            for (int c : columns)
                cells << rows.CellText(r, c);
            out += cells.join(QLatin1Char(','));
        } else {
            out += rows.CellText(r, VColPartNo);
        }
        out += CrLf;
    }
    return bytesOf(out);
}

// Writes the titles, each followed by a tab, then CR and CR LF. After that comes one line per part
// row only; title and blank rows are left out.
QByteArray VeltrixSpreadsheetText(const VeltrixRows &rows) {
    QString out;
    for (const QString &title : rows.HeaderTitles())
        out += title + Tab;
    out += QStringLiteral("\r") + CrLf;
    const double markUp = markUpOf(rows);
    for (int r = 0; r < rows.Count(); ++r) {
        const TLOM *line = rows.Line(r);
        if (!line)
            continue;
        // Prices are written in general number form rather than the shown money text. Text fields
        // go through tabField.
        const QStringList fields = {QString::number(line->Quantity),
                                    tabField(line->ItemText()),
                                    tabField(line->FullDescription()),
                                    fmt::general(line->CustomerPrice),
                                    fmt::general(line->CustomerExtended()),
                                    fmt::general(markUp),
                                    fmt::general(line->NetUnitPrice()),
                                    fmt::general(line->NetExtended()),
                                    fmt::general(line->ListPrice),
                                    fmt::general(line->ListExtended()),
                                    tabField(line->Column10),
                                    tabField(line->Column11)};
        for (const QString &f : fields)
            out += f + Tab;
        out += CrLf;
    }
    // The sums stand in the columns they add up.
    const VeltrixTotals t = totalsOf(rows);
    // The tabs put the CR in field 0 and "Totals:" in field 2 (Description). The cost sum lands in
    // field 4 (Total Cost), net in field 7 (Net Price) and list in field 9 (Total List).
    out += QStringLiteral("\r") + Tab + Tab + QStringLiteral("Totals:") + Tab + Tab + fmt::fixed2(t.cost) +
           Tab + Tab + Tab + fmt::fixed2(t.net) + Tab + Tab + fmt::fixed2(t.list) + Tab + CrLf;
    return bytesOf(out);
}

// Builds the same content as the tab text, as typed cells: a number, money and a percent mark-up
// for part rows. Every row is kept, and other rows carry an empty first cell and their column 1
// text. The totals row fills only Description, Total Cost, Net Price and Total List, leaving its
// other cells default.
LomSheet VeltrixWorkbookSheet(const VeltrixRows &rows, const QDate &today) {
    LomSheet sheet;
    sheet.header = LomWorkbookHeader(rows.Rows());
    sheet.date = today;
    sheet.titles = rows.HeaderTitles();
    const double markUp = markUpOf(rows);
    for (int r = 0; r < rows.Count(); ++r) {
        LomSheetRow row;
        if (const TLOM *line = rows.Line(r)) {
            row.cells = {LomSheetCell::Number(line->Quantity),
                         LomSheetCell::Text(rows.CellText(r, VColPartNo)),
                         LomSheetCell::Text(line->FullDescription()),
                         LomSheetCell::Money(line->CustomerPrice.toDouble()),
                         LomSheetCell::Money(line->CustomerExtended()),
                         LomSheetCell::Percent(markUp),
                         LomSheetCell::Money(line->NetUnitPrice()),
                         LomSheetCell::Money(line->NetExtended()),
                         LomSheetCell::Money(line->ListPrice.toDouble()),
                         LomSheetCell::Money(line->ListExtended()),
                         LomSheetCell::Text(line->Column10),
                         LomSheetCell::Text(line->Column11)};
        } else {
            // Only category rows are bold; blank rows are not.
            row.bold = rows.Rows().Row(r).Kind == LomRowKind::Category;
            row.cells = {LomSheetCell{}, LomSheetCell::Text(rows.CellText(r, VColPartNo))};
        }
        sheet.rows.push_back(std::move(row));
    }
    const VeltrixTotals t = totalsOf(rows);
    sheet.totals.bold = true;
    sheet.totals.cells.resize(VeltrixColumnCount);
    sheet.totals.cells[VColDescription] = LomSheetCell::Text(QStringLiteral("Totals:"));
    sheet.totals.cells[VColTotalCost] = LomSheetCell::Money(t.cost);
    sheet.totals.cells[VColNetPrice] = LomSheetCell::Money(t.net);
    sheet.totals.cells[VColTotalList] = LomSheetCell::Money(t.list);
    return sheet;
}

// Chooses by name: ".txt" gets the comma text, a workbook name goes to SaveWorkbook with today's
// date, and anything else gets the tab text. The tab text is opened afterwards only when asked for
// and a spreadsheet program is available.
void SaveVeltrixListAs(const VeltrixRows &rows, const QString &fileName, bool openAfter) {
    if (IsCommaTextFileName(fileName)) {
        platform::WriteFileAtomically(fileName, VeltrixCommaText(rows));
        return;
    }
    if (IsWorkbookFileName(fileName)) {
        SaveWorkbook(VeltrixWorkbookSheet(rows, QDate::currentDate()), fileName, openAfter);
        return;
    }
    platform::WriteFileAtomically(fileName, VeltrixSpreadsheetText(rows));
    if (openAfter && platform::spreadsheetProgramAvailable())
        platform::ShellOpen(fileName);
}

// An empty name from AskListFileName means the dialog was cancelled, and nothing is written.
// openAfter takes its default.
bool SaveVeltrixListWithDialog(const VeltrixRows &rows) {
    const QString fileName = AskListFileName();
    if (fileName.isEmpty())
        return false;
    SaveVeltrixListAs(rows, fileName);
    return true;
}

} // namespace vema
