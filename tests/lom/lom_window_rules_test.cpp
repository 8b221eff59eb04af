// The rules of the list-of-materials window without its drawing: typed
// quantities, parts added from the browser, the part-number view, the
// special instructions, the row heights, and the design marked changed.
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_window_rules.h"
#include "tests/lom/lom_fixture.h"

using namespace vema;

namespace {

// A design with three antennas and two clamps, and the window's rules on it:
//   row 0 "Antennas", row 1 ANT-1 (3 at $100.00 less 30% = $70.00, $210.00),
//   row 2 "Miscellaneous", row 3 ACC-1 (2 at $10.00, no discount, $20.00).
class LomWindowRulesOnSite : public test::LomTest {
protected:
    void SetUp() override {
        LomTest::SetUp();
        site->LomLines = CatalogLines(QStringLiteral("M_LOM.DAT"),
                                      {QStringLiteral("0|8800|TL-9|0|Torque wrench|45.00|A|0|x|x|||")});
        add(site->SumAntennas, line("ANT-1", "Sector antenna", 3, "100.00", "A", 1, "C-77"));
        add(site->SumAccessories, line("ACC-1", "Clamp", 2, "10.00"));
        rules = std::make_unique<LomWindowRules>(*site, LomWindowHooks{[this] { ++changes; }, false});
        rules->Rows().Fill(*site);
    }
    void TearDown() override {
        rules.reset();
        LomTest::TearDown();
    }

    int changes = 0;
    std::unique_ptr<LomWindowRules> rules;
};

// Each typed text is checked before anything changes; a refused one names the
// rule in an error box and the row shows the line's quantity again. A typed
// quantity is the line's only: the design is never marked changed, and the
// rows tell while one differs from the design's.
TEST_F(LomWindowRulesOnSite, TypedQuantityIsCheckedBeforeTheLineChanges) {
    struct Case {
        const char *typed;
        const char *message;  // part of the error shown; null when accepted
        const char *shown;    // the quantity the row shows afterwards
        const char *total;    // the list's total afterwards
        bool typedQuantities; // a line differs from the design's quantity
    } cases[] = {
        {"5", nullptr, "5", "$370.00", true},            // 5 x $70.00 + $20.00
        {"5", nullptr, "5", "$370.00", true},            // the same again: no change
        {"3", nullptr, "3", "$230.00", false},           // the design's 3 again: 3 x $70.00 + $20.00
        {"0", nullptr, "0", "$20.00", true},             // 0 x $70.00 + $20.00
        {"-1", "from 0 to 999999", "0", "$20.00", true}, // negative: refused
        {"abc", "'abc' is not a valid integer value", "0", "$20.00", true},
        {"12.5", "'12.5' is not a valid integer value", "0", "$20.00", true},
        {"1000000", "from 0 to 999999", "0", "$20.00", true},  // huge: refused
        {"999999", nullptr, "999999", "$69,999,950.00", true}, // 999999 x $70.00 + $20.00
    };
    for (const Case &c : cases) {
        if (c.message)
            prompt.expectMessage(QString::fromLatin1(c.message));
        const LomWindowRules::Commit r = rules->CommitQuantity(1, QString::fromLatin1(c.typed));
        EXPECT_EQ(r.refused, c.message != nullptr) << c.typed;
        EXPECT_EQ(r.text, QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(rules->Rows().CellText(1, ColQty), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(rules->Rows().TotalText(), QString::fromLatin1(c.total)) << c.typed;
        EXPECT_EQ(rules->Rows().HasTypedQuantities(), c.typedQuantities) << c.typed;
        EXPECT_EQ(rules->Rows().DesignQuantity(1), 3) << c.typed;
        EXPECT_EQ(changes, 0) << c.typed;
    }
    // The line's total follows its quantity: 999999 x $70.00.
    EXPECT_EQ(rules->Rows().CellText(1, ColTotal), QStringLiteral("$69,999,930.00"));
    // A title row takes no quantity.
    EXPECT_FALSE(rules->CommitQuantity(0, QStringLiteral("4")).changed);
    EXPECT_EQ(rules->Rows().DesignQuantity(0), -1);
    // The rows filled again (the other part numbers) keep the typed quantity and the design's.
    rules->SwitchPartNumbers();
    rules->Rows().Fill(*site);
    EXPECT_EQ(rules->Rows().CellText(1, ColQty), QStringLiteral("999999"));
    EXPECT_TRUE(rules->Rows().HasTypedQuantities());
}

// A quantity that takes the total beyond what money holds is refused like a
// bad text: FormatError shown, the line unchanged.
TEST_F(LomWindowRulesOnSite, AQuantityBeyondWhatMoneyHoldsIsShownAndRefused) {
    site->SumAccessories[0].ListPrice = fmt::toCurrency(QStringLiteral("1000000000"));
    prompt.expectMessage(QStringLiteral("part ACC-1"));
    const LomWindowRules::Commit r = rules->CommitQuantity(3, QStringLiteral("999999"));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.text, QStringLiteral("2"));
    EXPECT_EQ(site->SumAccessories[0].Quantity, 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(LomWindowRulesOnSite, AddingAPartAsksTheQuantityOnce) {
    site->FileState = FileState::Browse;
    // Cancelled, nothing, a quantity beyond the box: nothing is added.
    prompt.expectInput(QStringLiteral("Enter Quantity"), std::nullopt);
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("0"));
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("100000"));
    prompt.expectMessage(QStringLiteral("from 1 to 99999"));
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("ten"));
    prompt.expectMessage(QStringLiteral("'ten' is not a valid"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rules->AddChosenPart(QStringLiteral("TL-9")), -1);
    EXPECT_EQ(rules->AddChosenPart(QString()), -1); // no choice: not even a question
    EXPECT_TRUE(site->Parts.empty());
    EXPECT_EQ(rules->Rows().Count(), 4);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(site->FileState, FileState::Browse);

    // 3 wrenches at $45.00 less 30% = $31.50: a row after the clamp; $210.00 + $20.00 + $94.50.
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("3"));
    EXPECT_EQ(rules->AddChosenPart(QStringLiteral("TL-9")), 4);
    EXPECT_EQ(rules->Rows().TotalText(), QStringLiteral("$324.50"));
    // Listed already: 2 more go on the same line (5 x $31.50 = $157.50), no new row.
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("2"));
    EXPECT_EQ(rules->AddChosenPart(QStringLiteral("TL-9")), 4);
    EXPECT_EQ(rules->Rows().Count(), 5);
    EXPECT_EQ(rules->Rows().CellText(4, ColQty), QStringLiteral("5"));
    EXPECT_EQ(rules->Rows().CellText(4, ColTotal), QStringLiteral("$157.50"));
    EXPECT_EQ(rules->Rows().TotalText(), QStringLiteral("$387.50"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(site->FileState, FileState::Edit);
    // Added parts are the design's: no typed quantity. A typed one stays
    // typed when more of the part is added.
    EXPECT_FALSE(rules->Rows().HasTypedQuantities());
    rules->CommitQuantity(4, QStringLiteral("6"));
    prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("1"));
    EXPECT_EQ(rules->AddChosenPart(QStringLiteral("TL-9")), 4);
    EXPECT_EQ(rules->Rows().CellText(4, ColQty), QStringLiteral("7"));
    EXPECT_EQ(rules->Rows().DesignQuantity(4), 6);
    EXPECT_TRUE(rules->Rows().HasTypedQuantities());
}

TEST_F(LomWindowRulesOnSite, PartNumberSwitchChangesTheColumnNotTheExports) {
    rules->SwitchPartNumbers();
    EXPECT_FALSE(rules->Rows().MakerNumbers());
    EXPECT_EQ(rules->Rows().HeaderTitle(ColPartNo), QStringLiteral("Cust Part No"));
    EXPECT_EQ(rules->Rows().CellText(1, ColPartNo), QStringLiteral("C-77"));
    EXPECT_EQ(rules->Rows().CellText(3, ColPartNo), QStringLiteral("ACC-1")); // customer code "x"
    // The comma-separated text writes what is shown; the spreadsheet the maker numbers.
    EXPECT_TRUE(LomCommaText(rules->Rows()).contains("3,C-77,Sector antenna"));
    EXPECT_TRUE(LomSpreadsheetText(rules->Rows()).contains("3\tANT-1\tSector antenna"));
    rules->SwitchPartNumbers();
    EXPECT_EQ(rules->Rows().CellText(1, ColPartNo), QStringLiteral("ANT-1"));
    EXPECT_EQ(changes, 0); // a view, not a change of the design
}

TEST_F(LomWindowRulesOnSite, SpecialInstructionsReachTheExportsOnOneLine) {
    rules->SetSpecialInstructions(QStringLiteral("Deliver to gate 3\nCall ahead"));
    EXPECT_EQ(rules->SpecialInstructions(), QStringLiteral("Deliver to gate 3 Call ahead"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(LomCommaText(rules->Rows()).endsWith("Special Notes: \r\nDeliver to gate 3 Call ahead\r\n"));
    // The same text again changes nothing.
    rules->SetSpecialInstructions(QStringLiteral("Deliver to gate 3 Call ahead"));
    EXPECT_EQ(changes, 1);
    // At most 225 characters are kept.
    rules->SetSpecialInstructions(QString(300, QLatin1Char('w')));
    EXPECT_EQ(rules->SpecialInstructions(), QString(225, QLatin1Char('w')));
    EXPECT_EQ(changes, 2);
}

TEST(LomRowHeight, LinesOfTheDescriptionTimesFifteen) {
    struct Case {
        int width;        // of the description column
        int charsPerLine; // width div 6, at least 1
        int length;       // of the description
        int height;
    } cases[] = {
        {211, 35, 0, 15},  // no description: one line
        {211, 35, 20, 30}, // 20 div 35 + 2 = 2 lines
        {211, 35, 70, 60}, // 70 div 35 + 2 = 4 lines
        {6, 1, 3, 75},     // 3 div 1 + 2 = 5 lines
        {5, 1, 3, 75},     // narrower than one character: still 1 a line
        {0, 1, 3, 75},     {-4, 1, 3, 75},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LomCharsPerLine(c.width), c.charsPerLine) << c.width;
        EXPECT_EQ(LomRowHeight(QString(c.length, QLatin1Char('d')), LomCharsPerLine(c.width)), c.height)
            << c.width << " " << c.length;
    }
    EXPECT_EQ(LomRowHeight(QStringLiteral("abc"), 0), 75); // 0 characters a line counts as 1
}

} // namespace
