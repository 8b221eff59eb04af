/*
 * Checks the three list exports (comma text, tab-separated spreadsheet text and the pipe-separated
 * hand-off file) against golden files and hand-written bytes, and the saving, file-choosing and
 * quotation-program hand-off built on them. Each test fills the fixture's summary lists, then
 * calls `LomRows::Fill` so the rows match the design, and only then exports. The `prompt` fixture
 * replays queued dialog answers in order, so each test queues its expected questions before the
 * call that asks them. A quotation-program test installs an executable script and records its
 * folder in the user registry before sending.
 */
#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/process.h"
#include "common/platform/registry.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "tests/lom/lom_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

using namespace vema;

namespace {

// A fixed day, so that the hand-off text's `Date=` field is the same on every run and matches the
// golden file.
const QDate Today(2026, 3, 7);

// Adds the shared sample list and golden-file reading to the fixture's design; `rows` is filled
// only by the test methods.
class LomExports : public test::LomTest {
protected:
    // The sample list of the golden files.
    void sample() {
        site->CompanyName = QStringLiteral("Northwind Towers");
        site->Author = QStringLiteral("R. Engineer");
        site->JobNumber = QStringLiteral("J-1001");
        site->ProposalNo = QStringLiteral("P-55");
        site->FileName = QStringLiteral("/home/re/jobs/Tower12.tws");
        site->SetSpecialInstructions(QStringLiteral("Deliver to gate 3, call ahead"));
        // Discount class "a" finds category A (30%) although the category is written in capitals,
        // so this line's net is $1,234.50 × 0.70 = $864.15.
        add(site->SumAntennas, line("ANT-1", "Sector antenna, 65 deg", 3, "1234.50", "a", 1, "C-77"));
        add(site->SumFeeder, line("CBL-1", "7/8 in foam cable", 340, "10.15", "A", 3, "*"));
        add(site->SumTopJumpers, line("JMP-", "Jumper", 2, "100.00", "b", 71, "x", "2M5"));
        add(site->SumAccessories, line("TL-9", "Torque wrench", 1, "45.1275", "none"));
        // The rows are taken from the summary lists at this point, so any change to the site made
        // after `Fill` does not reach the exports without another `Fill`.
        rows.Fill(*site);
    }
    // Golden files sit under the test-data folder's `lom` directory; comparisons are byte for
    // byte, CR/LF included.
    QByteArray golden(const char *name) {
        const QString path = QStringLiteral(VEMA_TEST_DATA "/lom/") + QString::fromLatin1(name);
        return readFile(path);
    }
    LomRows rows;
};

// The comma text writes the cells as the window shows them, currency signs and thousands commas
// included, and does not quote a description that holds a comma.
TEST_F(LomExports, CommaSeparatedTextShowsTheCellsAsShown) {
    sample();
    EXPECT_EQ(LomCommaText(rows), golden("list.txt"));
    rows.SetMakerNumbers(false);
    const QByteArray customer = LomCommaText(rows);
    EXPECT_TRUE(customer.contains("\r\n3,C-77,Sector antenna, 65 deg,$1,234.50,$864.15,$2,592.45\r\n"));
    EXPECT_TRUE(customer.contains("\r\n340,<none>,7/8 in foam cable,"));
}

// The spreadsheet text always writes maker part numbers; only its header title switches to the
// customer title.
TEST_F(LomExports, SpreadsheetTextWithItsTotalsLine) {
    sample();
    EXPECT_EQ(LomSpreadsheetText(rows), golden("list.xls"));
    // Maker part numbers whatever the list shows; only the title follows the view.
    rows.SetMakerNumbers(false);
    const QByteArray customer = LomSpreadsheetText(rows);
    // The header line ends with a tab and then CR CR LF, the same ending as the totals line in the
    // empty-list test below.
    EXPECT_TRUE(customer.startsWith("Qty\tCust Part No\tDescription\tList\tNet\tTotal\t\r\r\n"));
    EXPECT_TRUE(customer.contains("\r\n3\tANT-1\t"));
}

TEST_F(LomExports, HandOffFile) {
    sample();
    EXPECT_EQ(LomHandOffText(rows, Today), golden("vema.lom"));
}

// No part lines: the spreadsheet still has its title and a totals line of 0.00, and the comma text
// has only the Miscellaneous title and an empty special-notes line.
TEST_F(LomExports, AListWithoutPartsGivesTitlesAndZeroTotals) {
    rows.Fill(*site);
    EXPECT_EQ(LomSpreadsheetText(rows),
              QByteArray("Qty\tCorvane Part No\tDescription\tList\tNet\tTotal\t\r\r\n"
                         "\r\t\tTotals:\t0.00\t0.00\t0.00\t\r\n"));
    EXPECT_EQ(LomCommaText(rows), QByteArray("Miscellaneous\r\nSpecial Notes: \r\n\r\n"));
    site->FileName = QStringLiteral("New");
    // Header fields are separated by a lone CR, and a section ends with CR LF; with no parts the
    // site section has no numbered lines.
    EXPECT_EQ(LomHandOffText(rows, Today),
              QByteArray("[HEADER]\rApp=VEMA\rCompany Name=\rAuthor=\rDate=03/07/2026\rJob Number=\r"
                         "Proposal Number=\rFile Name=New\rFile Path=\r\r\r\n[SITE 001 LOM]\r\n"));
}

// Category 3 (feeder) lines carry the design's length unit and others say "each"; the price is
// written without trailing zeros (2.50 becomes 2.5).
TEST_F(LomExports, FeederCableIsMeasuredInTheDesignsUnit) {
    add(site->SumFeeder, line("CBL-1", "Cable", 100, "32.81", "", 3));
    add(site->SumHardware, line("HW-1", "Hanger", 30, "2.50", "", 6));
    rows.Fill(*site);
    // Units are changed after `Fill`, yet the next export picks them up, so the unit is read from
    // the site at export time rather than kept in the rows.
    site->Units = Units::Metres;
    QByteArray lom = LomHandOffText(rows, Today);
    EXPECT_TRUE(
        lom.contains("\r\n1=100|meter|CBL-1|CBL-1|Cable|32.81|\r\n2=30|each|HW-1|HW-1|Hanger|2.5|\r\n"));
    site->Units = Units::Feet;
    lom = LomHandOffText(rows, Today);
    EXPECT_TRUE(lom.contains("\r\n1=100|feet|CBL-1|"));
}

// Only a final extension of ".txt", in any case, selects comma text; ".csv", no extension, and
// ".txt" in a folder name all give the spreadsheet form.
TEST_F(LomExports, TheFileNameChoosesTheForm) {
    struct Case {
        const char *name;
        bool comma;
    } cases[] = {
        {"/x/list.txt", true},  {"/x/LIST.TXT", true},      {"/x/list.Txt", true}, {"/x/list.csv", false},
        {"/x/list.xls", false}, {"/x/list.txt.xls", false}, {"/x/list", false},    {"/x.txt/list", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsCommaTextFileName(QString::fromLatin1(c.name)), c.comma) << c.name;

    sample();
    const QString txt = tempPath(QStringLiteral("out.TXT"));
    const QString csv = tempPath(QStringLiteral("out.csv"));
    // `SaveListAs` chooses the form by the name, so the ".csv" file gets the spreadsheet bytes.
    SaveListAs(rows, txt, false);
    SaveListAs(rows, csv, false);
    EXPECT_EQ(readFile(txt), golden("list.txt"));
    EXPECT_EQ(readFile(csv), golden("list.xls"));
}

// CR and LF become blanks in every export; the hand-off also turns "|" into a blank but keeps
// tabs, while the spreadsheet turns tabs into blanks but keeps "|".
TEST_F(LomExports, TextsThatWouldBreakTheFilesAreMadeSafe) {
    site->CompanyName = QStringLiteral("Evil\r\n[SITE 001 LOM]\rX");
    site->FileName = QStringLiteral("/jobs/a.tws");
    add(site->SumAccessories, line("P|N", "Desc|with\tbreaks\r\nand more", 1, "1.00"));
    rows.Fill(*site);
    const QByteArray lom = LomHandOffText(rows, Today);
    EXPECT_TRUE(lom.contains("Company Name=Evil  [SITE 001 LOM] X\r"));
    EXPECT_TRUE(lom.endsWith("\r\n1=1|each|P N|P N|Desc with\tbreaks  and more|1|\r\n"));
    // The company name holds a copy of the section header, but once its line breaks are blanked
    // the header can start a line only once.
    EXPECT_EQ(lom.count("[SITE 001 LOM]\r\n"), 1);
    const QByteArray xls = LomSpreadsheetText(rows);
    EXPECT_TRUE(xls.contains("\r\n1\tP|N\tDesc|with breaks  and more\t1\t1\t1\t\r\n"));
}

// A longer old file is replaced entirely, and a save into a missing folder throws `FileError`.
TEST_F(LomExports, SavingReplacesTheFileWholeOrNotAtAll) {
    sample();
    const QString file =
        writeFile(QStringLiteral("out.txt"), "an older, longer content that must go away entirely");
    SaveAsText(rows, file);
    EXPECT_EQ(readFile(file), golden("list.txt"));
    EXPECT_THROW(SaveAsText(rows, tempPath(QStringLiteral("missing/out.txt"))), FileError);
}

// The first call saves after the "does not exist" question is answered Yes; the second gets a
// cancelled dialog and returns false without writing.
TEST_F(LomExports, SaveAsAsksForTheFile) {
    sample();
    const QString file = tempPath(QStringLiteral("asked.txt"));
    prompt.expectSaveFile(file);
    prompt.expectMessage(QStringLiteral("This file does not exist."), platform::Answer::Yes);
    prompt.expectSaveFile(std::nullopt);
    EXPECT_TRUE(SaveListWithDialog(rows));
    EXPECT_FALSE(SaveListWithDialog(rows));
    EXPECT_EQ(readFile(file), golden("list.txt"));
    const auto &o = prompt.fileDialogs.at(0);
    EXPECT_EQ(o.title, QStringLiteral("Output File As"));
    // The filter is written as description|pattern pairs, and "xls" is the default extension.
    EXPECT_EQ(o.filter,
              QStringLiteral("Excel (*.xls)|*.xls|Excel Workbook (*.xlsx)|*.xlsx|Text (*.txt)|*.txt"));
    EXPECT_EQ(o.defaultExtension, QStringLiteral("xls"));
}

// Save As asks before it replaces a file and before it creates one, and
// never writes a list over a design or a discount file: each answer, what
// is on the disk afterwards.
TEST_F(LomExports, SaveAsAsksBeforeReplacingOrCreatingAndKeepsDesigns) {
    // Each case queues the first file dialog and then its answers in order; `allAnswered` proves
    // that no queued answer is left over.
    sample();
    const QByteArray old = "the file as it was";
    using platform::Answer;
    struct Step {
        const char *expect; // the question (or error) asked; null: another file dialog
        Answer answer;
        const char *choose; // the name chosen in the next dialog; null: cancelled
    };
    // A refused or protected name leads to another file dialog, which every such case cancels, so
    // `SaveListWithDialog` returns false.
    struct Case {
        const char *what;
        const char *name; // chosen first
        bool exists;      // the file is there before
        std::vector<Step> then;
        bool written; // the list is in `name` afterwards
    } cases[] = {
        {"new file, Yes", "new.txt", false, {{"This file does not exist.", Answer::Yes, nullptr}}, true},
        {"new file, Cancel",
         "new.txt",
         false,
         {{"This file does not exist.", Answer::Cancel, nullptr}},
         false},
        {"existing, Yes", "old.txt", true, {{"Overwrite existing file?", Answer::Yes, nullptr}}, true},
        {"existing, No, then cancelled",
         "old.txt",
         true,
         {{"Overwrite existing file?", Answer::No, nullptr}, {nullptr, Answer::Ok, nullptr}},
         false},
        {"a design",
         "site1.tws",
         true,
         {{"is a design or a discount file", Answer::Ok, nullptr}, {nullptr, Answer::Ok, nullptr}},
         false},
        {"a discount file in capitals",
         "VEMA.DSC",
         true,
         {{"is a design or a discount file", Answer::Ok, nullptr}, {nullptr, Answer::Ok, nullptr}},
         false},
        {"a new name in the design's place",
         "site1.TWS",
         false,
         {{"is a design or a discount file", Answer::Ok, nullptr}, {nullptr, Answer::Ok, nullptr}},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = tempPath(QString::fromLatin1(c.name));
        // The file is removed first, so that a case does not see a file left by an earlier case
        // with the same name.
        QFile::remove(file);
        if (c.exists)
            writeFile(QString::fromLatin1(c.name), old);
        prompt.expectSaveFile(file);
        for (const Step &step : c.then) {
            if (step.expect)
                prompt.expectMessage(QString::fromLatin1(step.expect), step.answer);
            else
                prompt.expectSaveFile(std::nullopt);
        }
        // A design or discount file (".tws" or ".dsc", in any case) is refused even when it does
        // not exist yet, and an existing one keeps its old bytes.
        EXPECT_EQ(SaveListWithDialog(rows), c.written);
        EXPECT_TRUE(prompt.allAnswered());
        if (c.written)
            EXPECT_EQ(readFile(file), golden("list.txt"));
        else if (c.exists)
            EXPECT_EQ(readFile(file), old);
        else
            EXPECT_FALSE(QFileInfo::exists(file));
    }
    // A link named like a list that leads to a design is a design.
    const QString design = writeFile(QStringLiteral("real.tws"), old);
    // Protection follows a symbolic link to its target, so a ".xls" name that points at a design
    // is refused, while a plain ".xls" name is allowed.
    const QString link = tempPath(QStringLiteral("link.xls"));
    ASSERT_TRUE(QFile::link(design, link));
    EXPECT_TRUE(IsProtectedFromLists(link));
    EXPECT_FALSE(IsProtectedFromLists(tempPath(QStringLiteral("list.xls"))));
}

// `HandOffFileName(true)` means the quotation program started the planner; the file then goes to
// the application folder.
TEST_F(LomExports, TheHandOffFileLiesInTheUsersFolderUnlessThePeerStartedThePlanner) {
    EXPECT_EQ(HandOffFileName(), platform::Folders::userFolder() + QStringLiteral("vema.lom"));
    EXPECT_EQ(HandOffFileName(true), platform::Folders::appFolder() + QStringLiteral("vema.lom"));
}

// Sets up a quotation program that the registry points to, in a folder with blanks in its name, so
// the tests can check quoting and the working folder.
class Quotemill : public LomExports {
protected:
    // A stand-in quotation program in a folder whose name has blanks: it
    // writes its arguments and working folder, one a line.
    QString install() {
        const QString folder = tempPath(QStringLiteral("Program Files/Quote Mill"));
        QDir().mkpath(folder);
        const QString program = folder + QStringLiteral("/quotemill");
        QFile f(program);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The script clears args.txt beside itself, writes each argument on its own line, and then
        // writes its working folder.
        f.write("#!/bin/sh\nout=\"$(dirname \"$0\")/args.txt\"\n: > \"$out\"\nfor a in \"$@\"; do printf "
                "'%s\\n' \"$a\" >> \"$out\"; done\npwd >> \"$out\"\n");
        f.close();
        // Without the execute bits the program could not be started, and the start would be
        // reported as failed.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Quotemill"),
                                              QStringLiteral("Path"), folder);
        return folder;
    }
};

// The hand-off file is written before the program starts; `Started` is returned only after the
// program has run, so args.txt can be read at once.
TEST_F(Quotemill, StartsTheProgramWithTheHandOffFileAndWaits) {
    sample();
    const QString folder = install();
    const QString handOff = tempPath(QStringLiteral("user dir/vema.lom"));
    QDir().mkpath(tempPath(QStringLiteral("user dir")));
    EXPECT_EQ(SendToQuotemill(rows, handOff, false, Today), QuotemillResult::Started);
    EXPECT_EQ(readFile(handOff), golden("vema.lom"));
    // The arguments come through whole despite the blanks in both paths, and the working folder is
    // the program's own folder in canonical form.
    EXPECT_EQ(QString::fromUtf8(readFile(folder + QStringLiteral("/args.txt"))),
              QStringLiteral("app=vema\nfilename=") + handOff + QLatin1Char('\n') +
                  QDir(folder).canonicalPath() + QLatin1Char('\n'));
}

TEST_F(Quotemill, StartedByTheQuotationProgramTheHandOffOnlyWritesTheFile) {
    sample();
    const QString folder = install();
    const QString handOff = tempPath(QStringLiteral("vema.lom"));
    // When the quotation program started the planner, nothing is launched; the result
    // `CloseProgram` tells the caller to close the planner instead.
    EXPECT_EQ(SendToQuotemill(rows, handOff, true, Today), QuotemillResult::CloseProgram);
    EXPECT_EQ(readFile(handOff), golden("vema.lom"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/args.txt")));
}

// No program is registered, so a message is shown and `NotStarted` is returned, but the hand-off
// file is still written.
TEST_F(Quotemill, AMissingProgramIsReported) {
    sample();
    const QString handOff = tempPath(QStringLiteral("vema.lom"));
    prompt.expectMessage(QStringLiteral("Could not start the quotation program"));
    EXPECT_EQ(SendToQuotemill(rows, handOff, false, Today), QuotemillResult::NotStarted);
    EXPECT_EQ(readFile(handOff), golden("vema.lom"));

    // A registered folder without the program, and a relative folder.
    for (const QString &path : {tempPath(QStringLiteral("empty")), QStringLiteral("relative/dir")}) {
        // The "empty" folder is made on each pass so that the first path exists but holds no
        // program; a relative path gives an empty program name.
        QDir().mkpath(tempPath(QStringLiteral("empty")));
        platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Quotemill"),
                                              QStringLiteral("Path"), path);
        EXPECT_TRUE(QuotemillProgram().isEmpty()) << path.toStdString();
    }
}

} // namespace
