// The site and frequency page and the custom band dialog's checks, without
// windows: the band selected from the design, the page-list edits of a band
// change, the user's bands, and Next (the date checked before anything is
// stored, the frequency warning, the bands written to the user's file).
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/wizard/custom_bands.h"
#include "planner/wizard/site_freq_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QFile>

using namespace vema;
using namespace vema::wizard;

namespace {

// Each test builds a design with design(), may mark it as edited with stored(), then drives one
// SiteFreqPage over `site` and the one-page list `pages`; prompt, writeFile, readFile and userPath
// come from TestEnv.
class SiteFreqPageTest : public test::TestEnv {
protected:
    // The shipped bands (FREQ.DAT: 1 ESMR 806-866, 2 AMPS 824-896, ...) and
    // settings; `userBands` are the lines of the user's OTHFREQ.DAT.
    void design(const QByteArray &userBands = {}) {
        // The user file is written before build() so the design reads these lines; with no lines
        // no user file exists, which the later exists() checks rely on.
        if (!userBands.isEmpty())
            writeFile(QStringLiteral("user/DAT/OTHFREQ.DAT"), userBands);
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
    }
    // A design being edited (one page opened alone) with band `band` and edges.
    void stored(int band, const QString &low, const QString &high) {
        site->FileState = FileState::Edit;
        // The band is the 1-based id of a band line, shown on button id - 1, so band 1 (ESMR) is
        // button 0; 0 means none picked.
        site->FrequencyBand = static_cast<std::uint8_t>(band);
        site->LowFrequency = low;
        site->HighFrequency = high;
    }
    SiteFreqPage &page() {
        // Built on first use, so tests that call design() and stored() first get a page over the
        // finished site.
        if (!rules)
            rules = std::make_unique<SiteFreqPage>(*site, pages);
        return *rules;
    }
    QString userBandFile() const { return userPath(QStringLiteral("DAT/OthFreq.Dat")); }

    std::unique_ptr<TSite> site;
    // One page with nothing after it, as when the page is opened alone; the page rules add or
    // remove pages behind it.
    PageSequence pages{{PageId::SiteFrequency}};
    std::unique_ptr<SiteFreqPage> rules;
};

std::vector<CustomBandRow> rows(std::initializer_list<CustomBandRow> filled) {
    // Pads the given rows with empty ones up to MaxCustomBands, so every table handed to the
    // checks has the full row count and index i is row i + 1.
    std::vector<CustomBandRow> r(filled);
    r.resize(MaxCustomBands);
    return r;
}

} // namespace

// --- The band on show --------------------------------------------------------------

TEST_F(SiteFreqPageTest, ShowSelectsTheStoredBandAndKeepsItsEdges) {
    struct Case {
        const char *what;
        int band;
        const char *low, *high;
        int selected;        // button, -1 none
        const char *warning; // part of the warning, "" none
        const char *keptLow, *keptHigh;
    };
    // Band 2 with 800-900 differs from the shipped 824-896 and band 12 has no line among the two
    // user lines, so both warn; only an empty edge pair is filled from the band.
    const Case cases[] = {
        {"standard band as listed", 2, "824", "896", 1, "", "824", "896"},
        {"new design without edges takes the band's", 2, "", "", 1, "", "824", "896"},
        {"edges of another computer are kept", 2, "800", "900", 1, "on this computer that band is 824-896",
         "800", "900"},
        {"user band of this computer", 10, "450", "470", 9, "", "450", "470"},
        {"user band this computer lacks", 12, "300", "310", -1, "not one of the bands", "300", "310"},
        {"no band yet", 0, "", "", -1, "", "", ""},
    };
    // Two user lines give ids 9 and 10, so band 10 shows on button 9 and band 12 matches no
    // button.
    design("9|First          |100|200\r\n10|Second         |450|470\r\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        stored(c.band, QLatin1String(c.low), QLatin1String(c.high));
        // The warning is queued before Show so the page's message is matched and answered;
        // allAnswered then proves it was shown.
        if (*c.warning)
            prompt.expectMessage(QLatin1String(c.warning));
        SiteFreqPage rules(*site, pages);
        rules.Show();
        EXPECT_EQ(rules.SelectedButton(), c.selected);
        EXPECT_EQ(site->LowFrequency, QLatin1String(c.keptLow));
        EXPECT_EQ(site->HighFrequency, QLatin1String(c.keptHigh));
        // Show leaves the stored band as it was, even when no button matches it.
        EXPECT_EQ(site->FrequencyBand, c.band);
        EXPECT_TRUE(prompt.allAnswered());
    }
}

TEST_F(SiteFreqPageTest, UserBandButtonsAreCaptionedFromTheirLines) {
    // At most five user bands: a sixth line of the file has no button.
    design("9|First          |100|200\r\n10|B|1|2\r\n11|C|1|2\r\n12|D|1|2\r\n13|E|1|2\r\n14|F|1|2\r\n");
    page().Show();
    EXPECT_EQ(page().ButtonCaption(8), QStringLiteral("First          100-200 MHz"));
    // Ids 9 to 14 fall on buttons 8 to 13: button 12 (id 13, the fifth user line) is enabled,
    // button 13 (id 14) stays off and SelectBand refuses it with false.
    EXPECT_TRUE(page().ButtonEnabled(12));
    EXPECT_FALSE(page().ButtonEnabled(13));
    EXPECT_FALSE(page().SelectBand(13));
    EXPECT_EQ(page().ButtonCaption(0), QStringLiteral("ESMR                        806-866 MHz"));
}

// --- Page list -------------------------------------------------------------------------

TEST_F(SiteFreqPageTest, NewDesignKeepsItsListAndFollowsCongrat) {
    design();
    site->FileState = FileState::Insert;
    // For both Congrat values a new design keeps its pages whatever band is picked; only the
    // congratulations page follows the setting, so the list built with it loses it under "N".
    for (const char *congrat : {"Y", "N"}) {
        SCOPED_TRACE(congrat);
        site->Defaults().NewSettings.setValue(QStringLiteral("Congrat"), QLatin1String(congrat));
        PageSequence list(NewDesignPages(true));
        SiteFreqPage rules(*site, list);
        rules.Show(); // the default band (2) is selected: its click step runs
        EXPECT_EQ(list.Pages(), NewDesignPages(*congrat == 'Y'));
        rules.SelectBand(6);
        EXPECT_EQ(list.Pages(), NewDesignPages(*congrat == 'Y'));
    }
}

TEST_F(SiteFreqPageTest, PageEditAddsEveryPageWhileTheBandDiffersFromTheBandAtShow) {
    design();
    stored(2, QStringLiteral("824"), QStringLiteral("896"));
    site->Defaults().NewSettings.setValue(QStringLiteral("Congrat"), QStringLiteral("N"));
    pages.Add(PageId::LegMount); // a page the first page removes when unchanged
    // Edit state with the band unchanged at Show: every page after SiteFrequency is removed,
    // LegMount included.
    page().Show();
    EXPECT_EQ(pages.Pages(), std::vector<PageId>{PageId::SiteFrequency});

    ASSERT_TRUE(page().SelectBand(6)); // 1710-1880
    // A band other than the one at Show brings back the full new-design list, without
    // congratulations under Congrat "N", and copies the band's edges from its line.
    EXPECT_EQ(pages.Pages(), NewDesignPages(false));
    EXPECT_EQ(site->FrequencyBand, 7);
    EXPECT_EQ(site->LowFrequency, QStringLiteral("1710"));
    EXPECT_EQ(site->HighFrequency, QStringLiteral("1880"));

    page().SelectBand(1); // the band at show again
    EXPECT_EQ(pages.Pages(), std::vector<PageId>{PageId::SiteFrequency});
}

TEST_F(SiteFreqPageTest, FrequencyChangedAddsEveryPageEvenForTheSameBand) {
    design();
    stored(2, QStringLiteral("824"), QStringLiteral("896"));
    // FrequencyChanged forces the full list at Show although band 2 is unchanged; Congrat "Y"
    // keeps congratulations last.
    site->FrequencyChanged = true;
    site->Defaults().NewSettings.setValue(QStringLiteral("Congrat"), QStringLiteral("Y"));
    page().Show();
    EXPECT_EQ(pages.Pages(), NewDesignPages(true));
}

// --- User bands ---------------------------------------------------------------------------

TEST(CustomBands, CellChecks) {
    struct Case {
        CustomBandRow row;
        BandColumn column;
        const char *message; // "" passes
        const char *correction;
    };
    // A refused lower cell corrects to "0" and a refused upper cell to the lower edge's text, so
    // 480/470 checked at Upper corrects to 480; a non-numeric other cell refuses too.
    const Case cases[] = {
        {{"A", "450", "470"}, BandColumn::Lower, "", ""},
        {{"A", "470", "470"}, BandColumn::Upper, "", ""}, // equal edges pass
        {{"A", "", "470"}, BandColumn::Lower, "", ""},    // empty: checked on OK
        {{"A", "abc", "470"}, BandColumn::Lower, "Frequency must be numeric", "0"},
        {{"A", "450", "4 70"}, BandColumn::Upper, "Frequency must be numeric", "450"},
        {{"A", "450", "x"}, BandColumn::Lower, "Frequency must be numeric", "0"}, // the other cell
        {{"A", "480", "470"},
         BandColumn::Lower,
         "Lower Frequency must be less than Upper Frequency (470)",
         "0"},
        {{"A", "480", "470"},
         BandColumn::Upper,
         "Upper Frequency must be greater than Lower Frequency (480)",
         "480"},
        {{"A", "450", "8801"}, BandColumn::Upper, "Frequency must be from 0 to 8800 MHz", "450"},
        {{"A", "-1", "470"}, BandColumn::Lower, "Frequency must be from 0 to 8800 MHz", "0"},
        {{"A|B", "x", "y"}, BandColumn::Description, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.lower.toStdString() + "/" + c.row.upper.toStdString());
        // A bar in the description passes this cell check; the OK check below refuses it.
        const std::optional<CellRefusal> r = CheckBandCell(c.row, c.column);
        EXPECT_EQ(r ? r->message : QString(), QLatin1String(c.message));
        EXPECT_EQ(r ? r->correction : QString(), QLatin1String(c.correction));
    }
}

TEST(CustomBands, OkChecksEveryRowWithABand) {
    struct Case {
        std::vector<CustomBandRow> rows;
        const char *message; // part of the message, "" accepted
    };
    // Rows with no or a blank description are left out unchecked, whatever their edges; a
    // described row is checked in full, a decimal such as 4.5 counting as not numeric.
    const Case cases[] = {
        {rows({{"A", "450", "470"}, {"", "", ""}, {"C", "1", "1"}}), ""},
        {rows({{"", "abc", "x"}}), ""},  // no description: left out
        {rows({{"   ", "1", "2"}}), ""}, // a blank description is none
        {rows({{"A", "450", "470"}, {"B", "", "470"}}), "Row 2 (\"B\"): enter both"},
        {rows({{"A", "4.5", "470"}}), "Row 1 (\"A\"): Frequency must be numeric"},
        {rows({{"A", "480", "470"}}), "Upper Frequency must be greater than Lower Frequency (480)"},
        {rows({{"A", "0", "9000"}}), "from 0 to 8800 MHz"},
        {rows({{"A|B", "1", "2"}}), "may not contain \"|\""},
        {rows({{"A\nB", "1", "2"}}), "line break"},
    };
    for (const Case &c : cases) {
        const std::optional<QString> m = CheckCustomBands(c.rows);
        // A refusal need only contain the case's text, since the full message starts with the row
        // number and quoted description.
        if (*c.message) {
            ASSERT_TRUE(m) << c.message;
            EXPECT_TRUE(m->contains(QLatin1String(c.message))) << m->toStdString();
        } else {
            EXPECT_FALSE(m) << m->toStdString();
        }
    }
}

TEST(CustomBands, FilledRowsAreNumberedFromTheTopWithoutGaps) {
    // Rows 2 and 5 filled: lines 8 and 9 with ids 9 and 10. A description of
    // 20 characters is cut to 12 and padded with blanks to 15; edges are
    // stored as whole numbers.
    const auto r = rows({{"", "", ""},
                         {"Twenty characters ab", "+450", " 470"},
                         {"", "9", "9"},
                         {"", "", ""},
                         {"Fifth", "0", "0"}});
    // Row 3 has edges but no description, so it gets no line and the ids stay gapless; "+450" and
    // " 470" come out as 450 and 470.
    EXPECT_EQ(CustomBandLines(r), (QStringList{QStringLiteral("9|Twenty chara   |450|470"),
                                               QStringLiteral("10|Fifth          |0|0")}));
    // Maps a table row to its place among the written lines: 0-based rows 1 and 4 give 0 and 1, a
    // row without a line gives -1.
    EXPECT_EQ(CustomBandPosition(r, 1), 0);
    EXPECT_EQ(CustomBandPosition(r, 4), 1);
    EXPECT_EQ(CustomBandPosition(r, 2), -1);
}

TEST_F(SiteFreqPageTest, ConfirmedBandsReplaceTheUserBandsAndPickTheCurrentRow) {
    design("9|Old one        |100|200\r\n");
    stored(9, QStringLiteral("100"), QStringLiteral("200"));
    page().Show();
    ASSERT_EQ(page().SelectedButton(), 8);
    // The selected band edited, the cursor on it: the design takes its new edges.
    ASSERT_FALSE(page().SetCustomBands(rows({{"Old one", "150", "250"}, {"New", "300", "400"}}), 0));
    EXPECT_EQ(site->FreqLines.size(), 10);
    EXPECT_EQ(page().SelectedButton(), 8);
    EXPECT_EQ(site->LowFrequency, QStringLiteral("150"));
    EXPECT_EQ(site->HighFrequency, QStringLiteral("250"));
    EXPECT_EQ(page().ButtonCaption(9), QStringLiteral("New            300-400 MHz"));

    // The cursor on the second row: that band is picked.
    ASSERT_FALSE(page().SetCustomBands(rows({{"Old one", "150", "250"}, {"New", "300", "400"}}), 1));
    // Row 1 is the second written line, so id 10 and its 300-400 edges become the design's.
    EXPECT_EQ(site->FrequencyBand, 10);
    EXPECT_EQ(site->LowFrequency, QStringLiteral("300"));
}

TEST_F(SiteFreqPageTest, AGapNeverPicksAnotherBand) {
    design("9|First          |100|200\r\n10|Second         |300|400\r\n");
    stored(10, QStringLiteral("300"), QStringLiteral("400"));
    page().Show();
    ASSERT_EQ(page().SelectedButton(), 9);
    // The first band removed, the cursor on an empty row: the design's band
    // moves up to line 8 (id 9) and stays picked with its own edges.
    ASSERT_FALSE(page().SetCustomBands(rows({{"", "", ""}, {"Second", "300", "400"}}), 3));
    EXPECT_EQ(site->FreqLines.size(), 9);
    EXPECT_EQ(page().SelectedButton(), 8);
    EXPECT_EQ(site->FrequencyBand, 9);
    EXPECT_EQ(site->LowFrequency, QStringLiteral("300"));

    // Every band removed: no button stays selected, the design keeps its band
    // until another is picked.
    ASSERT_FALSE(page().SetCustomBands(rows({}), 0));
    EXPECT_EQ(site->FreqLines.size(), 8);
    EXPECT_EQ(page().SelectedButton(), -1);
    EXPECT_FALSE(page().ButtonEnabled(8));
    EXPECT_EQ(page().ButtonCaption(8), QStringLiteral("Undefined"));
    EXPECT_EQ(site->LowFrequency, QStringLiteral("300"));
}

TEST_F(SiteFreqPageTest, RefusedBandsChangeNothing) {
    design("9|First          |100|200\r\n");
    stored(9, QStringLiteral("100"), QStringLiteral("200"));
    page().Show();
    // The rows are checked before anything changes: the message comes back while the lines, edges
    // and user file stay as they were.
    const std::optional<QString> m = page().SetCustomBands(rows({{"Bad", "abc", "200"}}), 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(site->FreqLines.size(), 9);
    EXPECT_EQ(site->FreqLines.text(8), QStringLiteral("9|First          |100|200"));
    EXPECT_EQ(site->LowFrequency, QStringLiteral("100"));
    EXPECT_FALSE(QFile::exists(userBandFile()));
}

// --- Next ---------------------------------------------------------------------------------

TEST_F(SiteFreqPageTest, NextRefusesWithoutABandOrWithABadDateAndStoresNothing) {
    design();
    site->FileState = FileState::Insert;
    site->CompanyName = QStringLiteral("Before");
    page().Show();
    // Typed text reaches the site only on Write, which lets the loop below show that a refused
    // date stores nothing.
    page().SetText(SiteFreqPage::CompanyName, QStringLiteral("After"));

    site->FrequencyBand = 0;
    std::optional<PageMessage> m = page().Check();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, QStringLiteral("Please Pick a Frequency Before Continuing"));

    page().SelectBand(0);
    // Dates are read month first: month 13, February 30, a word and an empty field are all refused
    // under the key "Date".
    for (const char *date : {"13/01/2024", "02/30/2024", "tomorrow", ""}) {
        SCOPED_TRACE(date);
        page().SetText(SiteFreqPage::Date, QLatin1String(date));
        m = page().Check();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->key, QStringLiteral("Date"));
        // Write checks the date itself and throws before any field is stored, so the company name
        // stays "Before".
        EXPECT_THROW(page().Write(), ConversionError);
        EXPECT_EQ(site->CompanyName, QStringLiteral("Before"));
    }
    EXPECT_FALSE(QFile::exists(userBandFile()));
}

TEST_F(SiteFreqPageTest, NextStoresTheParticularsAndWritesTheUserBands) {
    design();
    site->FileState = FileState::Insert;
    page().Show();
    page().SetText(SiteFreqPage::CompanyName, QString(80, QLatin1Char('c')));
    page().SetText(SiteFreqPage::Date, QStringLiteral("7/4/2024"));
    page().SetText(SiteFreqPage::ShipMethod, QStringLiteral("Air"));
    // Cursor row 4 is an empty row, so the band picked at Show stays and Check passes.
    ASSERT_FALSE(page().SetCustomBands(rows({{"Mine", "450", "470"}}), 4));
    ASSERT_FALSE(page().Check());
    page().Write();
    EXPECT_EQ(site->CompanyName, QString(75, QLatin1Char('c')));
    // The date is stored as a serial number; turned back it reads 07/04/2024, month and day padded
    // to two digits.
    EXPECT_EQ(fmt::date(fmt::serialToDate(site->DesignDate)), QStringLiteral("07/04/2024"));
    EXPECT_EQ(site->ShipMethod, QStringLiteral("Air"));
    EXPECT_FALSE(site->FrequencyChanged); // a new design
    EXPECT_EQ(readFile(userBandFile()), QByteArray("9|Mine           |450|470\r\n"));
}

TEST_F(SiteFreqPageTest, ABandChangeInAPageEditIsConfirmedFirst) {
    design();
    stored(2, QStringLiteral("824"), QStringLiteral("896"));
    page().Show();
    // Button 0 moves the edited design from band 2 to band 1, which Check must confirm.
    page().SelectBand(0);

    // No makes Check return a message with empty text, so the user stays on the page without a
    // second message.
    prompt.expectMessage(QStringLiteral("will need to redefine the site."), platform::Answer::No);
    const std::optional<PageMessage> m = page().Check();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->text.isEmpty());    // the user said No: nothing more to show
    EXPECT_EQ(site->FrequencyBand, 1); // the new band stays picked

    prompt.expectMessage(QStringLiteral("Do you wish to continue?"), platform::Answer::Yes);
    // Yes lets Check pass, and Write then marks the band change in FrequencyChanged.
    ASSERT_FALSE(page().Check());
    page().Write();
    EXPECT_TRUE(site->FrequencyChanged);
}

TEST_F(SiteFreqPageTest, AnswersPickTheBandByCaption) {
    design("9|Mine           |450|470\r\n");
    site->FileState = FileState::Insert;
    page().Show();
    // A caption answer matches a button despite the description's padding, and an empty result
    // means it was taken, so this picks band 3.
    EXPECT_FALSE(page().Answer(QStringLiteral("Band"), QStringLiteral("GSM/TACS 890-960 MHz")));
    EXPECT_EQ(site->FrequencyBand, 3);
    EXPECT_FALSE(page().Answer(QStringLiteral("Band"), QStringLiteral("Mine 450-470 MHz")));
    EXPECT_EQ(site->FrequencyBand, 9);
    // "Undefined" names the disabled buttons and "Antenna" is no key of this page, so both give a
    // non-empty result.
    EXPECT_TRUE(page().Answer(QStringLiteral("Band"), QStringLiteral("Undefined")));
    EXPECT_FALSE(page().Answer(QStringLiteral("SiteName"), QStringLiteral("North")));
    EXPECT_EQ(page().Text(SiteFreqPage::SiteName), QStringLiteral("North"));
    EXPECT_TRUE(page().Answer(QStringLiteral("Antenna"), QStringLiteral("x")));
}
