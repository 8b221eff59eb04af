// The customer edition's list: its columns and prices, the mark-up, typed
// quantities, a part added twice, its saved forms, and vema-cli in a
// customer-edition install.
#include "common/platform/errors.h"
#include "planner/core/defaults.h"
#include "planner/core/site_file.h"
#include "planner/lom/lom_veltrix.h"
#include "tests/lom/list_commands.h"
#include "tests/lom/veltrix_fixture.h"
#include "tests/lom/xlsx_sheet.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QTextStream>

using namespace vema;

namespace {

// Fixture for a customer-edition site built from the Veltrix settings, the shipped catalogs and
// the sample parts, with the rows filled from it, so each test starts from the list as first
// shown.
class VeltrixList : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The settings and catalogs go in before SampleParts adds parts, and the site must be
        // built before its company, site and job names can be set.
        builder.settings(test::VeltrixSettings(*this)).shippedCatalogs();
        test::SampleParts(builder);
        site = builder.build();
        site->CompanyName = QStringLiteral("Northwind Towers");
        site->SiteName = QStringLiteral("Hilltop 7");
        site->JobNumber = QStringLiteral("J-1001");
        // A fatal failure here stops the test before its body runs, because every expectation
        // below depends on the customer-edition columns.
        ASSERT_TRUE(site->Defaults().IsCustomerEdition());
        // The rows are filled last, so they read the names set just above.
        rows.ShowForSite(*site);
    }

    // The row of a part number.
    int rowOf(const QString &partNumber) const {
        // Scans every row in order; title rows such as "Antennas" have no line, and the null check
        // skips them.
        for (int r = 0; r < rows.Count(); ++r)
            if (rows.Line(r) && rows.Line(r)->PartNumber == partNumber)
                return r;
        // Returns -1 when no row holds the part number.
        return -1;
    }
    // Gives the text of each of the VeltrixColumnCount columns of one row, in column order, so a
    // whole row can be compared with one list.
    QStringList cells(int row) const {
        QStringList out;
        for (int c = 0; c < VeltrixColumnCount; ++c)
            out << rows.CellText(row, c);
        return out;
    }

    test::DesignBuilder builder;
    std::unique_ptr<TSite> site;
    VeltrixRows rows;
};

TEST_F(VeltrixList, ShowsCustomerPricesMarkUpAndListPrices) {
    EXPECT_EQ(rows.HeaderTitles(),
              QStringList({"Qty", "Corvane Part No", "Description", "Cost", "Total Cost", "Mark-Up",
                           "Unit Net", "Net Price", "Unit List", "Total List", "Comcode", "Vendor"}));
    // Row 0 is the "Antennas" title, so the first antenna is on row 1.
    EXPECT_EQ(rows.CellText(0, VColPartNo), QStringLiteral("Antennas"));
    const int antenna = rowOf(QStringLiteral("PVW15-65N"));
    ASSERT_EQ(antenna, 1);
    // Customer price 552.00, list price 690.00, quantity 3, mark-up 10:
    // total cost 3 x 552 = 1,656; unit net 1.1 x 552 = 607.20; net price
    // 3 x 607.20 = 1,821.60; total list 3 x 690 = 2,070.
    EXPECT_EQ(cells(antenna),
              QStringList({"3", "PVW15-65N", "Panel 65 deg, 15 dBi, 0 deg Tilt, 806-960 MHz, Type N Female",
                           "$552.00", "$1,656.00", "10.0%", "$607.20", "$1,821.60", "$690.00", "$2,070.00",
                           "Comcode 408101002", "Veltrix approved antenna"}));
    // This shows customer part numbers instead of maker numbers: the header and the part-number
    // cell change.
    rows.SetMakerNumbers(false);
    EXPECT_EQ(rows.HeaderTitle(VColPartNo), QStringLiteral("Cust Part No"));
    EXPECT_EQ(rows.CellText(antenna, VColPartNo), QStringLiteral("VX-A1002"));
    EXPECT_EQ(rows.UnitsText(), QStringLiteral("   * Mainfeeder quantities are in feet."));
    // The mark-up text is the bare number, while the Mark-Up cell shows "10.0%".
    EXPECT_EQ(rows.MarkUpText(), QStringLiteral("10"));
}

// A new mark-up changes only Unit Net, Net Price and Mark-Up; the cost columns, the list columns
// and the list's total stay as they were.
TEST_F(VeltrixList, TheMarkUpMovesOnlyTheNetColumns) {
    const int antenna = rowOf(QStringLiteral("PVW15-65N"));
    const QString totalList = rows.TotalListText();
    // Each case holds the typed text, then the expected unit net, net price and shown mark-up for
    // the antenna row (customer price 552.00, quantity 3).
    const struct {
        const char *typed;
        const char *unitNet, *netPrice, *shown;
    } cases[] = {
        {"20", "$662.40", "$1,987.20", "20.0%"},    // 1.2 x 552; x 3
        {"0", "$552.00", "$1,656.00", "0.0%"},      // the customer price
        {"12.25", "$619.62", "$1,858.86", "12.3%"}, // 1.1225 x 552 = 619.62; x 3
        {"-100", "$0.00", "$0.00", "-100.0%"},      // the lowest mark-up
    };
    for (const auto &c : cases) {
        // The cases run in sequence, so each starts from the previous case's mark-up; the last
        // leaves it at -100.
        EXPECT_TRUE(rows.SetMarkUp(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(rows.CellText(antenna, VColUnitNet), QLatin1String(c.unitNet)) << c.typed;
        EXPECT_EQ(rows.CellText(antenna, VColNetPrice), QLatin1String(c.netPrice)) << c.typed;
        EXPECT_EQ(rows.CellText(antenna, VColMarkUp), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(rows.CellText(antenna, VColCost), QStringLiteral("$552.00"));
        EXPECT_EQ(rows.CellText(antenna, VColTotalCost), QStringLiteral("$1,656.00"));
        EXPECT_EQ(rows.CellText(antenna, VColUnitList), QStringLiteral("$690.00"));
        EXPECT_EQ(rows.CellText(antenna, VColTotalList), QStringLiteral("$2,070.00"));
        // This compares against the total read before the first mark-up change, not the previous
        // case's total.
        EXPECT_EQ(rows.TotalListText(), totalList);
    }
    // The same value again changes nothing; a refused text keeps the mark-up.
    EXPECT_FALSE(rows.SetMarkUp(QStringLiteral("-100")));
    // Each refused text throws ConversionError, and the mark-up stays at -100; "-100.5" is refused
    // because it is below the lowest mark-up.
    for (const char *bad : {"abc", "", "-100.5", "inf", "nan"}) {
        EXPECT_THROW(rows.SetMarkUp(QString::fromLatin1(bad)), ConversionError) << bad;
        EXPECT_EQ(site->MarkUpPercent, -100) << bad;
    }
    // A mark-up that takes a price beyond what money holds is refused too.
    EXPECT_THROW(rows.SetMarkUp(QStringLiteral("1e300")), FormatError);
    EXPECT_EQ(site->MarkUpPercent, -100);
}

TEST_F(VeltrixList, ATypedQuantityRewritesEveryTotalOfItsRow) {
    const int antenna = rowOf(QStringLiteral("PVW15-65N"));
    // The total is read before the quantity changes.
    const double before = rows.TotalList();
    EXPECT_TRUE(rows.CommitQuantity(antenna, QStringLiteral("5")));
    // 5 x 552 = 2,760; 5 x 607.20 = 3,036; 5 x 690 = 3,450.
    EXPECT_EQ(rows.CellText(antenna, VColTotalCost), QStringLiteral("$2,760.00"));
    EXPECT_EQ(rows.CellText(antenna, VColNetPrice), QStringLiteral("$3,036.00"));
    EXPECT_EQ(rows.CellText(antenna, VColTotalList), QStringLiteral("$3,450.00"));
    // The quantity goes from 3 to 5, so the total list grows by 2 x 690 = 1,380.
    EXPECT_DOUBLE_EQ(rows.TotalList(), before + 2 * 690);
    // A negative, a fraction and 1000000 are each refused with ConversionError, and the cell keeps
    // 5.
    for (const char *bad : {"abc", "-1", "12.5", "1000000"}) {
        EXPECT_THROW(rows.CommitQuantity(antenna, QString::fromLatin1(bad)), ConversionError) << bad;
        EXPECT_EQ(rows.CellText(antenna, VColQty), QStringLiteral("5")) << bad;
    }
}

TEST_F(VeltrixList, APartAddedAgainAddsTheTypedQuantityOnce) {
    const int grease = rowOf(QStringLiteral("SG-5"));
    const int count = rows.Count();
    const size_t parts = site->Parts.size();
    // The prompt answers the quantity question with "3".
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("3"));
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("SG-5")), grease);
    // 2 listed + 3 typed, one line and one row.
    EXPECT_EQ(rows.Line(grease)->Quantity, 5);
    EXPECT_EQ(rows.Count(), count);
    // The site gains one part holding the typed 3, while the existing SG-5 row's line sums to 5 (2
    // + 3).
    EXPECT_EQ(site->Parts.size(), parts + 1);
    EXPECT_EQ(site->Parts.back()->Quantity, 3);
    EXPECT_EQ(site->FileState, FileState::Edit);

    // A part not yet in "Miscellaneous" gets its own line and row.
    EXPECT_EQ(rows.AddPart(QStringLiteral("PT-4"), QStringLiteral("2")), count);
    EXPECT_EQ(rows.Count(), count + 1);
    // Nothing for a quantity below one or a cancelled question.
    EXPECT_EQ(rows.AddPart(QStringLiteral("SG-5"), QStringLiteral("0")), -1);
    // std::nullopt stands for a cancelled question, which adds nothing and returns -1.
    prompt.expectInput(QStringLiteral("Enter Quantity"), std::nullopt);
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("SG-5")), -1);
    EXPECT_EQ(rows.Line(grease)->Quantity, 5);
    EXPECT_THROW(rows.AddPart(QStringLiteral("SG-5"), QStringLiteral("x")), ConversionError);
    // MaxLomQuantity is rejected with FormatError, not ConversionError.
    EXPECT_THROW(rows.AddPart(QStringLiteral("SG-5"), QString::number(MaxLomQuantity)), FormatError);
    EXPECT_EQ(rows.Line(grease)->Quantity, 5);
    // Only the SG-5 and PT-4 additions reached the site's parts; every refused or cancelled
    // attempt added none.
    EXPECT_EQ(site->Parts.size(), parts + 2);
}

// Comma text uses CRLF line ends; a title line stands alone; the description's own commas are
// written unquoted; the six fields are quantity, part, description, cost, unit net, then total
// cost.
TEST_F(VeltrixList, SavedTextHasSixFieldsTheUnitNetFifth) {
    const QByteArray text = VeltrixCommaText(rows);
    EXPECT_TRUE(
        text.startsWith("Antennas\r\n3,PVW15-65N,Panel 65 deg, 15 dBi, 0 deg Tilt, 806-960 MHz, Type N "
                        "Female,$552.00,$607.20,$1,656.00\r\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("\r\nMiscellaneous\r\n2,SG-5,")) << text.constData();
    EXPECT_FALSE(text.contains("Special Notes"));

    // Spreadsheet text is tab-separated with a tab after every field; numbers are written plain,
    // with no $ or thousands separators, and the header line ends in "\r\r\n".
    const QByteArray sheet = VeltrixSpreadsheetText(rows);
    EXPECT_TRUE(
        sheet.startsWith("Qty\tCorvane Part No\tDescription\tCost\tTotal Cost\tMark-Up\tUnit Net\tNet "
                         "Price\tUnit List\tTotal List\tComcode\tVendor\t\r\r\n3\tPVW15-65N\t"))
        << sheet.constData();
    EXPECT_TRUE(
        sheet.contains("\t552\t1656\t10\t607.2\t1821.6\t690\t2070\tComcode 408101002\tVeltrix approved "
                       "antenna\t\r\n"))
        << sheet.constData();
    // The totals under "Total Cost", "Net Price" and "Total List".
    const QByteArray totals = sheet.mid(sheet.lastIndexOf("\r\n", sheet.size() - 3) + 2);
    EXPECT_TRUE(totals.startsWith("\r\t\tTotals:\t\t")) << totals.constData();
    // Ten tabs place the three totals under Total Cost, Net Price and Total List.
    EXPECT_EQ(totals.count('\t'), 10) << totals.constData();
}

TEST_F(VeltrixList, EverySaveChoiceWritesAFile) {
    // The dialog's default type (.xls), and the other names it may be given.
    const struct {
        const char *name;
        // This is the exporter whose output the saved file must match byte for byte.
        QByteArray (*expected)(const VeltrixRows &);
    } cases[] = {
        {"list.xls", VeltrixSpreadsheetText},
        {"LIST.TXT", VeltrixCommaText},
        {"old.wks", VeltrixSpreadsheetText},
    };
    for (const auto &c : cases) {
        // Each case gets a fresh temporary path, so the file never exists beforehand and the
        // confirmation message is always shown.
        const QString file = tempPath(QString::fromLatin1(c.name));
        prompt.expectSaveFile(file);
        // The message that the file does not exist is answered Yes, so the save goes ahead.
        prompt.expectMessage(QStringLiteral("This file does not exist."), platform::Answer::Yes);
        EXPECT_TRUE(SaveVeltrixListWithDialog(rows));
        // The file name's extension picks the format: .xls and .wks get spreadsheet text, and .TXT
        // in capitals still gets comma text.
        EXPECT_EQ(readFile(file), c.expected(rows)) << c.name;
    }
    // A cancelled save dialog returns false.
    prompt.expectSaveFile(std::nullopt);
    EXPECT_FALSE(SaveVeltrixListWithDialog(rows));
    // The first dialog opened records its title, filter and default extension for the checks
    // below.
    const auto &o = prompt.fileDialogs.at(0);
    EXPECT_EQ(o.title, QStringLiteral("Output File As"));
    EXPECT_EQ(o.filter,
              QStringLiteral("Excel (*.xls)|*.xls|Excel Workbook (*.xlsx)|*.xlsx|Text (*.txt)|*.txt"));
    EXPECT_EQ(o.defaultExtension, QStringLiteral("xls"));
}

TEST_F(VeltrixList, TheWorkbookHasTheCustomerColumns) {
    const QString file = tempPath(QStringLiteral("customer.xlsx"));
    prompt.expectSaveFile(file);
    prompt.expectMessage(QStringLiteral("This file does not exist."), platform::Answer::Yes);
    ASSERT_TRUE(SaveVeltrixListWithDialog(rows));
    const test::XlsxSheet x = test::ReadXlsx(file);
    ASSERT_TRUE(x.error.isEmpty()) << x.error.toStdString();
    // A1 holds the company line; row 6 holds the column titles, row 7 the "Antennas" title and row
    // 8 the antenna.
    EXPECT_EQ(x.at(QStringLiteral("A1")).text, QStringLiteral("Company Name: Northwind Towers"));
    EXPECT_EQ(x.at(QStringLiteral("D6")).text, QStringLiteral("Cost"));
    EXPECT_EQ(x.at(QStringLiteral("L6")).text, QStringLiteral("Vendor"));
    // Row 8: the antenna, under the "Antennas" title of row 7.
    EXPECT_EQ(x.at(QStringLiteral("D8")).value, QStringLiteral("552"));
    // Cost is stored as the number 552 with a currency format, and the mark-up as 10 with a
    // literal percent sign in its format.
    EXPECT_EQ(x.at(QStringLiteral("D8")).numberFormat, QStringLiteral("$#,##0.00;-$#,##0.00"));
    EXPECT_EQ(x.at(QStringLiteral("F8")).value, QStringLiteral("10"));
    EXPECT_EQ(x.at(QStringLiteral("F8")).numberFormat, QStringLiteral("0.0\"%\""));
    EXPECT_DOUBLE_EQ(x.at(QStringLiteral("G8")).value.toDouble(), 607.2);
    EXPECT_EQ(x.at(QStringLiteral("K8")).text, QStringLiteral("Comcode 408101002"));
}

// --- vema-cli in a customer-edition install ---------------------------------------------------

class VeltrixInstall : public VeltrixList {
protected:
    // Holds the exit code and the error stream's text; standard output is not kept.
    struct Result {
        int code;
        QString err;
    };
    Result run(const QStringList &args, const SiteEnvironment &env) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = RunCli(test::ListCommands(env), args, o, e);
        // Flushing makes err hold everything written to the error stream before it is returned.
        e.flush();
        return {code, err};
    }
};

TEST_F(VeltrixInstall, ExportWritesTheCustomerListAndNamesTheEdition) {
    // The discount file is set before saving, so the saved design carries it into the export.
    site->DiscountFile = QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.DSC");
    const QString design = tempPath(QStringLiteral("Hilltop.tws"));
    SaveSiteFile(*site, design);
    const SiteEnvironment env = builder.environment();

    const QString txt = tempPath(QStringLiteral("out/list.txt"));
    // The output folder is created first because the export writes into "out".
    QDir().mkpath(tempPath(QStringLiteral("out")));
    Result r = run({QStringLiteral("export"), design, txt}, env);
    ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
    // The edition is named on the error stream even when the export succeeds.
    EXPECT_EQ(r.err, QStringLiteral("vema-cli: export: customer edition (Veltrix)\n"));
    EXPECT_TRUE(readFile(txt).contains(",$552.00,$607.20,$1,656.00\r\n")) << readFile(txt).constData();

    const QString xlsx = tempPath(QStringLiteral("out/list.xlsx"));
    // With --customer-numbers, column B shows customer part numbers.
    r = run({QStringLiteral("export"), design, xlsx, QStringLiteral("--customer-numbers")}, env);
    ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
    const test::XlsxSheet x = test::ReadXlsx(xlsx);
    ASSERT_TRUE(x.error.isEmpty()) << x.error.toStdString();
    EXPECT_EQ(x.at(QStringLiteral("B6")).text, QStringLiteral("Cust Part No"));
    EXPECT_EQ(x.at(QStringLiteral("B8")).text, QStringLiteral("VX-A1002"));
    EXPECT_EQ(x.at(QStringLiteral("J6")).text, QStringLiteral("Total List"));

    // The customer edition has no quotation hand-off.
    const QString lom = tempPath(QStringLiteral("out/vema.lom"));
    // A .lom target is refused with CliUsage, and no file is created.
    r = run({QStringLiteral("export"), design, lom}, env);
    EXPECT_EQ(r.code, CliUsage);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no quotation hand-off"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(lom));
}

} // namespace
