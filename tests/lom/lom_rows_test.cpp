/*
 * Checks how `LomRows` turns the site's summary lists into titled rows and cells, how typed
 * quantities and added parts change the design, and the range limits on quantities and money.
 * `Fill` builds rows from lists already filled, while `ShowForSite` first rebuilds the lists from
 * `site->Parts` and then prices them. `CommitQuantity` and `AddPart` write into the site and
 * update the rows and the total. The printed-list records come from `LomReportRecords` and follow
 * their own rules for titles and empty lines.
 */
#include "common/platform/errors.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "tests/lom/lom_fixture.h"

#include <vector>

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

// With no parts, the Miscellaneous title is the only row; in quick-quote mode that title becomes a
// blank row.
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

// Titles follow a fixed category order whatever order the lists were filled in, and mounts are
// listed under Antennas after the antenna lines.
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
    // Quick-quote mode changes only the Miscellaneous title; every other title and row stays.
    quick[quick.indexOf(QStringLiteral("[Miscellaneous]"))] = QStringLiteral("-");
    EXPECT_EQ(shape(rows), quick);
}

// Mounts alone still bring the Antennas title.
TEST_F(LomRowsTest, MountsAloneStillShowTheAntennasTitle) {
    add(site->SumAntennaMounts, line("MNT-1", "Mount", 3, "1.00"));
    site->QuikQuote = true;
    LomRows rows;
    rows.Fill(*site);
    EXPECT_EQ(shape(rows), QStringList({"[Antennas]", "MNT-1", "-"}));
}

// Row 0 is the Antennas title, so parts sit at rows 1, 3 and 5. Net is the list price less the
// class discount: cable $10.15 × 0.70 = $7.105, shown as $7.10, and 340 × $7.10 = $2,414.00. This
// proves the total uses the shown net, not the unrounded $2,415.70.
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
        // The view is switched back at once, so the next case reads maker numbers again.
        rows.SetMakerNumbers(false);
        EXPECT_EQ(rows.CellText(c.row, ColPartNo), c.customer);
        rows.SetMakerNumbers(true);
    }
    // A title row shows its title in the part-number column and leaves its other cells empty.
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
    // 100 × $10.00 = $1,000.00. The call returns true because the quantity changed, and false when
    // the same value is typed again.
    EXPECT_TRUE(rows.CommitQuantity(1, QStringLiteral("100")));
    EXPECT_EQ(site->SumFeeder[0].Quantity, 100);
    EXPECT_EQ(rows.CellText(1, ColTotal), QStringLiteral("$1,000.00"));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$1,000.00"));
    EXPECT_FALSE(rows.CommitQuantity(1, QStringLiteral("100")));
    // Only whole numbers from 0 upward are taken, and 1000000 is too large; each bad text throws
    // `ConversionError` and leaves the quantity at 100.
    for (const char *bad : {"12.5", "", "abc", "-1", "1000000", "1e3"}) {
        EXPECT_THROW(rows.CommitQuantity(1, QString::fromLatin1(bad)), ConversionError) << bad;
        EXPECT_EQ(site->SumFeeder[0].Quantity, 100) << bad;
    }
    EXPECT_TRUE(rows.CommitQuantity(1, QStringLiteral("0")));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$0.00"));
    EXPECT_FALSE(rows.CommitQuantity(0, QStringLiteral("5"))); // a title row has no quantity
}

// Line quantities and amounts are worked out in 64 bits and checked: a line
// quantity above 2147483647 (the int32 of the part record) or an amount of
// $920,000,000,000,000.00 or more in size stops the list with the part named.
TEST_F(LomRowsTest, QuantitiesAndAmountsOutOfRangeStopWithThePartNamed) {
    // `Part` builds design parts directly, because `ShowForSite` derives the summary lists from
    // `site->Parts` and multiplies the quantities by antenna and polarization factors.
    struct Part {
        const char *partNumber;
        int category;
        std::int32_t quantity;
        const char *listPrice;
    };
    enum Stop {
        None,   // the list is shown and exported
        Lists,  // building the summary lists stops; no list is left half built
        Prices, // pricing the list stops; no row is shown
        Export, // the list is shown, its spreadsheet export stops
    };
    struct Case {
        const char *what;
        const char *polarization;
        int antennas;
        std::vector<Part> parts;
        Stop stop;
        const char *named; // the part the message names, or the first line's quantity shown
    } cases[] = {
        // Top jumper line: 18 antennas x 2 (dual) x 59652323 = 2147483628, fits.
        {"antenna factor x dual fits", "Dual", 18, {{"JMP-1", 71, 59652323, "0.01"}}, None, "2147483628"},
        // 18 x 2 x 59652324 = 2147483664 > 2147483647.
        {"antenna factor x dual x quantity", "Dual", 18, {{"JMP-1", 71, 59652324, "0.01"}}, Lists, "JMP-1"},
        // Surge arrestor line: 1 antenna x 2 (dual) x 2147483647 = 4294967294.
        {"dual x the largest quantity", "Dual", 1, {{"SP-1", 8, 2147483647, "0"}}, Lists, "SP-1"},
        // Grounding kit line: 2 (dual) x 1073741824 = 2147483648 = 2^31.
        {"dual factor x quantity", "Dual", 1, {{"GK-1", 5, 1073741824, "0"}}, Lists, "GK-1"},
        // Two hardware parts merged into one line: 2147483647 + 1 = 2147483648.
        {"merged lines", "Single", 1, {{"HW-1", 6, 2147483647, "0"}, {"HW-1", 6, 1, "0"}}, Lists, "HW-1"},
        // Net extended price: 1000000 x $1,000,000,000.00 = $1,000,000,000,000,000.00.
        {"price x quantity", "Single", 1, {{"ANT-1", 1, 1000000, "1000000000"}}, Prices, "ANT-1"},
        // Total: 1 x $500,000,000,000,000.00 twice = $1,000,000,000,000,000.00,
        // passed at the second line.
        {"total of the list",
         "Single",
         1,
         {{"ANT-1", 1, 1, "500000000000000"}, {"ANT-2", 1, 1, "500000000000000"}},
         Prices,
         "ANT-2"},
        // Sum of the list prices: $500,000,000,000,000.00 twice, at quantity 0
        // (the totals of the lines are $0.00).
        {"sum of the list prices",
         "Single",
         1,
         {{"ANT-1", 1, 0, "500000000000000"}, {"ANT-2", 1, 0, "500000000000000"}},
         Export,
         "ANT-2"},
    };
    // Every summary list of the site, so the `Lists` cases can check that a failed build leaves
    // none of them half filled.
    const std::vector<SummaryList TSite::*> lists = {
        &TSite::SumAntennas, &TSite::SumFeeder,      &TSite::SumRunConnectors,   &TSite::SumAntennaMounts,
        &TSite::SumTools,    &TSite::SumAccessories, &TSite::SumWeatherproofing, &TSite::SumSurge,
        &TSite::SumHardware, &TSite::SumGrounding,   &TSite::SumTopJumpers,      &TSite::SumBottomJumpers,
        &TSite::SumGps};
    for (const Case &c : cases) {
        // Each case resets the polarization, antenna count and parts, so no case depends on the
        // one before it.
        site->Polarization = QString::fromLatin1(c.polarization);
        site->AntennaCount = c.antennas;
        site->Parts.clear();
        for (const Part &p : c.parts) {
            auto part = std::make_unique<TPart>();
            part->PartNumber = QString::fromLatin1(p.partNumber);
            part->Category = p.category;
            part->Quantity = p.quantity;
            part->ListPrice = fmt::toCurrency(QString::fromLatin1(p.listPrice));
            part->Owner = site.get();
            site->Parts.push_back(std::move(part));
        }
        const QString named = QString::fromLatin1(c.named);
        LomRows rows;
        // In `None` and `Export` cases, showing the list must succeed before anything else is
        // checked.
        if (c.stop == None || c.stop == Export) {
            ASSERT_NO_THROW(rows.ShowForSite(*site)) << c.what;
        }
        if (c.stop == None) {
            // For `None`, `named` is the quantity shown on the first part row, after the antenna
            // and dual factors.
            EXPECT_EQ(rows.CellText(1, ColQty), named) << c.what;
            EXPECT_NO_THROW(LomSpreadsheetText(rows)) << c.what;
            continue;
        }
        // The operation expected to fail: the export for `Export` cases, and the list build itself
        // for the others. The error must name the part.
        try {
            if (c.stop == Export)
                LomSpreadsheetText(rows);
            else
                rows.ShowForSite(*site);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FormatError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("part ") + named))
                << c.what << ": " << e.message().toStdString();
        }
        if (c.stop == Lists) {
            for (SummaryList TSite::*list : lists)
                EXPECT_TRUE(((*site).*list).isEmpty()) << c.what;
        }
        // When building or pricing fails, the rows stay empty; a failed export leaves the shown
        // rows alone.
        if (c.stop != Export) {
            EXPECT_EQ(rows.Count(), 0) << c.what;
        }
    }
}

// A typed quantity or an added part that would take the list's total past
// what money holds is refused; the line and the design keep what they had.
TEST_F(LomRowsTest, ChangesThatTakeTheTotalOutOfRangeAreRefused) {
    // $1,000,000,000.00 x 999999 = $999,999,000,000,000.00, more than $920,000,000,000,000.00.
    add(site->SumAccessories, line("BIG-1", "Costly", 1, "1000000000"));
    // A catalog with one line for BIG-2 at a list price of $10,000,000,000.00 in class A, so
    // `AddPart` can find it.
    site->LomLines = CatalogLines(QStringLiteral("M_LOM.DAT"),
                                  {QStringLiteral("0|8800|BIG-2|0|Costly too|10000000000|A|0|x|x|||")});
    LomRows rows;
    rows.Fill(*site);
    // The refused quantity leaves the line at 1, so the check runs before anything is written.
    EXPECT_THROW(rows.CommitQuantity(1, QStringLiteral("999999")), FormatError);
    EXPECT_EQ(site->SumAccessories[0].Quantity, 1);
    // $1,000,000,000.00 + $7,000,000,000.00 (30% off) x 99999 = $699,994,000,000,000.00: fits;
    // 99999 more on the same line would make about $1,399,987,000,000,000.00.
    EXPECT_EQ(rows.AddPart(QStringLiteral("BIG-2"), QStringLiteral("99999")), 2);
    // The refused second add leaves one part in the design, two lines, and three rows (title plus
    // two lines).
    EXPECT_THROW(rows.AddPart(QStringLiteral("BIG-2"), QStringLiteral("99999")), FormatError);
    EXPECT_EQ(site->Parts.size(), 1u);
    EXPECT_EQ(site->SumAccessories.size(), 2);
    EXPECT_EQ(site->SumAccessories[1].Quantity, 99999);
    EXPECT_EQ(rows.Count(), 3);
}

// The note under the list follows the site's units at the time it is asked for, even though `Fill`
// ran before the change.
TEST_F(LomRowsTest, TextsUnderTheList) {
    LomRows rows;
    rows.Fill(*site);
    site->Units = Units::Feet;
    EXPECT_EQ(rows.UnitsText(),
              QStringLiteral(
                  "   * Mainfeeder quantities are in feet. Prices are US dollars FOB Farrow Glen, IL USA"));
    site->Units = Units::Metres;
    EXPECT_EQ(rows.UnitsText(),
              QStringLiteral(
                  "   * Mainfeeder quantities are in metres. Prices are US dollars FOB Farrow Glen, IL USA"));
}

// Puts the torque wrench, class A, into the catalog so that it can be added by part number; the
// rows start with only the Miscellaneous title.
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

// The typed quantity 2.5 rounds to 2, and the net is $45.00 × 0.70 = $31.50. The part joins the
// design in category 99, its line is added to the accessories list, and adding it moves a browsing
// design into editing.
TEST_F(LomAddPart, AddsAPartOfTheCatalogWithTheTypedQuantity) {
    site->FileState = FileState::Browse;
    const int row = rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("2.5"));
    ASSERT_EQ(row, 1);
    EXPECT_EQ(rows.CellText(row, ColQty), QStringLiteral("2"));
    EXPECT_EQ(rows.CellText(row, ColPartNo), QStringLiteral("TL-9"));
    EXPECT_EQ(rows.CellText(row, ColNet), QStringLiteral("$31.50"));
    ASSERT_EQ(site->Parts.size(), 1u);
    EXPECT_EQ(site->Parts[0]->Category, 99);
    EXPECT_EQ(site->Parts[0]->Quantity, 2);
    EXPECT_EQ(site->SumAccessories.size(), 1);
    EXPECT_EQ(site->FileState, FileState::Edit);
    // The part is listed already: 3.5 rounds to 4, added once to its line (2 + 4 = 6), no new row;
    // 6 x $31.50 = $189.00.
    EXPECT_EQ(rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("3.5")), 1);
    // The existing row is reused: the count stays at the title plus one line.
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.CellText(1, ColQty), QStringLiteral("6"));
    EXPECT_EQ(rows.TotalText(), QStringLiteral("$189.00"));
    // The design keeps both additions; its lists, built again, give the same line.
    ASSERT_EQ(site->Parts.size(), 2u);
    EXPECT_EQ(site->Parts[1]->Quantity, 4);
    // The lists are rebuilt from the two design parts (2 and 4), which merge again into one line
    // of 6.
    rows.ShowForSite(*site);
    EXPECT_EQ(rows.CellText(1, ColQty), QStringLiteral("6"));
}

// Quantities that are 0, negative or round to 0 add nothing and return -1; text that is not a
// number throws `ConversionError`.
TEST_F(LomAddPart, NothingIsAddedForNoQuantityOrAnUnknownPart) {
    for (const char *q : {"0", "-3", "0.4"})
        EXPECT_EQ(rows.AddPart(QStringLiteral("TL-9"), QString::fromLatin1(q)), -1) << q;
    EXPECT_THROW(rows.AddPart(QStringLiteral("TL-9"), QStringLiteral("ten")), ConversionError);
    // The quantity box takes 1 to 99999; 99999.5 rounds to the even 100000.
    for (const char *q : {"1e12", "100000", "99999.5"})
        EXPECT_THROW(rows.AddPart(QStringLiteral("TL-9"), QString::fromLatin1(q)), FormatError) << q;
    // An unknown part number shows a message naming it and returns -1, leaving the design, rows
    // and list unchanged.
    prompt.expectMessage(QStringLiteral("Part Number - NOPE"));
    EXPECT_EQ(rows.AddPart(QStringLiteral("NOPE"), QStringLiteral("1")), -1);
    EXPECT_TRUE(site->Parts.empty());
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_TRUE(site->SumAccessories.isEmpty());
}

// The first prompt answers 5 and adds the part at row 1; the second is cancelled, returns -1 and
// adds no row.
TEST_F(LomAddPart, AsksTheQuantity) {
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("5"));
    prompt.expectInput(QStringLiteral("Enter Quantity"), std::nullopt);
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("TL-9")), 1);
    // The input box's caption carries the part number being added.
    EXPECT_EQ(prompt.asked().at(0).caption, QStringLiteral("Part No TL-9"));
    EXPECT_EQ(rows.AskQuantityAndAddPart(QStringLiteral("TL-9")), -1);
    EXPECT_EQ(rows.Count(), 2);
}

} // namespace

namespace {

// The printed list's records as "[title]" or "part number".
QStringList reportShape(const TSite &site) {
    // Built from the site's lists through `LomReportRecords`, not from `LomRows`, so it needs no
    // `Fill`.
    QStringList out;
    for (const LomReportRecord &r : LomReportRecords(site))
        out << (r.Line ? r.Line->PartNumber : QLatin1Char('[') + r.Title + QLatin1Char(']'));
    return out;
}

// Unlike the window, the printed list keeps the titles of empty categories but leaves out lines of
// quantity 0, so the cable title stands alone.
TEST_F(LomRowsTest, ThePrintedListHasEveryTitleAndNoLineOfQuantityZero) {
    add(site->SumAntennaMounts, line("MNT-1", "Mount", 3, "1.00"));
    add(site->SumAntennas, line("ANT-1", "Antenna", 3, "1.00"));
    add(site->SumFeeder, line("CBL-1", "Cable", 0, "1.00", "B", 3)); // quantity 0: not printed
    add(site->SumAccessories, line("ACC-1", "Added", 2, "1.00"));
    EXPECT_EQ(
        reportShape(*site),
        (QStringList{"[Antennas]", "ANT-1", "MNT-1", "[Coaxial Cable*]", "[Connectors]", "[Top Jumpers]",
                     "[Bottom Jumpers]", "[Grounding Kits]", "[Installation Hardware]", "[Surge Protection]",
                     "[Weatherproofing]", "[GPS System]", "[Tools]", "[Miscellaneous]", "ACC-1"}));
    // Rire Rovir: one group, "Manual", with the parts added by hand.
    site->QuikQuote = true;
    // In quick-quote mode the printed list has a single Manual group holding only the accessories
    // line; the antenna and mount lines are left out.
    EXPECT_EQ(reportShape(*site), (QStringList{"[Manual]", "ACC-1"}));
}

} // namespace
