// Designs from answers files with every page's own rules on the shipped data:
// the 6-run tower example and the refusals of the real pages. A refusal names
// the section and the key, exits non-zero and writes no design.
#include "planner/app/cli_commands.h"
#include "planner/app/rules/config_rules.h"
#include "planner/app/rules/design_command.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/jumper_lookup.h"
#include "planner/core/site.h"
#include "planner/wizard/jumpers_page.h"
#include "planner/wizard/page_rules.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <array>

using namespace vema;

namespace {

const QString Shipped = QStringLiteral(VEMA_SHIPPED_DATA);
const QString Examples = QStringLiteral(VEMA_EXAMPLES_DIR);

class ExampleDesigns : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        env = test::DesignBuilder().shippedSettings().shippedCatalogs().environment();
        app::RegisterDesignPageRules();
        QDir().mkpath(tempPath("out"));
        output = tempPath("out/site.tws");
    }

    struct Result {
        int code;
        QString out, err;
    };
    Result run(QStringList args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        args.prepend("design");
        const int code = RunCli(app::CliCommands(env), args, o, e);
        o.flush();
        e.flush();
        return {code, out, err};
    }
    QStringList designArgs(const QString &answersFile) {
        return {answersFile, output, "--discount-file", Shipped + "/app/VEMA.DSC"};
    }

    // The tower example with `section`'s answer `key` given `value`: in the
    // place of the key's line, else first in the section, else in a new
    // section at the end of the file.
    QString towerWith(const QString &section, const QString &key, const QString &value) {
        return exampleWith(QStringLiteral("tower-dual-6-runs"), section, key, value);
    }
    QString exampleWith(const QString &example, const QString &section, const QString &key,
                        const QString &value) {
        return exampleWith(example, {{section, key, value}});
    }
    // The example with each answer (section, key, value) given in turn.
    QString exampleWith(const QString &example, const std::vector<std::array<QString, 3>> &answers) {
        QFile f(Examples + QLatin1Char('/') + example + QStringLiteral(".ini"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (const auto &[section, key, value] : answers) {
            const QString header = QLatin1Char('[') + section + QLatin1Char(']');
            const QString answer = key + QLatin1Char('=') + value;
            const qsizetype start = lines.indexOf(header);
            if (start < 0) {
                lines << header << answer;
                continue;
            }
            qsizetype at = start + 1;
            while (at < lines.size() && !lines.at(at).startsWith(QLatin1Char('[')) &&
                   !lines.at(at).startsWith(key + QLatin1Char('=')))
                ++at;
            if (at < lines.size() && lines.at(at).startsWith(key + QLatin1Char('=')))
                lines[at] = answer;
            else
                lines.insert(start + 1, answer);
        }
        return writeFile("answers.ini", lines.join(QLatin1Char('\n')).toUtf8());
    }

    SiteEnvironment env;
    QString output;
};

} // namespace

TEST_F(ExampleDesigns, TheTowerExampleMakesItsDesign) {
    const std::unique_ptr<TSite> site = app::MakeDesignFromAnswers(
        Examples + "/tower-dual-6-runs.ini", Units::Feet, Shipped + "/app/VEMA.DSC", env);
    EXPECT_EQ(site->Units, Units::Feet);
    EXPECT_EQ(site->Runs.size(), 6);
    EXPECT_EQ(site->RunCount(), 12); // six runs of two cables (dual polarization)
    EXPECT_FALSE(site->LinesCustomized);
    EXPECT_EQ(site->Runs.at(5),
              "CXL5-50|180|25|KORAX 7/8 in Standard Foam Coaxial Cable, Black Polyethylene Jacket");
    EXPECT_EQ(site->PartCount(Cat::Feeder), 6);
    EXPECT_EQ(site->FirstPart(Cat::Feeder)->Quantity, 410); // RoundUp(180 + 25) x 2
    EXPECT_EQ(site->RadioOutput, 20);
}

// Back from the end of a new design to the first page and forward again to
// Finish: the first page adds back only the pages the arrangement calls for,
// each at its place, so no jumper or arrestor part comes back with them.
TEST_F(ExampleDesigns, BackToTheFirstPageKeepsThePagesOfTheArrangement) {
    using wizard::PageId;
    for (const JumperUse use :
         {JumperUse::TopAndBottom, JumperUse::BottomOnly, JumperUse::TopOnly, JumperUse::None}) {
        const QString arrangement = wizard::JumpersPage::ArrangementTexts().at(static_cast<int>(use));
        SCOPED_TRACE(arrangement.toStdString());
        const std::unique_ptr<TSite> site = app::MakeDesignFromAnswers(
            exampleWith("parapet-no-jumpers", "Jumpers", "Arrangement", arrangement), Units::Feet,
            Shipped + "/app/VEMA.DSC", env);
        // The pages of this new design at Finish, in their order.
        std::vector<PageId> expected;
        for (PageId page : wizard::NewDesignPages(site->Defaults().ShowCongratulations())) {
            if ((page == PageId::TopJumper && !HasTopJumper(use)) ||
                (page == PageId::BottomJumper && !HasBottomJumper(use)))
                continue;
            expected.push_back(page);
            if (page == PageId::Hardware)
                expected.push_back(PageId::LegMount); // round-leg mounting
        }
        site->FileState = FileState::Insert; // still the new design, before Finish
        wizard::PageSequence pages(expected);
        for (int index = 0; index < pages.Count();) {
            pages.SetCurrentIndex(index);
            const PageId page = pages.Pages().at(static_cast<size_t>(index));
            const std::unique_ptr<wizard::PageRules> rules = wizard::MakePageRules(page, *site, pages);
            ASSERT_TRUE(rules);
            rules->Show();
            const std::optional<wizard::PageMessage> refused = rules->Check();
            ASSERT_FALSE(refused) << refused->text.toStdString();
            rules->Write();
            index = pages.IndexOf(page) + 1;
        }
        EXPECT_EQ(pages.Pages(), expected);
        EXPECT_EQ(site->PartCount(Cat::TopJumper) > 0, HasTopJumper(use));
        EXPECT_EQ(site->PartCount(Cat::BottomJumper) > 0, HasBottomJumper(use));
        if (!HasBottomJumper(use)) {
            EXPECT_EQ(site->PartCount(Cat::SurgeArrestor), 0);
        }
    }
}

// Every arrangement with an N or DIN antenna and an N or DIN radio: the
// connector ordered at each end of every run mates with what that end meets
// (CONNECT.DAT column 5 is the code a connector mates with): the top jumper's
// lower end or, without one, the antenna's port; the arrestor, the bottom
// jumper's upper end or, without either, the radio's port.
TEST_F(ExampleDesigns, EveryFeederConnectorMatesWithWhatItMeets) {
    for (const JumperUse use :
         {JumperUse::TopAndBottom, JumperUse::BottomOnly, JumperUse::TopOnly, JumperUse::None})
        for (const char *radio : {"N Female", "DIN Female"})
            for (const auto &[connector, antenna, port] :
                 {std::array<const char *, 3>{"Type N", "OVW9N", "NF"},
                  std::array<const char *, 3>{"DIN", "OVW9D", "DF"}}) {
                const QString arrangement = wizard::JumpersPage::ArrangementTexts().at(static_cast<int>(use));
                SCOPED_TRACE(::testing::Message()
                             << arrangement.toStdString() << ", radio " << radio << ", antenna " << antenna);
                const std::unique_ptr<TSite> site = app::MakeDesignFromAnswers(
                    exampleWith("parapet-no-jumpers", {{"Antenna", "Connector", connector},
                                                       {"Antenna", "Antenna", antenna},
                                                       {"Jumpers", "Arrangement", arrangement},
                                                       {"Jumpers", "RadioConnector", radio}}),
                    Units::Feet, Shipped + "/app/VEMA.DSC", env);
                // A column of the catalog line of `part`.
                auto column = [&](const CatalogLines &lines, const TPart *part, int col) {
                    const std::optional<CatalogLine> l =
                        part ? FindCatalogLine(part->PartNumber, lines) : std::nullopt;
                    EXPECT_TRUE(l) << (part ? part->PartNumber.toStdString() : "no part");
                    return l ? l->fieldString(col) : QString();
                };
                QString top = QLatin1String(port);
                if (HasTopJumper(use))
                    top = FindJumperLine(site->FirstPart(Cat::TopJumper)->PartNumber, site->JumperLines)
                              ->fieldString(JumperCol::LowerCode);
                QString bottom = QLatin1String(radio) == QLatin1String("N Female") ? QStringLiteral("NF")
                                                                                   : QStringLiteral("DF");
                if (const TPart *arrestor = site->FirstPart(Cat::SurgeArrestor))
                    bottom = column(site->SurgeLines, arrestor, SurgeCol::Code);
                else if (HasBottomJumper(use))
                    bottom = FindJumperLine(site->FirstPart(Cat::BottomJumper)->PartNumber, site->JumperLines)
                                 ->fieldString(JumperCol::UpperCode);
                ASSERT_GT(site->PartCount(Cat::TopConnector), 0);
                ASSERT_GT(site->PartCount(Cat::BottomConnector), 0);
                for (const auto &p : site->Parts) {
                    if (p->Category == Cat::TopConnector) {
                        EXPECT_EQ(column(site->ConnectorLines, p.get(), ConnectorCol::MatingCode), top)
                            << p->PartNumber.toStdString();
                    }
                    if (p->Category == Cat::BottomConnector) {
                        EXPECT_EQ(column(site->ConnectorLines, p.get(), ConnectorCol::MatingCode), bottom)
                            << p->PartNumber.toStdString();
                    }
                }
            }
}

TEST_F(ExampleDesigns, RefusalsOfThePagesWriteNothing) {
    struct Case {
        const char *section, *key, *value;
        const char *message;
    };
    const Case cases[] = {
        {"Antenna", "Antenna", "NOPE", "[Antenna] Antenna: \"NOPE\" is not offered for \"Antenna\"."},
        // the list holds 1 to 18 antennas
        {"Antenna", "AntennaCount", "19", "[Antenna] AntennaCount: \"19\" is not offered"},
        {"SiteFrequency", "Date", "13/45/2026", "[SiteFrequency] Date: '13/45/2026' is not a valid date"},
        {"MainFeeder", "VerticalLength", "600",
         "[MainFeeder] VerticalLength: Length must be between 1 and 500"},
        {"MainFeeder", "HorizontalLength", "0",
         "[MainFeeder] HorizontalLength: Length must be between 1 and 500"},
        // the bottom jumper lengths in feet go to 12, the top ones to 10
        {"BottomJumper", "Length", "40", "[BottomJumper] Length: Length must be between 0.5 and 12"},
        {"TopJumper", "Length", "11", "[TopJumper] Length: Length must be between 0.5 and 10"},
        {"TopJumper", "Jumper", "No such jumper", "[TopJumper] Jumper: \"No such jumper\" is not offered"},
        // a tower's vertical mounts do not include the channel (a horizontal mount)
        {"Hardware", "VerticalMount", "Channel (40 x 22 x 1.5mm)",
         "[Hardware] VerticalMount: \"Channel (40 x 22 x 1.5mm)\" is not offered"},
        {"Hardware", "BootsQuantity", "abc",
         "[Hardware] BootsQuantity: The quantity of cable entry boots must be a whole number of 0 or more."},
        {"Hardware", "PlateQuantity", "-1",
         "[Hardware] PlateQuantity: The quantity of entrance plates must be a whole number of 0 or more."},
        {"Hardware", "Colour", "Red", "[Hardware] Colour: This page has no choice \"Colour\"."},
        // no round-leg mount, so no leg mounting page
        {"LegMount", "Leg1", "4|20", "[LegMount]: this design has no LegMount page"},
        {"Gps", "FeederLength", "21", "[Gps] FeederLength: \"21\" is not offered"},
    };
    for (const Case &c : cases) {
        const Result r = run(designArgs(towerWith(c.section, c.key, c.value)));
        EXPECT_EQ(r.code, CliFailed) << c.key;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vema-cli: ") + c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(output)) << c.key;
    }
    // The untouched example is made.
    ASSERT_EQ(run(designArgs(Examples + "/tower-dual-6-runs.ini")).code, CliOk);
    EXPECT_TRUE(QFile::exists(output));
}

TEST_F(ExampleDesigns, PagesThatTheChoicesLeaveOutCannotBeAnswered) {
    struct Case {
        QByteArray answers;
        const char *message;
    };
    const Case cases[] = {
        // no jumpers: neither jumper page is walked
        {"[Jumpers]\nArrangement=No Jumpers\n[TopJumper]\nLength=3\n",
         "[TopJumper]: this design has no TopJumper page"},
        {"[Jumpers]\nArrangement=Top Jumper ONLY\n[BottomJumper]\nLength=3\n",
         "[BottomJumper]: this design has no BottomJumper page"},
        // a monopole hides the vertical accessories
        {"[SiteLocation]\nLocation=Monopole\n[Hardware]\nVerticalMount=Round Mount\n",
         "[Hardware] VerticalMount: \"Round Mount\" is not offered"},
        // a round-leg mount brings the leg page, whose rows are diameter|length
        {"[Hardware]\nVerticalMount=Round/Leg Mount\n[LegMount]\nLeg1=4|abc\n",
         "[LegMount] Leg1: The length of leg section 1 must be a number above 0."},
        {"[Hardware]\nVerticalMount=Round/Leg Mount\n[LegMount]\nLeg6=4|20\n",
         "[LegMount] Leg6: This page has no choice \"Leg6\"."},
        // the metric jumper lengths go to 3 m
        {"[Jumpers]\nUnits=Metres\n[TopJumper]\nLength=6\n",
         "[TopJumper] Length: Length must be between 0.5 and 3"},
    };
    for (const Case &c : cases) {
        const Result r = run(designArgs(writeFile("answers.ini", c.answers)));
        EXPECT_EQ(r.code, CliFailed) << c.answers.constData();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vema-cli: ") + c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(output)) << c.answers.constData();
    }
}

TEST_F(ExampleDesigns, KeysOfTheRealPagesSayWhatTheyTake) {
    const Result r = run({"--keys"});
    ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
    // Every key says what it takes.
    static const QRegularExpression emptyKey(QStringLiteral("^    \\w+:\\s*$"),
                                             QRegularExpression::MultilineOption);
    EXPECT_FALSE(emptyKey.match(r.out).hasMatch()) << emptyKey.match(r.out).captured().toStdString();
    const QString top = r.out.section("[TopJumper]", 1).section("[BottomJumper]", 0, 0);
    const QString bottom = r.out.section("[BottomJumper]", 1).section("[MainFeeder]", 0, 0);
    EXPECT_TRUE(
        top.contains("    Length: a length of the list, in the design's unit (feet: 1, 2, 3, 4, 5, 6, 7, 8, "
                     "9, 10; metres: 0.5, 1, 1.5, 2, 2.5, 3)"))
        << top.toStdString();
    EXPECT_TRUE(
        bottom.contains("(feet: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12; metres: 0.5, 1, 1.5, 2, 2.5, 3)"))
        << bottom.toStdString();
}
