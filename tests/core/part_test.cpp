/*
 * Tests TPart, the site's part records, along with the summary lines built from them and a few
 * text helpers. The fixture stocks three catalogs: M_LOM.DAT, JUMPERLOM.DAT, and JUMPER.DAT with
 * its per-length prices. Parts are created through the site so that they read those lines. The
 * tests cover catalog lookup on creation and on read-back, texts and length labels, list, net and
 * customer-edition prices, ground-kit and hanger counts, and the quantity scaling of TLOM lines.
 * Free-standing tests cover per-metre prices, FitField and OptionList.
 */
#include "tests/core/model_fixture.h"

using namespace vema;
using vema::test::Lines;
using vema::test::Row;

namespace {

// Lets cases write amounts as text; they are compared as fmt::Currency values, so "10" matches a
// catalog "10.00".
fmt::Currency money(const char *text) {
    return fmt::toCurrency(QString::fromLatin1(text));
}

class Part : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // By the expectations below, the columns are min and max frequency, part number,
        // description (4), list price (5), discount class (6), the category the tests add under
        // (7), customer code (8), customer price (9) and two extra columns. DUP appears twice so
        // that first-match and last-match lookups can be told apart. ODD has a non-numeric
        // minimum, and SHORT has only six fields.
        site->LomLines = Lines(
            "M_LOM.DAT",
            {
                Row(12, {{0, "0"},
                         {1, "8800"},
                         {2, "LDF4"},
                         {4, "1/2 in cable"},
                         {5, "10.00"},
                         {6, "a"},
                         {7, "3"},
                         {8, "CC4"},
                         {9, "10.00"},
                         {10, "ten"},
                         {11, "eleven"}}),
                Row(12, {{0, "800"},
                         {1, "900"},
                         {2, "ANT"},
                         {4, "Antenna"},
                         {5, "500"},
                         {6, "ANT"},
                         {7, "1"},
                         {8, "x"},
                         {9, "400"}}),
                Row(12, {{0, "0"},
                         {1, "8800"},
                         {2, "DUP"},
                         {4, "First"},
                         {5, "1"},
                         {6, "A"},
                         {7, "6"},
                         {8, "c1"}}),
                Row(12, {{0, ""},
                         {1, "6000"},
                         {2, "DUP"},
                         {4, "Second"},
                         {5, "2"},
                         {6, "B"},
                         {7, "6"},
                         {8, "c2"}}),
                Row(12, {{0, "abc"}, {1, "900"}, {2, "ODD"}, {4, "Odd freq"}, {5, "3"}, {7, "6"}, {8, "*"}}),
                QStringLiteral("0|8800|SHORT|x|Short line|4.25"),
            });
        // JMP has no frequencies, and DUP also appears here so a test can show that M_LOM.DAT is
        // searched first.
        site->JumperLomLines =
            Lines("JUMPERLOM.DAT",
                  {Row(12, {{2, "JMP"}, {4, "Jumper"}, {5, "20.00"}, {6, "J"}, {7, "71"}}),
                   Row(12, {{0, "0"},
                            {1, "2700"},
                            {2, "TJ-6"},
                            {4, "Stocked jumper"},
                            {5, "38.85"},
                            {6, "D"},
                            {7, "71"},
                            {8, "x"}}),
                   Row(12, {{0, "0"}, {1, "2700"}, {2, "DUP"}, {5, "9"}, {6, "J"}, {7, "72"}, {8, "j"}})});
        // Column 25 is the price per foot and column 26 the price per metre. JMP's 1.5 and 4.92
        // give 15 for 10 ft and 49.2 for 10 m.
        site->JumperLines = Lines(
            "JUMPER.DAT", {Row(30, {{0, "0"}, {1, "8800"}, {2, "JMP"}, {25, "1.5"}, {26, "4.92"}}),
                           Row(30, {{0, "0"}, {1, "8800"}, {2, "OTHER"}, {25, "9.99"}, {26, "32.77"}})});
    }
    // AddPart returns an index; Part() turns it into a reference into the site's own list.
    TPart &add(const char *pn, int category) {
        return site->Part(site->AddPart(QString::fromLatin1(pn), {}, category));
    }
};

TEST_F(Part, CreateFromCatalogTakesTheFirstLineWithThePartNumber) {
    TPart &p = add("LDF4", 3);
    EXPECT_EQ(p.PartNumber, QStringLiteral("LDF4"));
    EXPECT_EQ(p.Category, 3);
    EXPECT_EQ(p.Description, QStringLiteral("1/2 in cable"));
    EXPECT_EQ(p.ListPrice, money("10"));
    EXPECT_EQ(p.CustomerPrice, money("10"));
    EXPECT_EQ(p.DiscountClass, QStringLiteral("a"));
    EXPECT_EQ(p.CustomerCode, QStringLiteral("CC4"));
    EXPECT_EQ(p.Column10, QStringLiteral("ten"));
    EXPECT_EQ(p.Column11, QStringLiteral("eleven"));
    EXPECT_EQ(p.MinFrequency, 0);
    EXPECT_EQ(p.MaxFrequency, 8800);
    EXPECT_EQ(p.Quantity, 0);

    // Creation stops at the first DUP line, "First", and ignores "Second".
    EXPECT_EQ(add("DUP", 6).Description, QStringLiteral("First"));
    TPart &odd = add("ODD", 6);
    // The unreadable minimum "abc" comes out as 0.5, not 0.
    EXPECT_EQ(odd.MinFrequency, 0.5);
    EXPECT_EQ(odd.MaxFrequency, 8800);
    // Column 9's 400 becomes the customer price, even though the list price is 500.
    EXPECT_EQ(add("ANT", 1).CustomerPrice, money("400"));
    // A line shorter than a part record still makes a part; missing columns are empty.
    TPart &s = add("SHORT", 6);
    // Column 5 exists and is read, while the missing column 9 leaves an empty currency, not a copy
    // of the list price.
    EXPECT_EQ(s.ListPrice, money("4.25"));
    EXPECT_EQ(s.CustomerPrice, fmt::Currency{});
    EXPECT_EQ(s.Column11, QString());
}

TEST_F(Part, AMetricFeederHasItsCustomerPricePerMetre) {
    site->Units = Units::Metres;
    // Category 3 is converted from feet to metres: 10.00 per foot becomes 32.81 per metre.
    EXPECT_EQ(add("LDF4", 3).CustomerPrice, money("32.81")); // 10.00 per foot
    EXPECT_EQ(add("LDF4", 6).CustomerPrice, money("10"));    // only feeder cable
    site->Units = Units::Feet;
    EXPECT_EQ(add("LDF4", 3).CustomerPrice, money("10"));
}

TEST(PerMetrePrice, APricePerFootBecomesOnePerMetreToTheCent) {
    struct Case {
        const char *perFoot;
        const char *perMetre;
    } cases[] = {
        {"10.00", "32.81"}, {"1", "3.28"}, {"0", "0"}, {"2.5", "8.2"}, {"0.0381", "0.13"}, // 0.125 rounds up
    };
    // Each case is rounded to the cent after conversion: 10 x 3.2808... = 32.808 gives 32.81, and
    // 2.5 gives 8.20.
    for (const auto &c : cases)
        EXPECT_EQ(PerMetrePrice(money(c.perFoot)), money(c.perMetre)) << c.perFoot;
}

// Read-back lookup takes the last matching line, unlike creation. For DUP that is "Second", whose
// empty minimum becomes 0.5 and whose maximum is 6000.
TEST_F(Part, ReadBackPartsTakeTheirCatalogValuesFromTheLastMatchingLine) {
    struct Case {
        const char *pn;
        int category;
        double minF;
        double maxF;
        const char *cls;
        const char *code;
    } cases[] = {
        {"DUP", 6, 0.5, 6000, "B", "c2"},
        {"ODD", 6, 0.5, 900, "", "*"},
        {"LDF4", 3, 0, 8800, "a", "CC4"},
        {"GONE", 6, 0, 0, "", ""},
        // M_LOM.DAT first, whatever the category.
        {"DUP", 72, 0.5, 6000, "B", "c2"},
        // A part M_LOM.DAT lacks: the line of its category's catalog it was made from.
        {"TJ-6", 71, 0, 2700, "D", "x"},
        {"JMP", 73, 0.5, 8800, "J", ""},
        // Only the catalog of its own category.
        {"TJ-6", 6, 0, 0, "", ""},
        {"GONE", 71, 0, 0, "", ""},
    };
    for (const auto &c : cases) {
        TPart &p = site->Part(site->AddBlankPart());
        p.PartNumber = QString::fromLatin1(c.pn);
        p.Category = c.category;
        p.DiscountClass = QStringLiteral("stale");
        // "stale" shows that the rebuild overwrites the class, including with an empty value when
        // no line matches, as for GONE.
        p.RebuildCatalogValues();
        EXPECT_EQ(p.MinFrequency, c.minF) << c.pn << " " << c.category;
        EXPECT_EQ(p.MaxFrequency, c.maxF) << c.pn << " " << c.category;
        EXPECT_EQ(p.DiscountClass, QString::fromLatin1(c.cls)) << c.pn << " " << c.category;
        EXPECT_EQ(p.CustomerCode, QString::fromLatin1(c.code)) << c.pn << " " << c.category;
    }
}

// Each rebuilt part appends to a site list by category: 3 goes to Runs as
// "pn|vertical|horizontal|description", 41 to the top list and 42 to the bottom list as "full
// description|pn". Category 6 goes to none of them.
TEST_F(Part, ReadBackPartsRebuildTheRunLists) {
    struct Case {
        int category;
        const char *pn;
    } parts[] = {{3, "LDF4"}, {41, "TOP"}, {42, "BOT"}, {6, "HW"}, {3, "LDF5"}};
    for (const auto &c : parts) {
        TPart &p = site->Part(site->AddBlankPart());
        p.Category = c.category;
        p.PartNumber = QString::fromLatin1(c.pn);
        p.Description = QStringLiteral("Desc");
        p.VerticalLength = 150;
        p.HorizontalLength = 20.5;
        if (c.category == 41)
            p.DescriptionSuffix = QStringLiteral("- First Off");
        p.RebuildAfterRead();
    }
    // Both category-3 parts are kept in the order they were read.
    EXPECT_EQ(site->Runs, QStringList({"LDF4|150|20.5|Desc", "LDF5|150|20.5|Desc"}));
    EXPECT_EQ(site->TopConnectorRuns, QStringList({"Desc - First Off|TOP"}));
    EXPECT_EQ(site->BottomConnectorRuns, QStringList({"Desc|BOT"}));
}

// The part is never added to the site; it gets the site as Owner only so that units and catalogs
// are available.
TEST_F(Part, TextsOfAPart) {
    TPart p;
    p.Owner = site.get();
    p.PartNumber = QStringLiteral("JMP");
    p.Description = QStringLiteral("Jumper");
    EXPECT_EQ(p.FullDescription(), QStringLiteral("Jumper"));
    p.DescriptionSuffix = QStringLiteral("- Both");
    EXPECT_EQ(p.FullDescription(), QStringLiteral("Jumper - Both"));
    // 199 characters plus " - Both" would be 206, and the full description is cut to 200.
    p.Description = QString(199, QLatin1Char('d'));
    EXPECT_EQ(p.FullDescription().size(), 200);

    struct Label {
        const char *label;
        int units;
        const char *text;
        const char *item;
    } labels[] = {
        {"", 1, "", "JMP"},          {"2.5", 1, "2M5", "JMP2.5"},
        {"3", 1, "3M", "JMP3"},      {"2.50", 1, "2M5", "JMP2.50"},
        {"0.5", 1, "0M5", "JMP0.5"}, {"2.5", 0, "2.5", "JMP2.5"},
        {"10", 0, "10", "JMP10"},
    };
    // Units 0 is feet and 1 is metres. In metres the label text is rewritten ("3" becomes "3M"),
    // but ItemText appends the raw label ("JMP2.50").
    for (const auto &l : labels) {
        site->Units = static_cast<Units>(l.units);
        p.LengthLabel = QString::fromLatin1(l.label);
        EXPECT_EQ(p.LengthLabelText(), QString::fromLatin1(l.text)) << l.label << " " << l.units;
        EXPECT_EQ(p.ItemText(), QString::fromLatin1(l.item)) << l.label;
    }
    // 3 characters plus 200 would be 203, and ItemText is cut to 150.
    p.LengthLabel = QString(200, QLatin1Char('9'));
    EXPECT_EQ(p.ItemText().size(), 150);

    p.LengthLabel.clear();
    struct Code {
        const char *code;
        bool usePn;
        const char *text;
    } codes[] = {
        {"*", false, "<none>"}, {"x", false, "JMP"},   {"C-12", false, "C-12"},
        {"", false, ""},        {"C-12", true, "JMP"}, {"*", true, "JMP"},
    };
    for (const auto &c : codes) {
        p.CustomerCode = QString::fromLatin1(c.code);
        EXPECT_EQ(p.CustomerCodeText(c.usePn), QString::fromLatin1(c.text)) << c.code << c.usePn;
    }
}

// Near sizes map to the same code, so 0.8 and 0.87 are CXL5 and 1.2 is CXL6. Sizes with no code,
// such as 0.75, give an empty string.
TEST_F(Part, CableCodes) {
    struct Case {
        double size;
        const char *code;
    } cases[] = {
        {0.5, "CXL4"},  {0.625, "CXL45"}, {0.875, "CXL5"}, {0.87, "CXL5"}, {0.8, "CXL5"},
        {1.25, "CXL6"}, {1.2, "CXL6"},    {1.625, "CXL7"}, {1.62, "CXL7"}, {2.25, "CXL12"},
        {0.75, ""},     {0, ""},          {0.375, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPart::CableCode(c.size), QString::fromLatin1(c.code)) << c.size;
}

TEST_F(Part, PricesByLengthComeOnlyFromThePartsOwnJumperLine) {
    TPart &j = add("JMP", 71);
    j.LengthPriced = 1.0;
    j.VerticalLength = 10;
    // 10 ft x 1.5 per foot = 15, and the unit price is the list price 20 plus 15, giving 35.
    EXPECT_DOUBLE_EQ(j.LengthPrice(), 15.0);
    EXPECT_EQ(j.UnitPrice(), money("35"));
    site->Units = Units::Metres;
    // The same 10 read as metres uses the per-metre column: 10 x 4.92 = 49.2, and 20 + 49.2 =
    // 69.2.
    EXPECT_DOUBLE_EQ(j.LengthPrice(), 49.2);
    EXPECT_EQ(j.UnitPrice(), money("69.2"));
    EXPECT_FALSE(j.LengthPriceMissing());
    j.LengthPriced = 0;
    EXPECT_EQ(j.LengthPrice(), 0.0);
    EXPECT_EQ(j.UnitPrice(), money("20"));

    // A part JUMPER.DAT does not hold is not priced from another jumper's line.
    site->JumperLomLines =
        Lines("JUMPERLOM.DAT", {Row(12, {{2, "NEW"}, {4, "New jumper"}, {5, "20"}, {7, "71"}})});
    // NEW has no JUMPER.DAT line, so it gets no length price and is flagged as missing, even
    // though JMP's line is present.
    TPart &n = add("NEW", 71);
    n.LengthPriced = 1.0;
    n.VerticalLength = 10;
    EXPECT_EQ(n.LengthPrice(), 0.0);
    EXPECT_TRUE(n.LengthPriceMissing());
    EXPECT_EQ(n.UnitPrice(), money("20"));

    // No list price: no length price either.
    TPart &free = site->Part(site->AddBlankPart());
    // This blank part never read a catalog list price; even with a length and a JUMPER.DAT line,
    // both its unit price and its extended total are zero.
    free.PartNumber = QStringLiteral("JMP");
    free.LengthPriced = 1.0;
    free.VerticalLength = 10;
    free.Quantity = 3;
    EXPECT_EQ(free.UnitPrice(), fmt::Currency{});
    EXPECT_EQ(free.ListExtended(), 0.0);
}

TEST_F(Part, NetPricesCutToCentsByTheDiscountOfTheClass) {
    discounts.percents = {{QStringLiteral("A"), 30}, {QStringLiteral("B"), 33.333}, {QStringLiteral("C"), 0}};
    struct Case {
        const char *list;
        const char *cls;
        double net;
    } cases[] = {
        {"10.15", "A", 7.10}, // 7.105
        {"100", "B", 66.66},  // 66.667
        {"19.999", "C", 19.99}, {"5", "C", 5},
        {"12.5", "C", 12.5},    {"1.125", "Z", 1.125}, // no such class: the list price
        {"10.15", "a", 7.10},
    };
    // Extended prices are the unit price times the quantity: 7.10 x 3 = 21.30.
    for (const auto &c : cases) {
        TPart p;
        p.Owner = site.get();
        p.ListPrice = money(c.list);
        p.DiscountClass = QString::fromLatin1(c.cls);
        p.Quantity = 3;
        EXPECT_DOUBLE_EQ(p.NetUnitPrice(), c.net) << c.list << " " << c.cls;
        EXPECT_DOUBLE_EQ(p.NetExtended(), c.net * 3) << c.list;
        EXPECT_DOUBLE_EQ(p.ListExtended(), p.ListPrice.toDouble() * 3);
    }
    // With no Owner there is no discount table to ask, so the full list price comes back.
    TPart p;
    p.ListPrice = money("10.15");
    p.DiscountClass = QStringLiteral("A");
    EXPECT_DOUBLE_EQ(p.NetUnitPrice(), 10.15); // a part of no design has no discount
}

// Once the INI names this company, NetUnitPrice comes from the customer price and the mark-up, not
// from the list price of 50 and the 30 percent discount.
TEST_F(Part, TheCustomerEditionMarksUpTheCustomerPrice) {
    platform::IniFile(shippedIni())
        .writeString(QStringLiteral("Company"), QStringLiteral("CoName"), QStringLiteral("Veltrix"));
    // Settings are reloaded so that the edited shipped INI takes effect on the existing site.
    site->Defaults().LoadSettings();
    ASSERT_TRUE(site->Defaults().IsCustomerEdition());
    discounts.percents = {{QStringLiteral("A"), 30}};
    TPart p;
    p.Owner = site.get();
    p.ListPrice = money("50");
    p.CustomerPrice = money("10.15");
    p.DiscountClass = QStringLiteral("A");
    p.Quantity = 2;
    // Marked up, then rounded to cents (half up) before it is multiplied:
    // the line's total is its shown unit price times its quantity.
    struct Case {
        const char *customer;
        double markUp;
        int quantity;
        double unit, total;
    } cases[] = {
        {"10.15", 10, 2, 11.17, 22.34},   // 11.165 -> 11.17, x 2
        {"4.76", 10, 540, 5.24, 2829.60}, // 5.236 -> 5.24, x 540 (not 2,827.44)
        {"4.75", 10, 3, 5.23, 15.69},     // 5.225 -> 5.23
        {"10.15", 0, 2, 10.15, 20.30},
    };
    // The unit is rounded to cents before the quantity is applied: 4.76 x 1.10 = 5.236 gives 5.24,
    // and x 540 that is 2829.60.
    for (const auto &c : cases) {
        p.CustomerPrice = money(c.customer);
        site->MarkUpPercent = c.markUp;
        p.Quantity = c.quantity;
        EXPECT_DOUBLE_EQ(p.NetUnitPrice(), c.unit) << c.customer;
        EXPECT_DOUBLE_EQ(p.NetExtended(), c.total) << c.customer;
    }
    EXPECT_DOUBLE_EQ(p.CustomerExtended(), 20.3);
}

// The interval is read from the cboIntervals setting on each call, so changing it between cases is
// enough.
TEST_F(Part, GroundKitCounts) {
    struct Case {
        const char *interval;
        double vertical;
        int kits;
    } cases[] = {
        {"200", 150, 3}, {"200", 200, 3}, {"200", 201, 5}, {"200", 450, 6},
        {"50", 150, 6},  {"0", 450, 3},   {"-10", 450, 3},
    };
    // With a 200 interval, 200 ft gives 3 kits, 201 gives 5 and 450 gives 6. An interval of zero
    // or below gives 3 whatever the length.
    for (const auto &c : cases) {
        site->Defaults().NewSettings.setValue(QStringLiteral("cboIntervals"),
                                              QString::fromLatin1(c.interval));
        TPart p;
        p.Owner = site.get();
        p.VerticalLength = c.vertical;
        EXPECT_EQ(p.GroundKitCount(), c.kits) << c.interval << " " << c.vertical;
    }
    // The interval is in feet: a metric run's vertical length is compared in feet.
    site->Units = Units::Metres;
    // Metres are turned into feet before the comparison: 61 m is 200.1 ft, just over the 200
    // interval, so it gets 5 kits.
    struct Metric {
        double vertical; // metres
        int kits;
    } metric[] = {
        {60, 3},  // 196.9 ft
        {61, 5},  // 200.1 ft
        {100, 5}, // 328.1 ft
        {150, 6}, // 492.1 ft
    };
    site->Defaults().NewSettings.setValue(QStringLiteral("cboIntervals"), QStringLiteral("200"));
    for (const auto &c : metric) {
        TPart p;
        p.Owner = site.get();
        p.VerticalLength = c.vertical;
        EXPECT_EQ(p.GroundKitCount(), c.kits) << c.vertical << " m";
    }
    site->Units = Units::Feet;

    // An empty or non-numeric interval throws ConversionError; it does not fall back to a count.
    for (const char *bad : {"", "abc"}) {
        site->Defaults().NewSettings.setValue(QStringLiteral("cboIntervals"), QString::fromLatin1(bad));
        TPart p;
        p.Owner = site.get();
        p.VerticalLength = 450;
        EXPECT_THROW(p.GroundKitCount(), ConversionError) << bad;
    }
}

// The spacing comes from a setting picked by kind and cable code, and the count is length /
// spacing / pieces per unit, rounded up: 151 / 3 = 50.3, / 10 = 5.03, gives 6.
TEST_F(Part, HangerCounts) {
    // Settings of the fixture: cboStdCXL4=3, cboStdCXL5=4.5, cboStdCXL12=0, cboCOCXL5=3, cboGFCXL5=abc.
    struct Case {
        double size;
        int kind;
        int side;
        double length;
        double perUnit;
        int count;
    } cases[] = {
        {0.5, 0, 0, 150, 1, 50},   {0.5, 0, 1, 150, 10, 5},  {0.5, 0, 0, 151, 10, 6},
        {0.875, 0, 0, 150, 1, 34},                                                     // 33.3
        {0.875, 2, 0, 150, 1, 50}, {0.87, 2, 0, 150, 2, 25}, {0.875, 3, 0, 150, 1, 0}, // spacing not a number
        {0.875, 1, 0, 150, 1, 0}, // no snap-in spacing set
        {2.25, 0, 0, 150, 1, 0},  // spacing 0
        {0.75, 0, 0, 150, 1, 0},  // no cable code
        {0.5, 0, 2, 150, 1, 0},   // side other than 0 or 1
        {0.5, 0, 0, 150, 0, 50},  // no pieces per unit: counted as 1
        {0.5, 0, 0, 150, -2, 50},  {0.5, 7, 0, 150, 1, 0},   {0.5, 0, 0, 0, 1, 0},
    };
    // A kind, side, cable code or spacing that yields nothing gives a count of 0, not an error.
    for (const auto &c : cases) {
        TPart p;
        p.Owner = site.get();
        p.CableSize = c.size;
        EXPECT_EQ(p.HangerCount(c.kind, c.side, c.length, c.perUnit), c.count)
            << c.size << " kind " << c.kind << " side " << c.side << " length " << c.length << " per "
            << c.perUnit;
    }
}

// A summary line folds the length price into its list price, so pricing it again must not add the
// length a second time.
TEST_F(Part, SummaryLinesCarryTheLengthPriceOnce) {
    site->Units = Units::Metres;
    TPart &j = add("JMP", 71);
    j.LengthPriced = 1.0;
    j.VerticalLength = 2.5;
    j.LengthLabel = QStringLiteral("2.5");
    j.Quantity = 2;
    j.DescriptionSuffix = QStringLiteral("- Top");
    // Scaling by 3 multiplies the part's quantity: 2 x 3 = 6.
    const TLOM line = TLOM::CreateScaled(j, 3);
    EXPECT_EQ(line.Quantity, 6);
    EXPECT_EQ(line.PartNumber, QStringLiteral("JMP"));
    EXPECT_EQ(line.Description, QStringLiteral("Jumper - Top"));
    EXPECT_EQ(line.ListPrice, money("32.3")); // 20 + 2.5 x 4.92
    EXPECT_DOUBLE_EQ(line.LengthPriceAmount(), 12.3);
    EXPECT_EQ(line.UnitPrice(), line.ListPrice);
    // The label is stored already in metric form, so LengthLabelText and CreateCopy pass "2M5"
    // through unchanged.
    EXPECT_EQ(line.LengthLabel, QStringLiteral("2M5"));
    EXPECT_EQ(line.LengthLabelText(), QStringLiteral("2M5")); // not made metric twice
    EXPECT_EQ(line.ItemText(), QStringLiteral("JMP2M5"));
    EXPECT_EQ(TLOM::CreateCopy(line).LengthLabel, QStringLiteral("2M5"));
    EXPECT_EQ(line.DiscountClass, QStringLiteral("J"));
    EXPECT_EQ(line.Category, 71);
    EXPECT_TRUE(line.IsSummaryLine());
    EXPECT_DOUBLE_EQ(line.ListExtended(), 32.3 * 6);

    // A summary line whose length-price amount happens to be 1.0 adds nothing again.
    j.VerticalLength = 1.0 / 4.92;
    // 1 / 4.92 m x 4.92 makes the length-price amount exactly 1.0.
    TLOM one = TLOM::CreateCopy(j);
    one.LengthPriced = 1.0;
    EXPECT_EQ(one.UnitPrice(), one.ListPrice);
    EXPECT_EQ(one.Quantity, 2);
    // AddQuantity adds the part's quantity times the factor: 2 + 2 x 4 = 10.
    AddQuantity(one, j, 4);
    EXPECT_EQ(one.Quantity, 10);
}

// Entries keep their append order, not key order, so "B" stays at index 0 and "A" sits at 1.
TEST_F(Part, SummaryListsKeepTheOrderOfTheirKeys) {
    SummaryList list;
    TPart p;
    p.Quantity = 3;
    p.PartNumber = QStringLiteral("B");
    list.append(QStringLiteral("B"), TLOM::CreateCopy(p));
    p.PartNumber = QStringLiteral("A");
    list.append(QStringLiteral("A"), TLOM::CreateCopy(p));
    EXPECT_EQ(list.indexOf(QStringLiteral("A")), 1);
    EXPECT_EQ(list.indexOf(QStringLiteral("C")), -1);
    // 3 + 3 x 1 = 6, applied in place through the reference list[0] returns.
    AddQuantity(list[0], p, 1);
    EXPECT_EQ(list[0].Quantity, 6);
    EXPECT_EQ(list.key(0), QStringLiteral("B"));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}

// The width counts characters, so a surrogate pair is never split: at width 2, "ab" plus the clef
// keeps only "ab". A width of 0 gives an empty string.
TEST(FitField, CutsByCharactersAndKeepsPairsWhole) {
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 units, one character
    struct Case {
        QString text;
        int width;
        QString fitted;
    } cases[] = {
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {QStringLiteral("abc"), 75, QStringLiteral("abc")},
        {QStringLiteral("ab") + clef + QStringLiteral("c"), 3, QStringLiteral("ab") + clef},
        {QStringLiteral("ab") + clef + QStringLiteral("c"), 2, QStringLiteral("ab")},
        {clef + clef + clef, 2, clef + clef},
        {QString::fromUtf8("caf\xC3\xA9s"), 4, QString::fromUtf8("caf\xC3\xA9")},
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitField(c.text, c.width), c.fitted) << c.text.toStdString() << " " << c.width;
}

// The part number is optional; an item added without one reports an empty part number, and a text
// that is not found gives -1.
TEST(OptionList, ItemsCarryTheirPartNumbers) {
    OptionList items;
    items.add(QStringLiteral("Cable 1/2"), QStringLiteral("LDF4"));
    items.add(QStringLiteral("24"));
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(items.texts(), QStringList({"Cable 1/2", "24"}));
    EXPECT_EQ(items[0].PartNum, TPartNum{QStringLiteral("LDF4")});
    EXPECT_EQ(items[1].partNumber(), QString());
    EXPECT_EQ(items.indexOfText(QStringLiteral("24")), 1);
    EXPECT_EQ(items.indexOfText(QStringLiteral("25")), -1);
}

} // namespace
