// The main feeder page and its customizing dialog without windows: the loss
// sentence, the run lists, the customized check, what Next refuses and what
// it generates, and the dialog's rows (Reset, the drop-down choices, Finished).
#include "planner/core/codes.h"
#include "planner/core/site.h"
#include "planner/wizard/config_runs.h"
#include "planner/wizard/main_feeder_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace vema;
using namespace vema::wizard;

namespace {

// Catalog texts the answers choose by. Cxl4 is the first cable the page lists; NMale5 and NMaleRa5
// are the N male connectors offered for the 7/8 in cable Cxl5.
const QString Cxl4 = QStringLiteral("KORAX 1/2 in Standard Foam Coaxial Cable, Black Polyethylene Jacket");
const QString Cxl5 = QStringLiteral("KORAX 7/8 in Standard Foam Coaxial Cable, Black Polyethylene Jacket");
const QString NMale5 = QStringLiteral("Type N Male Connector for 7/8 in Cable");
const QString NMaleRa5 = QStringLiteral("Type N Male Right Angle Connector for 7/8 in Cable");

class MainFeederPageTest : public test::TestEnv {
protected:
    // Rebuilt by each SetUp. pages is a fixture member, so a test can replace it before calling
    // shown() and inspect it afterwards.
    std::unique_ptr<TSite> site;
    // The new-design sequence on the main feeder page.
    PageSequence pages{NewDesignPages(false), 6};

    // A new design on the shipped catalogs: band 824-896 MHz (f = 860), two
    // dual-polarized antennas, both jumpers meeting the feeder with N female.
    void SetUp() override {
        TestEnv::SetUp();
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Insert;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaCount = 2;
        site->Polarization = QStringLiteral("Dual");
        site->JumperUsed = JumperUse::TopAndBottom;
        site->TopJumperConnector = QStringLiteral("NF");
        site->BottomJumperConnector = QStringLiteral("NF");
        site->RadioConnector = QStringLiteral("NF");
        site->Units = Units::Feet;
        // Starts false so the tests can see whether Next raised it.
        site->FrequencyChanged = false;
    }

    // Each call builds a new page over the current site and pages and shows it. The page therefore
    // reads whatever earlier pages or writes left in the site.
    std::unique_ptr<MainFeederPage> shown() {
        auto page = std::make_unique<MainFeederPage>(*site, pages);
        page->Show();
        return page;
    }

    // Asserts that the answer is accepted and prints the refusal text otherwise. As a gtest ASSERT
    // inside a helper, a failure returns from this helper only, not from the calling test.
    static void answer(MainFeederPage &page, const char *key, const QString &value) {
        const auto refused = page.Answer(QString::fromLatin1(key), value);
        ASSERT_FALSE(refused) << refused->text.toStdString();
    }
};

TEST_F(MainFeederPageTest, NewDesignShowsTheDefaultsAndTheLossSentence) {
    struct Case {
        Units units;
        const char *caption, *vertical, *horizontal, *sentence;
    } cases[] = {
        // 7/8 in: 0.03843 x sqrt(860) + 0.000129 x 860 = 1.237929 dB per 100 ft;
        // 120 + 15 = 135 ft: 1.35 x 1.237929 = 1.671.
        {Units::Feet, "Lengths in Feet", "120", "15",
         "The Insertion loss for this transmission line at 135 ft would be 1.671dB."},
        // 30 + 5 = 35 m = 114.829 ft: 1.14829 x 1.237929 = 1.422.
        {Units::Metres, "Lengths in Metres", "30", "5",
         "The Insertion loss for this transmission line at 35 m would be 1.422dB."},
    };
    // Units is set before shown(), because Show reads it for the caption and the default lengths.
    for (const Case &c : cases) {
        site->Units = c.units;
        auto page = shown();
        EXPECT_EQ(page->LengthsCaption(), QLatin1String(c.caption));
        EXPECT_EQ(page->Vertical(), QLatin1String(c.vertical));
        EXPECT_EQ(page->Horizontal(), QLatin1String(c.horizontal));
        // The first cable is chosen; the connectors of its size, the first of each.
        EXPECT_EQ(page->CableIndex(), 0);
        EXPECT_EQ(page->Cables()[0].Text, Cxl4);
        EXPECT_EQ(page->Attachment(), 0); // "ConnectorAttachmentIdx"
        // The loss sentence is read after switching to the 7/8 in cable, whose loss per 100 ft is
        // worked out in the comments above.
        answer(*page, "Cable", Cxl5);
        EXPECT_EQ(page->LossText(), QLatin1String(c.sentence));
        // Both jumpers meet the feeder with N female, so the top list holds the two N male
        // connectors of the new cable's size.
        EXPECT_EQ(page->TopConnectors().texts(), (QStringList{NMale5, NMaleRa5}));
        EXPECT_EQ(page->TopIndex(), 0);
        EXPECT_EQ(page->BottomIndex(), 0);
    }
}

// Each accepted answer rewrites the site's three run lists at once, without waiting for Next.
TEST_F(MainFeederPageTest, EveryChoiceRewritesTheRunListsAndTheLossFollowsTheTypedLengths) {
    auto page = shown();
    answer(*page, "Cable", Cxl5);
    answer(*page, "VerticalLength", QStringLiteral("150"));
    answer(*page, "HorizontalLength", QStringLiteral("20"));
    // 170 ft: 1.70 x 1.237929 = 2.104.
    EXPECT_EQ(page->LossText(),
              QStringLiteral("The Insertion loss for this transmission line at 170 ft would be 2.104dB."));
    answer(*page, "BottomConnector", NMaleRa5);
    // One run line per antenna, in the form part|vertical|horizontal|cable text; connector lines
    // are text|part. With two antennas every list holds two equal lines.
    const QString run = QStringLiteral("CXL5-50|150|20|") + Cxl5;
    EXPECT_EQ(site->Runs, (QStringList{run, run}));
    EXPECT_EQ(site->TopConnectorRuns, (QStringList(2, NMale5 + QStringLiteral("|C5-NM"))));
    EXPECT_EQ(site->BottomConnectorRuns, (QStringList(2, NMaleRa5 + QStringLiteral("|C5-NM-RA"))));
    // All runs alike, so the run lists do not count as customized.
    EXPECT_FALSE(page->Customized());
    // Answers the page does not offer change nothing.
    EXPECT_EQ(page->Answer(QStringLiteral("Cable"), QStringLiteral("Rope"))->key, QStringLiteral("Cable"));
    EXPECT_TRUE(page->Answer(QStringLiteral("ConnectorAttachment"), QStringLiteral("Some")));
    EXPECT_TRUE(page->Answer(QStringLiteral("Colour"), QStringLiteral("Red")));
    EXPECT_EQ(page->Cables()[page->CableIndex()].Text, Cxl5);
    // An empty box ends the step: nothing is rewritten.
    answer(*page, "VerticalLength", QString());
    EXPECT_EQ(site->Runs, (QStringList{run, run}));
}

TEST_F(MainFeederPageTest, LengthOutOfRangeIsRefusedAndChangesNothing) {
    auto page = shown();
    const QString loss = page->LossText();
    const QStringList runs = site->Runs;
    // Zero, above 500, a fraction and non-numeric text all get the same refusal. Loss text and
    // runs stay as they were.
    for (const char *typed : {"0", "501", "12.5", "x1"}) {
        const auto refused = page->SetHorizontal(QString::fromLatin1(typed));
        ASSERT_TRUE(refused) << typed;
        EXPECT_EQ(refused->text, QStringLiteral("Length must be between 1 and 500"));
        EXPECT_EQ(refused->key, QStringLiteral("HorizontalLength"));
        EXPECT_EQ(page->LossText(), loss) << typed;
        EXPECT_EQ(site->Runs, runs) << typed;
    }
    // Both ends of the range are lengths.
    EXPECT_FALSE(page->SetVertical(QStringLiteral("1")));
    EXPECT_FALSE(page->SetHorizontal(QStringLiteral("500")));
}

// Each case spoils one input through a direct setter. Check must then refuse it under the matching
// key and write nothing: no run lists, no parts, no frequency flag.
TEST_F(MainFeederPageTest, NextRefusesWhatCannotBeGeneratedAndLeavesTheDesignAsItWas) {
    struct Case {
        const char *what;
        std::function<void(MainFeederPage &)> spoil;
        const char *message, *key;
    } cases[] = {
        {"length typed out of range", [](MainFeederPage &p) { p.SetVertical(QStringLiteral("501")); },
         "Length must be between 1 and 500", "VerticalLength"},
        {"length box emptied", [](MainFeederPage &p) { p.SetHorizontal(QString()); },
         "Length must be between 1 and 500", "HorizontalLength"},
        {"no cable", [](MainFeederPage &p) { p.SetCable(-1); },
         "Please Pick a Transmission Line Before Continuing", "Cable"},
        {"no top connector", [](MainFeederPage &p) { p.SetTop(-1); },
         "Please Pick a Top Connector Before Continuing", "TopConnector"},
        {"no bottom connector", [](MainFeederPage &p) { p.SetBottom(-1); },
         "Please Pick a Bottom Connector Before Continuing", "BottomConnector"},
    };
    for (const Case &c : cases) {
        auto page = shown();
        c.spoil(*page);
        // The snapshot is taken after spoiling, so only Check's own effect is measured.
        const QStringList runs = site->Runs, top = site->TopConnectorRuns, bottom = site->BottomConnectorRuns;
        const auto refused = page->Check();
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->text, QLatin1String(c.message)) << c.what;
        EXPECT_EQ(refused->key, QLatin1String(c.key)) << c.what;
        EXPECT_EQ(site->Runs, runs) << c.what;
        EXPECT_EQ(site->TopConnectorRuns, top) << c.what;
        EXPECT_EQ(site->BottomConnectorRuns, bottom) << c.what;
        EXPECT_EQ(site->PartCount(0), 0) << c.what;
        EXPECT_FALSE(site->FrequencyChanged) << c.what;
    }
}

TEST_F(MainFeederPageTest, NextGeneratesTheRunsOfASmallDualDesign) {
    auto page = shown();
    answer(*page, "Cable", Cxl5);
    answer(*page, "VerticalLength", QStringLiteral("150"));
    answer(*page, "HorizontalLength", QStringLiteral("20"));
    answer(*page, "ConnectorAttachment", QStringLiteral("Both"));
    ASSERT_FALSE(page->Check());
    page->Write();
    // The main feeder page raises FrequencyChanged in a new design too, whereas the jumpers page
    // raises it only in Edit.
    EXPECT_TRUE(site->FrequencyChanged); // a new design too
    // Two antennas give two runs, and each run generates its own feeder, factory connector, top
    // and bottom connector parts; the counts below are 2 each.
    ASSERT_EQ(site->PartCount(Cat::Feeder), 2);
    for (const auto &p : site->Parts) {
        if (p->Category == Cat::Feeder) {
            EXPECT_EQ(p->PartNumber, QStringLiteral("CXL5-50"));
            EXPECT_EQ(p->Quantity, 340); // (150 + 20) x 2 cables per run
            EXPECT_EQ(p->FactoryAttachment, 2);
        } else if (p->Category == Cat::FactoryConnector) {
            EXPECT_EQ(p->PartNumber, QStringLiteral("FCA-5"));
            EXPECT_EQ(p->Quantity, 4); // "Both": 2 per cable, 2 cables per run
        } else {
            // Any other part has to be one of the two end connectors, both C5-NM for a 7/8 in run.
            EXPECT_TRUE(p->Category == Cat::TopConnector || p->Category == Cat::BottomConnector);
            EXPECT_EQ(p->PartNumber, QStringLiteral("C5-NM"));
            EXPECT_EQ(p->Quantity, 2);
        }
    }
    EXPECT_EQ(site->PartCount(Cat::FactoryConnector), 2);
    EXPECT_EQ(site->PartCount(Cat::TopConnector), 2);
    EXPECT_EQ(site->PartCount(Cat::BottomConnector), 2);
}

TEST_F(MainFeederPageTest, ShownAgainTheStoredRunsComeBackAndOnlyChangesAddTheHardwarePage) {
    {
        auto page = shown();
        answer(*page, "Cable", Cxl5);
        answer(*page, "VerticalLength", QStringLiteral("150"));
        answer(*page, "HorizontalLength", QStringLiteral("20"));
        // "Neither" comes back as attachment index 3 when the page is shown again.
        answer(*page, "ConnectorAttachment", QStringLiteral("Neither"));
        page->Write();
    }
    // The page alone in the one-page editor.
    site->FileState = FileState::Edit;
    site->FrequencyChanged = false;
    // Runs is emptied so the check below proves that Show rebuilt the run lines from the stored
    // design.
    site->Runs.clear();
    // The one-page editor, with the pages that follow it in the sequence.
    pages = PageSequence({PageId::MainFeeder, PageId::Hardware, PageId::LegMount}, 0);
    auto page = shown();
    EXPECT_EQ(page->Cables()[page->CableIndex()].Text, Cxl5);
    EXPECT_EQ(page->Vertical(), QStringLiteral("150"));
    EXPECT_EQ(page->Horizontal(), QStringLiteral("20"));
    EXPECT_EQ(page->Attachment(), 3);
    EXPECT_EQ(site->Runs, (QStringList(2, QStringLiteral("CXL5-50|150|20|") + Cxl5)));
    EXPECT_FALSE(page->Changed());
    // Unchanged: the later pages leave, so the button reads Finish.
    EXPECT_EQ(pages.Pages(), (std::vector{PageId::MainFeeder}));
    // A new total length adds the hardware page back.
    answer(*page, "HorizontalLength", QStringLiteral("25"));
    EXPECT_TRUE(page->Changed());
    EXPECT_EQ(pages.Pages(), (std::vector{PageId::MainFeeder, PageId::Hardware}));
}

// One distinct line in each list means not customized. A second distinct line in any single list
// means customized. Three empty lists also mean not customized.
TEST(RunListsCustomized, MoreThanOneDistinctLineBeyondTheThreeOfAlikeRuns) {
    const QString run = QStringLiteral("C|150|20|D"), top = QStringLiteral("T|1"),
                  bottom = QStringLiteral("B|1");
    struct Case {
        QStringList runs, top, bottom;
        bool customized;
    } cases[] = {
        {{run, run}, {top, top}, {bottom, bottom}, false},                         // 1 + 1 + 1
        {{run, run}, {top, top}, {bottom, QStringLiteral("B2|2")}, true},          // 1 + 1 + 2
        {{run, QStringLiteral("C|150|21|D")}, {top, top}, {bottom, bottom}, true}, // 2 + 1 + 1
        {{}, {}, {}, false},                                                       // no run at all
    };
    for (const Case &c : cases)
        EXPECT_EQ(RunListsCustomized(c.runs, c.top, c.bottom), c.customized)
            << c.runs.join(',').toStdString();
}

// The dialog is built from the page's current run lists. Its rows are numbered from 1, so row 2 is
// "Run #2".
TEST_F(MainFeederPageTest, CustomizedRunsAreEditedResetFinishedAndGenerated) {
    auto page = shown();
    answer(*page, "Cable", Cxl5);
    auto dialog = page->MakeConfigRuns();
    ASSERT_EQ(dialog->RunCount(), 2);
    EXPECT_EQ(dialog->Cell(RunColName, 2), QStringLiteral("Run #2"));
    EXPECT_EQ(dialog->Cell(RunColCable, 2), Cxl5);
    EXPECT_EQ(dialog->Cell(RunColCablePart, 2), QStringLiteral("CXL5-50"));
    EXPECT_EQ(dialog->Cell(RunColVertical, 2), QStringLiteral("120"));

    // Run 2 gets a 1/2 in cable: its connectors follow the new size.
    dialog->Choose(RunColCable, 2, Cxl4);
    EXPECT_EQ(dialog->Cell(RunColCablePart, 2), QStringLiteral("CXL4-50"));
    EXPECT_EQ(dialog->Cell(RunColTopPart, 2), QStringLiteral("C4-NM"));
    EXPECT_EQ(dialog->Cell(RunColBottomPart, 2), QStringLiteral("C4-NM"));
    dialog->Choose(RunColVertical, 2, QStringLiteral("200"));
    // A value the drop-down does not offer is ignored without a refusal, so the cell keeps 200.
    dialog->Choose(RunColVertical, 2, QStringLiteral("501")); // not offered: ignored
    EXPECT_EQ(dialog->Cell(RunColVertical, 2), QStringLiteral("200"));

    // Reset brings back the lines the dialog was opened with.
    dialog->Reset();
    EXPECT_EQ(dialog->Cell(RunColCablePart, 2), QStringLiteral("CXL5-50"));
    EXPECT_EQ(dialog->Cell(RunColVertical, 2), QStringLiteral("120"));

    // Cancel: nothing of the dialog reaches the design.
    dialog->Choose(RunColBottom, 2, NMaleRa5);
    // Cancelling keeps the design's runs, so run 2's bottom stays the straight C5-NM.
    page->CustomizeDone(false);
    EXPECT_FALSE(page->Customized());
    EXPECT_EQ(site->BottomConnectorRuns.value(1), NMale5 + QStringLiteral("|C5-NM"));

    // Finished: two runs that differ only in their bottom connector.
    ASSERT_FALSE(dialog->Finished(*site));
    page->CustomizeDone(true);
    EXPECT_TRUE(page->Customized());
    EXPECT_TRUE(page->Changed());
    EXPECT_EQ(site->BottomConnectorRuns.value(1), NMaleRa5 + QStringLiteral("|C5-NM-RA"));

    // Next keeps the customized runs.
    ASSERT_FALSE(page->Check());
    page->Write();
    // Only run 2 differs, so Next generates exactly one right-angle bottom connector part.
    EXPECT_TRUE(site->LinesCustomized);
    int rightAngles = 0;
    for (const auto &p : site->Parts)
        rightAngles += p->Category == Cat::BottomConnector && p->PartNumber == QLatin1String("C5-NM-RA");
    EXPECT_EQ(rightAngles, 1);
}

// Answers files customize runs one by one as the dialog does: each "Run<n>."
// key sets one cell of run n; what the dialog would not take is refused and
// changes nothing.
TEST_F(MainFeederPageTest, RunKeysCustomizeOneRunAsTheDialogDoes) {
    // The Run<n> keys are checked after a page-wide cable answer, so run 1 keeps the 7/8 in
    // defaults.
    auto page = shown();
    answer(*page, "Cable", Cxl5);
    answer(*page, "Run2.Cable", Cxl4); // its connectors follow the size
    answer(*page, "Run2.VerticalLength", QStringLiteral("200"));
    answer(*page, "Run1.BottomConnector", NMaleRa5);
    EXPECT_TRUE(page->Customized());
    EXPECT_EQ(site->Runs.value(0), QStringLiteral("CXL5-50|120|15|") + Cxl5);
    EXPECT_EQ(site->Runs.value(1), QStringLiteral("CXL4-50|200|15|") + Cxl4);
    // Section 1 of a connector line is its part number.
    EXPECT_EQ(site->TopConnectorRuns.value(1).section(QLatin1Char('|'), 1), QStringLiteral("C4-NM"));
    EXPECT_EQ(site->BottomConnectorRuns.value(0), NMaleRa5 + QStringLiteral("|C5-NM-RA"));

    // Every refusal below must leave this snapshot of the runs untouched.
    const QStringList before = site->Runs;
    struct Refused {
        const char *key, *value, *message;
    } refused[] = {
        {"Run3.Cable", "x", "The design has 2 runs (one per antenna): there is no run 3."},
        {"Run0.VerticalLength", "10", "there is no run 0"},
        {"Run1.VerticalLength", "501", "Length must be between 1 and 500"},
        {"Run1.HorizontalLength", "ten", "Length must be between 1 and 500"},
        {"Run2.TopConnector", "Type N Male Connector for 7/8 in Cable", "is not offered"}, // run 2 is 1/2 in
        {"Run1.Colour", "Red", "This page has no choice \"Run1.Colour\""},
        {"Runner", "1", "This page has no choice \"Runner\""},
    };
    for (const Refused &r : refused) {
        const auto m = page->Answer(QLatin1String(r.key), QLatin1String(r.value));
        ASSERT_TRUE(m) << r.key;
        EXPECT_TRUE(m->text.contains(QLatin1String(r.message))) << r.key << ": " << m->text.toStdString();
        // The refusal names the full run key, so the message can point at the exact cell.
        EXPECT_EQ(m->key, QLatin1String(r.key));
        EXPECT_EQ(site->Runs, before) << r.key;
    }
    // Next generates the runs as customized.
    ASSERT_FALSE(page->Check());
    page->Write();
    EXPECT_TRUE(site->LinesCustomized);
    int halfInch = 0;
    for (const auto &p : site->Parts)
        if (p->Category == Cat::Feeder && p->PartNumber == QLatin1String("CXL4-50"))
            halfInch += p->Quantity;
    EXPECT_EQ(halfInch, (200 + 15) * 2); // one run of two cables (dual polarization)
}

TEST_F(MainFeederPageTest, FinishedRefusesAnIncompleteRunAndRowsNeedTheRowAboveFilled) {
    auto page = shown();
    // Cutting the bottom list to one line leaves run 2 without a bottom connector. The dialog
    // shows that cell as empty rather than refusing to open.
    site->BottomConnectorRuns = {site->BottomConnectorRuns.value(0)}; // run 2 has no bottom connector
    auto dialog = page->MakeConfigRuns();
    EXPECT_TRUE(dialog->CanEnterRow(2));
    EXPECT_EQ(dialog->Cell(RunColBottom, 2), QString());
    const QStringList runs = site->Runs, bottom = site->BottomConnectorRuns;
    // The refusal names the run. The site's run lists stay as they were before Finished.
    const auto refused = dialog->Finished(*site);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, QStringLiteral("Run #2: Please Pick a Bottom Connector Before Continuing"));
    EXPECT_EQ(site->Runs, runs);
    EXPECT_EQ(site->BottomConnectorRuns, bottom);

    // With three antennas, row 3 stays closed because row 2 is incomplete, while row 2 opens
    // because row 1 is complete.
    site->AntennaCount = 3;
    auto three = page->MakeConfigRuns();
    EXPECT_TRUE(three->CanEnterRow(2));
    EXPECT_FALSE(three->CanEnterRow(3)); // run 2 lacks its bottom connector
}

// With a DIN bottom jumper and a KVRS-5D surge arrestor, the page and the dialog both offer only
// the bottom connector that mounts on that arrestor. Changing the cable size then picks that
// connector's 1/2 in part.
TEST_F(MainFeederPageTest, KvrsArrestorOffersItsOwnBottomConnectorsOnThePageAndInTheDialog) {
    site->BottomJumperConnector = QStringLiteral("DF");
    site->AddPart(QStringLiteral("KVRS-5D"), QString(), Cat::SurgeArrestor);
    auto page = shown();
    answer(*page, "Cable", Cxl5);
    const QStringList kvrs{
        QStringLiteral("7-16 DIN Male Connector for 7/8 in Cable, Mounts on KVRS Arrestor")};
    EXPECT_EQ(page->BottomConnectors().texts(), kvrs);
    auto dialog = page->MakeConfigRuns();
    EXPECT_EQ(dialog->Choices(RunColBottom, 1), kvrs);
    dialog->Choose(RunColCable, 1, Cxl4);
    EXPECT_EQ(dialog->Cell(RunColBottomPart, 1), QStringLiteral("C4-DM-KV"));
}

} // namespace
