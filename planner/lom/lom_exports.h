#pragma once
// The list of materials written out: as comma-separated text, as
// tab-separated text for a spreadsheet program, and as the hand-off file
// "vema.lom" of the quotation program. All three walk the rows of the list
// from the first to the last, so they write what the list shows, typed
// quantities and added parts included. Files are written whole or not at all.
//
// Comma-separated text: one line per row, each ended by CR LF: a part row is
// its six cell texts as shown (money with "$" and ","), joined by "," without
// quoting; another row is the text of its column 1 (a title or nothing). Then
// "Special Notes: " and the design's special instructions.
//
// Spreadsheet text: the six column titles each followed by a tab, CR, CR LF;
// one line per part row: quantity, maker part number with its length label,
// full description, list, net and extended price (general number format),
// each followed by a tab, CR LF; then CR, two tabs, "Totals:", a tab and the
// sums of the three prices ("0.00" form), each followed by a tab, CR LF.
//
// Hand-off file: "[HEADER]", "App=VEMA", "Company Name=", "Author=", "Date="
// (mm/dd/yyyy), "Job Number=", "Proposal Number=", "File Name=", "File Path="
// (with its trailing "/"), each followed by CR, then CR and CR LF; the line
// "[SITE 001 LOM]"; then per part row "n=quantity|unit|part number|item
// text|description|net price|" with unit "meter" or "feet" for main feeder
// cable (by the design's units) and "each" for everything else. Each of these
// lines ends in CR LF.
#include <QByteArray>
#include <QDate>
#include <QString>

namespace vema {

class LomRows;
class TSite;

QByteArray LomCommaText(const LomRows &rows);
QByteArray LomSpreadsheetText(const LomRows &rows);
QByteArray LomHandOffText(const LomRows &rows, const QDate &today);

// Which form a file name asks for: an extension ".txt" in any letter case
// gives the comma-separated text, anything else the spreadsheet text.
bool IsCommaTextFileName(const QString &fileName);

void SaveAsText(const LomRows &rows, const QString &fileName);
// Writes the spreadsheet text; then, when `openAfter` and a spreadsheet
// program is registered, hands the file to it (a failure to open is ignored).
void SaveAsSpreadsheet(const LomRows &rows, const QString &fileName, bool openAfter = true);
// Writes the form the file name asks for (the save dialog's choice): ".txt"
// the comma-separated text, ".xlsx" the workbook (lom_workbook.h), any other
// name the spreadsheet text.
void SaveListAs(const LomRows &rows, const QString &fileName, bool openAfter = true);

// The file types of the list's save dialog: "Excel (*.xls)|*.xls|Excel Workbook
// (*.xlsx)|*.xlsx|Text (*.txt)|*.txt".
QString ListFileFilter();

// A design (".tws") or a discount file (".dsc"), or a link to one: no list
// of materials is written over it.
bool IsProtectedFromLists(const QString &fileName);
// The "Output File As" question of the list's "Save As"; empty when cancelled.
// A design or a discount file is refused (the dialog opens again); an
// existing file is replaced only after "Overwrite existing file?", a new one
// created only after "This file does not exist. Create the file?" (Yes goes
// on, No opens the dialog again, Cancel saves nothing).
QString AskListFileName();
// The save dialog and the save (miSaveAsClick); false when cancelled.
bool SaveListWithDialog(const LomRows &rows);

// Where the hand-off file is written: "vema.lom" in the user's folder. When the
// quotation program started the planner (`fileFromCommandLine`) it reads the
// file from the program folder, so there it is written when that folder is
// writable.
QString HandOffFileName(bool fileFromCommandLine = false);

enum class QuotemillResult {
    Started,      // the quotation program ran and ended
    CloseProgram, // started by the quotation program: the planner should close
    NotStarted,   // the quotation program could not be started (the user was told)
};

// The hand-off: writes `fileName` and starts the quotation program (registry
// value "Path" of "Software\Corvane\Quotemill") with the arguments "app=vema"
// and "filename=<fileName>" in its folder, waiting for its end. When the
// planner was started by the quotation program (`fileFromCommandLine`), it
// is not started: the caller closes the list and the main window instead.
QuotemillResult SendToQuotemill(const LomRows &rows, const QString &fileName, bool fileFromCommandLine,
                                const QDate &today = QDate::currentDate());

// The quotation program's executable, or empty when it is not installed.
QString QuotemillProgram();

} // namespace vema
