// The transmission-line configuration page without its window: the jumper
// pages each arrangement puts in the sequence, the connector codes Next
// stores, the radio connectors a design cannot hold.
#include "planner/core/site.h"
#include "planner/wizard/jumpers_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vema;
using namespace vema::wizard;

namespace {

class JumpersPageTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        // Insert marks a new design. Cases that exercise the one-page editor switch to Edit
        // themselves.
        site->FileState = FileState::Insert;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaConnectorCode = QStringLiteral("NF");
        site->RadioConnector = QStringLiteral("NF");
        site->JumperUsed = JumperUse::TopAndBottom;
    }
    // A part of `category` the page may drop.
    void addPart(int category) { site->Part(site->AddBlankPart()).Category = category; }

    // Each test gets a fresh site from SetUp. The cases inside one test share it, so each case
    // resets the fields it depends on before building its page.
    std::unique_ptr<TSite> site;
};

using P = PageId;

// Each case builds a sequence that stands on the Jumpers page, then shows the page and optionally
// clicks an arrangement. It then compares the whole page list, so pages added in the wrong place
// fail as surely as missing ones.
TEST_F(JumpersPageTest, EachArrangementPutsItsJumperPagesAfterThePage) {
    // In a new design these pages always follow the jumper pages, whatever the arrangement.
    const std::vector<PageId> tail{P::MainFeeder, P::Hardware, P::Gps, P::Configuration};
    // Builds the expected new-design list with the given jumper pages spliced between Jumpers and
    // the tail. For example, {P::TopJumper} gives SiteFrequency, Antenna, SiteLocation, Jumpers,
    // TopJumper, MainFeeder, Hardware, Gps, Configuration.
    auto newDesign = [&](std::vector<PageId> jumpers) {
        std::vector<PageId> l{P::SiteFrequency, P::Antenna, P::SiteLocation, P::Jumpers};
        l.insert(l.end(), jumpers.begin(), jumpers.end());
        l.insert(l.end(), tail.begin(), tail.end());
        return l;
    };
    // stored is JumperUsed before Show, and an empty clicked means no click at all. before and
    // after are the full page lists around the step.
    struct Case {
        const char *what;
        FileState state;
        JumperUse stored;
        std::optional<JumperUse> clicked;
        std::vector<PageId> before, after;
    } cases[] = {
        // A new design: only a click on another arrangement edits the list.
        {"new, both kept", FileState::Insert, JumperUse::TopAndBottom, std::nullopt, NewDesignPages(false),
         NewDesignPages(false)},
        {"new, top only", FileState::Insert, JumperUse::TopAndBottom, JumperUse::TopOnly,
         NewDesignPages(false), newDesign({P::TopJumper})},
        {"new, bottom only", FileState::Insert, JumperUse::TopAndBottom, JumperUse::BottomOnly,
         NewDesignPages(false), newDesign({P::BottomJumper})},
        {"new, none", FileState::Insert, JumperUse::TopAndBottom, JumperUse::None, NewDesignPages(false),
         newDesign({})},
        {"new, none back to both", FileState::Insert, JumperUse::None, JumperUse::TopAndBottom, newDesign({}),
         NewDesignPages(false)},
        // The page alone: unchanged it stays alone (Finish); a change puts
        // the jumper pages right after it, then the feeder and hardware pages.
        {"edit, unchanged", FileState::Edit, JumperUse::TopOnly, std::nullopt, {P::Jumpers}, {P::Jumpers}},
        {"edit, both",
         FileState::Edit,
         JumperUse::None,
         JumperUse::TopAndBottom,
         {P::Jumpers},
         {P::Jumpers, P::TopJumper, P::BottomJumper, P::MainFeeder, P::Hardware}},
        {"edit, bottom only",
         FileState::Edit,
         JumperUse::TopAndBottom,
         JumperUse::BottomOnly,
         {P::Jumpers},
         {P::Jumpers, P::BottomJumper, P::MainFeeder, P::Hardware}},
        {"edit, none",
         FileState::Edit,
         JumperUse::TopAndBottom,
         JumperUse::None,
         {P::Jumpers},
         {P::Jumpers, P::MainFeeder, P::Hardware}},
    };
    for (const Case &c : cases) {
        site->FileState = c.state;
        site->JumperUsed = c.stored;
        // The sequence is positioned at the Jumpers page wherever the case's list holds it; for
        // the one-page lists that position is 0.
        const auto here = std::find(c.before.begin(), c.before.end(), P::Jumpers) - c.before.begin();
        PageSequence pages(c.before, static_cast<int>(here));
        JumpersPage page(*site, pages);
        // Show runs before any click, so the unchanged cases prove that Show alone leaves the list
        // as given.
        page.Show();
        if (c.clicked)
            page.SetArrangement(*c.clicked);
        EXPECT_EQ(pages.Pages(), c.after) << c.what;
    }
}

// In Edit, with the stored arrangement unchanged, a pending frequency change still makes Show add
// the jumper, feeder and hardware pages. The "edit, unchanged" case above leaves the page alone.
TEST_F(JumpersPageTest, FrequencyChangedPutsThePagesBackOnShow) {
    // Showing the stored arrangement runs its step, which sees the change.
    site->FileState = FileState::Edit;
    site->JumperUsed = JumperUse::TopOnly;
    site->FrequencyChanged = true;
    // The one-page editor: the Jumpers page alone, at position 0.
    PageSequence pages({P::Jumpers}, 0);
    JumpersPage page(*site, pages);
    page.Show();
    EXPECT_EQ(pages.Pages(), (std::vector{P::Jumpers, P::TopJumper, P::MainFeeder, P::Hardware}));
}

// Each case answers one arrangement, passes Check and runs Write. It then checks which parts
// survive, both jumper connector codes, and the JumperUsed value Write stores.
TEST_F(JumpersPageTest, NextStoresTheConnectorCodesOfTheJumpersLeftOut) {
    struct Case {
        const char *arrangement;
        const char *antenna, *radio;
        const char *top, *bottom; // the codes after Next
        // The categories left after Write, in their order in the part list; the parts are added as
        // 71, 72, 8.
        std::vector<int> kept;    // of the parts 71, 72 and 8
    } cases[] = {
        {"Top and Bottom Jumpers", "DF", "NF", "", "", {71, 72, 8}},
        // No top jumper: the feeder's top connector mates with the antenna's own port.
        {"Bottom Jumper ONLY", "DF", "NF", "DF", "", {72, 8}},
        {"Bottom Jumper ONLY", "UF", "NF", "UF", "", {72, 8}},
        // The arrestor goes with the bottom jumper (and Next says so); the
        // feeder's bottom connector mates with the radio's own port.
        {"Top Jumper ONLY", "NF", "NF", "", "NF", {71}},
        {"Top Jumper ONLY", "NF", "DF", "", "DF", {71}},
        {"No Jumpers", "DF", "NF", "DF", "NF", {}},
        {"No Jumpers", "NF", "DF", "NF", "DF", {}},
    };
    for (const Case &c : cases) {
        // Every case starts from exactly one part of each category the page may drop.
        site->Parts.clear();
        for (int category : {71, 72, 8})
            addPart(category);
        site->AntennaConnectorCode = QLatin1String(c.antenna);
        site->RadioConnector = QLatin1String(c.radio);
        site->TopJumperConnector.clear();
        // Bottom starts as "X", so the expected value below can tell a code Write stored from one
        // it left alone.
        site->BottomJumperConnector = QStringLiteral("X");
        // 3 is the position the page is given in the new-design list, as in the other tests of
        // this file.
        PageSequence pages(NewDesignPages(false), 3);
        JumpersPage page(*site, pages);
        page.Show();
        // Answer and Check return nothing on acceptance. Any refusal stops the case, because the
        // checks below would mean nothing.
        ASSERT_EQ(page.Answer(QStringLiteral("Arrangement"), QLatin1String(c.arrangement)), std::nullopt);
        ASSERT_EQ(page.Check(), std::nullopt);
        // Category 8 leaving the part list means Write must show the bottom-jumper message.
        // allAnswered then proves that the message appeared.
        const bool arrestorRemoved = std::find(c.kept.begin(), c.kept.end(), 8) == c.kept.end();
        if (arrestorRemoved)
            prompt.expectMessage(QStringLiteral("mounts on the bottom jumper"));
        page.Write();
        EXPECT_TRUE(prompt.allAnswered()) << c.arrangement;
        std::vector<int> kept;
        for (const auto &p : site->Parts)
            kept.push_back(p->Category);
        EXPECT_EQ(kept, c.kept) << c.arrangement;
        EXPECT_EQ(site->TopJumperConnector, QLatin1String(c.top)) << c.arrangement << " " << c.antenna;
        // DIN radio sets the bottom code too; N only when it is empty.
        const QString bottom =
            *c.bottom ? QString::fromLatin1(c.bottom)
                      : (site->RadioConnector == u"DF" ? QStringLiteral("DF") : QStringLiteral("X"));
        EXPECT_EQ(site->BottomJumperConnector, bottom) << c.arrangement << " " << c.radio;
        // JumperUsed is stored as the index of the chosen text in ArrangementTexts, so the enum
        // order has to match that list.
        EXPECT_EQ(site->JumperUsed, static_cast<JumperUse>(JumpersPage::ArrangementTexts().indexOf(
                                        QLatin1String(c.arrangement))));
    }
}

TEST_F(JumpersPageTest, UhfRadioConnectorsAreOfferedUpTo800MHzAndRefusedOnNext) {
    // 800 MHz is the highest low frequency at which both UHF radio connectors are listed and
    // Answer accepts them. At 801 both are missing, and Answer refuses the same text.
    for (const auto &[low, offered] : {std::pair{"800", true}, std::pair{"801", false}}) {
        site->LowFrequency = QLatin1String(low);
        PageSequence pages(NewDesignPages(false), 3);
        JumpersPage page(*site, pages);
        page.Show();
        EXPECT_EQ(page.RadioConnectorItems().contains(QStringLiteral("UHF Female")), offered) << low;
        EXPECT_EQ(page.RadioConnectorItems().contains(QStringLiteral("Mini UHF")), offered) << low;
        EXPECT_EQ(page.Answer(QStringLiteral("RadioConnector"), QStringLiteral("UHF Female")).has_value(),
                  !offered);
    }
    // Offered but not storable: Next says so and writes nothing.
    site->LowFrequency = QStringLiteral("450");
    site->Units = Units::Feet;
    PageSequence pages(NewDesignPages(false), 3);
    JumpersPage page(*site, pages);
    page.Show();
    ASSERT_EQ(page.Answer(QStringLiteral("RadioConnector"), QStringLiteral("Mini UHF")), std::nullopt);
    ASSERT_EQ(page.Answer(QStringLiteral("Units"), QStringLiteral("Metres")), std::nullopt);
    const auto refused = page.Check();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->key, QStringLiteral("RadioConnector"));
    EXPECT_TRUE(refused->text.contains(QStringLiteral("Mini UHF"))) << refused->text.toStdString();
    // The refusal leaves the stored NF connector and Feet in place, so answers alone write nothing
    // to the site.
    EXPECT_EQ(site->RadioConnector, QStringLiteral("NF"));
    EXPECT_EQ(site->Units, Units::Feet);
}

// In both file states, Show preselects the stored DIN connector, Metres and BottomOnly. Changing
// only the units then stores Feet, and FrequencyChanged is raised in Edit only.
TEST_F(JumpersPageTest, ShowSelectsTheStoredChoicesAndNextMarksAChangeOutsideANewDesign) {
    site->RadioConnector = QStringLiteral("DF");
    site->Units = Units::Metres;
    site->JumperUsed = JumperUse::BottomOnly;
    for (FileState state : {FileState::Insert, FileState::Edit}) {
        site->FileState = state;
        // Both are reset for every state, because the previous Write set Units to Feet and may
        // have raised FrequencyChanged.
        site->FrequencyChanged = false;
        site->Units = Units::Metres;
        PageSequence pages({P::Jumpers}, 0);
        JumpersPage page(*site, pages);
        page.Show();
        EXPECT_EQ(page.RadioConnectorText(), QStringLiteral("DIN Female"));
        EXPECT_EQ(page.Unit(), Units::Metres);
        EXPECT_EQ(page.Arrangement(), JumperUse::BottomOnly);
        ASSERT_EQ(page.Answer(QStringLiteral("Units"), QStringLiteral("Feet")), std::nullopt);
        ASSERT_EQ(page.Check(), std::nullopt);
        page.Write();
        EXPECT_EQ(site->Units, Units::Feet);
        EXPECT_EQ(site->FrequencyChanged, state == FileState::Edit);
    }
}

} // namespace
