// The list as a workbook: numbers with money formats, bold titles, the frozen
// header, fitting columns, the header block and the totals; a full disk keeps
// the old file; vema-cli writes it for a name ending in .xlsx.
#include "common/platform/errors.h"
#include "planner/core/site_file.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/lom_workbook.h"
#include "planner/lom/xlsx_values.h"
#include "tests/lom/list_commands.h"
#include "tests/lom/veltrix_fixture.h"
#include "tests/lom/xlsx_sheet.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_env.h"

#include <QDate>
#include <QTextStream>
#include <iterator>

using namespace vema;

namespace {

const QString Money = QStringLiteral("$#,##0.00;-$#,##0.00");

class Workbook : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        builder.shippedSettings().shippedCatalogs();
        test::SampleParts(builder);
        site = builder.build();
        site->CompanyName = QStringLiteral("Northwind Towers");
        site->SiteName = QStringLiteral("Hilltop 7");
        site->JobNumber = QStringLiteral("J-1001");
        site->DiscountFile = QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.DSC");
        table.LoadFromFile(site->DiscountFile);
        site->Discounts = &table;
        rows.ShowForSite(*site);
    }

    test::DesignBuilder builder;
    std::unique_ptr<TSite> site;
    TDiscounts table;
    LomRows rows;
};

TEST_F(Workbook, NumbersMoneyBoldTitlesFrozenHeaderAndTotals) {
    const QString file = tempPath(QStringLiteral("list.xlsx"));
    prompt.expectSaveFile(file);
    prompt.expectMessage(QStringLiteral("This file does not exist."), platform::Answer::Yes);
    ASSERT_TRUE(SaveListWithDialog(rows));
    const test::XlsxSheet x = test::ReadXlsx(file);
    ASSERT_TRUE(x.error.isEmpty()) << x.error.toStdString();

    // The header block, then a blank row and the titles, frozen with it.
    EXPECT_EQ(x.at(QStringLiteral("A1")).text, QStringLiteral("Company Name: Northwind Towers"));
    EXPECT_EQ(x.at(QStringLiteral("A2")).text, QStringLiteral("Site Name: Hilltop 7"));
    EXPECT_EQ(x.at(QStringLiteral("A3")).text, QStringLiteral("Job Number: J-1001"));
    EXPECT_TRUE(x.at(QStringLiteral("A4")).text.startsWith(QStringLiteral("Date: ")))
        << x.at("A4").text.toStdString();
    EXPECT_EQ(x.frozenTopLeft, QStringLiteral("A7"));
    const QStringList titles = rows.HeaderTitles();
    for (int c = 0; c < titles.size(); ++c) {
        const test::XlsxCell &t = x.at(QString(QChar('A' + c)) + QStringLiteral("6"));
        EXPECT_EQ(t.text, titles[c]);
        EXPECT_TRUE(t.bold) << c;
    }

    // Row 7 the "Antennas" title, row 8 the antenna: 3 at 690.00 list.
    EXPECT_EQ(x.at(QStringLiteral("B7")).text, QStringLiteral("Antennas"));
    EXPECT_TRUE(x.at(QStringLiteral("B7")).bold);
    const test::XlsxCell &qty = x.at(QStringLiteral("A8"));
    EXPECT_NE(qty.type, QStringLiteral("s"));
    EXPECT_EQ(qty.value, QStringLiteral("3"));
    EXPECT_EQ(x.at(QStringLiteral("B8")).text, QStringLiteral("PVW15-65N"));
    EXPECT_FALSE(x.at(QStringLiteral("B8")).bold);
    const TLOM *antenna = rows.Line(1);
    ASSERT_NE(antenna, nullptr);
    for (const auto &[ref, amount] : {std::pair{"D8", 690.0}, std::pair{"E8", antenna->NetUnitPrice()},
                                      std::pair{"F8", antenna->NetExtended()}}) {
        const test::XlsxCell &cell = x.at(QString::fromLatin1(ref));
        EXPECT_NE(cell.type, QStringLiteral("s")) << ref;
        EXPECT_DOUBLE_EQ(cell.value.toDouble(), amount) << ref;
        EXPECT_EQ(cell.numberFormat, Money) << ref;
    }

    // The totals row after the last row of the list: the list's total as a value.
    const QString last = QString::number(7 + rows.Count());
    EXPECT_EQ(x.at(QStringLiteral("C") + last).text, QStringLiteral("Totals:"));
    EXPECT_TRUE(x.at(QStringLiteral("C") + last).bold);
    const test::XlsxCell &total = x.at(QStringLiteral("F") + last);
    EXPECT_NE(total.type, QStringLiteral("str")); // a value, not a formula
    EXPECT_NEAR(total.value.toDouble(), rows.Total(), 1e-6);
    EXPECT_EQ(total.numberFormat, Money);

    // Columns as wide as their texts: the description's widest, within bounds.
    ASSERT_EQ(x.widths.size(), 6u);
    EXPECT_GE(x.widths[0], 6);
    EXPECT_GT(x.widths[2], 40);
    EXPECT_LE(x.widths[2], 62);
    EXPECT_GE(x.widths[5], QStringLiteral("$2,070.00").size());
}

// Amounts reach the file in cents with their decimal text, whatever binary
// remainder the products and sums carry; quantities and percents as given.
TEST_F(Workbook, AmountsAreWrittenInCents) {
    struct Case {
        const char *what;
        LomSheetCell cell;
        const char *value; // the cell's text in the file
    } cases[] = {
        {"a product just under $357.00", LomSheetCell::Money(356.9999999999999), "357"},
        {"a sum just over $9,600.12", LomSheetCell::Money(9600.120000000001), "9600.12"},
        {"exactly 9600.12", LomSheetCell::Money(9600.12), "9600.12"},
        {"0.1 + 0.2", LomSheetCell::Money(0.1 + 0.2), "0.3"},
        {"half a cent, away from zero", LomSheetCell::Money(-12.345), "-12.35"},
        {"a quantity", LomSheetCell::Number(12), "12"},
        {"a mark-up", LomSheetCell::Percent(12.5), "12.5"},
    };
    LomSheet sheet;
    sheet.titles = {QStringLiteral("Value")};
    for (const Case &c : cases)
        sheet.rows.push_back({false, {c.cell}});
    const QString file = writeFile(QStringLiteral("cents.xlsx"), LomWorkbookBytes(sheet));
    const test::XlsxSheet x = test::ReadXlsx(file);
    ASSERT_TRUE(x.error.isEmpty()) << x.error.toStdString();
    // No header block: a blank row, the titles in row 2, the values from row 3 on.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(x.at(XlsxCellName(static_cast<int>(i) + 2, 0)).value, QString::fromLatin1(cases[i].value))
            << cases[i].what;
    EXPECT_EQ(x.at(QStringLiteral("A3")).numberFormat, Money);
}

TEST(XlsxValues, CellNames) {
    EXPECT_EQ(XlsxCellName(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(XlsxCellName(8, 25), QStringLiteral("Z9"));
    EXPECT_EQ(XlsxCellName(8, 27), QStringLiteral("AB9"));
    EXPECT_EQ(XlsxCellName(0, 701), QStringLiteral("ZZ1"));
    EXPECT_EQ(XlsxCellName(0, 702), QStringLiteral("AAA1"));
    // Bytes that are no zip file are refused, not written.
    EXPECT_THROW(SetXlsxCellValues(QByteArray(100, 'x'), QStringLiteral("xl/worksheets/sheet1.xml"),
                                   {{QStringLiteral("A1"), QStringLiteral("1")}}),
                 FileError);
}

TEST_F(Workbook, AFullDiskKeepsTheOldFileAndLeavesNoStrayFile) {
    for (const test::FullDiskKind kind : {test::FullDiskKind::Injected, test::FullDiskKind::Tmpfs}) {
        const QString folder = tempPath(QStringLiteral("disk-") + test::fullDiskName(kind));
        test::FullDisk disk(kind, folder);
        if (!disk.usable())
            continue; // a file system can be mounted by root only
        const QString file = folder + QStringLiteral("/list.xlsx");
        SaveAsWorkbook(rows, file, false);
        const QByteArray before = readFile(file);
        ASSERT_TRUE(before.startsWith("PK"));
        disk.fill();
        site->SumAccessories[0].Quantity = 7; // a different workbook
        try {
            SaveAsWorkbook(rows, file, false);
            ADD_FAILURE() << "no error on a full disk: " << test::fullDiskName(kind);
        } catch (const FileError &e) {
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("No space left on device")))
                << e.message().toStdString();
        }
        EXPECT_EQ(readFile(file), before) << test::fullDiskName(kind);
        EXPECT_EQ(disk.strayFiles({QStringLiteral("list.xlsx")}), QStringList()) << test::fullDiskName(kind);
    }
}

TEST_F(Workbook, VemaCliWritesTheWorkbookForAnXlsxName) {
    const QString design = tempPath(QStringLiteral("Hilltop.tws"));
    SaveSiteFile(*site, design);
    const QString output = tempPath(QStringLiteral("LIST.XLSX"));
    QString out, err;
    QTextStream o(&out), e(&err);
    ASSERT_EQ(
        RunCli(test::ListCommands(builder.environment()), {QStringLiteral("export"), design, output}, o, e),
        CliOk);
    e.flush();
    EXPECT_EQ(err, QStringLiteral("vema-cli: export: standard edition\n"));
    const test::XlsxSheet x = test::ReadXlsx(output);
    ASSERT_TRUE(x.error.isEmpty()) << x.error.toStdString();
    EXPECT_EQ(x.at(QStringLiteral("B6")).text, QStringLiteral("Corvane Part No"));
    EXPECT_EQ(x.at(QStringLiteral("B8")).text, QStringLiteral("PVW15-65N"));
    EXPECT_EQ(x.at(QStringLiteral("D8")).numberFormat, Money);
}

} // namespace
