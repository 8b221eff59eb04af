// The answers-file driver on stand-in pages (fake_pages.h): the walk in the
// order of a new design with the pages a page inserts, answers in file order,
// and every way it stops (with the section and key named); the answers file's
// own form.
#include "common/platform/errors.h"
#include "planner/core/site.h"
#include "planner/wizard/design_answers.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"
#include "tests/wizard/fake_pages.h"

using namespace vema;
using namespace vema::wizard;

namespace {

// Fixture whose helpers give each test a fresh design with no settings file, and parse answer text
// under the name "a.ini", which is why every parse error below begins "a.ini, line N:".
class DesignAnswersTest : public test::TestEnv {
protected:
    // No settings file: "Congrat" is not "Y", the walk ends with the
    // configuration page.
    std::unique_ptr<TSite> site() { return test::DesignBuilder().build(); }
    static DesignAnswers parse(const char *text) {
        return ParseDesignAnswers(QString::fromUtf8(text), "a.ini");
    }
};

} // namespace

// Pages with no section answer with their default A, while Hardware and LegMount get B. LegMount
// is written right after Hardware, and the walk ends with Configuration because the
// congratulations page is left out without a settings file.
TEST_F(DesignAnswersTest, WalksTheNewDesignPagesAndThoseTheyInsert) {
    test::FakePages fakes(test::FakePages::all());
    auto design = site();
    // Spaces around '=' are trimmed, so "Choice = B" reads as B. Blank lines and lines starting
    // with ';' are skipped. Both Text answers are applied in file order, so "Site 12" overwrites
    // "Site 7".
    RunDesignAnswers(*design, parse("; a comment\n"
                                    "[Hardware]\n"
                                    "Choice = B\n"
                                    "\n"
                                    "[LegMount]\n"
                                    "Choice=B\n"
                                    "[SiteFrequency]\n"
                                    "Text=Site 7\n"
                                    "Text=Site 12\n")); // the later answer wins, as on the page
    QStringList written;
    for (const QString &step : test::fakeLog())
        if (step.startsWith("Write"))
            written << step;
    EXPECT_EQ(written, (QStringList{"Write SiteFrequency A", "Write Antenna A", "Write SiteLocation A",
                                    "Write Jumpers A", "Write TopJumper A", "Write BottomJumper A",
                                    "Write MainFeeder A", "Write Hardware B", "Write LegMount B",
                                    "Write Gps A", "Write Configuration A"}));
    // The log holds exactly one non-Write entry for each Write, so twice the written count shows
    // that no page was shown twice or shown without being written.
    EXPECT_EQ(test::fakeLog().size(), 2 * written.size()); // each shown once
    // SiteName confirms that the later of the two Text answers took effect.
    EXPECT_EQ(design->SiteName, "Site 12");
}

// Each refusal throws Error with the section in brackets, followed by the key when a single answer
// is to blame. The last logged Write shows where the walk stopped, so pages after the stop were
// never reached.
TEST_F(DesignAnswersTest, StopsAtTheFirstRefusalNamingSectionAndKey) {
    struct Case {
        const char *answers;
        const char *message;
        const char *lastWrite; // the last page written before the stop
    };
    // The Gps stop comes after Hardware's write and the Antenna stop right after SiteFrequency. A
    // page that fails inside its own Write, such as Jumpers with "Fail" or Hardware with a missing
    // part, still logs that write before the walk stops.
    const Case cases[] = {
        {"[Gps]\nColour=Red\n", "[Gps] Colour: This page has no choice \"Colour\".", "Write Hardware A"},
        {"[Antenna]\nChoice=C\n", "[Antenna] Choice: \"C\" is not offered for \"Choice\".",
         "Write SiteFrequency A"},
        {"[MainFeeder]\nText=bad\n", "[MainFeeder] Text: The text is refused.", "Write BottomJumper A"},
        {"[Jumpers]\nChoice=Fail\n", "[Jumpers]: The fake page failed.", "Write Jumpers Fail"},
        {"[Hardware]\nChoice=Missing\n",
         "[Hardware]: Part Number - NO-SUCH-PART -  not found in the M_LOM.DAT", "Write Hardware Missing"},
        // Sections of pages the walk does not reach: reported after the walk.
        {"[LegMount]\nChoice=A\n", "[LegMount]: this design has no LegMount page", "Write Configuration A"},
        {"[Congratulations]\nDontDisplayAgain=Y\n",
         "[Congratulations]: this design has no Congratulations page (the congratulations page is switched "
         "off",
         "Write Configuration A"},
    };
    // Each case builds its own fakes and its own design, so a case is judged only by its own
    // steps.
    for (const Case &c : cases) {
        test::FakePages fakes(test::FakePages::all());
        auto design = site();
        try {
            RunDesignAnswers(*design, parse(c.answers));
            // ADD_FAILURE records the failure without leaving the loop, so the log check and the
            // remaining cases still run.
            ADD_FAILURE() << "not stopped: " << c.answers;
        } catch (const Error &e) {
            // The check uses startsWith because messages may continue past the expected text; the
            // Congratulations case, for example, is cut off inside its parenthesis.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
        EXPECT_EQ(test::fakeLog().filter("Write").last(), c.lastWrite) << c.answers;
    }
}

TEST_F(DesignAnswersTest, APageWithoutRulesStopsTheWalk) {
    std::vector<PageId> pages = test::FakePages::all();
    pages.erase(std::find(pages.begin(), pages.end(), PageId::TopJumper));
    test::FakePages fakes(pages);
    auto design = site();
    try {
        RunDesignAnswers(*design, parse(""));
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("[TopJumper]: this program has no rules for the page"))
            << e.message().toStdString();
    }
    EXPECT_EQ(test::fakeLog().filter("Write").last(), "Write Jumpers A");
}

// The text starts with a UTF-8 byte order mark, uses CR LF line ends and has a '#' comment line.
TEST_F(DesignAnswersTest, TheFileForm) {
    const DesignAnswers a = parse("\xEF\xBB\xBF[Gps]\r\nGpsSystem=Yes\r\n# note\r\nFeederLength = 12 \r\n"
                                  "[Configuration]\nRadioOutput=\n");
    ASSERT_EQ(a.sections.size(), 2u);
    EXPECT_EQ(a.sections[0].page, PageId::Gps);
    ASSERT_EQ(a.sections[0].answers.size(), 2u);
    EXPECT_EQ(a.sections[0].answers[1].key, "FeederLength");
    EXPECT_EQ(a.sections[0].answers[1].value, "12");
    EXPECT_EQ(a.sections[0].answers[1].line, 4);
    EXPECT_EQ(a.sections[1].answers[0].value, ""); // an empty entry is an answer too

    // CR, LF and CR LF line ends read alike, after a first comment line too.
    for (const char *text : {"; note\r[Gps]\rGpsSystem=Yes\r\rFeederLength=12\r",
                             "; note\n[Gps]\nGpsSystem=Yes\n\nFeederLength=12",
                             "; note\r\n[Gps]\r\nGpsSystem=Yes\r\n\r\nFeederLength=12\r\n"}) {
        const DesignAnswers d = parse(text);
        ASSERT_EQ(d.sections.size(), 1u) << text;
        ASSERT_EQ(d.sections[0].answers.size(), 2u) << text;
        EXPECT_EQ(d.sections[0].answers[1].value, "12");
        EXPECT_EQ(d.sections[0].answers[1].line, 5);
    }

    struct Bad {
        const char *text;
        const char *message;
    };
    // Section names are matched by case, so "GPS" is refused. A repeated section also names the
    // line where it first appeared.
    for (const Bad &b : {
             Bad{"Key=1\n", "a.ini, line 1: the answer \"Key=1\" comes before the first [Page] section"},
             Bad{"[Gps]\nYes\n", "a.ini, line 2: an answer is \"Key=Value\", not \"Yes\""},
             Bad{"[Gps]\n=Yes\n", "a.ini, line 2: an answer is \"Key=Value\""},
             Bad{"[GPS]\n", "a.ini, line 1: there is no page \"GPS\" (the pages are SiteFrequency, Antenna"},
             Bad{"[Gps\n", "a.ini, line 1: a section line is \"[Name]\""},
             Bad{"[Gps]\n\n[Gps]\n", "a.ini, line 3: section [Gps] comes twice (first on line 1)"},
         }) {
        try {
            parse(b.text);
            ADD_FAILURE() << b.text;
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(b.message))) << e.message().toStdString();
        }
    }
    // A missing file throws FileError, which is a separate error from the parse errors above.
    EXPECT_THROW(ReadDesignAnswers(tempPath("none.ini")), FileError);
}

// Every page id's section name maps back to the same page, and a name with no page gives a result
// that tests as false.
TEST_F(DesignAnswersTest, SectionNames) {
    for (PageId page : test::FakePages::all())
        EXPECT_EQ(PageOfSectionName(PageSectionName(page)), page);
    EXPECT_EQ(PageSectionName(PageId::Gps), "Gps");
    EXPECT_FALSE(PageOfSectionName("RepeaterBase"));
}
