/*
 * Builds the list as an .xlsx workbook. LomWorkbookSheet turns the rows into a LomSheet of typed
 * cells: header fields from the site, the date, the titles, one row per list row and a bold totals
 * row. LomWorkbookBytes writes that sheet through XlsxLibrary into a file in a temporary folder,
 * then reads the file back. Workbook wraps the library's workbook, its one worksheet and its
 * formats, and it records the decimal text of each money and percent cell. After the close,
 * SetXlsxCellValues puts those texts into the sheet's XML. SaveWorkbook builds the bytes and then
 * writes them, and can open the result.
 */
#include "planner/lom/lom_workbook.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/registry.h"
#include "planner/core/site.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/xlsx_library.h"
#include "planner/lom/xlsx_values.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

namespace vema {

namespace {

// Money as the list shows it: "$1,234.50", negative "-$1,234.50".
const char *const MoneyFormat = "$#,##0.00;-$#,##0.00";
// Percent cells hold the number itself (12.5, not 0.125), so the "%" is quoted as literal text; a
// bare % in a spreadsheet format would multiply the value by 100.
const char *const PercentFormat = "0.0\"%\"";
const char *const QuantityFormat = "0";

// Column widths in characters: the longest text plus a little room, within bounds.
constexpr int MinColumnWidth = 6;
// A width is the longest shown text plus 2, clamped: a 3-character column gets 6, and a
// 200-character description gets 60.
constexpr int MaxColumnWidth = 60;

// The largest workbook read back from the temporary folder.
constexpr qint64 MaxWorkbookSize = 256LL * 1024 * 1024;

// The text a cell shows, for the width of its column.
QString shownText(const LomSheetCell &cell) {
    // Mirrors the formats the workbook applies, so a column's width follows what the spreadsheet
    // shows; for example, money 1234.5 counts as "$1,234.50", nine characters.
    switch (cell.kind) {
    case LomSheetCell::Kind::Text:
        return cell.text;
    case LomSheetCell::Kind::Number:
        return fmt::general(cell.value);
    case LomSheetCell::Kind::Money:
        return fmt::money(cell.value);
    case LomSheetCell::Kind::Percent:
        return fmt::fixed(cell.value, 1) + QLatin1Char('%');
    // Empty cells return no text and so never widen their column.
    case LomSheetCell::Kind::Empty:
        break;
    }
    return {};
}

const XlsxLibrary &xlsx() {
    return XlsxLibrary::get();
}

// Raises FileError unless `error` is success.
void check(lxw_error error, const QString &what) {
    // Turns the library's error code into a FileError that carries the library's own message and
    // the step that failed.
    if (error != LXW_NO_ERROR)
        throw FileError(QStringLiteral("The workbook could not be written (%1: %2)")
                            .arg(what, QString::fromUtf8(xlsx().lxw_strerror(error))));
}

class Workbook {
public:
    Workbook(const QString &fileName, const QString &tempFolder) {
        // The library takes 8-bit file names. tmp_ is a member so the pointer handed in options
        // stays valid for as long as the workbook lives.
        const QByteArray name = QFile::encodeName(fileName);
        tmp_ = QFile::encodeName(tempFolder);
        lxw_workbook_options options{};
        options.tmpdir = tmp_.data();
        book_ = xlsx().workbook_new_opt(name.constData(), &options);
        if (!book_)
            throw FileError(QStringLiteral("The workbook could not be written (%1)").arg(fileName));
        // Each format is made once per workbook and shared by every cell that uses it.
        sheet_ = xlsx().workbook_add_worksheet(book_, "List of Materials");
        bold_ = xlsx().workbook_add_format(book_);
        xlsx().format_set_bold(bold_);
        money_ = numberFormat(MoneyFormat, false);
        boldMoney_ = numberFormat(MoneyFormat, true);
        percent_ = numberFormat(PercentFormat, false);
        quantity_ = numberFormat(QuantityFormat, false);
        boldQuantity_ = numberFormat(QuantityFormat, true);
    }
    // The close result is not checked here, so the destructor never throws while an earlier error
    // is unwinding.
    ~Workbook() {
        if (book_)
            xlsx().workbook_close(book_); // only after a failure: the temporary folder goes anyway
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Empty cells and empty texts write nothing and leave the cell blank. Numbers use the
    // whole-number quantity format, bold on bold rows; percent cells are never bold.
    void write(int row, int col, const LomSheetCell &cell, bool bold) {
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(col);
        switch (cell.kind) {
        case LomSheetCell::Kind::Empty:
            return;
        case LomSheetCell::Kind::Text:
            if (cell.text.isEmpty())
                return;
            check(xlsx().worksheet_write_string(sheet_, r, c, cell.text.toUtf8().constData(),
                                                bold ? bold_ : nullptr),
                  QStringLiteral("text"));
            return;
        case LomSheetCell::Kind::Number:
            check(xlsx().worksheet_write_number(sheet_, r, c, cell.value, bold ? boldQuantity_ : quantity_),
                  QStringLiteral("number"));
            return;
        case LomSheetCell::Kind::Money: {
            // Money is written in cents, as shown: no binary remainder of a
            // product or a sum (356.9999999999999 is $357.00), and with its
            // decimal text (9600.12, not 9600.120000000001).
            const double cents = fmt::RoundCents(cell.value);
            check(xlsx().worksheet_write_number(sheet_, r, c, cents, bold ? boldMoney_ : money_),
                  QStringLiteral("amount"));
            // Keyed by cell name, so after the close this text can replace the number written
            // above in the sheet's XML.
            exact_[XlsxCellName(row, col)] = fmt::general(cents);
            return;
        }
        case LomSheetCell::Kind::Percent:
            check(xlsx().worksheet_write_number(sheet_, r, c, cell.value, percent_),
                  QStringLiteral("percent"));
            exact_[XlsxCellName(row, col)] = fmt::general(cell.value);
            return;
        }
    }
    lxw_worksheet *sheet() const { return sheet_; }
    // The decimal text of every amount and percent, by cell name.
    const std::map<QString, QString> &exactValues() const { return exact_; }
    lxw_format *bold() const { return bold_; }

    // book_ is cleared before the call, so a failed close throws without the destructor closing
    // the same workbook a second time.
    void close() {
        lxw_workbook *book = book_;
        book_ = nullptr;
        check(xlsx().workbook_close(book), QStringLiteral("closing"));
    }

private:
    // Formats belong to book_, so this may run only after workbook_new_opt has succeeded, as the
    // constructor ensures.
    lxw_format *numberFormat(const char *format, bool bold) {
        lxw_format *f = xlsx().workbook_add_format(book_);
        xlsx().format_set_num_format(f, format);
        if (bold)
            xlsx().format_set_bold(f);
        return f;
    }

    QByteArray tmp_;
    std::map<QString, QString> exact_;
    lxw_workbook *book_ = nullptr;
    lxw_worksheet *sheet_ = nullptr;
    lxw_format *bold_ = nullptr, *money_ = nullptr, *boldMoney_ = nullptr, *percent_ = nullptr,
               *quantity_ = nullptr, *boldQuantity_ = nullptr;
};

} // namespace

std::vector<std::pair<QString, QString>> LomWorkbookHeader(const LomRows &rows) {
    const TSite *site = rows.Site();
    // Without a site, the header still has its three labels, each with an empty value.
    auto field = [site](QString TSite::*f) { return site ? site->*f : QString(); };
    return {{QStringLiteral("Company Name:"), field(&TSite::CompanyName)},
            {QStringLiteral("Site Name:"), field(&TSite::SiteName)},
            {QStringLiteral("Job Number:"), field(&TSite::JobNumber)}};
}

LomSheet LomWorkbookSheet(const LomRows &rows, const QDate &today) {
    LomSheet sheet;
    sheet.header = LomWorkbookHeader(rows);
    sheet.date = today;
    sheet.titles = rows.HeaderTitles();
    for (int r = 0; r < rows.Count(); ++r) {
        LomSheetRow row;
        if (const TLOM *line = rows.Line(r)) {
            // Part rows fill six cells in LomRows column order. The part number is taken as the
            // rows show it, so it follows the maker or customer choice.
            row.cells = {
                LomSheetCell::Number(line->Quantity),        LomSheetCell::Text(rows.CellText(r, ColPartNo)),
                LomSheetCell::Text(line->FullDescription()), LomSheetCell::Money(line->ListPrice.toDouble()),
                LomSheetCell::Money(line->NetUnitPrice()),   LomSheetCell::Money(line->NetExtended())};
        } else {
            // Other rows carry only their title, in the part-number column, and only category
            // titles are bold.
            row.bold = rows.Row(r).Kind == LomRowKind::Category;
            row.cells = {LomSheetCell{}, LomSheetCell::Text(rows.CellText(r, ColPartNo))};
        }
        sheet.rows.push_back(std::move(row));
    }
    sheet.totals.bold = true;
    // LomColumnCount cells, all empty except the "Totals:" label and the list total.
    sheet.totals.cells.resize(LomColumnCount);
    sheet.totals.cells[ColDescription] = LomSheetCell::Text(QStringLiteral("Totals:"));
    sheet.totals.cells[ColTotal] = LomSheetCell::Money(rows.Total());
    return sheet;
}

QByteArray LomWorkbookBytes(const LomSheet &sheet) {
    // The folder and its contents go away when `folder` leaves scope, which is after the file has
    // been read back.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw FileError(QStringLiteral("The workbook could not be written (no temporary folder: %1)")
                            .arg(folder.errorString()));
    const QString fileName = folder.filePath(QStringLiteral("list.xlsx"));
    std::map<QString, QString> exact;
    {
        Workbook book(fileName, folder.path());
        int row = 0;
        // The header block: one text a row, running over the empty cells beside it.
        for (const auto &[label, value] : sheet.header)
            book.write(row++, 0, LomSheetCell::Text(label + QLatin1Char(' ') + value), false);
        // An invalid date, such as a default-constructed QDate, leaves out the date line.
        if (sheet.date.isValid())
            book.write(row++, 0, LomSheetCell::Text(QStringLiteral("Date: ") + fmt::date(sheet.date)), false);
        // One blank row separates the header from the titles. With three header lines and a date,
        // the titles land on row 5, counting from 0.
        ++row;
        const int titleRow = row;
        // Starts with one width per title and grows if a row has more cells than there are titles.
        std::vector<int> widths(static_cast<size_t>(sheet.titles.size()), 0);
        auto widen = [&widths](int col, const QString &text) {
            if (col >= static_cast<int>(widths.size()))
                widths.resize(static_cast<size_t>(col) + 1, 0);
            widths[static_cast<size_t>(col)] =
                std::max(widths[static_cast<size_t>(col)], static_cast<int>(text.size()));
        };
        for (int c = 0; c < sheet.titles.size(); ++c) {
            book.write(titleRow, c, LomSheetCell::Text(sheet.titles[c]), true);
            widen(c, sheet.titles[c]);
        }
        ++row;
        auto writeRow = [&](const LomSheetRow &r) {
            for (int c = 0; c < static_cast<int>(r.cells.size()); ++c) {
                book.write(row, c, r.cells[static_cast<size_t>(c)], r.bold);
                // A title runs over the empty cells beside it: it does not widen its column.
                if (!r.bold || r.cells[static_cast<size_t>(c)].kind != LomSheetCell::Kind::Text)
                    widen(c, shownText(r.cells[static_cast<size_t>(c)]));
            }
            ++row;
        };
        for (const LomSheetRow &r : sheet.rows)
            writeRow(r);
        writeRow(sheet.totals);
        // Example: a widest text of 10 characters gives a column width of 12.
        for (size_t c = 0; c < widths.size(); ++c)
            check(xlsx().worksheet_set_column(
                      book.sheet(), static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                      std::clamp(widths[c] + 2, MinColumnWidth, MaxColumnWidth), nullptr),
                  QStringLiteral("column width"));
        // The header block and the column titles stay in view.
        xlsx().worksheet_freeze_panes(book.sheet(), static_cast<lxw_row_t>(titleRow + 1), 0);
        // Copied out because `book` ends with this scope.
        exact = book.exactValues();
        book.close();
    }
    // The workbook has only the one worksheet added above, so its cells are in sheet1.xml; the
    // read is limited to MaxWorkbookSize bytes.
    return SetXlsxCellValues(platform::ReadRegularFile(fileName, MaxWorkbookSize),
                             QStringLiteral("xl/worksheets/sheet1.xml"), exact);
}

bool IsWorkbookFileName(const QString &fileName) {
    // Only the final name is checked, case-insensitively: "LIST.XLSX" counts, but
    // "x.xlsx/list.txt" does not.
    return QFileInfo(fileName).fileName().endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

void SaveWorkbook(const LomSheet &sheet, const QString &fileName, bool openAfter) {
    // The bytes are built in full before the write call, so an error while building raises before
    // the target file is touched.
    platform::WriteFileAtomically(fileName, LomWorkbookBytes(sheet));
    // The file is opened only when asked and a spreadsheet program is available.
    if (openAfter && platform::spreadsheetProgramAvailable())
        platform::ShellOpen(fileName);
}

void SaveAsWorkbook(const LomRows &rows, const QString &fileName, bool openAfter) {
    // The sheet is dated with today's date.
    SaveWorkbook(LomWorkbookSheet(rows, QDate::currentDate()), fileName, openAfter);
}

} // namespace vema
