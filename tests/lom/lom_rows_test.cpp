#include "common/platform/errors.h"
#include "planner/lom/lom_rows.h"
#include "tests/lom/lom_fixture.h"

using namespace vema;

namespace {

class LomRowsTest : public test::LomTest {
protected:
    // The rows as "title", "-" (blank) or "part number".
    QStringList shape(const LomRows &rows) const {
        QStringList out;
        for (int r = 0; r < rows.Count(); ++r) {
            switch (rows.Row(r).Kind) {
            case LomRowKind::Category:
                out << QLatin1Char('[') + rows.Row(r).Title + QLatin1Char(']');
                break;
            case LomRowKind::Blank:
                out << QStringLiteral("-");
                break;
            case LomRowKind::Part:
                out << rows.Line(r)->PartNumber;
                break;
            }
        }
        return out;
    }
};

TEST_F(LomRowsTest, AnEmptyDesignShowsOnlyTheMiscellaneousTitle) {
    LomRows rows;
    rows.Fill(*site);
    EXPECT_EQ(shape(rows), QStringList{QStringLiteral("[Miscellaneous]")});
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$0.00"));

    site->QuikQuote = true;
    rows.Fill(*site);
    EXPECT_EQ(shape(rows), QStringList{QStringLiteral("-")});
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$0.00"));
}

TEST_F(LomRowsTest, CategoriesInTheirOrderUnderTheirTitles) {
    // Filled out of order; empty lists leave no title and no row.
    add(site->SumAccessories, line("ACC-1", "Added", 1, "1.00"));
    add(site->SumGps, line("GPS-1", "GPS kit", 1, "1.00"));
    add(site->SumAntennaMounts, line("MNT-1", "Mount", 3, "1.00"));
    add(site->SumAntennas, line("ANT-1", "Antenna", 3, "1.00"));
    add(site->SumAntennas, line("ANT-2", "Antenna", 3, "1.00"));
    add(site->SumFeeder, line("CBL-1", "Cable", 340, "1.00", "B", 3));
    add(site->SumRunConnectors, line("CON-1", "Connector", 6, "1.00"));
    add(site->SumTopJumpers, line("TJ-1", "Top jumper", 3, "1.00"));
    add(site->SumBottomJumpers, line("BJ-1", "Bottom jumper", 3, "1.00"));
    add(site->SumGrounding, line("GND-1", "Ground kit", 9, "1.00"));
    add(site->SumHardware, line("HW-1", "Hanger", 30, "1.00"));
    add(site->SumSurge, line("SRG-1", "Arrestor", 3, "1.00"));
    add(site->SumWeatherproofing, line("WP-1", "Kit", 3, "1.00"));
    add(site->SumTools, line("TL-1", "Tool", 1, "1.00"));
    LomRows rows;
    rows.Fill(*site);
    const QStringList expected = {
        "[Antennas]",
        "ANT-1",
        "ANT-2",
        "MNT-1",
        "[Coaxial Cable*]",
        "CBL-1",
        "[Connectors]",
        "CON-1",
        "[Top Jumpers]",
        "TJ-1",
        "[Bottom Jumpers]",
        "BJ-1",
        "[Grounding Kits]",
        "GND-1",
        "[Installation Hardware]",
        "HW-1",
        "[Surge Protection]",
        "SRG-1",
        "[Weatherproofing]",
        "WP-1",
        "[GPS System]",
        "GPS-1",
        "[Tools]",
        "TL-1",
        "[Miscellaneous]",
        "ACC-1",
    };
    EXPECT_EQ(shape(rows), expected);

    site->QuikQuote = true;
    rows.Fill(*site);
    QStringList quick = expected;
    quick[quick.indexOf(QStringLiteral("[Miscellaneous]"))] = QStringLiteral("-");
    EXPECT_EQ(shape(rows), quick);
}

TEST_F(LomRowsTest, MountsAloneStillShowTheAntennasTitle) {
    add(site->SumAntennaMounts, line("MNT-1", "Mount", 3, "1.00"));
    site->QuikQuote = true;
    LomRows rows;
    rows.Fill(*site);
    EXPECT_EQ(shape(rows), QStringList({"[Antennas]", "MNT-1", "-"}));
}

TEST_F(LomRowsTest, CellsShowTheLineAsTheWindowDoes) {
    add(site->SumAntennas, line("ANT-1", "Sector antenna", 3, "1234.50", "a", 1, "C-77"));
    add(site->SumFeeder, line("CBL-1", "Cable", 340, "10.15", "A", 3, "*"));
    add(site->SumTopJumpers, line("JMP-", "Jumper", 2, "100.00", "b", 71, "x", "2M5"));
    LomRows rows;
    rows.Fill(*site);
    struct Case {
        int row;
        QStringList cells;
        QString customer;
    } cases[] = {
        {1, {"3", "ANT-1", "Sector antenna", "$1,234.50", "$864.15", "$2,592.45"}, "C-77"},
        {3, {"340", "CBL-1", "Cable", "$10.15", "$7.10", "$2,414.00"}, "<none>"},
        {5, {"2", "JMP-2M5", "Jumper", "$100.00", "$66.66", "$133.32"}, "JMP-2M5"},
    };
    for (const auto &c : cases) {
        for (int col = 0; col < LomColumnCount; ++col)
            EXPECT_EQ(rows.CellText(c.row, col), c.cells[col]) << "row " << c.row << " column " << col;
        rows.SetMakerNumbers(false);
        EXPECT_EQ(rows.CellText(c.row, ColPartNo), c.customer);
        rows.SetMakerNumbers(true);
    }
    EXPECT_EQ(rows.CellText(0, ColPartNo), QStringLiteral("Antennas"));
    EXPECT_EQ(rows.CellText(0, ColQty), QString());
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$5,139.77"));
    EXPECT_EQ(rows.HeaderTitles(),
              QStringList({"Qty", "Corvane Part No", "Description", "List", "Net", "Total"}));
    rows.SetMakerNumbers(false);
    EXPECT_EQ(rows.HeaderTitle(ColPartNo), QStringLiteral("Cust Part No"));
}

TEST_F(LomRowsTest, TypedQuantitiesChangeTheLineAndTheTotal) {
    add(site->SumFeeder, line("CBL-1", "Cable", 340, "10.00", "", 3));
    LomRows rows;
    rows.Fill(*site);
    EXPECT_TRUE(rows.CommitQuantity(1, QStringLiteral("100")));
    EXPECT_EQ(site->SumFeeder[0].Quantity, 100);
    EXPECT_EQ(rows.CellText(1, ColTotal), QStringLiteral("$1,000.00"));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$1,000.00"));
    EXPECT_FALSE(rows.CommitQuantity(1, QStringLiteral("100")));
    for (const char *bad : {"12.5", "", "abc", "-1", "1000000", "1e3"}) {
        EXPECT_THROW(rows.CommitQuantity(1, QString::fromLatin1(bad)), ConversionError) << bad;
        EXPECT_EQ(site->SumFeeder[0].Quantity, 100) << bad;
    }
    EXPECT_TRUE(rows.CommitQuantity(1, QStringLiteral("0")));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$0.00"));
    EXPECT_FALSE(rows.CommitQuantity(0, QStringLiteral("5"))); // a title row has no quantity
}

TEST_F(LomRowsTest, TextsUnderTheList) {
    LomRows rows;
    rows.Fill(*site);
    site->Units = 0;
    EXPECT_EQ(rows.UnitsText(),
              QStringLiteral(
                  "   * Mainfeeder quantities are in feet. Prices are US dollars FOB Farrow Glen, IL USA"));
    site->Units = 1;
    EXPECT_EQ(rows.UnitsText(),
              QStringLiteral(
                  "   * Mainfeeder quantities are in metres. Prices are US dollars FOB Farrow Glen, IL USA"));
}

class LomAddPart : public LomRowsTest {
protected:
    void SetUp() override {
        LomRowsTest::SetUp();
        site->LomLines = CatalogLines(QStringLiteral("M_LOM.DAT"),
                                      {QStringLiteral("0|8800|TL-9|0|Torque wrench|45.00|A|0|x|x|||")});
        rows.Fill(*site);
    }
    LomRows rows;
};

TEST_F(LomAddPart, AddsAPartOfTheCatalogWithTheTypedQuantity) {
    site->FileState = 1;
    const int row = rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("2.5"));
    ASSERT_EQ(row, 1);
    EXPECT_EQ(rows.CellText(row, ColQty), QStringLiteral("2"));
    EXPECT_EQ(rows.CellText(row, ColPartNo), QStringLiteral("TL-9"));
    EXPECT_EQ(rows.CellText(row, ColNet), QStringLiteral("$31.50"));
    ASSERT_EQ(site->Parts.size(), 1u);
    EXPECT_EQ(site->Parts[0]->Category, 99);
    EXPECT_EQ(site->Parts[0]->Quantity, 2);
    EXPECT_EQ(site->SumAccessories.size(), 1);
    EXPECT_EQ(site->FileState, 2);
    EXPECT_EQ(rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("3.5")), 2);
    EXPECT_EQ(rows.CellText(2, ColQty), QStringLiteral("4"));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$189.00"));
}

TEST_F(LomAddPart, NothingIsAddedForNoQuantityOrAnUnknownPart) {
    for (const char *q : {"0", "-3", "0.4"})
        EXPECT_EQ(rows.AddPart(QStringLiteral("TL-9"), QString::fromLatin1(q)), -1) << q;
    EXPECT_THROW(rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("ten")), ConversionError);
    EXPECT_THROW(rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("1e12")), FormatError);
    prompt.expectMessage(QStringLiteral("Part Number - NOPE"));
    EXPECT_EQ(rows.AddPart(QStringLiteral("NOPE"), QStringLiteral("1")), -1);
    EXPECT_TRUE(site->Parts.empty());
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_TRUE(site->SumAccessories.isEmpty());
}

TEST_F(LomAddPart, AsksTheQuantity) {
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("5"));
    prompt.expectInput(QStringLiteral("Enter Quantity"), std::nullopt);
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("TL-9")), 1);
    EXPECT_EQ(prompt.asked().at(0).caption, QStringLiteral("Part No TL-9"));
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("TL-9")), -1);
    EXPECT_EQ(rows.Count(), 2);
}

} // namespace
