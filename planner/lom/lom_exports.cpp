/*
 * Writes a list of materials as comma text, tab-separated spreadsheet text or the quotation
 * hand-off file, and runs the save and hand-off flows around those writers. Each writer walks
 * LomRows row by row, builds one QString and turns it into one byte per character with bytesOf.
 * Text fields pass through oneField so their own line breaks or separators cannot split a line or
 * a column. AskListFileName repeats the save dialog until the user confirms a name or cancels,
 * refusing design and discount files, and SaveListAs picks the writer by the name's ending. The
 * hand-off path writes its file before it starts the quotation program, which it finds through the
 * user registry, and waits for that program.
 */
#include "planner/lom/lom_exports.h"

#include "planner/core/record_io.h"

#include <limits>

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"
#include "planner/core/record_io.h"
#include "planner/core/site.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/lom_workbook.h"

#include <QFileInfo>
#include <limits>

namespace vema {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Cr = QStringLiteral("\r");
const QString Tab = QStringLiteral("\t");

// Text as the files hold it: one byte a character, "?" for characters
// without one.
// Export files are 8-bit text, like the catalogs.
QByteArray bytesOf(const QString &text) {
    return record::EncodeText(text, std::numeric_limits<int>::max());
}

// A field that must stay on its line and in its column: line breaks and the
// separators given become blanks.
QString oneField(QString text, const QString &separators) {
    // Characters are replaced in place, so the field keeps its length. E.g. "A,B\r\nC" with
    // separators "," becomes "A B  C".
    for (QChar &c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || separators.contains(c))
            c = QLatin1Char(' ');
    return text;
}

// Name and folder (with its trailing separator) of a design file name
// written with "/" or "\".
std::pair<QString, QString> splitPath(const QString &path) {
    // The later of the last "/" and the last "\" marks the cut. With neither, cut is -1, so the
    // name is the whole path and the folder is empty. E.g. "C:\jobs/a.tws" gives the name "a.tws"
    // and the folder "C:\jobs/".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return {path.mid(cut + 1), path.left(cut + 1)};
}

} // namespace

QByteArray LomCommaText(const LomRows &rows) {
    QString out;
    for (int r = 0; r < rows.Count(); ++r) {
        // A part row gives all its columns joined by commas; every other row gives only the text
        // of its part number column.
        if (rows.Row(r).Kind == LomRowKind::Part) {
            QStringList cells;
            for (int c = 0; c < LomColumnCount; ++c)
                cells << rows.CellText(r, c);
            out += cells.join(QLatin1Char(','));
        } else {
            out += rows.CellText(r, ColPartNo);
        }
        out += CrLf;
    }
    // The special instructions follow the rows under their own heading; they are empty when the
    // rows have no site.
    out += QStringLiteral("Special Notes: ") + CrLf;
    out += (rows.Site() ? rows.Site()->SpecialInstructionsText() : QString()) + CrLf;
    return bytesOf(out);
}

QByteArray LomSpreadsheetText(const LomRows &rows) {
    // Tabs inside the part and description fields become blanks, which keeps every row at six
    // fields.
    const QString tabs = QStringLiteral("\t");
    QString out;
    for (const QString &title : rows.HeaderTitles())
        out += title + Tab;
    out += Cr + CrLf;
    // List prices are summed as money, while net and total are summed as doubles. Each addition
    // goes through AddToTotal with the line and a name for the sum.
    fmt::Currency sumList;
    double sumNet = 0;
    double sumTotal = 0;
    for (int r = 0; r < rows.Count(); ++r) {
        const TLOM *line = rows.Line(r);
        // Rows without a line add nothing and write nothing.
        if (!line)
            continue;
        const double net = line->NetUnitPrice();
        const double total = line->NetExtended();
        sumList = AddToTotal(sumList, line->ListPrice, *line, QStringLiteral("total of the list prices"));
        sumNet = AddToTotal(sumNet, net, *line, QStringLiteral("total of the net prices"));
        sumTotal = AddToTotal(sumTotal, total, *line, QStringLiteral("total of the list"));
        // Row figures use the general number format; the totals line uses two decimals.
        out += QString::number(line->Quantity) + Tab + oneField(line->ItemText(), tabs) + Tab +
               oneField(line->FullDescription(), tabs) + Tab + fmt::general(line->ListPrice) + Tab +
               fmt::general(net) + Tab + fmt::general(total) + Tab + CrLf;
    }
    out += Cr + Tab + Tab + QStringLiteral("Totals:") + Tab + fmt::fixed2(sumList.toDouble()) + Tab +
           fmt::fixed2(sumNet) + Tab + fmt::fixed2(sumTotal) + Tab + CrLf;
    return bytesOf(out);
}

QByteArray LomHandOffText(const LomRows &rows, const QDate &today) {
    const TSite *site = rows.Site();
    auto header = [](const QString &text) { return oneField(text, {}); };
    // A missing site gives blank header values; the folder keeps its trailing separator.
    const auto [name, folder] = splitPath(site ? site->FileName : QString());
    const QStringList parts = {
        QStringLiteral("[HEADER]"),
        QStringLiteral("App=VEMA"),
        QStringLiteral("Company Name=") + header(site ? site->CompanyName : QString()),
        QStringLiteral("Author=") + header(site ? site->Author : QString()),
        QStringLiteral("Date=") + fmt::date(today),
        QStringLiteral("Job Number=") + header(site ? site->JobNumber : QString()),
        QStringLiteral("Proposal Number=") + header(site ? site->ProposalNo : QString()),
        QStringLiteral("File Name=") + header(name),
        QStringLiteral("File Path=") + header(folder),
    };
    QString out;
    for (const QString &p : parts)
        out += p + Cr;
    out += Cr + CrLf;
    out += QStringLiteral("[SITE 001 LOM]") + CrLf;
    const bool metres = site && site->Units == Units::Metres;
    const QString bar = QStringLiteral("|");
    int n = 0;
    for (int r = 0; r < rows.Count(); ++r) {
        const TLOM *line = rows.Line(r);
        if (!line)
            continue;
        // Feeder lines are measured in metres or feet, as the site's units say; every other
        // category counts each piece.
        const QString unit = line->Category == Cat::Feeder
                                 ? (metres ? QStringLiteral("meter") : QStringLiteral("feet"))
                                 : QStringLiteral("each");
        // Entries are numbered from 1 over the part lines only, e.g. title, part, blank, part
        // gives entries 1 and 2. Each entry ends with a trailing bar.
        out += QString::number(++n) + QLatin1Char('=') + QString::number(line->Quantity) + bar + unit + bar +
               oneField(line->PartNumber, bar) + bar + oneField(line->ItemText(), bar) + bar +
               oneField(line->FullDescription(), bar) + bar + fmt::general(line->NetUnitPrice()) + bar + CrLf;
    }
    return bytesOf(out);
}

bool IsCommaTextFileName(const QString &fileName) {
    const QString name = splitPath(fileName).first;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot of the name part counts, compared in upper case, so a dot in a folder name
    // is no extension, e.g. "my.jobs\list" is not comma text.
    return dot >= 0 && name.mid(dot).toUpper() == QLatin1String(".TXT");
}

void SaveAsText(const LomRows &rows, const QString &fileName) {
    platform::WriteFileAtomically(fileName, LomCommaText(rows));
}

void SaveAsSpreadsheet(const LomRows &rows, const QString &fileName, bool openAfter) {
    platform::WriteFileAtomically(fileName, LomSpreadsheetText(rows));
    // The file is written either way; it is opened only when asked and when a spreadsheet program
    // is reported available.
    if (openAfter && platform::spreadsheetProgramAvailable())
        platform::ShellOpen(fileName);
}

void SaveListAs(const LomRows &rows, const QString &fileName, bool openAfter) {
    // Comma text is tried before workbook; every other name gets tab-separated spreadsheet text.
    if (IsCommaTextFileName(fileName))
        SaveAsText(rows, fileName);
    else if (IsWorkbookFileName(fileName))
        SaveAsWorkbook(rows, fileName, openAfter);
    else
        SaveAsSpreadsheet(rows, fileName, openAfter);
}

QString ListFileFilter() {
    return QStringLiteral("Excel (*.xls)|*.xls|Excel Workbook (*.xlsx)|*.xlsx|Text (*.txt)|*.txt");
}

bool IsProtectedFromLists(const QString &fileName) {
    const auto kept = [](const QString &name) {
        const QString suffix = QFileInfo(name).suffix();
        return suffix.compare(QLatin1String("tws"), Qt::CaseInsensitive) == 0 ||
               suffix.compare(QLatin1String("dsc"), Qt::CaseInsensitive) == 0;
    };
    if (kept(fileName))
        return true;
    // A link to a design or a discount file is one too.
    const QString target = QFileInfo(fileName).canonicalFilePath();
    return !target.isEmpty() && kept(target);
}

QString AskListFileName() {
    platform::FileDialogOptions o;
    o.title = QStringLiteral("Output File As");
    o.filter = ListFileFilter();
    o.defaultExtension = QStringLiteral("xls");
    o.initialFolder = platform::Folders::appFolder();
    // The loop ends only with a confirmed name, or with an empty result from a dismissed dialog or
    // Cancel.
    for (;;) {
        const QString file = platform::prompt().saveFile(o).value_or(QString());
        if (file.isEmpty())
            return {};
        // The dialog opens again where the user was, with the name given.
        o.initialFolder = QFileInfo(file).absolutePath();
        o.initialName = QFileInfo(file).fileName();
        if (IsProtectedFromLists(file)) {
            platform::prompt().error(
                QStringLiteral("\"%1\" is a design or a discount file: a list of materials "
                               "is not written over it. Please choose another name.")
                    .arg(file));
            continue;
        }
        // Asked before a file is replaced and before one is created: No
        // shows the dialog again, Cancel saves nothing.
        const QString question =
            QFileInfo::exists(file)
                ? QStringLiteral("Overwrite existing file?")
                : QStringLiteral("%1\rThis file does not exist.\rCreate the file?").arg(file);
        const platform::Answer a =
            platform::prompt().message(platform::MsgKind::Confirmation, question,
                                       platform::Buttons::YesNoCancel, QStringLiteral("Confirm"));
        if (a == platform::Answer::Yes)
            return file;
        if (a == platform::Answer::Cancel)
            return {};
    }
}

bool SaveListWithDialog(const LomRows &rows) {
    const QString fileName = AskListFileName();
    if (fileName.isEmpty())
        return false;
    SaveListAs(rows, fileName);
    return true;
}

// With a file from the command line, the hand-off file goes into the application folder when that
// folder exists and can be written. Otherwise, and always without such a file, it goes to the
// writable application file location.
QString HandOffFileName(bool fileFromCommandLine) {
    const QString name = QStringLiteral("vema.lom");
    if (fileFromCommandLine) {
        const QString folder = platform::Folders::appFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && QFileInfo(folder).isWritable())
            return platform::Folders::resolve(folder, name);
    }
    return platform::Folders::writableAppFile(name);
}

// A missing, blank, relative or non-folder path gives an empty result. In that folder the name
// with ".exe" is tried first and then the bare name, and the first executable file found is
// returned.
QString QuotemillProgram() {
    const std::optional<QString> path = platform::Registry::user().readValue(
        QStringLiteral("Software\\Corvane\\Quotemill"), QStringLiteral("Path"));
    if (!path || path->trimmed().isEmpty())
        return {};
    const QFileInfo folder(*path);
    if (!folder.isAbsolute() || !folder.isDir())
        return {};
    for (const QString &name : {QStringLiteral("quotemill.exe"), QStringLiteral("quotemill")}) {
        const QString program = platform::Folders::resolveExisting(*path, name);
        const QFileInfo info(program);
        if (!program.isEmpty() && info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

QuotemillResult SendToQuotemill(const LomRows &rows, const QString &fileName, bool fileFromCommandLine,
                                const QDate &today) {
    platform::WriteFileAtomically(fileName, LomHandOffText(rows, today));
    // With a file from the command line the program is not started; the caller is told to close
    // the planner.
    if (fileFromCommandLine)
        return QuotemillResult::CloseProgram;
    const QString program = QuotemillProgram();
    // An empty program path counts as -1, so a program that was not found gets the same message as
    // a failed run.
    const int result =
        program.isEmpty()
            ? -1
            : platform::RunAndWait(program,
                                   {QStringLiteral("app=vema"), QStringLiteral("filename=") + fileName},
                                   QFileInfo(program).absolutePath(), false);
    if (result == -1) {
        platform::prompt().information(QStringLiteral("Could not start the quotation program"));
        return QuotemillResult::NotStarted;
    }
    return QuotemillResult::Started;
}

} // namespace vema
