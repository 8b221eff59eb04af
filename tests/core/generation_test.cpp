// The list-of-materials generators and the summary lists, on a small catalog
// set that holds one or two items of each kind.
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/defaults.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"
#include "tests/support/test_env.h"

#include <functional>
#include <initializer_list>
#include <memory>

using namespace vema;

namespace {

// Converts a Latin-1 C string to a QString. Every literal in these tests goes through it, so the
// catalogs and expected lists are built from plain char strings.
QString Q(const char *s) {
    return QString::fromLatin1(s);
}

// A catalog line of `count` columns with the given ones filled.
QString row(int count, std::initializer_list<std::pair<int, const char *>> values) {
    // Starts with `count` empty columns, so any named column below `count` can be filled in place
    // and the rest stay empty. For example, row(3, {{1, "x"}}) joins "", "x" and "" into "|x|".
    QStringList cols;
    for (int i = 0; i < count; ++i)
        cols << QString();
    for (const auto &[c, v] : values)
        cols[c] = Q(v);
    // Columns are joined with '|', the separator every catalog line in this test uses.
    return cols.join(QLatin1Char('|'));
}

// A part catalog line: frequencies, part number, description, price, discount class, category.
QString lom(const char *pn, const char *desc, const char *price, int category) {
    // The three-string arg fills %1 to %3, then the second arg fills %4, the lowest marker left.
    // So lom("H2", "Standard hanger", "3.00", 6) gives "0|8800|H2||Standard
    // hanger|3.00|A|6|x|x||".
    return QStringLiteral("0|8800|%1||%2|%3|A|%4|x|x||").arg(Q(pn), Q(desc), Q(price)).arg(category);
}

QStringList partCatalog() {
    // Holds every part number the generators below may add. H2 and H2M share a description because
    // a metric design takes the second part number of a HARDWARE.DAT line. partCatalogWithout
    // removes single lines from this list to test missing parts.
    return {
        lom("ANT1", "Panel antenna", "500.00", 1),
        lom("MNT1", "Antenna mount", "80.00", 2),
        lom("E50", "7/8 inch cable", "10.00", 3),
        lom("E12", "1/2 inch cable", "4.00", 3),
        lom("F15", "1-5/8 inch cable", "20.00", 3),
        lom("F50", "7/8 inch cable, F series", "11.00", 3),
        lom("L50", "7/8 inch cable, L series", "12.00", 3),
        lom("FCI50", "Factory connector", "30.00", 100),
        lom("CT50", "N male top", "25.00", 41),
        lom("CB50", "N male bottom", "25.00", 42),
        lom("ATRAD", "Antenna connector weatherproofing", "5.00", 11),
        lom("ACS12", "Antenna cold shrink 1/2", "9.00", 13),
        lom("ACS875", "Antenna cold shrink 7/8", "9.00", 13),
        lom("H2", "Standard hanger", "3.00", 6),
        lom("H2M", "Standard hanger", "3.00", 6),
        lom("H4", "Hoisting grip", "40.00", 6),
        lom("H4S", "Hoisting grip 1/2", "30.00", 6),
        lom("H9", "Hoisting grip kit", "60.00", 6),
        lom("H5", "Click-on hanger", "2.00", 6),
        lom("H16", "Two-run click-on adapter", "4.00", 6),
        lom("H17", "Four-run click-on adapter", "6.00", 6),
        lom("H18", "Six-run click-on adapter", "8.00", 6),
        lom("H6", "Grabfast clamp", "5.00", 6),
        lom("H10", "Clamp A one run", "5.00", 6),
        lom("H11", "Clamp A two runs", "6.00", 6),
        lom("H12", "Clamp A three runs", "7.00", 6),
        lom("H13", "Clamp B one run", "5.00", 6),
        lom("H14", "Clamp B two runs", "6.00", 6),
        lom("H15", "Clamp B three runs", "7.00", 6),
        lom("H100", "Angle adapter kit", "12.00", 6),
        lom("H101", "Round adapter kit", "12.00", 6),
        lom("H19", "Round member adapter", "15.00", 6),
        lom("H201", "Round member adapter 1", "9.00", 6),
        lom("H203", "Round member adapter 3", "9.00", 6),
        lom("H7", "Pre-punched kit", "11.00", 6),
        lom("G1", "Grounding kit factory one hole", "30.00", 5),
        lom("G2", "Grounding kit factory two hole", "31.00", 5),
        lom("G3", "Grounding kit field one hole", "31.50", 5),
        lom("G4", "Grounding kit field two hole", "32.00", 5),
        lom("WKE", "Cold shrink kit E", "20.00", 12),
        lom("WKF", "Cold shrink kit F", "20.00", 12),
        lom("WKX", "Cold shrink kit", "20.00", 12),
        lom("WKI", "Cold shrink kit integrated", "21.00", 12),
        lom("376504", "Weatherproofing kit, butyl tape", "18.00", 12),
        lom("SA-BULK", "Bulkhead surge arrestor", "90.00", 8),
        lom("SA-INT", "Integrated surge arrestor", "95.00", 8),
        lom("SA-KVRS1", "Surge arrestor", "90.00", 8),
        lom("TOOL1", "Cable cutter", "50.00", 9),
        lom("GPS1", "GPS kit", "300.00", 61),
        lom("MISC1", "Part added by hand", "1.00", 99),
    };
}

QStringList feederCatalog() {
    // Per the test data, column 2 is the cable part, 4 the description, 5 the cable size in inches
    // and 35 the factory connector item. F50, L50 and E99 have no column 35, so they can only be
    // used with NeitherOff. E99 is the case that fails under BothOff.
    return {
        row(36, {{0, "0"}, {1, "8800"}, {2, "E50"}, {4, "7/8 inch cable"}, {5, "0.875"}, {35, "FCI50"}}),
        row(36, {{0, "0"}, {1, "8800"}, {2, "E12"}, {4, "1/2 inch cable"}, {5, "0.5"}, {35, "FCI50"}}),
        row(36, {{0, "0"}, {1, "8800"}, {2, "F15"}, {4, "1-5/8 inch cable"}, {5, "1.625"}, {35, "FCI50"}}),
        row(36, {{0, "0"}, {1, "8800"}, {2, "F50"}, {4, "7/8 inch cable, F series"}, {5, "0.875"}}),
        row(36, {{0, "0"}, {1, "8800"}, {2, "L50"}, {4, "7/8 inch cable, L series"}, {5, "0.875"}}),
        row(36, {{0, "0"}, {1, "8800"}, {2, "E99"}, {4, "Cable without factory item"}, {5, "0.875"}}),
    };
}

QStringList hardwareCatalog() {
    // Fields are size, type code, description, picture, feet part number, metre part number and
    // pieces per unit. Codes such as 100 or 203 read as type 1 size 0 and type 20 size 3 (size 0
    // is "0" in column 0). No grip exists for 1.625 inch cable, and "one" is the pieces value that
    // cannot be read as a number.
    return {
        Q("0.875|2|Standard hanger|s.gif|H2|H2M|1"),
        Q("0.875|4|Hoisting grip|g.gif|H4|H4|1"),
        Q("0.5|4|Hoisting grip|g.gif|H4S|H4S|1"),
        Q("0.875|9|Hoisting grip kit|g.gif|H9|H9|1"),
        Q("0.875|5|Click-On hanger|c.gif|H5|H5|1"),
        Q("0.875|16|Two-run adapter|c.gif|H16|H16|1"),
        Q("0.875|17|Four-run adapter|c.gif|H17|H17|1"),
        Q("0.875|18|Six-run adapter|c.gif|H18|H18|1"),
        Q("0.875|6|Grabfast|gf.gif|H6|H6|1"),
        Q("0.875|10|Clamp A1|gf.gif|H10|H10|1"),
        Q("0.875|11|Clamp A2|gf.gif|H11|H11|1"),
        Q("0.875|12|Clamp A3|gf.gif|H12|H12|1"),
        Q("0.875|13|Clamp B1|gf.gif|H13|H13|1"),
        Q("0.875|14|Clamp B2|gf.gif|H14|H14|1"),
        Q("0.875|15|Clamp B3|gf.gif|H15|H15|1"),
        Q("0|1|Angle adapter kit|k.gif|H100|H100|1"),
        Q("1|1|Round adapter kit|k.gif|H101|H101|1"),
        Q("0|19|Round member adapter|r.gif|H19|H19|1"),
        Q("1|20|Round member adapter 1|r.gif|H201|H201|2"),
        Q("3|20|Round member adapter 3|r.gif|H203|H203|2"),
        Q("0|7|Pre-punched kit|p.gif|H7|H7|one"),
    };
}

QStringList groundCatalog() {
    // Fields are cable size, kit type, description, wire length, wire length in millimetres, then
    // one lug part per kind in columns 5 to 8.
    return {
        Q("0.875|1|EARTHWELL Kit|24|610|G1|G2||G4"),   // no field one-hole lug
        Q("0.875|1|EARTHWELL Kit|36|915|G2|G2|G2|G2"), // one lug part for every kind
        Q("0.875|1|EARTHWELL Kit|30|762||G2|G3|G4"),   // no factory one-hole lug
    };
}

QStringList weatherCatalog() {
    return {
        row(19, {{0, "0.875"}, {3, "N"}, {5, "WKE"}, {7, "WKX"}, {8, "WKF"}}),
        row(19, {{0, "0.875"}, {3, "I"}, {18, "WKI"}}),
    };
}

QStringList antennaCatalog() {
    // The one antenna line names ATRAD for traditional weatherproofing in column 29. It names
    // cold-shrink entry kits in columns 30 and 32 and leaves column 31 empty.
    // AntennaEntryItemBySize relies on that gap.
    return {row(40, {{0, "0"},
                     {1, "8800"},
                     {2, "ANT1"},
                     {4, "Panel antenna"},
                     {29, "ATRAD"},
                     {30, "ACS12"},
                     {32, "ACS875"}})};
}

// What a design holds, in a form that compares whole.
struct Snapshot {
    // Parts, run lines and both connector lists; what a failed step must leave exactly as it found
    // them.
    QStringList parts, runs, top, bottom;
    // Compares all four lists member by member, so one changed part line or run line makes two
    // snapshots unequal.
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

Snapshot snapshot(const TSite &site) {
    // Encodes only part number, category, quantity, both lengths and suffix. A change to
    // description or price alone is not seen by the before/after checks.
    Snapshot s;
    for (const auto &p : site.Parts)
        s.parts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(p->PartNumber)
                       .arg(p->Category)
                       .arg(p->Quantity)
                       .arg(p->VerticalLength)
                       .arg(p->HorizontalLength)
                       .arg(p->DescriptionSuffix);
    s.runs = site.Runs;
    s.top = site.TopConnectorRuns;
    s.bottom = site.BottomConnectorRuns;
    return s;
}

// Lets gtest print a Snapshot when a comparison fails. Only parts and runs are printed, not the
// connector lists.
std::ostream &operator<<(std::ostream &os, const Snapshot &s) {
    return os << "parts: " << s.parts.join(QStringLiteral(", ")).toStdString()
              << "; runs: " << s.runs.join(QStringLiteral(", ")).toStdString();
}

class Generation : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        SiteEnvironment env;
        // Each test gets its own folders under the test environment's temp path, so no design
        // state is shared between tests.
        env.folders = {tempPath(Q("app/")), tempPath(Q("user/")), tempPath(Q("common"))};
        env.tempFolder = tempPath(Q("temp/"));
        site = std::make_unique<TSite>(nullptr, false, env);
        // Catalogs are handed to the site as in-memory lines under their file names. Error
        // messages then name the file, such as HARDWARE.DAT, without any file being read.
        site->LomLines = CatalogLines(Q("M_LOM.DAT"), partCatalog());
        // Jumper parts come from their own catalog. The summary tests pass a jumper category to
        // AddPart so TJ1 and BJ1 are found there.
        site->JumperLomLines = CatalogLines(Q("JUMPERLOM.DAT"), {lom("TJ1", "Top jumper", "40.00", 71),
                                                                 lom("BJ1", "Bottom jumper", "40.00", 72)});
        site->FeederLines = CatalogLines(Q("KORAX.DAT"), feederCatalog());
        site->HardwareLines = CatalogLines(Q("HARDWARE.DAT"), hardwareCatalog());
        site->GroundLines = CatalogLines(Q("GROUND.DAT"), groundCatalog());
        site->WeatherLines = CatalogLines(Q("WEATHER.DAT"), weatherCatalog());
        site->AntennaLines = CatalogLines(Q("ANTENNA.DAT"), antennaCatalog());

        // Spacings the tests rely on: standard hangers 3 ft (150 ft gives 50), click-on 3 ft (50)
        // and clamps 5 ft (30). The grounding interval is 100 ft (3 + RoundUp(150 / 100) = 5 kits)
        // and the hoisting grip spacing is 150 ft (one grip per cable).
        KeyValueList &s = site->Defaults().NewSettings;
        s.setValue(Q("cboStdCXL5"), Q("3"));
        s.setValue(Q("cboCOCXL5"), Q("3"));
        s.setValue(Q("cboGFCXL5"), Q("5"));
        s.setValue(Q("cboStdCXL4"), Q("3"));
        s.setValue(Q("cboIntervals"), Q("100"));
        s.setValue(Q("cboHoisting"), Q("150"));

        // The base design is in feet, with two dual-polarized antennas, top and bottom jumpers,
        // cold shrink and NM connectors. Most expected quantities below take the dual factor 2
        // from these values.
        site->Units = Units::Feet;
        site->Polarization = Q("Dual");
        site->AntennaCount = 2;
        site->JumperUsed = JumperUse::TopAndBottom;
        site->OtherMakerAntenna = false;
        site->AntennaWeatherproofing = Q("Cold Shrink");
        site->TopJumperConnector = Q("NM");
        site->BottomJumperConnector = Q("NM");
        // The antenna part is kept at quantity 0; the design lists that tests compare start with
        // "ANT1:0".
        site->AddPart(Q("ANT1"), {}, Cat::Antenna);
    }

    // The run lists as the main feeder page leaves them: one line each, copied by the generator.
    void runs(const char *run = "E50|150|20|7/8 inch cable") {
        // A run line is part|vertical|horizontal|description, and a connector line is name|part.
        // Only one line each is set; GenerateFeederParts copies them out to AntennaCount.
        site->Runs = QStringList{Q(run)};
        site->TopConnectorRuns = QStringList{Q("N male top|CT50")};
        site->BottomConnectorRuns = QStringList{Q("N male bottom|CB50")};
    }

    // Parts of a category, in order.
    std::vector<const TPart *> parts(int category) const {
        // The pointers point into site->Parts and are only good until the next call that adds or
        // removes parts.
        std::vector<const TPart *> out;
        for (const auto &p : site->Parts)
            if (p->Category == category)
                out.push_back(p.get());
        return out;
    }
    // part number:quantity of every part of a category, in order.
    QStringList quantities(int category) const {
        QStringList out;
        for (const TPart *p : parts(category))
            out << QStringLiteral("%1:%2").arg(p->PartNumber).arg(p->Quantity);
        return out;
    }
    // part number:quantity of every part of the design, in order.
    QStringList allQuantities() const {
        QStringList out;
        for (const auto &p : site->Parts)
            out << QStringLiteral("%1:%2").arg(p->PartNumber).arg(p->Quantity);
        return out;
    }
    // The part catalog without the lines of `partNumber`.
    static CatalogLines partCatalogWithout(const char *partNumber) {
        // Matching "|H4|" with both bars keeps the lines of H4S out of the removal, and "|H2|"
        // keeps H2M.
        QStringList lines = partCatalog();
        lines.removeIf(
            [&](const QString &l) { return l.contains(QStringLiteral("|%1|").arg(Q(partNumber))); });
        return CatalogLines(Q("M_LOM.DAT"), lines);
    }
    // The message AddPart shows for a part number its catalog lacks.
    static QString notFound(const QString &partNumber) {
        // Must match AddPart's text exactly, double space included, or prompt.expectMessage would
        // not pair it.
        return QStringLiteral("Part Number - %1 -  not found in the M_LOM.DAT").arg(partNumber);
    }
    void setting(const char *key, const char *value) {
        site->Defaults().NewSettings.setValue(Q(key), Q(value));
    }

    // Owned by the fixture and rebuilt in each SetUp.
    std::unique_ptr<TSite> site;
};

QStringList L(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *i : items)
        out << Q(i);
    return out;
}

// --- Feeder runs -------------------------------------------------------------------

TEST_F(Generation, TwoDualAntennasWith150And20FeetRunsOrder340FeetEach) {
    // Each of the two dual runs orders (150 + 20) x 2 = 340 ft of E50, priced from the part
    // catalog. RunCount counts cables: 2 runs x 2 = 4.
    runs();
    // The run lists held one line each; the generator copies them out to the two antennas, as the
    // Runs check below shows.
    GenerateFeederParts(*site, FirstOff);
    const auto feeders = parts(Cat::Feeder);
    ASSERT_EQ(feeders.size(), 2u);
    for (const TPart *p : feeders) {
        EXPECT_EQ(p->Quantity, 340);
        EXPECT_EQ(p->VerticalLength, 150);
        EXPECT_EQ(p->HorizontalLength, 20);
        EXPECT_EQ(p->CableSize, 0.875);
        EXPECT_EQ(p->FactoryAttachment, FirstOff);
        EXPECT_EQ(p->Description, Q("7/8 inch cable"));
        EXPECT_EQ(p->ListPrice, fmt::toCurrency(Q("10.00")));
    }
    EXPECT_EQ(site->RunCount(), 4);
    EXPECT_EQ(site->Runs, L({"E50|150|20|7/8 inch cable", "E50|150|20|7/8 inch cable"}));
    // One connector part per run, quantity 2 for the two cables of a dual run.
    EXPECT_EQ(quantities(Cat::TopConnector), L({"CT50:2", "CT50:2"}));
    EXPECT_EQ(quantities(Cat::BottomConnector), L({"CB50:2", "CB50:2"}));
}

// The cable is priced per metre when the design is in metres. 10.00 per foot / 0.3048 gives 32.81,
// and (30 + 5) x 2 gives 70 m.
TEST_F(Generation, MetricFeederPriceIsPerMetre) {
    site->Units = Units::Metres;
    runs("E50|30|5|7/8 inch cable");
    GenerateFeederParts(*site, NeitherOff);
    const auto feeders = parts(Cat::Feeder);
    ASSERT_EQ(feeders.size(), 2u);
    EXPECT_EQ(feeders[0]->ListPrice, fmt::toCurrency(Q("32.81"))); // 10.00 per foot
    EXPECT_EQ(feeders[0]->Quantity, 70);                           // 35 m, dual
}

// Per run, First Off and Last Off give one factory item per cable (2 dual, 1 single), and Both
// gives twice that. The suffix names the attachment and FullDescription appends it.
TEST_F(Generation, FactoryConnectorItemPerRunByAttachment) {
    struct Case {
        int attachment;
        const char *polarization;
        int quantity;
        const char *suffix;
    } cases[] = {
        {FirstOff, "Dual", 2, "- First Off"}, {LastOff, "Dual", 2, "- Last Off"},
        {BothOff, "Dual", 4, "- Both"},       {FirstOff, "Single", 1, "- First Off"},
        {BothOff, "Single", 2, "- Both"},
    };
    for (const auto &c : cases) {
        site->Polarization = Q(c.polarization);
        // runs() resets only the run lists. Each call replaces the factory items of the one
        // before, so the count stays 2 per case.
        runs();
        GenerateFeederParts(*site, c.attachment);
        const auto items = parts(Cat::FactoryConnector);
        ASSERT_EQ(items.size(), 2u) << c.attachment;
        for (const TPart *p : items) {
            EXPECT_EQ(p->PartNumber, Q("FCI50"));
            EXPECT_EQ(p->Quantity, c.quantity) << c.attachment << c.polarization;
            EXPECT_EQ(p->DescriptionSuffix, Q(c.suffix));
            EXPECT_EQ(p->FullDescription(), Q("Factory connector ") + Q(c.suffix));
        }
    }
    // NeitherOff leaves no factory item but keeps one feeder part per run.
    GenerateFeederParts(*site, NeitherOff);
    EXPECT_TRUE(parts(Cat::FactoryConnector).empty());
    EXPECT_EQ(parts(Cat::Feeder).size(), 2u);
}

TEST_F(Generation, RegeneratingKeepsTheAttachmentOfTheRuns) {
    runs();
    GenerateFeederParts(*site, BothOff);
    // -1 takes the attachment from the feeder parts already there, so BothOff stays and the items
    // stay at 4.
    GenerateFeederParts(*site, -1);
    ASSERT_EQ(parts(Cat::Feeder).size(), 2u);
    EXPECT_EQ(parts(Cat::Feeder)[0]->FactoryAttachment, BothOff);
    EXPECT_EQ(quantities(Cat::FactoryConnector), L({"FCI50:4", "FCI50:4"}));
    // With no run part yet, -1 means "First Off".
    site->RemoveParts(0);
    site->AddPart(Q("ANT1"), {}, Cat::Antenna);
    // With the parts removed and only the antenna put back, no feeder part is left to take an
    // attachment from.
    GenerateFeederParts(*site, -1);
    EXPECT_EQ(parts(Cat::Feeder)[0]->FactoryAttachment, FirstOff);
}

// Extra run lines are dropped and missing ones are copied from the start of each list, in order.
TEST_F(Generation, RunListsFollowTheAntennaCount) {
    site->AntennaCount = 4;
    site->Runs = L({"E50|10|1|a", "E50|20|2|b", "E50|30|3|c", "E50|40|4|d"});
    site->TopConnectorRuns = L({"t1|CT50", "t2|CT50", "t3|CT50", "t4|CT50"});
    site->BottomConnectorRuns = L({"b1|CB50", "b2|CB50", "b3|CB50", "b4|CB50"});
    GenerateFeederParts(*site, NeitherOff);
    EXPECT_EQ(parts(Cat::Feeder).size(), 4u);

    // Down to two antennas, lines three and four go. The feeder quantities are (10 + 1) x 2 = 22
    // and (20 + 2) x 2 = 44.
    site->AntennaCount = 2;
    GenerateFeederParts(*site, NeitherOff);
    EXPECT_EQ(site->Runs, L({"E50|10|1|a", "E50|20|2|b"}));
    EXPECT_EQ(site->TopConnectorRuns, L({"t1|CT50", "t2|CT50"}));
    EXPECT_EQ(site->BottomConnectorRuns, L({"b1|CB50", "b2|CB50"}));
    EXPECT_EQ(quantities(Cat::Feeder), L({"E50:22", "E50:44"}));

    // Up to three, the third line is a copy of the first, not of the last.
    site->AntennaCount = 3;
    GenerateFeederParts(*site, NeitherOff);
    EXPECT_EQ(site->Runs, L({"E50|10|1|a", "E50|20|2|b", "E50|10|1|a"}));
    EXPECT_EQ(site->TopConnectorRuns, L({"t1|CT50", "t2|CT50", "t1|CT50"}));
    EXPECT_EQ(site->BottomConnectorRuns, L({"b1|CB50", "b2|CB50", "b1|CB50"}));
    EXPECT_EQ(parts(Cat::TopConnector).size(), 3u);
}

TEST_F(Generation, AnEmptyConnectorListIsNotCopiedFrom) {
    site->AntennaCount = 3;
    site->Runs = L({"E50|10|0|a"});
    site->TopConnectorRuns = L({"t1|CT50"});
    site->BottomConnectorRuns.clear(); // e.g. a design file without bottom connector parts
    // The run list and top list grow to 3 by copying; an empty bottom list stays empty and gives
    // no bottom connector part.
    GenerateFeederParts(*site, NeitherOff);
    EXPECT_EQ(site->Runs.size(), 3);
    EXPECT_EQ(site->TopConnectorRuns.size(), 3);
    EXPECT_TRUE(site->BottomConnectorRuns.isEmpty());
    EXPECT_EQ(parts(Cat::Feeder).size(), 3u);
    EXPECT_TRUE(parts(Cat::BottomConnector).empty());
}

// Per the cases, jumper values 1 and 3 make the feeder step add antenna-end weatherproofing, and 0
// leaves it to the top jumper page. Another maker's antenna gets none.
TEST_F(Generation, AntennaConnectorWeatherproofingWithoutTopJumper) {
    struct Case {
        int jumperUsed;
        const char *weatherproofing;
        bool otherMaker;
        const char *run;
        QStringList cat11, cat13;
    } cases[] = {
        {3, "Traditional", false, "E50|100|0|c", L({"ATRAD:1"}), {}},
        // Two runs to two dual-polarized antennas: a kit per antenna connector.
        {1, "Cold Shrink", false, "E50|100|0|c", {}, L({"ACS875:2", "ACS875:2"})},
        {1, "Cold Shrink", false, "E12|100|0|c", {}, L({"ACS12:2", "ACS12:2"})},
        {3, "Cold Shrink", true, "E50|100|0|c", {}, {}},  // another maker's antenna
        {0, "Cold Shrink", false, "E50|100|0|c", {}, {}}, // the top jumper page adds these
        {0, "Traditional", false, "E50|100|0|c", {}, {}},
    };
    for (const auto &c : cases) {
        // The cases hold the JumperUse values as plain ints so each row fits on one line.
        site->JumperUsed = static_cast<JumperUse>(c.jumperUsed);
        site->AntennaWeatherproofing = Q(c.weatherproofing);
        site->OtherMakerAntenna = c.otherMaker;
        runs(c.run);
        // NeitherOff keeps factory items out, so only the weatherproofing categories differ
        // between cases.
        GenerateFeederParts(*site, NeitherOff);
        EXPECT_EQ(quantities(Cat::ConnectorWeatherproofing), c.cat11) << c.jumperUsed << c.weatherproofing;
        EXPECT_EQ(quantities(Cat::AntennaEntryKit), c.cat13) << c.jumperUsed << c.weatherproofing << c.run;
    }
}

TEST_F(Generation, AntennaEndColdShrinkKitsCountEveryAntennaConnector) {
    // Two antennas; a dual-polarized antenna has two connectors. With a top
    // jumper the page adds one kit that the list multiplies by the antenna
    // connectors (AntennaFactor); without one each run orders a kit per
    // connector of its antenna. Either way: one kit per antenna connector.
    struct Case {
        const char *polarization;
        int jumperUsed;
        int kits;
    } cases[] = {
        {"Single", 0, 2}, // 1 kit x (2 antennas x 1)
        {"Single", 1, 2}, // 2 runs x 1
        {"Dual", 0, 4},   // 1 kit x (2 antennas x 2)
        {"Dual", 1, 4},   // 2 runs x 2
        {"Dual", 3, 4},   // 2 runs x 2
    };
    for (const auto &c : cases) {
        site->Parts.clear();
        site->AddPart(Q("ANT1"), {}, Cat::Antenna);
        site->Polarization = Q(c.polarization);
        site->AntennaCount = 2;
        site->JumperUsed = static_cast<JumperUse>(c.jumperUsed);
        site->AntennaWeatherproofing = Q("Cold Shrink");
        site->OtherMakerAntenna = false;
        site->Runs = L({"E50|100|0|a", "E50|100|0|b"});
        site->TopConnectorRuns = L({"t|CT50", "t|CT50"});
        site->BottomConnectorRuns = L({"b|CB50", "b|CB50"});
        GenerateFeederParts(*site, NeitherOff);
        // Only with a top jumper does the page's single kit get added. The summary then multiplies
        // it by the antenna factor.
        if (HasTopJumper(site->JumperUsed))
            AddTopJumperWeatherproofing(*site, 0.875);
        BuildSummaryLists(*site);
        // The summary is keyed by part number, and every case uses 7/8 inch cable, so ACS875 is
        // always the line to read.
        const int i = site->SumWeatherproofing.indexOf(Q("ACS875"));
        ASSERT_GE(i, 0) << c.polarization << c.jumperUsed;
        EXPECT_EQ(site->SumWeatherproofing[i].Quantity, c.kits) << c.polarization << c.jumperUsed;
    }
}

// Sizes are matched exactly: 0.87 finds no column, so no kit and no error, and 1.25 also gives
// none.
TEST_F(Generation, AntennaEntryItemBySize) {
    struct Case {
        double size;
        const char *kit;
    } cases[] = {
        {0.5, "ACS12"}, {0.375, "ACS12"}, {0.875, "ACS875"}, {0.87, nullptr}, {1.25, nullptr},
    };
    // Each case clears the category first, so the quantity seen is from this call alone.
    for (const auto &c : cases) {
        site->RemoveParts(Cat::EntryWeatherproofing);
        AddAntennaEntryItem(*site, Cat::EntryWeatherproofing, c.size);
        EXPECT_EQ(quantities(Cat::EntryWeatherproofing),
                  c.kit ? QStringList{Q(c.kit) + Q(":1")} : QStringList())
            << c.size;
    }
    // 0.625 names column 31, which this antenna leaves empty: a clear error, nothing added.
    site->RemoveParts(Cat::EntryWeatherproofing);
    // The size maps to a column that exists but is empty. The step throws before adding anything.
    EXPECT_THROW(AddAntennaEntryItem(*site, Cat::EntryWeatherproofing, 0.625), CatalogError);
    EXPECT_TRUE(parts(Cat::EntryWeatherproofing).empty());
    // An antenna ANTENNA.DAT does not hold gives no kit from another antenna's line.
    site->AntennaLines =
        CatalogLines(Q("ANTENNA.DAT"), {row(40, {{2, "ANT9"}, {30, "ACS12"}, {32, "ACS875"}})});
    // The lookup is by antenna part number, so a line for ANT9 does not serve ANT1 even though its
    // kit columns are filled.
    EXPECT_THROW(AddAntennaEntryItem(*site, Cat::EntryWeatherproofing, 0.875), CatalogError);
    EXPECT_TRUE(parts(Cat::EntryWeatherproofing).empty());
    // Another maker's antenna takes no kit at all.
    site->OtherMakerAntenna = true;
    // With another maker's antenna nothing is added, and no error is thrown even though the
    // catalog still lacks ANT1.
    AddAntennaEntryItem(*site, Cat::EntryWeatherproofing, 0.875);
    EXPECT_TRUE(parts(Cat::EntryWeatherproofing).empty());
}

// On a single-polarized design, Last Off gives quantity 1. The attachment code 7 gives quantity 0
// and no suffix.
TEST_F(Generation, AddRunConnectorItemOnItsOwn) {
    site->Polarization = Q("Single");
    AddRunConnectorItem(*site, Q("FCI50"), LastOff);
    AddRunConnectorItem(*site, Q("FCI50"), 7);
    EXPECT_EQ(quantities(Cat::FactoryConnector), L({"FCI50:1", "FCI50:0"}));
    EXPECT_EQ(parts(Cat::FactoryConnector)[0]->DescriptionSuffix, Q("- Last Off"));
    EXPECT_EQ(parts(Cat::FactoryConnector)[1]->DescriptionSuffix, QString());
}

// A feeder step that cannot finish leaves the design as it was.
TEST_F(Generation, FeederFailuresLeaveTheDesignUnchanged) {
    runs();
    GenerateFeederParts(*site, FirstOff);
    // With three antennas the step would also grow the run lists. The snapshot is taken after each
    // change, so any write before the throw would show up as a difference.
    site->AntennaCount = 3;

    struct Case {
        const char *what;
        std::function<void(TSite &)> change;
        bool conversion;
    } cases[] = {
        {"cable not in KORAX.DAT", [](TSite &s) { s.Runs[0] = Q("E77|150|20|gone"); }, false},
        {"cable without factory connector item", [](TSite &s) { s.Runs[0] = Q("E99|150|20|x"); }, false},
        {"length not whole", [](TSite &s) { s.Runs[1] = Q("E50|12.5|20|x"); }, true},
        {"length empty", [](TSite &s) { s.Runs[1] = Q("E50||20|x"); }, true},
        {"no bottom connector chosen", [](TSite &s) { s.BottomConnectorRuns[0] = Q("|"); }, false},
        {"antenna kit missing",
         [](TSite &s) {
             s.JumperUsed = JumperUse::None;
             s.AntennaLines = CatalogLines(Q("ANTENNA.DAT"), {row(40, {{2, "ANT1"}})});
         },
         false},
    };
    // Each failing change is undone after its check, so the next case starts from the same two-run
    // design.
    for (const auto &c : cases) {
        const QStringList runsBefore = site->Runs, topBefore = site->TopConnectorRuns,
                          bottomBefore = site->BottomConnectorRuns;
        const auto antennas = site->AntennaLines;
        const auto jumperUsed = site->JumperUsed;
        c.change(*site);
        // The snapshot is taken after the change, so it checks the generator and not the test's
        // own edit.
        const Snapshot before = snapshot(*site);
        if (c.conversion)
            EXPECT_THROW(GenerateFeederParts(*site, BothOff), ConversionError) << c.what;
        else
            EXPECT_THROW(GenerateFeederParts(*site, BothOff), CatalogError) << c.what;
        // The parts and all three run lists must match, whichever kind of error stopped the step.
        EXPECT_EQ(snapshot(*site), before) << c.what;
        site->Runs = runsBefore;
        site->TopConnectorRuns = topBefore;
        site->BottomConnectorRuns = bottomBefore;
        site->AntennaLines = antennas;
        site->JumperUsed = jumperUsed;
    }
}

// A run's cable quantity, (horizontal + vertical) x dual, is worked out in 64
// bits; outside 0 to 2147483647 the step stops with the part named and the
// design unchanged.
TEST_F(Generation, FeederQuantitiesOutOfRangeStopTheStep) {
    runs();
    GenerateFeederParts(*site, FirstOff);
    struct Case {
        const char *run;
        int quantity; // -1: refused
    } cases[] = {
        {"E50|1073741823|0|x", 2147483646},  // (1073741823 + 0) x 2 = 2147483646: fits
        {"E50|1073741824|0|x", -1},          // (1073741824 + 0) x 2 = 2147483648 = 2^31
        {"E50|2000000000|2000000000|x", -1}, // (2000000000 + 2000000000) x 2 = 8000000000
        {"E50|-150|20|x", -1},               // (-150 + 20) x 2 = -260
    };
    for (const auto &c : cases) {
        // Two lines for the two antennas, so the run lists are not grown.
        site->Runs = QStringList{Q(c.run), Q(c.run)};
        const Snapshot before = snapshot(*site);
        if (c.quantity >= 0) {
            GenerateFeederParts(*site, FirstOff);
            // 1073741823 x 2 = 2147483646 is the largest even value below 2^31 and is kept
            // exactly.
            EXPECT_EQ(quantities(Cat::Feeder), L({"E50:2147483646", "E50:2147483646"})) << c.run;
            continue;
        }
        // A case that does not throw is recorded as a failure, and the snapshot check below still
        // runs.
        try {
            GenerateFeederParts(*site, FirstOff);
            ADD_FAILURE() << c.run << ": no error";
        } catch (const FormatError &e) {
            // The message must name the part whose quantity left the range.
            EXPECT_TRUE(e.message().contains(Q("part E50"))) << c.run << ": " << e.message().toStdString();
        }
        EXPECT_EQ(snapshot(*site), before) << c.run;
    }
}

TEST_F(Generation, FeederNeedsAnAntennaAndARun) {
    runs();
    // No antenna is an error. No snapshot is checked for this one; only the empty-run case below
    // checks the design is left alone.
    site->AntennaCount = 0;
    EXPECT_THROW(GenerateFeederParts(*site, FirstOff), Error);
    site->AntennaCount = 2;
    site->Runs.clear();
    site->TopConnectorRuns.clear();
    site->BottomConnectorRuns.clear();
    // All three lists are empty, so there is no line to copy out to the two antennas.
    const Snapshot before = snapshot(*site);
    EXPECT_THROW(GenerateFeederParts(*site, FirstOff), Error);
    EXPECT_EQ(snapshot(*site), before);
}

// --- Installation hardware ---------------------------------------------------------

class Hardware : public Generation {
protected:
    // `count` runs of 150 ft vertical and 20 ft horizontal.
    void design(int count, const char *polarization, const char *run = "E50|150|20|7/8 inch cable") {
        // The polarization is set before generating, so the dual factor in the feeder parts
        // matches the case.
        site->Polarization = Q(polarization);
        site->AntennaCount = count;
        runs(run);
        // NeitherOff keeps factory items out of the design. Only feeder, connector and hardware
        // parts then remain to compare.
        GenerateFeederParts(*site, NeitherOff);
    }
};

// Grips per cable are RoundUp(150 / spacing): 200 gives 1, 60 gives 3 (150 / 60 = 2.5), 149 gives
// 2. Dual doubles that. The spacing is stored as given, or 0 when it is zero, empty, negative or
// not a number.
TEST_F(Hardware, HoistingGripsEverySpacing) {
    struct Case {
        const char *spacing;
        const char *polarization;
        int quantity;
        int stored;
    } cases[] = {
        {"200", "Single", 1, 200},
        {"60", "Single", 3, 60},
        {"200", "Dual", 2, 200},
        {"60", "Dual", 6, 60},
        {"150", "Single", 1, 150},
        {"149", "Single", 2, 149},
        // Without a usable spacing: one grip per run cable.
        {"0", "Dual", 2, 0},
        {"", "Single", 1, 0},
        {"-10", "Single", 1, 0},
        {"x", "Single", 1, 0},
    };
    for (const auto &c : cases) {
        design(1, c.polarization);
        setting("cboHoisting", c.spacing);
        site->RemoveParts(Cat::Hardware);
        // The third and fourth arguments are 0: the vertical length and the run's own spacing.
        GenerateHardwareParts(*site, Q("4"), 0, 0);
        EXPECT_EQ(quantities(Cat::Hardware), QStringList{QStringLiteral("H4:%1").arg(c.quantity)})
            << c.spacing << " " << c.polarization;
        // HoistingSpacing records the spacing used; 0 stands for the one-grip-per-cable rule.
        EXPECT_EQ(site->HoistingSpacing, c.stored) << c.spacing;
    }
}

// The kit brings the first grip of each cable. With 60 ft spacing, RoundUp(150 / 60) - 1 = 2 more
// H4 per cable (4 dual). At 200 or 0 the kit covers the single grip needed.
TEST_F(Hardware, HoistingGripKitAddsGripsBeyondTheFirst) {
    struct Case {
        const char *spacing;
        const char *polarization;
        QStringList parts;
    } cases[] = {
        {"60", "Single", L({"H9:1", "H4:2"})},
        {"60", "Dual", L({"H9:2", "H4:4"})},
        {"200", "Dual", L({"H9:2"})},
        {"0", "Dual", L({"H9:2"})},
    };
    for (const auto &c : cases) {
        design(1, c.polarization);
        setting("cboHoisting", c.spacing);
        site->RemoveParts(Cat::Hardware);
        // Code 9 names the grip kit line; the extra grips are H4, the type 4 line for 7/8 inch
        // cable.
        GenerateHardwareParts(*site, Q("9"), 0, 0);
        EXPECT_EQ(quantities(Cat::Hardware), c.parts) << c.spacing << " " << c.polarization;
    }
}

// With the last argument 1, the 20 ft horizontal length is used: RoundUp(20 / 60) = 1 grip per
// run.
TEST_F(Hardware, HorizontalLengthsWhenAsked) {
    design(2, "Single");
    setting("cboHoisting", "60");
    GenerateHardwareParts(*site, Q("4"), 0, 1); // 20 ft: one grip per run
    EXPECT_EQ(quantities(Cat::Hardware), L({"H4:1", "H4:1"}));
}

// Adapters hold 2, 4 or 6 cables (codes 16, 17, 18). The cable count is split into full adapters
// and a remainder, each ordered in units of 50 hangers.
TEST_F(Hardware, ClickOnHangersWithAdapters) {
    // Click-on spacing 3 ft on 150 ft: 50 hangers.
    struct Case {
        int runs;
        const char *polarization;
        const char *code;
        QStringList parts;
    } cases[] = {
        // Six run cables with code 17: one four-run adapter (6 div 4) and a two-run adapter for the other 2.
        {3, "Dual", "17", L({"H17:50", "H16:50"})},
        {2, "Dual", "17", L({"H17:50"})},             // 4 cables: one adapter, nothing left over
        {1, "Single", "17", L({"H17:100"})},          // fewer than 4 cables: counted as 2
        {3, "Single", "16", L({"H16:50", "H16:50"})}, // 3 div 2, rest 1
        {2, "Single", "18", L({"H18:150"})},          // fewer than 6 cables: counted as 3
        {4, "Dual", "18", L({"H18:50", "H16:50"})},   // 8 cables: 1, rest 2
        {5, "Single", "18", L({"H18:150"})},          // fewer than 6 cables: counted as 3
        // Code 5 chooses the adapter by run count and orders the hangers only.
        {1, "Dual", "5", L({"H5:50"})},    // 2 cables, 1 run: 16 -> 1
        {2, "Single", "5", L({"H5:50"})},  // 2 cables: 16 -> 1
        {3, "Single", "5", L({"H5:100"})}, // 3 cables, 3 runs: 17 -> fewer than 4: 2
        {2, "Dual", "5", L({"H5:100"})},   // 4 cables, 2 runs: 16 -> 4 div 2
        {3, "Dual", "5", L({"H5:50"})},    // 6 cables: 18 -> 1
        {7, "Single", "5", L({"H5:100"})}, // 7 cables: 18 -> 1 rest 1 -> 2
    };
    // Hardware is cleared after each new feeder step, so only this case's hangers and adapters are
    // compared.
    for (const auto &c : cases) {
        design(c.runs, c.polarization);
        site->RemoveParts(Cat::Hardware);
        GenerateHardwareParts(*site, Q(c.code), 0, 0);
        EXPECT_EQ(quantities(Cat::Hardware), c.parts)
            << c.runs << " " << c.polarization << " code " << c.code;
    }
}

// Code 6 and the one-run B clamp count runs, each times 30 clamps. The two- and three-run clamps
// divide the cables and use the next smaller clamp for the rest.
TEST_F(Hardware, ClampHangersAndClampAdapters) {
    // Clamp spacing 5 ft on 150 ft: 30 clamps.
    struct Case {
        int runs;
        const char *polarization;
        const char *code;
        QStringList parts;
    } cases[] = {
        {3, "Single", "6", L({"H6:90"})}, // n times the number of runs
        {3, "Dual", "13", L({"H13:90"})},
        {3, "Single", "11", L({"H11:30", "H10:30"})}, // 3 div 2, rest 1 -> type 10
        {3, "Single", "14", L({"H14:30", "H13:30"})}, // rest 1 -> type 13
        {5, "Single", "12", L({"H12:30", "H11:30"})}, // 5 div 3, rest 2 -> type 11
        {5, "Single", "15", L({"H15:30", "H14:30"})}, // rest 2 -> type 14
        {2, "Single", "15", L({"H15:30"})},           // fewer than 3 cables: 1
        {3, "Dual", "12", L({"H12:60"})},             // 6 div 3
    };
    // Three dual runs with code 13 give 3 x 30 = 90: the one-run clamp counts runs, not cables.
    for (const auto &c : cases) {
        design(c.runs, c.polarization);
        site->RemoveParts(Cat::Hardware);
        GenerateHardwareParts(*site, Q(c.code), 0, 0);
        EXPECT_EQ(quantities(Cat::Hardware), c.parts)
            << c.runs << " " << c.polarization << " code " << c.code;
    }
}

// Two dual runs with 50 hangers per run, doubled for dual, give 100 per run. Pieces per unit 2
// halves the quantity, so H201 is 50.
TEST_F(Hardware, PerRunItemsAndLegKits) {
    // Standard spacing 3 ft on 150 ft: 50 hangers per run.
    struct Case {
        const char *code;
        int kind;
        QStringList parts;
    } cases[] = {
        {"2", 0, L({"H2:100", "H2:100"})},       // per run, dual
        {"2", 3, L({"H2:60", "H2:60"})},         // the clamp spacing (5 ft)
        {"100", 0, L({"H100:100", "H100:100"})}, // type 1, size 0
        {"101", 0, L({"H101:100", "H101:100"})}, // type 1, size 1
        {"102", 0, L({"H101:0"})},               // one item, no quantity
        {"201", 0, L({"H201:50", "H201:50"})},   // type 20, size 1, two pieces per unit
        {"203", 0, L({"H203:50", "H203:50"})},
        // Round member adapters: RoundUp(n x cables x 78.5 / 1200 / 100) with n = 150 / 3 / 10.
        {"19", 0, L({"H19:1"})},
    };
    // Every case starts from two dual runs, four cables in all.
    for (const auto &c : cases) {
        design(2, "Dual");
        site->RemoveParts(Cat::Hardware);
        // Kind 3 uses the clamp spacing: 150 / 5 = 30, times 2 for dual, gives 60.
        GenerateHardwareParts(*site, Q(c.code), c.kind, 0);
        EXPECT_EQ(quantities(Cat::Hardware), c.parts) << "code " << c.code;
    }
}

TEST_F(Hardware, MetricDesignsTakeTheMetrePartNumber) {
    // Units are set before the feeder step so the 30 is read as metres and converted for the
    // hanger count.
    site->Units = Units::Metres;
    design(1, "Single", "E50|30|0|7/8 inch cable");
    GenerateHardwareParts(*site, Q("2"), 0, 0);
    // 30 m = 98.4 ft at 3 ft: 33 hangers.
    EXPECT_EQ(quantities(Cat::Hardware), L({"H2M:33"}));
}

TEST_F(Hardware, FailuresLeaveTheDesignUnchanged) {
    design(2, "Single");
    // Hardware is already present, so each failing call must also leave those parts in place.
    GenerateHardwareParts(*site, Q("2"), 0, 0);
    struct Case {
        const char *what;
        const char *code;
        bool conversion;
    } cases[] = {
        {"no item of the type", "21", false},
        {"pieces per unit not a whole number", "7", false},
        {"type code not a number", "4a", true},
        {"no leg kit of size 5", "205", false},
    };
    for (const auto &c : cases) {
        const Snapshot before = snapshot(*site);
        // "4a" fails as a number. The other codes read as numbers but name no usable HARDWARE.DAT
        // line: no type 21, pieces "one" for type 7, no size 5 for leg kits.
        if (c.conversion)
            EXPECT_THROW(GenerateHardwareParts(*site, Q(c.code), 0, 0), ConversionError) << c.what;
        else
            EXPECT_THROW(GenerateHardwareParts(*site, Q(c.code), 0, 0), CatalogError) << c.what;
        EXPECT_EQ(snapshot(*site), before) << c.what;
    }
}

TEST_F(Hardware, AMissForALaterRunAddsNothingForTheEarlierOnes) {
    // Two runs of different cables; HARDWARE.DAT has hoisting grips for the first size only.
    site->Polarization = Q("Single");
    // The first run finds its grip and the second does not; the earlier run's grip must not stay
    // behind.
    site->AntennaCount = 2;
    site->Runs = L({"E50|150|0|a", "F15|150|0|b"});
    site->TopConnectorRuns = L({"t|CT50", "t|CT50"});
    site->BottomConnectorRuns = L({"b|CB50", "b|CB50"});
    GenerateFeederParts(*site, NeitherOff);
    const Snapshot before = snapshot(*site);
    try {
        GenerateHardwareParts(*site, Q("4"), 0, 0);
        FAIL() << "no grip for 1.625 inch cable";
    } catch (const CatalogError &e) {
        // The message names the cable size that was looked up and the catalog file.
        EXPECT_TRUE(e.message().contains(Q("1.625"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(Q("HARDWARE.DAT"))) << e.message().toStdString();
    }
    EXPECT_EQ(snapshot(*site), before);
}

TEST_F(Hardware, ARunWithoutItsFeederPartIsAClearError) {
    design(1, "Single");
    site->Runs = L({"E12|150|0|a"}); // the runs were changed but the feeder parts not made again
    // The runs name E12 but the feeder parts are still E50, so the cable size cannot be taken from
    // a matching feeder part.
    EXPECT_THROW(GenerateHardwareParts(*site, Q("4"), 0, 0), CatalogError);
}

// --- Grounding -------------------------------------------------------------------

TEST_F(Generation, GroundingKitsPerRun) {
    // One single run per antenna, two in all, each 150 ft vertical; that gives two kit parts per
    // case.
    site->Polarization = Q("Single");
    runs("E50|150|20|c");
    GenerateFeederParts(*site, NeitherOff);
    // Lug kinds: 0 factory one-hole, 1 factory two-hole, 2 field one-hole, 3 field
    // two-hole, each the GROUND.DAT column 5 + kind of the kit's line.
    struct Case {
        int lug;
        const char *wire;
        const char *part;
        int quantity;
    } cases[] = {
        // G1|G2||G4: no field one-hole lug.
        {0, "24", "G1", 5},
        {1, "24", "G2", 5},
        {2, "24", "G1", 5},  // its column is empty: the first lug offered
        {3, "24", "G4", 5},  // its own column, after the empty one
        {-1, "24", "G1", 5}, // no such kind: the first lug offered
        {2, "36", "G2", 5},
        // |G2|G3|G4: no factory one-hole lug; every later kind keeps its own column.
        {0, "30", "G2", 5}, // the first lug offered
        {1, "30", "G2", 5},
        {2, "30", "G3", 5},
        {3, "30", "G4", 5},
        {3, "762", "G4", 5}, // the wire length in millimetres
    };
    for (const auto &c : cases) {
        site->RemoveParts(Cat::GroundingKit);
        // Kit type "1", then the wire length as listed in GROUND.DAT (feet or millimetres), then
        // the lug kind.
        GenerateGroundingParts(*site, Q("1"), Q(c.wire), c.lug);
        const auto kits = parts(Cat::GroundingKit);
        ASSERT_EQ(kits.size(), 2u);
        for (const TPart *k : kits) {
            EXPECT_EQ(k->PartNumber, Q(c.part)) << c.lug << " " << c.wire;
            // 3 kits, plus RoundUp(150 / 100) for the vertical length above the interval.
            EXPECT_EQ(k->Quantity, c.quantity);
            // The wire length is kept in the kit's vertical length field, as the number the caller
            // passed.
            EXPECT_EQ(k->VerticalLength, Q(c.wire).toInt());
        }
    }
    // The interval at 0 (or missing) gives the three base kits, never a division by zero.
    setting("cboIntervals", "0");
    // The interval is read from the settings on each call, so changing it here takes effect
    // without rebuilding the site.
    site->RemoveParts(Cat::GroundingKit);
    GenerateGroundingParts(*site, Q("1"), Q("24"), 0);
    EXPECT_EQ(quantities(Cat::GroundingKit), L({"G1:3", "G1:3"}));
}

TEST_F(Generation, GroundingFailuresLeaveTheDesignUnchanged) {
    runs("E50|150|20|c");
    GenerateFeederParts(*site, NeitherOff);
    // A first successful step puts kits in the design, so each failure must keep them.
    GenerateGroundingParts(*site, Q("1"), Q("24"), 0);
    struct Case {
        const char *kit;
        const char *wire;
        bool conversion;
    } cases[] = {
        {"2", "24", false}, // no kit of that type
        {"1", "48", false}, // no such wire length
        {"1", "", false},
    };
    for (const auto &c : cases) {
        const Snapshot before = snapshot(*site);
        if (c.conversion)
            EXPECT_THROW(GenerateGroundingParts(*site, Q(c.kit), Q(c.wire), 0), ConversionError);
        else
            EXPECT_THROW(GenerateGroundingParts(*site, Q(c.kit), Q(c.wire), 0), CatalogError)
                << c.kit << c.wire;
        EXPECT_EQ(snapshot(*site), before);
    }
    // A wire length that is not a whole number.
    site->GroundLines = CatalogLines(Q("GROUND.DAT"), {Q("0.875|1|EARTHWELL Kit|24.5|610|G1|G2||G4")});
    // The line exists and matches "24.5", but the wire length cannot be read as a whole number.
    const Snapshot before = snapshot(*site);
    EXPECT_THROW(GenerateGroundingParts(*site, Q("1"), Q("24.5"), 0), ConversionError);
    EXPECT_EQ(snapshot(*site), before);
}

// --- Weatherproofing ---------------------------------------------------------------

class Weatherproofing : public Generation {
protected:
    // Feeder runs, and optionally a top jumper and a surge arrestor.
    void design(QStringList runLines, const char *polarization, bool topJumper, const char *arrestor) {
        // The polarization is set first, so the feeder step below uses the case's dual factor.
        site->Polarization = Q(polarization);
        // One antenna per run line, so the generator neither drops nor copies run lines.
        site->AntennaCount = static_cast<int>(runLines.size());
        site->Runs = runLines;
        // Connector lists are rebuilt to the run count with the same CT50 and CB50 parts on every
        // run.
        site->TopConnectorRuns.clear();
        site->BottomConnectorRuns.clear();
        for (int i = 0; i < runLines.size(); ++i) {
            site->TopConnectorRuns << Q("t|CT50");
            site->BottomConnectorRuns << Q("b|CB50");
        }
        // Jumper and arrestor parts from the last case are removed before this case's are added.
        site->RemoveParts(Cat::TopJumper);
        site->RemoveParts(Cat::SurgeArrestor);
        GenerateFeederParts(*site, NeitherOff);
        if (topJumper)
            site->AddPart(Q("TJ1"), {}, Cat::TopJumper);
        if (arrestor)
            site->AddPart(Q(arrestor), {}, Cat::SurgeArrestor);
        // Kits from the feeder step or a previous case are cleared, so only
        // GenerateWeatherproofingParts's output is compared.
        site->RemoveParts(Cat::WeatherproofingKit);
    }
};

TEST_F(Weatherproofing, ColdShrinkWithNoKitForTheSecondRun) {
    design(L({"E50|100|0|a", "F15|100|0|b"}), "Single", true, nullptr);
    // The argument true picks cold shrink kits; false picks traditional ones.
    GenerateWeatherproofingParts(*site, true);
    // A kit for the first run only; the second counts one traditional kit (RoundUp(1 / 2)).
    EXPECT_EQ(quantities(Cat::WeatherproofingKit), L({"WKE:1", "376504:1"}));
}

// Connectors without a cold shrink kit, and bulkhead arrestors, share traditional kits, one per
// two connectors rounded up. Three single runs with a bulkhead arrestor give RoundUp(3 / 2) = 2.
// Three dual runs traditional give RoundUp(6 / 2) = 3.
TEST_F(Weatherproofing, Cases) {
    struct Case {
        const char *what;
        QStringList runs;
        const char *polarization;
        bool topJumper;
        const char *arrestor;
        const char *top;
        const char *bottom;
        bool cold;
        QStringList kits;
    } cases[] = {
        {"cold, E cable", L({"E50|1|0|a", "E50|1|0|a"}), "Dual", true, nullptr, "NM", "NM", true,
         L({"WKE:2", "WKE:2"})},
        {"cold, F cable", L({"F50|1|0|a"}), "Single", true, nullptr, "NM", "NM", true, L({"WKF:1"})},
        {"cold, other cable", L({"L50|1|0|a"}), "Single", true, nullptr, "NM", "NM", true, L({"WKX:1"})},
        {"cold, no top jumper part", L({"E50|1|0|a"}), "Dual", false, nullptr, "NM", "NM", true, {}},
        {"cold, letter without kit", L({"E50|1|0|a"}), "Dual", true, nullptr, "DM", "NM", true,
         L({"376504:1"})},
        {"cold, integrated arrestor", L({"E50|1|0|a", "E50|1|0|a"}), "Dual", true, "SA-INT", "NM", "NM", true,
         L({"WKE:2", "WKI:2", "WKE:2", "WKI:2"})},
        {"cold, bulkhead arrestor", L({"E50|1|0|a", "E50|1|0|a", "E50|1|0|a"}), "Single", true, "SA-BULK",
         "NM", "NM", true, L({"WKE:1", "WKE:1", "WKE:1", "376504:2"})},
        {"cold, bulkhead after a top miss", L({"F15|1|0|a"}), "Dual", true, "SA-BULK", "NM", "NM", true,
         L({"376504:1"})},
        {"cold, no bottom connector", L({"E50|1|0|a"}), "Dual", true, "SA-BULK", "NM", "", true,
         L({"WKE:2"})},
        {"traditional, top connector", L({"E50|1|0|a", "E50|1|0|a", "E50|1|0|a"}), "Single", false, nullptr,
         "NM", "", false, L({"376504:2"})},
        {"traditional, dual", L({"E50|1|0|a", "E50|1|0|a", "E50|1|0|a"}), "Dual", false, nullptr, "NM", "",
         false, L({"376504:3"})},
        {"traditional, bulkhead only", L({"E50|1|0|a"}), "Dual", false, "SA-BULK", "", "NM", false,
         L({"376504:1"})},
        {"traditional, bulkhead and top count once", L({"E50|1|0|a"}), "Dual", false, "SA-BULK", "NM", "NM",
         false, L({"376504:1"})},
        {"traditional, plain arrestor", L({"E50|1|0|a"}), "Dual", false, "SA-KVRS1", "", "NM", false, {}},
        {"nothing to protect", L({"E50|1|0|a"}), "Dual", false, nullptr, "", "", false, {}},
    };
    for (const auto &c : cases) {
        site->TopJumperConnector = Q(c.top);
        site->BottomJumperConnector = Q(c.bottom);
        // Jumper connectors are set before design() so the feeder step sees them too.
        design(c.runs, c.polarization, c.topJumper, c.arrestor);
        GenerateWeatherproofingParts(*site, c.cold);
        EXPECT_EQ(quantities(Cat::WeatherproofingKit), c.kits) << c.what;
    }
}

TEST_F(Weatherproofing, AKitMissingFromThePartCatalogIsReportedAndLeftOut) {
    design(L({"E50|1|0|a"}), "Dual", true, "SA-INT");
    site->LomLines = partCatalogWithout("WKE");
    // The message is expected before the call. The step reports the missing kit, leaves it out and
    // goes on.
    prompt.expectMessage(notFound(Q("WKE")));
    GenerateWeatherproofingParts(*site, true);
    // The top connector's kit is left out; the arrestor's is made.
    EXPECT_EQ(quantities(Cat::WeatherproofingKit), L({"WKI:2"}));
}

// --- Part numbers the part catalog lacks ------------------------------------------------

// Each item whose part number the catalog of its category lacks is reported
// with AddPart's message and left out; the rest of the step is made.
TEST_F(Generation, APartNumberTheCatalogLacksIsReportedAndLeftOut) {
    // Each step starts from two dual antennas with runs of 150 ft up and 20 ft across.
    const QStringList design = L({"ANT1:0", "E50:340", "E50:340", "CT50:2", "CT50:2", "CB50:2", "CB50:2"});
    // Each case changes the design or catalog, runs one step, and names the messages expected in
    // order and the parts left.
    struct Case {
        const char *what;
        std::function<void(TSite &)> change; // made before the step
        std::function<void(TSite &)> step;
        QStringList reported; // part numbers, in the order the step meets them
        QStringList parts;    // the design's parts afterwards
    } cases[] = {
        {"the top connector of one run", [](TSite &s) { s.TopConnectorRuns[1] = Q("t|CT77"); },
         [](TSite &s) { GenerateFeederParts(s, FirstOff); }, L({"CT77"}),
         L({"ANT1:0", "E50:340", "FCI50:2", "E50:340", "FCI50:2", "CT50:2", "CB50:2", "CB50:2"})},
        {"the factory connector items", [](TSite &s) { s.LomLines = partCatalogWithout("FCI50"); },
         [](TSite &s) { GenerateFeederParts(s, BothOff); }, L({"FCI50", "FCI50"}), design},
        // Grips every 60 ft on 150 ft: the kit and RoundUp(150 / 60) - 1 = 2 grips per cable.
        {"the hoisting grips beyond the kit's",
         [](TSite &s) {
             s.Defaults().NewSettings.setValue(Q("cboHoisting"), Q("60"));
             s.LomLines = partCatalogWithout("H4");
         },
         [](TSite &s) { GenerateHardwareParts(s, Q("9"), 0, 0); }, L({"H4", "H4"}),
         design + L({"H9:2", "H9:2"})},
        {"the grounding kits", [](TSite &s) { s.LomLines = partCatalogWithout("G1"); },
         [](TSite &s) { GenerateGroundingParts(s, Q("1"), Q("24"), 0); }, L({"G1", "G1"}), design},
    };
    for (const auto &c : cases) {
        // The part catalog is restored first, since each case's change may have removed a line
        // from it.
        site->LomLines = CatalogLines(Q("M_LOM.DAT"), partCatalog());
        // The following assertion relies on the design holding only the antenna before the feeder
        // parts are made.
        site->RemoveParts(0);
        site->AddPart(Q("ANT1"), {}, Cat::Antenna);
        runs();
        GenerateFeederParts(*site, NeitherOff);
        ASSERT_EQ(allQuantities(), design);
        // The change comes after the base design is built, so the base design itself never meets
        // the missing part.
        c.change(*site);
        // One message per item met; the factory item, grip and grounding cases each meet their
        // part once per run.
        for (const QString &partNumber : c.reported)
            prompt.expectMessage(notFound(partNumber));
        // A missing part number is reported and skipped, never thrown, so the rest of the step's
        // parts are kept.
        EXPECT_NO_THROW(c.step(*site)) << c.what;
        EXPECT_EQ(allQuantities(), c.parts) << c.what;
        // Every expected message was shown, and no other message came up.
        EXPECT_TRUE(prompt.allAnswered()) << c.what;
        EXPECT_TRUE(prompt.unexpected().isEmpty()) << c.what;
    }
}

// --- Summary lists -----------------------------------------------------------------

class Summary : public Generation {
protected:
    // The part is first added from the catalog of `catalogCategory` (or its own category). Its
    // category and quantity are then overwritten, so a part can sit in a category its catalog line
    // does not name.
    void add(const char *pn, int category, int quantity, int catalogCategory = 0) {
        const int i = site->AddPart(Q(pn), {}, catalogCategory ? catalogCategory : category);
        // AddPart returns the new part's index, which Part(i) takes to reach it.
        site->Part(i).Category = category;
        site->Part(i).Quantity = quantity;
    }
    // Writes each summary line as key:quantity, in the list's own order.
    static QStringList lines(const SummaryList &list) {
        QStringList out;
        for (int i = 0; i < list.size(); ++i)
            out << QStringLiteral("%1:%2").arg(list.key(i)).arg(list[i].Quantity);
        return out;
    }
};

TEST_F(Summary, HardwareLinesOfOnePartNumberMerge) {
    add("H2", Cat::Hardware, 3);
    add("H4", Cat::Hardware, 1);
    add("H2", Cat::Hardware, 5);
    BuildSummaryLists(*site);
    // Lines of one part number merge in first-seen order, 3 + 5 = 8. The description comes from
    // the part catalog.
    EXPECT_EQ(lines(site->SumHardware), L({"H2:8", "H4:1"}));
    EXPECT_EQ(site->SumHardware[0].Description, Q("Standard hanger"));
}

TEST_F(Summary, KvrsArrestorsAreLeftOut) {
    add("SA-KVRS1", Cat::SurgeArrestor, 1);
    add("SA-BULK", Cat::SurgeArrestor, 1);
    BuildSummaryLists(*site);
    // The SA-KVRS1 line is not listed, and SA-BULK is multiplied by the antenna factor, 2 antennas
    // x 2 = 4.
    EXPECT_EQ(lines(site->SumSurge), L({"SA-BULK:4"})); // two dual antennas
}

TEST_F(Summary, ListsAndMultipliers) {
    // Three dual antennas: dual factor 2, antenna factor 6.
    site->AntennaCount = 3;
    // All parts are removed so only the cases below feed the lists.
    site->RemoveParts(0);
    struct Case {
        const char *pn;
        int category;
        int quantity;
        SummaryList TSite::*list;
        int expected;
    } cases[] = {
        {"ANT1", Cat::Antenna, 3, &TSite::SumAntennas, 3},
        {"MNT1", Cat::AntennaMount, 3, &TSite::SumAntennaMounts, 3},
        {"E50", Cat::Feeder, 340, &TSite::SumFeeder, 340},
        {"CT50", Cat::TopConnector, 2, &TSite::SumRunConnectors, 2},
        {"CB50", Cat::BottomConnector, 2, &TSite::SumRunConnectors, 2},
        {"TJ1", Cat::TopJumper, 1, &TSite::SumTopJumpers, 6},
        {"BJ1", Cat::BottomJumper, 1, &TSite::SumBottomJumpers, 6},
        {"G1", Cat::GroundingKit, 5, &TSite::SumGrounding, 10},
        {"H2", Cat::Hardware, 7, &TSite::SumHardware, 7},
        {"SA-BULK", Cat::SurgeArrestor, 1, &TSite::SumSurge, 6},
        {"ACS875", Cat::EntryWeatherproofing, 1, &TSite::SumWeatherproofing, 6},
        {"ATRAD", Cat::ConnectorWeatherproofing, 1, &TSite::SumWeatherproofing, 3},
        {"376504", Cat::WeatherproofingKit, 2, &TSite::SumWeatherproofing, 2},
        {"ACS12", Cat::AntennaEntryKit, 1, &TSite::SumWeatherproofing, 1},
        {"GPS1", Cat::GpsKit, 1, &TSite::SumGps, 1},
        {"TOOL1", Cat::Tools, 1, &TSite::SumTools, 1},
        {"MISC1", Cat::ByHand, 4, &TSite::SumAccessories, 4},
        {"FCI50", Cat::FactoryConnector, 4, &TSite::SumAccessories, 4},
    };
    // Jumper parts are added from their own catalog; every other part comes from the part catalog.
    for (const auto &c : cases) {
        // Only jumpers need a catalog category different from 0, because the main catalog lacks
        // TJ1 and BJ1.
        const int jumperCatalog =
            (c.category == Cat::TopJumper || c.category == Cat::BottomJumper) ? c.category : 0;
        add(c.pn, c.category, c.quantity, jumperCatalog);
    }
    // Category 98 and category 0 both stay out of every summary list, whatever catalog line they
    // came from.
    add("H2", 98, 1, Cat::Hardware); // another maker's antenna: in no list
    add("H4", 0, 1, Cat::Hardware);  // an empty part: in no list
    // Jumpers, bulkhead arrestors and entry weatherproofing are multiplied by the antenna factor
    // 6. Grounding is multiplied by the dual factor: 5 x 2 = 10. Connector weatherproofing takes
    // RoundUp(6 / 2) = 3, and the rest count as given.
    BuildSummaryLists(*site);
    for (const auto &c : cases) {
        const SummaryList &list = (*site).*(c.list);
        const int i = list.indexOf(Q(c.pn));
        ASSERT_GE(i, 0) << c.pn;
        EXPECT_EQ(list[i].Quantity, c.expected) << c.pn;
    }
    EXPECT_EQ(lines(site->SumHardware), L({"H2:7"}));
    EXPECT_EQ(lines(site->SumWeatherproofing), L({"ACS875:6", "ATRAD:3", "376504:2", "ACS12:1"}));
    EXPECT_EQ(lines(site->SumRunConnectors), L({"CT50:2", "CB50:2"}));

    // Built again from scratch.
    BuildSummaryLists(*site);
    // Building again gives the same lines, not doubled ones, so the lists are cleared before each
    // build.
    EXPECT_EQ(lines(site->SumHardware), L({"H2:7"}));
}

// The antenna factor is antennas times 1 or 2 for polarization, halved and rounded up. Three dual
// antennas give RoundUp(6 / 2) = 3, and one single gives RoundUp(1 / 2) = 1.
TEST_F(Summary, ConnectorWeatherproofingRoundsHalfTheAntennaFactorUp) {
    struct Case {
        int antennas;
        const char *polarization;
        int expected;
    } cases[] = {
        {1, "Single", 1},
        {3, "Single", 2},
        {1, "Dual", 1},
        {3, "Dual", 3},
    };
    // The parts are removed each time so the one ATRAD line is the only weatherproofing entry.
    for (const auto &c : cases) {
        site->RemoveParts(0);
        site->AntennaCount = c.antennas;
        site->Polarization = Q(c.polarization);
        add("ATRAD", Cat::ConnectorWeatherproofing, 1);
        BuildSummaryLists(*site);
        EXPECT_EQ(lines(site->SumWeatherproofing), QStringList{QStringLiteral("ATRAD:%1").arg(c.expected)})
            << c.antennas << c.polarization;
    }
}

// --- A page's step of several generators ---------------------------------------------

TEST_F(Generation, AStepOfSeveralGeneratorsFailsWhole) {
    // The feeder and H2 hanger parts are in place before the step starts, so the snapshot holds
    // both.
    runs();
    GenerateFeederParts(*site, NeitherOff);
    GenerateHardwareParts(*site, Q("2"), 0, 0);
    const Snapshot before = snapshot(*site);
    try {
        // The step is begun before the hardware is removed, so the removal is part of what must be
        // undone.
        GenerationStep step(*site);
        site->RemoveParts(Cat::Hardware);
        GenerateHardwareParts(*site, Q("4"), 0, 0);
        // This call throws, so Commit is never reached. The test expects leaving the scope without
        // Commit to put back the removed H2 parts and drop the H4 ones.
        GenerateHardwareParts(*site, Q("21"), 0, 0); // no such item
        step.Commit();
        FAIL();
    } catch (const CatalogError &) {
    }
    // The whole design matches its state before the step, not just the state before the failing
    // call.
    EXPECT_EQ(snapshot(*site), before);
}

} // namespace
