// The top and bottom jumper pages without their windows, on the shipped
// catalogs and settings: the number a stocked assembly is ordered under in
// feet and metres, the range of a length, the stored assembly selected again
// by its part number, the surge protection and an empty assembly list.
#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/wizard/jumper_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace vema;
using namespace vema::wizard;

namespace {

// The surge protection text that two tests store in the design before the bottom page is shown; it
// is also the first arrestor case below.
const QString GasTube = QStringLiteral("Gas Tube Arrestor, N Female / N Female, DC-3 GHz");

// Each test starts from a design being inserted on the shipped settings and catalogs, with a set
// band, N female antenna and radio connectors, cold shrink weatherproofing and three antennas. The
// antenna is the only part before a page writes, so `categories()` can prove a refused Next wrote
// nothing.
class JumperPageTest : public test::TestEnv {
protected:
    // The band limits which assemblies a page offers: the empty-list test raises it above every
    // catalog assembly and then gets none.
    void SetUp() override {
        TestEnv::SetUp();
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Insert;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaConnectorCode = QStringLiteral("NF");
        site->RadioConnector = QStringLiteral("NF");
        site->AntennaWeatherproofing = QStringLiteral("Cold Shrink");
        site->OtherMakerAntenna = false;
        // The antenna count is set to 3, yet the weatherproofing test still expects a single kit.
        site->Part(site->AddPart(QStringLiteral("PVW15-65N"), QString(), Cat::Antenna)).Quantity = 3;
    }

    // Answers in order; each must be taken.
    void answer(JumperPageRules &page, std::initializer_list<std::pair<const char *, const char *>> answers) {
        // ASSERT_FALSE in this helper returns only from the helper, so the answers after a refused
        // one are skipped; the test is marked failed but goes on.
        for (const auto &[key, value] : answers) {
            const auto refused = page.Answer(QLatin1String(key), QLatin1String(value));
            ASSERT_FALSE(refused) << key << "=" << value << ": " << refused->text.toStdString();
        }
    }
    // The category of every part, in the design's order.
    std::vector<int> categories() const {
        std::vector<int> c;
        for (const auto &p : site->Parts)
            c.push_back(p->Category);
        return c;
    }

    std::unique_ptr<TSite> site;
    // The new-design page list with current position 4; the pages only need a sequence to insert
    // into or remove from.
    PageSequence pages{NewDesignPages(false), 4};
};

// The standard-grade top jumper; its catalog base number is "TJN-A-", and each length case builds
// its order number from it.
const char *TopNN = "1/2 in Superflexible Top Jumper, N Male to N Male, Standard Cable, Plated Connectors";

// A stocked length gives a full number with LengthPriced 0 and an empty label. An unstocked one
// keeps the base number, priced by length, with the typed length as label. In metres the number
// takes "M": 2.5 becomes "2" + "M" + "5".
TEST_F(JumperPageTest, AStockedAssemblyIsOrderedUnderItsStockedNumber) {
    struct Case {
        Units units;
        const char *jumper;
        const char *length;
        const char *partNumber;
        double lengthPriced;
        const char *label;
    } cases[] = {
        {Units::Feet, TopNN, "6", "TJN-A-6", 0, ""},       // TJN-A-6 stocked
        {Units::Feet, TopNN, "4", "TJN-A-", 1, "4"},       // 4 ft is not: priced by length
        {Units::Metres, TopNN, "2.5", "TJN-A-2M5", 0, ""}, // 2 m + "M" + 5
        {Units::Metres, TopNN, "1", "TJN-A-1M", 0, ""},
        {Units::Metres, TopNN, "3", "TJN-A-3M", 0, ""}, // TJN-A-3 serves both units
        {Units::Metres, TopNN, "1.5", "TJN-A-", 1, "1.5"},
    };
    // Every case reuses the same design, so each Write must replace the previous top jumper; the
    // count of 1 checks that.
    for (const Case &c : cases) {
        site->Units = c.units;
        TopJumperPage page(*site, pages);
        page.Show();
        answer(page, {{"Jumper", c.jumper}, {"Length", c.length}});
        ASSERT_EQ(page.Check(), std::nullopt) << c.partNumber;
        page.Write();
        ASSERT_EQ(site->PartCount(Cat::TopJumper), 1);
        const TPart &jumper = *site->FirstPart(Cat::TopJumper);
        EXPECT_EQ(jumper.PartNumber, QLatin1String(c.partNumber)) << c.length;
        EXPECT_EQ(jumper.LengthPriced, c.lengthPriced) << c.partNumber;
        EXPECT_EQ(jumper.LengthLabel, QLatin1String(c.label)) << c.partNumber;
        // The typed length is kept as the vertical length in the design's own units, 2.5 in
        // metres, 6 in feet.
        EXPECT_EQ(jumper.VerticalLength, QString::fromLatin1(c.length).toDouble()) << c.partNumber;
        EXPECT_EQ(jumper.Quantity, 1);
        // The line of the base number: its cable size and feeder-end code.
        EXPECT_EQ(jumper.CableSize, 0.5) << c.partNumber;
        // The feeder-end code comes from the assembly's catalog line, here male N, whatever the
        // length or units.
        EXPECT_EQ(site->TopJumperConnector, QStringLiteral("NM"));
        // The antenna's cold shrink kit for a 1/2 in cable, once.
        ASSERT_EQ(site->PartCount(Cat::EntryWeatherproofing), 1) << c.partNumber;
        EXPECT_EQ(site->FirstPart(Cat::EntryWeatherproofing)->PartNumber, QStringLiteral("ACS-N4"));
    }
}

// Before each Write, one blank part of each of the three antenna-end kit categories is added.
// Afterwards the three categories hold one kit in all, or none for another maker's antenna, so the
// old entries are removed each time.
TEST_F(JumperPageTest, TheTopJumperReplacesTheAntennaEndWeatherproofing) {
    struct Case {
        const char *weatherproofing;
        bool otherMaker;
        int category; // of the one kit added, 0 none
        const char *kit;
    } cases[] = {
        {"Cold Shrink", false, Cat::EntryWeatherproofing, "ACS-N4"},    // column 30: 1/2 in cable
        {"Traditional", false, Cat::ConnectorWeatherproofing, "AWK-N"}, // column 29
        {"Cold Shrink", true, 0, ""},                                   // another maker's antenna
    };
    for (const Case &c : cases) {
        site->AntennaWeatherproofing = QLatin1String(c.weatherproofing);
        site->OtherMakerAntenna = c.otherMaker;
        // Blank parts given only a category stand for kits left from an earlier Next.
        for (int old : {Cat::EntryWeatherproofing, Cat::ConnectorWeatherproofing, Cat::AntennaEntryKit})
            site->Part(site->AddBlankPart()).Category = old;
        TopJumperPage page(*site, pages);
        page.Show();
        ASSERT_EQ(page.Check(), std::nullopt);
        page.Write();
        int kits = 0;
        for (int category : {Cat::EntryWeatherproofing, Cat::ConnectorWeatherproofing, Cat::AntennaEntryKit})
            kits += site->PartCount(category);
        // One kit in total, not one per antenna, although the design has three.
        EXPECT_EQ(kits, c.category ? 1 : 0) << c.weatherproofing << " " << c.otherMaker;
        if (c.category) {
            EXPECT_EQ(site->FirstPart(c.category)->PartNumber, QLatin1String(c.kit));
        }
    }
}

// A fixed-length assembly is ordered under its stocked number whatever length is typed: "2" is
// taken but priced nowhere, and in metres the number only gains "M".
TEST_F(JumperPageTest, AnAssemblyStockedWithoutLengthTakesMInMetres) {
    for (const auto &[units, number] :
         {std::pair{Units::Feet, "BJN-B6"}, std::pair{Units::Metres, "BJN-B6M"}}) {
        site->Units = units;
        BottomJumperPage page(*site, pages);
        page.Show();
        answer(page,
               {{"Grade", "Premium Cable / Plated Connectors"},
                {"Jumper", "1/2 in Low-Loss Flexible Bottom Jumper, N Male to N Male, Premium Cable, Plated "
                           "Connectors, 6 ft (1.8 m) Fixed Length"},
                {"Length", "2"},
                {"SurgeProtection", "None"}});
        ASSERT_EQ(page.Check(), std::nullopt);
        page.Write();
        EXPECT_EQ(site->FirstPart(Cat::BottomJumper)->PartNumber, QLatin1String(number));
        EXPECT_EQ(site->FirstPart(Cat::BottomJumper)->LengthPriced, 0);
        // No arrestor: the feeder meets the jumper's feeder end.
        EXPECT_EQ(site->PartCount(Cat::SurgeArrestor), 0);
        EXPECT_EQ(site->BottomJumperConnector, QStringLiteral("NM"));
    }
}

// The range runs from 0.5 to the largest listed length. The four cases out of range are refused
// with that message and clear the selected length. "5" and "six" fall inside it but are still
// refused; only their key is checked.
TEST_F(JumperPageTest, ALengthIsCheckedAgainstTheRangeItsMessageStates) {
    // Four lengths up to 10 ft: 6, 8 and 10 are made although the list has four items.
    site->Defaults().JumperLengths.setValue(QStringLiteral("TopFeet"), QStringLiteral("3|6|8|10"));
    TopJumperPage page(*site, pages);
    page.Show();
    // Every listed length is taken, including 3, below the 6 8 10 the comment names.
    for (const char *listed : {"3", "6", "8", "10"})
        EXPECT_EQ(page.SetLength(QLatin1String(listed)), std::nullopt) << listed;
    struct Case {
        const char *typed;
        bool inRange;
    } cases[] = {{"12", false}, {"0.25", false}, {"-3", false}, {"5", true}, {"six", true}};
    for (const Case &c : cases) {
        const auto refused = page.Answer(QStringLiteral("Length"), QLatin1String(c.typed));
        ASSERT_TRUE(refused) << c.typed;
        EXPECT_EQ(refused->key, QStringLiteral("Length"));
        if (!c.inRange) {
            EXPECT_EQ(refused->text, QStringLiteral("Length must be between 0.5 and 10")) << c.typed;
            EXPECT_EQ(page.Length(), QString()) << "no length stays selected after " << c.typed;
        }
    }
    // Next refuses before anything is written.
    answer(page, {{"Length", "8"}});
    // The refused 12 cleared the 8 taken just before, so Check finds no length and refuses with
    // its own message.
    ASSERT_FALSE(page.Answer(QStringLiteral("Length"), QStringLiteral("12")) == std::nullopt);
    const auto refused = page.Check();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, QStringLiteral("Length Must Be Greater Than 0 Before Continuing"));
    // Only the antenna remains: Check wrote nothing.
    EXPECT_EQ(categories(), std::vector<int>{Cat::Antenna});
}

// The stored part's description matches no catalog line, so Show must find the assembly by the
// base number "TJN-A-" that starts "TJN-A-8", read 8 back from the vertical length and rebuild the
// same order number.
TEST_F(JumperPageTest, TheStoredAssemblyIsSelectedAgainByItsPartNumber) {
    // A stocked top jumper whose description is not the catalog's: its base
    // number finds it.
    TPart &stored = site->Part(site->AddPart(QStringLiteral("TJN-A-8"), QString(), Cat::TopJumper));
    stored.Description = QStringLiteral("Top jumper as ordered in 2019");
    stored.VerticalLength = 8;
    TopJumperPage page(*site, pages);
    page.Show();
    ASSERT_GE(page.JumperIndex(), 0);
    EXPECT_EQ(page.Jumpers()[page.JumperIndex()].partNumber(), QStringLiteral("TJN-A-"));
    EXPECT_EQ(page.Length(), QStringLiteral("8"));
    EXPECT_EQ(page.OrderNumber(), QStringLiteral("TJN-A-8"));

    // Another grade no longer offers it: the first assembly, the default length.
    answer(page, {{"Grade", "Premium Cable / Plated Connectors"}});
    EXPECT_EQ(page.JumperIndex(), 0);
    EXPECT_EQ(page.Jumpers()[0].partNumber(), QStringLiteral("TJN-B-"));
    EXPECT_EQ(page.Length(), site->Defaults().TopJumperLength(Units::Feet));

    // Two assemblies with the same description: the part number decides.
    site->Parts.clear();
    site->RightAngleConnect = 0;
    site->TopJumperGrade = 0;
    TPart &other = site->Part(site->AddPart(QStringLiteral("TJN-A38-"), QString(), Cat::TopJumper));
    other.Description = QLatin1String(TopNN);
    page.Show();
    EXPECT_EQ(page.Jumpers()[page.JumperIndex()].partNumber(), QStringLiteral("TJN-A38-"));
}

TEST_F(JumperPageTest, TheBottomPageOrdersTheArrestorThatMatesWithTheAssembly) {
    struct Case {
        const char *surge;
        const char *arrestor; // "" none
        int quantity;
        const char *bottomCode;
    } cases[] = {
        {"Gas Tube Arrestor, N Female / N Female, DC-3 GHz", "LPG-NFF", 1, "NF"},
        // Mounted on the connector itself: not counted.
        {"DC-Blocked Arrestor for Direct Connector Mounting, 7-16 DIN Female / N Female, DC-2.7 GHz",
         "KVRS-5D", 0, "DF"},
        {"None", "", 0, "NM"},
    };
    for (const Case &c : cases) {
        // The arrestors are removed first so a part from an earlier case cannot satisfy the
        // counts.
        site->RemoveParts(Cat::SurgeArrestor);
        BottomJumperPage page(*site, pages);
        page.Show();
        // "None" is always the last surge item.
        EXPECT_EQ(page.SurgeItems().back().Text, QStringLiteral("None"));
        answer(page, {{"SurgeProtection", c.surge}});
        ASSERT_EQ(page.Check(), std::nullopt) << c.surge;
        page.Write();
        // The stored text is cut to its field; showing the page again finds
        // the arrestor by it.
        EXPECT_EQ(site->SurgeProtection, FitField(QLatin1String(c.surge), Str75));
        EXPECT_EQ(site->BottomJumperConnector, QLatin1String(c.bottomCode)) << c.surge;
        // A DC-blocked arrestor mounts on the connector, so it is listed with quantity 0, and the
        // jumper's bottom code becomes the arrestor's "DF" in place of the assembly's "NM".
        if (*c.arrestor) {
            ASSERT_EQ(site->PartCount(Cat::SurgeArrestor), 1) << c.surge;
            EXPECT_EQ(site->FirstPart(Cat::SurgeArrestor)->PartNumber, QLatin1String(c.arrestor));
            EXPECT_EQ(site->FirstPart(Cat::SurgeArrestor)->Quantity, c.quantity);
        } else {
            EXPECT_EQ(site->PartCount(Cat::SurgeArrestor), 0);
        }
        // The same design is written three times, yet one bottom jumper remains.
        EXPECT_EQ(site->PartCount(Cat::BottomJumper), 1);
        page.Show();
        EXPECT_EQ(page.Surge(), QLatin1String(c.surge));
    }
}

// The stored gas tube text cannot survive: with no assembly, "None" is the only surge item and the
// one shown, and Check refuses before anything but the antenna exists.
TEST_F(JumperPageTest, ABottomPageWithNoAssemblySaysSoAndOffersOnlyNone) {
    // A band above every assembly of the catalog.
    site->LowFrequency = QStringLiteral("3300");
    site->HighFrequency = QStringLiteral("3500");
    site->SurgeProtection = GasTube;
    BottomJumperPage page(*site, pages);
    page.Show();
    EXPECT_TRUE(page.Jumpers().empty());
    EXPECT_EQ(page.JumperIndex(), -1);
    EXPECT_FALSE(page.EmptyNote().isEmpty());
    ASSERT_EQ(page.SurgeItems().size(), 1u);
    EXPECT_EQ(page.Surge(), QStringLiteral("None"));
    const auto refused = page.Check();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, QStringLiteral("Please Pick a Jumper Before Continuing"));
    EXPECT_EQ(categories(), std::vector<int>{Cat::Antenna});
}

// The design is edited with only the bottom page in its list. Any answer that differs from the
// stored choices inserts the main feeder page after it, and returning to the stored surge
// protection removes it again.
TEST_F(JumperPageTest, EditingAloneAChangeAddsTheFeederPageAndMarksTheDesign) {
    site->FileState = FileState::Edit;
    site->FrequencyChanged = false;
    site->SurgeProtection = GasTube;
    site->Part(site->AddPart(QStringLiteral("BJN-A-"), QString(), Cat::BottomJumper)).VerticalLength = 6;
    PageSequence alone({PageId::BottomJumper}, 0);
    BottomJumperPage page(*site, alone);
    page.Show();
    // Show with the stored choices changes nothing, so no page is added.
    EXPECT_EQ(alone.Pages(), std::vector{PageId::BottomJumper});
    EXPECT_FALSE(page.Changed());
    answer(page, {{"SurgeProtection", "None"}});
    EXPECT_EQ(alone.Pages(), (std::vector{PageId::BottomJumper, PageId::MainFeeder}));
    answer(page, {{"SurgeProtection", "Gas Tube Arrestor, N Female / N Female, DC-3 GHz"}});
    EXPECT_EQ(alone.Pages(), std::vector{PageId::BottomJumper});
    // A different attachment selects another assembly, "BJN-AF-" instead of the stored "BJN-A-",
    // which counts as a change.
    answer(page, {{"Attachment", "Bendwell"}}); // another assembly
    EXPECT_EQ(alone.Pages(), (std::vector{PageId::BottomJumper, PageId::MainFeeder}));
    ASSERT_EQ(page.Check(), std::nullopt);
    page.Write();
    // Writing the changed bottom jumper marks the design as changed even though no frequency was
    // touched.
    EXPECT_TRUE(site->FrequencyChanged);
    EXPECT_EQ(site->FirstPart(Cat::BottomJumper)->PartNumber, QStringLiteral("BJN-AF-"));
}

} // namespace
