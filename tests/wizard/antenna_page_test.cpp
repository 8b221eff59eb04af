// The antenna page's rules without its window: the filters and the band
// coverage, the mounts and weatherproofing an antenna offers, the page-list
// edits of single-page editing, what Next writes, the non-maker list and the
// start of the pattern program.
#include "common/platform/registry.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"
#include "planner/wizard/antenna_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QFile>

using namespace vema;
using namespace vema::wizard;

namespace {

// Latin-1 conversion of the test's C string literals.
QString Q(const char *s) {
    return QString::fromLatin1(s);
}

// One ANTENNA.DAT row in test form; an empty mount or weatherproofing field means the antenna does
// not offer it.
struct Antenna {
    const char *low, *high, *partNumber, *description;
    const char *tilt, *noTilt, *tube, *microSite; // mount part numbers
    const char *traditional, *coldShrink;         // weatherproofing kits
    const char *connector, *pattern, *polarization;
};

// An ANTENNA.DAT line with the columns the page reads.
QByteArray antennaLine(const Antenna &a) {
    // One field per column up to Polarization, the last one the page reads; columns not set here
    // stay empty.
    QStringList f(AntennaCol::Polarization + 1);
    f[AntennaCol::LowFrequency] = Q(a.low);
    f[AntennaCol::HighFrequency] = Q(a.high);
    f[AntennaCol::PartNumber] = Q(a.partNumber);
    f[AntennaCol::Description] = Q(a.description);
    // Gain and VSWR are the same for every row, so the specification test can check fixed values.
    f[AntennaCol::GainDbi] = Q("15");
    f[AntennaCol::Vswr] = Q("1.3");
    f[AntennaCol::TiltMount] = Q(a.tilt);
    f[AntennaCol::NoTiltMount] = Q(a.noTilt);
    f[AntennaCol::TubeMount] = Q(a.tube);
    f[AntennaCol::MicroSiteMount] = Q(a.microSite);
    f[AntennaCol::TraditionalWeatherproofing] = Q(a.traditional);
    f[AntennaCol::ColdShrinkKit875] = Q(a.coldShrink);
    f[AntennaCol::Connector] = Q(a.connector);
    f[AntennaCol::Pattern] = Q(a.pattern);
    f[AntennaCol::Polarization] = Q(a.polarization);
    // Fields joined by "|" and ended with CRLF, as the page's file reader takes them.
    return f.join(QLatin1Char('|')).toLatin1() + "\r\n";
}

// Rows chosen for the filters: PE-N stops at 896 and PF-N starts at 824, so neither covers the
// 806-960 band; PN-N offers no mount; PH-U sits in the 406-512 band.
const Antenna Antennas[] = {
    {"806", "960", "PA-N", "Sector A, Type N", "MT-1", "MF-1", "", "MS-3", "AWK", "ACS", "0", "1", "0"},
    {"806", "960", "PB-D", "Sector B, DIN", "MT-1", "", "", "", "AWK", "", "1", "1", "0"},
    {"806", "960", "PC-N", "Sector C, Type N, dual", "", "MF-1", "MP-1", "", "", "ACS", "0", "1", "1"},
    {"806", "960", "OD-N", "Omni D, Type N", "", "MF-1", "", "", "AWK", "ACS", "0", "0", "0"},
    {"806", "960", "OGX6N-BM", "Omni G, mount built in", "", "", "", "", "AWK", "ACS", "0", "0", "0"},
    {"806", "896", "PE-N", "Sector E, band too narrow above", "MT-1", "", "", "", "AWK", "", "0", "1", "0"},
    {"824", "960", "PF-N", "Sector F, band too narrow below", "MT-1", "", "", "", "AWK", "", "0", "1", "0"},
    {"806", "960", "PN-N", "Sector N, no mount offered", "", "", "", "", "AWK", "", "0", "1", "0"},
    {"406", "512", "PH-U", "Sector H, UHF", "MT-1", "", "", "", "AWK", "", "2", "1", "0"},
};

// Writes the antenna list, the non-maker list and the parts catalog into the test environment
// before each test.
class AntennaPageTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The header line comes first; one test rewrites the file without it to check the built-in
        // labels.
        QByteArray dat = AntennaHeaderLine().toLatin1() + "\r\n";
        for (const Antenna &a : Antennas)
            dat += antennaLine(a);
        writeFile(Q("app/DAT/ANTENNA.DAT"), dat);
        // The non-maker list holds the header and one row, "THEIR 1", whose part number contains a
        // blank.
        writeFile(Q("app/DAT/ANTDBS.DAT"),
                  AntDbsHeaderLine().toLatin1() + "\r\n" +
                      MakeAntDbsRow(Q("THEIR 1"), Q("Other maker, panel"), Q("14"), Q("11.85"), Q("1.4"))
                          .toLatin1() +
                      "\r\n");
        // The parts catalog: three heading lines, then every part the page adds.
        QByteArray lom = "heading\r\nheading\r\nheading\r\n";
        // Every antenna, mount and extra kit the page may add must be in the catalog.
        for (const char *pn : {"PA-N", "PB-D", "PC-N", "OD-N", "OGX6N-BM", "PN-N", "PH-U", "MT-1", "MF-1",
                               "MP-1", "MS-3", "VX-SECT-KIT", "VX-MNT-KIT"})
            lom += QByteArray("0|9999|") + pn + "|X|Catalog text of " + pn + "|10.00|A|1\r\n";
        writeFile(Q("common/M_LOM.DAT"), lom);
    }

    // An empty settings path means the shipped settings; otherwise the given file. The design
    // starts as a new one (Insert) with 806-960, Type N, Sector, Single, 2 antennas and a maker
    // antenna.
    std::unique_ptr<TSite> design(const QString &settings = {}) {
        test::DesignBuilder b;
        if (settings.isEmpty())
            b.shippedSettings();
        else
            b.settings(settings);
        auto site = b.resetToDefaults().build();
        site->LowFrequency = Q("806");
        site->HighFrequency = Q("960");
        site->AntennaConnector = Q("Type N");
        site->AntennaPattern = Q("Sector");
        site->Polarization = Q("Single");
        site->AntennaCount = 2;
        site->OtherMakerAntenna = false;
        // Insert marks a new design; the single-page editing tests switch this to Edit.
        site->FileState = FileState::Insert;
        return site;
    }

    // Part numbers of an option list in list order.
    static QStringList partNumbers(const OptionList &items) {
        QStringList out;
        for (const OptionItem &i : items)
            out << i.partNumber();
        return out;
    }
    // Parts of one category as "number xquantity" strings, in the design's part order.
    static QStringList parts(const TSite &site, int category) {
        QStringList out;
        for (const auto &p : site.Parts)
            if (p->Category == category)
                out << QStringLiteral("%1 x%2").arg(p->PartNumber).arg(p->Quantity);
        return out;
    }
};

// Each case sets all three filters; Answer returns nothing on success, and the selection falls to
// the first listed antenna or to -1 when none is left.
TEST_F(AntennaPageTest, FiltersListTheAntennasCoveringTheWholeBand) {
    struct Case {
        const char *connector, *pattern, *polarization;
        QStringList expected;
    } cases[] = {
        // PE-N ends at 896 below the band's 960, PF-N starts at 824 above its 806.
        {"Type N", "Sector", "Single", {Q("PA-N"), Q("PN-N")}},
        {"DIN", "Sector", "Single", {Q("PB-D")}},
        {"Type N", "Sector", "Dual", {Q("PC-N")}},
        {"Type N", "Omnidirectional", "Single", {Q("OD-N"), Q("OGX6N-BM")}},
        {"DIN", "Omnidirectional", "Dual", {}},
    };
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.connector + Q(" ") + c.pattern + Q(" ") + c.polarization).toStdString());
        EXPECT_FALSE(page.Answer(Q("Connector"), Q(c.connector)));
        EXPECT_FALSE(page.Answer(Q("Pattern"), Q(c.pattern)));
        EXPECT_FALSE(page.Answer(Q("Polarization"), Q(c.polarization)));
        EXPECT_EQ(partNumbers(page.Antennas()), c.expected);
        EXPECT_EQ(page.Antenna(), c.expected.isEmpty() ? -1 : 0);
    }
    // The list narrowed by part of a part number, in any case.
    page.Answer(Q("Connector"), Q("Type N"));
    page.Answer(Q("Pattern"), Q("Sector"));
    page.Answer(Q("Polarization"), Q("Single"));
    // "pn" matches PN-N regardless of case and no other listed part number, and the selection
    // follows the narrowed list.
    page.SetPartNumberFilter(Q("pn"));
    EXPECT_EQ(partNumbers(page.Antennas()), QStringList{Q("PN-N")});
    EXPECT_EQ(page.AntennaPartNumber(), Q("PN-N"));
}

// Changing the pattern refills the polarization list; Dual is still offered, so it stays chosen.
TEST_F(AntennaPageTest, PatternRefillsPolarizationsKeepingTheChoice) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("Polarization"), Q("Dual"));
    page.Answer(Q("Pattern"), Q("Omnidirectional"));
    EXPECT_EQ(page.Polarizations(), (QStringList{Q("Single"), Q("Dual")}));
    EXPECT_EQ(page.PolarizationText(), Q("Dual"));
}

// One label and value pair per column, up to Polarization; the first antenna in the default filter
// is PA-N.
TEST_F(AntennaPageTest, SpecificationsShowLabelsBesideValues) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    ASSERT_EQ(page.AntennaPartNumber(), Q("PA-N"));
    const auto &specs = page.Specifications();
    ASSERT_EQ(specs.size(), AntennaCol::Polarization + 1);
    EXPECT_EQ(specs[AntennaCol::PartNumber], qMakePair(Q("Part Number"), Q("PA-N")));
    EXPECT_EQ(specs[AntennaCol::GainDbi], qMakePair(Q("Gain (dBi)"), Q("15")));
    EXPECT_EQ(page.Description(), Q("Sector A, Type N"));
}

// With no header line the page falls back to built-in labels such as "VSWR" and raises a notice
// that names the file.
TEST_F(AntennaPageTest, MissingAntennaHeaderGivesBuiltInLabelsAndANotice) {
    QByteArray dat;
    for (const Antenna &a : Antennas)
        dat += antennaLine(a);
    writeFile(Q("app/DAT/ANTENNA.DAT"), dat); // no header line
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    ASSERT_TRUE(page.Notice());
    EXPECT_TRUE(page.Notice()->contains(Q("ANTENNA.DAT")));
    ASSERT_EQ(page.Specifications().size(), AntennaCol::Polarization + 1);
    EXPECT_EQ(page.Specifications()[AntennaCol::Vswr].first, Q("VSWR"));
}

// PA-N offers tilt, no-tilt and MicroSite mounts (no tube), in that order, and both
// weatherproofing kits.
TEST_F(AntennaPageTest, MountsAndWeatherproofingFollowTheAntennaLine) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_EQ(page.Mounts().texts(), (QStringList{Q("Tilt"), Q("No Tilt"), Q("MicroSite")}));
    EXPECT_EQ(partNumbers(page.Mounts()), (QStringList{Q("MT-1"), Q("MF-1"), Q("MS-3")}));
    EXPECT_EQ(page.Weatherproofings(), (QStringList{Q("Cold Shrink"), Q("Traditional")}));
    page.Answer(Q("Mount"), Q("No Tilt"));
    page.Answer(Q("Weatherproofing"), Q("Traditional"));
    // PN-N offers no mount and only the traditional kit: the mount list is
    // "N/A" and no mount part is written.
    EXPECT_FALSE(page.Answer(Q("Antenna"), Q("PN-N")));
    EXPECT_EQ(page.Mounts().texts(), QStringList{Q("N/A")});
    EXPECT_FALSE(page.MountEnabled());
    EXPECT_EQ(page.WeatherproofingText(), Q("Traditional"));
    // Back to PA-N: the chosen weatherproofing stays, the mount is its first.
    page.Answer(Q("Antenna"), Q("PA-N"));
    EXPECT_TRUE(page.MountEnabled());
    EXPECT_EQ(page.WeatherproofingText(), Q("Traditional"));
}

// Dual polarization leaves only PC-N, which also offers No Tilt, so the chosen mount is kept.
TEST_F(AntennaPageTest, KeptMountSurvivesASwitchOfAntenna) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("Connector"), Q("Type N"));
    page.Answer(Q("Mount"), Q("No Tilt"));
    page.Answer(Q("Polarization"), Q("Dual")); // PC-N offers No Tilt and Tube
    EXPECT_EQ(page.AntennaPartNumber(), Q("PC-N"));
    EXPECT_EQ(page.MountText(), Q("No Tilt"));
}

// Write adds the antenna twice (the design's 2 antennas) and no mount part, and stores "N/A" as
// the mount.
TEST_F(AntennaPageTest, BuiltInMountShowsNotApplicableAndWritesNoMount) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("Pattern"), Q("Omnidirectional"));
    // "OGX6N-BM": its first "M" is the 8th character.
    ASSERT_FALSE(page.Answer(Q("Antenna"), Q("OGX6N-BM")));
    EXPECT_TRUE(page.MountNotApplicable());
    EXPECT_EQ(page.Mounts().texts(), QStringList{Q("N/A")});
    EXPECT_FALSE(page.MountEnabled());
    ASSERT_FALSE(page.Check());
    page.Write();
    EXPECT_EQ(parts(*site, Cat::Antenna), QStringList{Q("OGX6N-BM x2")});
    EXPECT_TRUE(parts(*site, Cat::AntennaMount).isEmpty());
    EXPECT_EQ(site->AntennaMount, Q("N/A"));
}

// MicroSite sets the count to 3 and locks it, so the answer of 5 is refused and Write stores 3
// with three mounts; Tilt unlocks it again.
TEST_F(AntennaPageTest, MicroSiteMountTakesThreeAntennasAndLocksTheNumber) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_EQ(page.AntennaCountText(), Q("2"));
    page.Answer(Q("Mount"), Q("MicroSite"));
    EXPECT_EQ(page.AntennaCountText(), Q("3"));
    EXPECT_FALSE(page.AntennaCountEnabled());
    EXPECT_TRUE(page.Answer(Q("AntennaCount"), Q("5"))); // locked
    page.Write();
    EXPECT_EQ(site->AntennaCount, 3);
    EXPECT_EQ(parts(*site, Cat::AntennaMount), QStringList{Q("MS-3 x3")});
    page.Answer(Q("Mount"), Q("Tilt"));
    EXPECT_TRUE(page.AntennaCountEnabled());
}

// Grades and attachments start at 1; where UHF is offered Show forces both grades to 2 and both
// attachments to 0. 799 still counts as below 800, while 800 does not.
TEST_F(AntennaPageTest, UhfOnlyBelow800MHzWhereJumperGradesAreForced) {
    struct Case {
        const char *low, *high;
        bool uhf;
    } cases[] = {
        {"406", "512", true},  // below 800: UHF offered, grades 2, regular attachments
        {"799", "805", true},  // 799 < 800
        {"800", "805", false}, // at 800 UHF is not offered
        {"806", "960", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.low);
        auto site = design();
        site->LowFrequency = Q(c.low);
        site->HighFrequency = Q(c.high);
        site->TopJumperGrade = site->BottomJumperGrade = 1;
        site->TopConnectAttach = site->BottomConnectAttach = 1;
        PageSequence pages(NewDesignPages(false), 1);
        AntennaPage page(*site, pages);
        page.Show();
        EXPECT_EQ(page.Connectors().contains(Q("UHF")), c.uhf);
        EXPECT_EQ(site->TopJumperGrade, c.uhf ? 2 : 1);
        EXPECT_EQ(site->BottomJumperGrade, c.uhf ? 2 : 1);
        EXPECT_EQ(site->TopConnectAttach, c.uhf ? 0 : 1);
        EXPECT_EQ(site->BottomConnectAttach, c.uhf ? 0 : 1);
    }
    // In 406-512 no Type N antenna covers the band, so the page starts on the non-maker list;
    // answering N goes back to the maker list, where UHF lists PH-U.
    auto site = design();
    site->LowFrequency = Q("406");
    site->HighFrequency = Q("512");
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_TRUE(page.NonMaker()); // no Type N antenna in this band
    ASSERT_FALSE(page.Answer(Q("NonCorvaneAntennas"), Q("N")));
    ASSERT_FALSE(page.Answer(Q("Connector"), Q("UHF")));
    EXPECT_EQ(partNumbers(page.Antennas()), QStringList{Q("PH-U")});
    page.Write();
    // Writing stores the UHF connector's short code.
    EXPECT_EQ(site->AntennaConnectorCode, Q("UF"));
}

// The OD-N and MF-1 parts already in the design are replaced, not kept beside the new ones.
TEST_F(AntennaPageTest, NextWritesTheAntennaItsMountAndTheChoices) {
    auto site = design();
    site->AddPart(Q("OD-N"), {}, Cat::Antenna);      // replaced
    site->AddPart(Q("MF-1"), {}, Cat::AntennaMount); // replaced
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("Connector"), Q("DIN"));
    page.Answer(Q("AntennaCount"), Q("4"));
    page.Answer(Q("Weatherproofing"), Q("Traditional"));
    // Check returns nothing when the page may be left; Write is only called after that.
    ASSERT_FALSE(page.Check());
    page.Write();
    // DIN, Sector, Single leaves only PB-D, whose one mount is MT-1; both get the count of 4.
    EXPECT_EQ(parts(*site, Cat::Antenna), QStringList{Q("PB-D x4")});
    EXPECT_EQ(parts(*site, Cat::AntennaMount), QStringList{Q("MT-1 x4")});
    EXPECT_TRUE(parts(*site, Cat::AntennaExtra).isEmpty()); // standard edition
    EXPECT_EQ(site->AntennaCount, 4);
    EXPECT_EQ(site->AntennaConnector, Q("DIN"));
    EXPECT_EQ(site->AntennaConnectorCode, Q("DF"));
    EXPECT_EQ(site->AntennaPattern, Q("Sector"));
    EXPECT_EQ(site->Polarization, Q("Single"));
    EXPECT_EQ(site->AntennaMount, Q("Tilt"));
    EXPECT_EQ(site->AntennaWeatherproofing, Q("Traditional"));
    EXPECT_FALSE(site->OtherMakerAntenna);
    // A new design (Insert state) does not mark the frequency as changed.
    EXPECT_FALSE(site->FrequencyChanged); // a new design
}

TEST_F(AntennaPageTest, CustomerEditionAddsItsExtra) {
    // The shipped settings copied with one line changed, so the design reports the customer
    // edition.
    QFile ini(Q(VEMA_SHIPPED_DATA "/app/VEMA.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString veltrix =
        writeFile(Q("veltrix.ini"), ini.readAll().replace("CoName=Corvane", "CoName=Veltrix"));
    struct Case {
        const char *pattern;
        QStringList extra;
    } cases[] = {
        {"Sector", {Q("VX-SECT-KIT x1")}},         // one per site
        {"Omnidirectional", {Q("VX-MNT-KIT x2")}}, // one per antenna
    };
    // Sector adds one extra kit per site; Omnidirectional adds one per antenna, 2 here.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        auto site = design(veltrix);
        ASSERT_TRUE(site->Defaults().IsCustomerEdition());
        PageSequence pages(NewDesignPages(false), 1);
        AntennaPage page(*site, pages);
        page.Show();
        page.Answer(Q("Pattern"), Q(c.pattern));
        page.Write();
        EXPECT_EQ(parts(*site, Cat::AntennaExtra), c.extra);
    }
}

// The stored part has no description from the antenna list, so finding PN-N here relies on its
// part number.
TEST_F(AntennaPageTest, StoredAntennaIsFoundByPartNumberBeforeDescription) {
    auto site = design();
    // The part carries the parts catalog's description, not the antenna list's.
    site->AddPart(Q("PN-N"), {}, Cat::Antenna);
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_EQ(page.AntennaPartNumber(), Q("PN-N"));
}

// A design in Edit state with one antenna, one feeder run and one feeder part, using the shipped
// catalogs.
TEST_F(AntennaPageTest, NumberOfAntennasSetsTheFeederRuns) {
    auto site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
    site->FileState = FileState::Edit;
    site->LowFrequency = Q("806");
    site->HighFrequency = Q("960");
    site->AntennaCount = 1;
    site->JumperUsed = JumperUse::TopAndBottom;
    site->AddPart(Q("PVW13-90N"), {}, Cat::Antenna);
    site->Runs = QStringList{Q("CXL4-50|150|20|1/2 in cable")};
    GenerateFeederParts(*site, 3);
    ASSERT_EQ(site->PartCount(Cat::Feeder), 1);
    PageSequence pages({PageId::Antenna}, 0);
    AntennaPage page(*site, pages);
    page.Show();
    // Raising the count to 3 copies the first run twice, so three runs and three feeder parts
    // follow, each keeping the run's vertical length of 150.
    page.Answer(Q("AntennaCount"), Q("3"));
    page.Write();
    // Three runs, each a copy of the first.
    EXPECT_EQ(site->Runs.size(), 3);
    EXPECT_EQ(site->PartCount(Cat::Feeder), 3);
    EXPECT_EQ(site->Part(site->FirstPartIndex(Cat::Feeder)).VerticalLength, 150);
}

// --- Page-list edits of single-page editing --------------------------------------------

TEST_F(AntennaPageTest, SinglePageEditingAddsThePagesItsChangesAffect) {
    // A connector change affects every page from the antenna down to the hardware.
    const std::vector<PageId> connectorPages{PageId::Antenna,      PageId::Jumpers,    PageId::TopJumper,
                                             PageId::BottomJumper, PageId::MainFeeder, PageId::Hardware};
    struct Case {
        const char *what;
        const char *key, *value;
        JumperUse jumpers;
        std::vector<PageId> expected;
    } cases[] = {
        {"nothing changed", nullptr, nullptr, JumperUse::TopAndBottom, {PageId::Antenna}},
        {"connector", "Connector", "DIN", JumperUse::TopAndBottom, connectorPages},
        {"number of antennas",
         "AntennaCount",
         "4",
         JumperUse::TopAndBottom,
         {PageId::Antenna, PageId::MainFeeder, PageId::Hardware}},
        {"polarization",
         "Polarization",
         "Dual",
         JumperUse::BottomOnly,
         {PageId::Antenna, PageId::MainFeeder, PageId::Hardware}},
        // Another antenna: the page making the antenna end's weatherproofing.
        {"antenna, top jumper",
         "Antenna",
         "PN-N",
         JumperUse::TopAndBottom,
         {PageId::Antenna, PageId::TopJumper}},
        {"antenna, no top jumper",
         "Antenna",
         "PN-N",
         JumperUse::BottomOnly,
         {PageId::Antenna, PageId::MainFeeder}},
        {"weatherproofing",
         "Weatherproofing",
         "Traditional",
         JumperUse::TopOnly,
         {PageId::Antenna, PageId::TopJumper}},
        {"source", "NonCorvaneAntennas", "Y", JumperUse::None, {PageId::Antenna, PageId::MainFeeder}},
    };
    // Each case starts from Edit state with PA-N and cold shrink stored, so any answer is a change
    // from the stored design.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto site = design();
        site->FileState = FileState::Edit;
        site->JumperUsed = c.jumpers;
        site->AntennaWeatherproofing = Q("Cold Shrink");
        site->AddPart(Q("PA-N"), {}, Cat::Antenna);
        // Pages left from an earlier edit are taken away while nothing changed.
        PageSequence pages({PageId::Antenna, PageId::MainFeeder, PageId::LegMount}, 0);
        AntennaPage page(*site, pages);
        page.Show();
        // Show trims the list to the antenna page alone, as nothing has changed yet.
        EXPECT_EQ(pages.Pages(), std::vector<PageId>{PageId::Antenna});
        if (c.key) {
            ASSERT_FALSE(page.Answer(Q(c.key), Q(c.value)));
        }
        // The added pages depend on the change and on the jumpers in use: an antenna change adds
        // the top jumper page when there is one, otherwise the main feeder page.
        EXPECT_EQ(pages.Pages(), c.expected);
        page.Write();
        // FrequencyChanged is set only when one of the answers was given.
        EXPECT_EQ(site->FrequencyChanged, c.key != nullptr);
    }
}

// A count of 5 adds the main feeder and hardware pages; going back to the stored 2 removes them
// and the page reports no change.
TEST_F(AntennaPageTest, RestoringTheStoredValuesRemovesTheAddedPages) {
    auto site = design();
    site->FileState = FileState::Edit;
    site->AntennaWeatherproofing = Q("Cold Shrink");
    site->AddPart(Q("PA-N"), {}, Cat::Antenna);
    PageSequence pages({PageId::Antenna}, 0);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("AntennaCount"), Q("5"));
    EXPECT_EQ(pages.Count(), 3);
    page.Answer(Q("AntennaCount"), Q("2"));
    EXPECT_EQ(pages.Pages(), std::vector<PageId>{PageId::Antenna});
    EXPECT_FALSE(page.Changed());
}

// For a new design the page list holds every page already, and answers leave it as it is.
TEST_F(AntennaPageTest, NewDesignLeavesThePageListAlone) {
    auto site = design();
    const std::vector<PageId> all = NewDesignPages(false);
    PageSequence pages(all, 1);
    AntennaPage page(*site, pages);
    page.Show();
    page.Answer(Q("Connector"), Q("DIN"));
    page.Answer(Q("AntennaCount"), Q("6"));
    EXPECT_EQ(pages.Pages(), all);
}

// --- Non-maker antennas ---------------------------------------------------------------------

TEST_F(AntennaPageTest, EmptyMakerListShowsTheNonMakerList) {
    auto site = design();
    site->AntennaConnector = Q("DIN");
    site->AntennaPattern = Q("Omnidirectional");
    site->Polarization = Q("Dual"); // no maker antenna
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_TRUE(page.NonMaker());
    EXPECT_EQ(page.OtherAntennasCaption(), Q("Corvane Antennas"));
    EXPECT_FALSE(page.OtherAntennasEnabled());
    EXPECT_EQ(partNumbers(page.Antennas()), QStringList{Q("THEIR 1")});
    EXPECT_EQ(page.Mounts().texts(), QStringList{Q("N/A")});
    EXPECT_EQ(page.Weatherproofings(), QStringList{Q("N/A")});
    // The non-maker grid: the list's labels beside the digest's values.
    EXPECT_EQ(page.Specifications().at(6), qMakePair(Q("VSWR"), Q("1.4")));
    // The non-maker antenna goes in its own category, twice for 2 antennas, with no mount part.
    page.Write();
    EXPECT_TRUE(site->OtherMakerAntenna);
    EXPECT_EQ(parts(*site, Cat::OtherMakerAntenna), QStringList{Q("THEIR 1 x2")});
    EXPECT_TRUE(parts(*site, Cat::AntennaMount).isEmpty());
}

// With only a header in the non-maker list, the page falls back to the maker list even though the
// design asks for a non-maker antenna.
TEST_F(AntennaPageTest, EmptyNonMakerListFallsBackToMakerOptions) {
    writeFile(Q("app/DAT/ANTDBS.DAT"), AntDbsHeaderLine().toLatin1() + "\r\n");
    auto site = design();
    site->OtherMakerAntenna = true;
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_FALSE(page.NonMaker());
    EXPECT_EQ(page.AntennaPartNumber(), Q("PA-N"));
    EXPECT_EQ(page.Mounts().texts(), (QStringList{Q("Tilt"), Q("No Tilt"), Q("MicroSite")}));
    EXPECT_TRUE(page.MountEnabled());
}

// Every case is checked as row 2 after a valid first row; a refusal names the row and its part
// number, and an acceptance lists the rows kept.
TEST_F(AntennaPageTest, NonMakerDialogChecksEveryRow) {
    struct Case {
        CustomAntennaRow row;
        const char *refusal; // part of the message, nullptr when accepted
    } cases[] = {
        {{Q("X1"), Q("Panel"), Q("14"), Q("11.85"), Q("1.4")}, nullptr},
        {{Q("X1"), Q("Panel"), Q("14"), Q(""), Q("1")}, nullptr}, // dBd derived, VSWR 1 is perfect
        {{Q(""), Q("dropped"), Q("x"), Q("x"), Q("x")}, nullptr}, // no part number: dropped
        {{Q("X1"), Q("Panel"), Q("high"), Q("11.85"), Q("1.4")}, "gain (dBi)"},
        {{Q("X1"), Q("Panel"), Q(""), Q("11.85"), Q("1.4")}, "gain (dBi)"},
        {{Q("X1"), Q("Panel"), Q("14"), Q("a"), Q("1.4")}, "gain (dBd)"},
        {{Q("X1"), Q("Panel"), Q("14"), Q("11.85"), Q("0.99")}, "VSWR"},
        {{Q("X1"), Q("Panel"), Q("14"), Q("11.85"), Q("")}, "VSWR"},
        {{Q("X1"), Q("Pan|el"), Q("14"), Q("11.85"), Q("1.4")}, "\"|\""},
        {{Q("X1"), Q("Pan\nel"), Q("14"), Q("11.85"), Q("1.4")}, "line break"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.row.description + Q(" ") + c.row.gainDbi + Q(" ") + c.row.vswr).toStdString());
        // The first row is always valid, so any refusal must come from the second.
        const QVector<CustomAntennaRow> rows{{Q("OK1"), Q("Fine"), Q("9"), Q("6.85"), Q("1.5")}, c.row};
        const auto result = CheckCustomAntennas(rows);
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<QString>(result));
            EXPECT_TRUE(std::get<QString>(result).startsWith(Q("Row 2 (X1)")));
            EXPECT_TRUE(std::get<QString>(result).contains(Q(c.refusal)))
                << std::get<QString>(result).toStdString();
        } else {
            ASSERT_TRUE(std::holds_alternative<QStringList>(result));
            // Rows without a part number are dropped, so the accepted list holds one or two
            // entries.
            EXPECT_EQ(std::get<QStringList>(result).size(), c.row.partNumber.isEmpty() ? 1 : 2);
        }
    }
}

TEST_F(AntennaPageTest, NonMakerDialogWritesItsRowsUnderTheHeader) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    // Before saving, the non-maker list holds the one row written in SetUp.
    EXPECT_EQ(CustomAntennaRows(*site).size(), 1);
    const QVector<CustomAntennaRow> rows{{Q("N1"), Q("First"), Q("9"), Q("6.85"), Q("1.5")},
                                         {Q(""), Q("no part number"), Q(""), Q(""), Q("")},
                                         {Q("N2"), Q("Second"), Q("12"), Q("9.85"), Q("1.4")}};
    // SaveCustomAntennas returns nothing on success; the row without a part number is dropped.
    ASSERT_FALSE(SaveCustomAntennas(*site, rows));
    // Reloading shows the saved rows as the non-maker list.
    page.ShowCustomAntennas();
    EXPECT_TRUE(page.NonMaker());
    EXPECT_EQ(partNumbers(page.Antennas()), (QStringList{Q("N1"), Q("N2")}));
    const QByteArray file = readFile(userPath(Q("DAT/ANTDBS.DAT")));
    // The user copy holds the header and the two saved rows, in their input order.
    EXPECT_EQ(file, AntDbsHeaderLine().toLatin1() + "\r\n" +
                        "0|8000|N1||First|0|0|98||9|6.85|1.5\r\n"
                        "0|8000|N2||Second|0|0|98||12|9.85|1.4\r\n");
    EXPECT_EQ(site->AntDbsDigest.texts(),
              (QStringList{Q("0|8000|N1|First|9|6.85|1.5"), Q("0|8000|N2|Second|12|9.85|1.4")}));
}

// A refused row writes no user file and leaves the loaded lines (header and one row) as they were.
TEST_F(AntennaPageTest, RefusedRowsOrAMissingHeaderWriteNothing) {
    auto site = design();
    const QVector<CustomAntennaRow> bad{{Q("N1"), Q("First"), Q("9"), Q("6.85"), Q("0.5")}};
    EXPECT_TRUE(SaveCustomAntennas(*site, bad));
    EXPECT_FALSE(QFile::exists(userPath(Q("DAT/ANTDBS.DAT"))));
    EXPECT_EQ(site->AntDbsLines.size(), 2);

    // A list whose first line is an antenna, not the header.
    writeFile(Q("app/DAT/ANTDBS.DAT"),
              MakeAntDbsRow(Q("A1"), Q("a"), Q("1"), Q("1"), Q("1.1")).toLatin1() + "\r\n");
    auto headless = design();
    const QVector<CustomAntennaRow> good{{Q("N1"), Q("First"), Q("9"), Q("6.85"), Q("1.5")}};
    // A list without a header is refused with a message about the header line, and the page shows
    // a notice.
    const std::optional<QString> refused = SaveCustomAntennas(*headless, good);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(Q("header line")));
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*headless, pages);
    page.Show();
    ASSERT_TRUE(page.Notice());
    page.Write(); // Next leaves that file alone
    EXPECT_FALSE(QFile::exists(userPath(Q("DAT/ANTDBS.DAT"))));
}

// With no non-maker list at all there is no notice, and Write makes the user file holding only the
// header.
TEST_F(AntennaPageTest, MissingNonMakerFileIsMadeWithItsHeader) {
    QFile::remove(appPath(Q("DAT/ANTDBS.DAT")));
    auto site = design();
    ASSERT_TRUE(site->AntDbsLines.isEmpty());
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    EXPECT_FALSE(page.Notice());
    page.Write();
    EXPECT_EQ(readFile(userPath(Q("DAT/ANTDBS.DAT"))), AntDbsHeaderLine().toLatin1() + "\r\n");
}

// --- Pictures and the pattern program ---------------------------------------------------------

TEST_F(AntennaPageTest, PicturesFollowEachListsSelection) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    ASSERT_FALSE(page.Answer(Q("Mount"), Q("No Tilt")));
    ASSERT_FALSE(page.Answer(Q("Weatherproofing"), Q("Traditional")));
    EXPECT_EQ(page.ConnectorPicture()->file, Q("429-1.GIF"));
    EXPECT_EQ(page.PatternPicture()->file, Q("SECTOR.GIF"));
    EXPECT_EQ(page.PolarizationPicture()->file, Q("2TO1.GIF"));
    EXPECT_EQ(page.MountPicture()->file, Q("SECFLUSH.GIF"));
    EXPECT_EQ(page.WeatherproofingPicture()->file, Q("P565.GIF"));
    EXPECT_EQ(page.WeatherproofingPicture()->height, 230);
    // The polarization picture follows the polarization list, not another list.
    page.Answer(Q("Polarization"), Q("Dual"));
    EXPECT_EQ(page.PolarizationPicture()->file, Q("3TO2.GIF"));
    EXPECT_EQ(page.PolarizationPicture()->width, 550);
    EXPECT_EQ(page.WeatherproofingPicture()->file, Q("COLD.GIF")); // PC-N has cold shrink only
    page.Answer(Q("Connector"), Q("DIN"));
    page.Answer(Q("Polarization"), Q("Single"));
    EXPECT_EQ(page.ConnectorPicture()->file, Q("430-1.GIF"));
    EXPECT_EQ(page.MountPicture()->file, Q("SEC-TILT.GIF"));
}

// The runner is injected, so the test records calls instead of starting a process.
TEST_F(AntennaPageTest, PatternProgramGetsThePartNumberAsOneArgument) {
    auto site = design();
    PageSequence pages(NewDesignPages(false), 1);
    AntennaPage page(*site, pages);
    page.Show();
    // Switching to the non-maker list selects "THEIR 1".
    page.ToggleSource(); // "THEIR 1", a part number with a blank
    struct Run {
        QString program;
        QStringList arguments;
        QString folder;
    };
    std::vector<Run> runs;
    // Records each call and returns 0.
    const ProgramRunner record = [&runs](const QString &p, const QStringList &a, const QString &f) {
        runs.push_back({p, a, f});
        return 0;
    };
    // The messages follow the registry setup: no key, a key with no Path value, then a Path whose
    // folder holds no program; the runner is not called in any of these.
    EXPECT_EQ(page.PatternInformation(record), Q("Unable to locate Registry Key."));
    platform::Registry &reg = platform::Registry::user();
    reg.writeValue(Q("Software\\Corvane\\Mastpick"), Q("Other"), Q("x"));
    EXPECT_EQ(page.PatternInformation(record), Q("Unable to create path from Registry."));
    const QString folder = tempPath(Q("mast pick"));
    reg.writeValue(Q("Software\\Corvane\\Mastpick"), Q("Path"), folder);
    EXPECT_EQ(page.PatternInformation(record), Q("Could not run file")); // no program there
    EXPECT_TRUE(runs.empty());
    const QString program = writeFile(Q("mast pick/specs.exe"), "#!/bin/sh\n");
    // Once the program exists the result is empty and one run is made, with the part number passed
    // whole as one argument and the folder as the working folder.
    EXPECT_FALSE(page.PatternInformation(record));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, program);
    EXPECT_EQ(runs[0].arguments, QStringList{Q("THEIR 1")});
    EXPECT_EQ(runs[0].folder, folder);
}

} // namespace
