/*
 * Exercises TSite through the ModelTest fixture, which supplies a shared site, a scripted prompt,
 * a stub discount loader and helpers that write catalog and settings files into a temporary tree.
 * The tests cover creation and reset from the settings file, saving and restoring design state,
 * the part list and its size limit, the option lists drawn from catalog lines, derived values such
 * as frequency, losses and units, and the discount file dialog. Catalog lines are built with Lines
 * and Row, with only the columns the call under test reads filled in, so each case also shows
 * which column a list filters on. A test that expects a message or file dialog queues it on the
 * prompt before the call, in the order the code will ask.
 */
#include "tests/core/model_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <functional>

using namespace vema;
using vema::test::Lines;
using vema::test::Row;

namespace {

// Adds helpers that build and read the part list directly, so a test can set up parts without the
// catalog lookup that AddPart does.
class Site : public test::ModelTest {
protected:
    // Parts of the given categories, made without a catalog.
    void addParts(std::initializer_list<std::pair<int, const char *>> parts) {
        // Each pair is a category and a part number; parts are appended in the given order, so a
        // test's indexes match list positions.
        for (const auto &[category, pn] : parts) {
            // AddBlankPart returns the index of the new empty part, and Part turns that index into
            // a reference to fill in.
            TPart &p = site->Part(site->AddBlankPart());
            p.Category = category;
            p.PartNumber = QString::fromLatin1(pn);
        }
    }
    // Returns the part numbers in list order, duplicates included, so a whole list can be checked
    // in one assertion.
    QStringList partNumbers() const {
        QStringList out;
        // Parts holds pointers, which is why each element is dereferenced with the arrow.
        for (const auto &p : site->Parts)
            out << p->PartNumber;
        return out;
    }
};

// --- Creation and reset -------------------------------------------------------

TEST_F(Site, CreateLoadsTheCatalogsAndMakesTheTempFolder) {
    // The M_LOM.DAT file has two lines before its header and KORAX.DAT only a header, yet each
    // loads as one line, so only the data rows are kept.
    writeFile(QStringLiteral("common/M_LOM.DAT"), "t1\r\nt2\r\nhead\r\n0|8800|A1||Ant|1.00|A|1|x|x||\r\n");
    writeFile(QStringLiteral("app/DAT/KORAX.DAT"), "head\r\n0|8800|LDF4||Cable|0.5\r\n");
    // A fresh site is built here so that it reads the files just written, unlike the fixture's
    // shared site.
    auto s = makeSite();
    EXPECT_EQ(s->LomLines.size(), 1);
    EXPECT_EQ(s->FeederLines.size(), 1);
    EXPECT_EQ(s->VersionText, QStringLiteral("1.0"));
    EXPECT_EQ(s->FileState, FileState::Inactive);
    // TempFolder must already exist and end with a slash, so a file name can be appended without
    // adding a separator.
    EXPECT_TRUE(QFileInfo(s->TempFolder).isDir());
    EXPECT_TRUE(s->TempFolder.endsWith(QLatin1Char('/')));
}

// Checks which fields a reset overwrites and which it leaves alone, and how its argument decides
// which parts survive.
TEST_F(Site, ResetAppliesTheDefaultsAndClearsTheOrderData) {
    site->CompanyName = QStringLiteral("Acme");
    site->ShipMethod = QStringLiteral("Air");
    site->MarkUpPercent = 25;
    site->LowFrequency = QStringLiteral("824");
    site->IntegratedEntry = true;
    site->Units = Units::Metres;                     // not reset
    site->DiscountFile = QStringLiteral("/x/a.dsc"); // not reset
    site->TopJumperConnector = QStringLiteral("NM"); // not reset
    addParts({{1, "A"}, {3, "F"}, {1, "B"}});

    // With argument 1 the two category-1 parts A and B are removed and the category-3 part F
    // stays; the call with 0 further down removes every part, as RemoveParts does with 0.
    site->ResetToDefaults(1);

    EXPECT_EQ(site->CompanyName, QString());
    EXPECT_EQ(site->ShipMethod, QStringLiteral("Surface"));
    EXPECT_EQ(site->MarkUpPercent, 10.0);
    EXPECT_EQ(site->LowFrequency, QString());
    EXPECT_FALSE(site->IntegratedEntry);
    EXPECT_EQ(site->DesignDate, fmt::dateToSerial(QDate(2024, 3, 15)));
    EXPECT_EQ(site->Units, Units::Metres);
    EXPECT_EQ(site->DiscountFile, QStringLiteral("/x/a.dsc"));
    EXPECT_EQ(site->TopJumperConnector, QStringLiteral("NM"));

    // From here on the expected values are the defaults read from the shipped settings file, not
    // anything the site held before.
    EXPECT_EQ(site->FrequencyBand, 2);
    EXPECT_EQ(site->AntennaConnector, QStringLiteral("Type N"));
    EXPECT_EQ(site->AntennaPattern, QStringLiteral("Sector"));
    EXPECT_EQ(site->Polarization, QStringLiteral("Single"));
    EXPECT_EQ(site->AntennaMount, QStringLiteral("No Tilt"));
    EXPECT_EQ(site->AntennaWeatherproofing, QStringLiteral("Cold Shrink"));
    EXPECT_EQ(site->SiteLocation, SiteLocation::Monopole);
    EXPECT_EQ(site->AntennaCount, 3);
    EXPECT_EQ(site->RadioConnector, QStringLiteral("NF"));
    EXPECT_EQ(site->TopJumperGrade, 1);
    EXPECT_EQ(site->TopConnectAttach, 1);
    EXPECT_EQ(site->RightAngleConnect, 1);
    EXPECT_EQ(site->BottomJumperGrade, 2);
    EXPECT_EQ(site->SurgeProtection, QStringLiteral("None"));
    // Hardware holds HardwareEntryCount strings and is compared position by position; the last two
    // entries are numbers kept as text.
    const QStringList hardware = {"Angle/Pre-Punched",
                                  "Standard Hanger",
                                  "None",
                                  "Angle Adapter",
                                  "Hoisting Grip",
                                  "Angle/Pre-Punched",
                                  "Standard Hanger",
                                  "None",
                                  "Angle Adapter",
                                  "Standard Kit",
                                  "Factory Two Hole Lug",
                                  "2",
                                  "24"};
    // Streaming i into each check names the index that differs when one fails.
    for (int i = 0; i < HardwareEntryCount; ++i)
        EXPECT_EQ(site->Hardware[static_cast<size_t>(i)], hardware[i]) << i;
    EXPECT_EQ(site->WeatherproofingKit, QStringLiteral("Cold Shrink Kit"));
    EXPECT_EQ(site->CableBootQuantity, 2);
    EXPECT_EQ(site->EntrancePlateQuantity, 1);
    EXPECT_EQ(site->RadioOutput, 50);
    EXPECT_EQ(site->CombinerLoss, 3.5);
    EXPECT_EQ(partNumbers(), QStringList({"F"}));

    site->ResetToDefaults(0);
    EXPECT_EQ(site->PartCount(0), 0);
}

// A value that cannot be converted at all makes ResetToDefaults throw ConversionError naming the
// key or the problem. The checks after the catch show that no field and no part changed, so every
// setting is converted before anything is assigned.
TEST_F(Site, ABadSettingStopsTheResetBeforeTheDesignChanges) {
    struct Case {
        const char *key;
        const char *value;
        const char *messagePart;
    } cases[] = {
        {"NumberAntenna", "", "NumberAntenna"},
        {"NumberAntenna", "3.5", "not a whole number"},
        {"NumberAntenna", "99999999999", "not a whole number"},
        {"Frequency", "abc", "Frequency"},
        {"JumperUsed", "", "JumperUsed"},
        {"RadioOutput", "50W", "RadioOutput"},
        {"CableBootQuantity", "2x", "CableBootQuantity"},
        {"CombinerLoss", "three", "CombinerLoss"},
        {"CombinerLoss", "", "CombinerLoss"},
    };
    // Both settings files are removed first so no value written by an earlier case is left behind.
    for (const auto &c : cases) {
        QFile::remove(userIni());
        QFile::remove(shippedIni());
        QFile::copy(QStringLiteral(VEMA_TEST_DATA "/model/VEMA.INI"), shippedIni());
        // The copy is made writable so the one key of this case can be written into it.
        QFile::setPermissions(shippedIni(), QFile::ReadOwner | QFile::WriteOwner);
        platform::IniFile(shippedIni())
            .writeString(QStringLiteral("DefSettings"), QString::fromLatin1(c.key),
                         QString::fromLatin1(c.value));
        site->CompanyName = QStringLiteral("Acme");
        site->AntennaCount = 7;
        site->Polarization = QStringLiteral("Dual");
        // Exactly one part is left in the list, so a count of 1 after the failed reset shows the
        // parts were not touched.
        site->Parts.clear();
        addParts({{3, "F"}});
        const DesignState before = site->SaveState();
        try {
            site->ResetToDefaults(0);
            // Reached only when the reset did not throw, which fails the case.
            ADD_FAILURE() << c.key << "=" << c.value << " was accepted";
        } catch (const ConversionError &e) {
            // The message is matched on a part of its text; "99999999999" is too large for an int
            // and fails as "not a whole number", the same as "3.5", rather than being range
            // checked.
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.messagePart)))
                << e.message().toStdString();
        }
        EXPECT_EQ(site->CompanyName, QStringLiteral("Acme")) << c.key;
        EXPECT_EQ(site->AntennaCount, 7) << c.key;
        EXPECT_EQ(site->Polarization, QStringLiteral("Dual")) << c.key;
        EXPECT_EQ(site->PartCount(0), 1) << c.key;
    }
}

// A value that parses but lies outside the allowed range is replaced by the built-in value with
// one warning, and the rest of the reset still happens.
TEST_F(Site, ASettingOutOfRangeTakesItsBuiltInValueWithOneWarning) {
    // The built-in values are those of the shipped settings file.
    struct Case {
        const char *key;
        const char *value;
        int expected;
        // field reads the value under test, so fields of different types share one table;
        // StoredByte lets enum fields be compared as ints.
        std::function<int(const TSite &)> field;
        bool warned;
    } cases[] = {
        // In range: taken as it is, nothing said.
        {"NumberAntenna", "1", 1, [](const TSite &s) { return s.AntennaCount; }, false},
        {"NumberAntenna", "18", 18, [](const TSite &s) { return s.AntennaCount; }, false},
        {"JumperUsed", "3", 3, [](const TSite &s) { return StoredByte(s.JumperUsed); }, false},
        // Out of range: the built-in value. 256 kept to 8 bits would be 0
        // antennas, 300 would be 44.
        {"NumberAntenna", "0", 3, [](const TSite &s) { return s.AntennaCount; }, true},
        {"NumberAntenna", "20", 3, [](const TSite &s) { return s.AntennaCount; }, true},
        {"NumberAntenna", "256", 3, [](const TSite &s) { return s.AntennaCount; }, true},
        {"NumberAntenna", "300", 3, [](const TSite &s) { return s.AntennaCount; }, true},
        {"NumberAntenna", "-1", 3, [](const TSite &s) { return s.AntennaCount; }, true},
        {"Frequency", "256", 2, [](const TSite &s) { return s.FrequencyBand; }, true},
        {"SiteLocation", "4", 0, [](const TSite &s) { return StoredByte(s.SiteLocation); }, true},
        {"JumperUsed", "4", 0, [](const TSite &s) { return StoredByte(s.JumperUsed); }, true},
        {"TopJumperGradeIdx", "3", 0, [](const TSite &s) { return s.TopJumperGrade; }, true},
        {"TopConnectAttachIdx", "2", 0, [](const TSite &s) { return s.TopConnectAttach; }, true},
        {"RightAngleConnectIdx", "-1", 0, [](const TSite &s) { return s.RightAngleConnect; }, true},
        {"BottomJumperGradeIdx", "3", 0, [](const TSite &s) { return s.BottomJumperGrade; }, true},
        {"BottomConnectAttachIdx", "2", 0, [](const TSite &s) { return s.BottomConnectAttach; }, true},
    };
    for (const auto &c : cases) {
        // The questions of this row alone.
        platform::ScriptedPrompt answers;
        // Installs a prompt of this row's own so its questions are counted apart from the
        // fixture's prompt.
        platform::setPrompt(&answers);
        // The destructor puts the fixture's prompt back at the end of each iteration, so later
        // rows and the code after the loop see it again.
        struct Restore {
            platform::Prompt *p;
            ~Restore() { platform::setPrompt(p); }
        } restore{&prompt};
        QFile::remove(shippedIni());
        QFile::copy(QStringLiteral(VEMA_TEST_DATA "/model/VEMA.INI"), shippedIni());
        QFile::setPermissions(shippedIni(), QFile::ReadOwner | QFile::WriteOwner);
        platform::IniFile(shippedIni())
            .writeString(QStringLiteral("DefSettings"), QString::fromLatin1(c.key),
                         QString::fromLatin1(c.value));
        site->CompanyName = QStringLiteral("Acme");
        site->Parts.clear();
        addParts({{3, "F"}});
        const QString key = QString::fromLatin1(c.key);
        // A warning is queued only for out-of-range rows, matched by the "key=value" text it must
        // contain.
        if (c.warned)
            answers.expectMessage(key + QLatin1Char('=') + QString::fromLatin1(c.value));
        EXPECT_NO_THROW(site->ResetToDefaults(0)) << c.key << "=" << c.value;
        // For example NumberAntenna=300 gives 3, not 44: the range check works on the full int,
        // before any narrowing to 8 bits.
        EXPECT_EQ(c.field(*site), c.expected) << c.key << "=" << c.value;
        // The rest of the reset happened: a new design.
        EXPECT_EQ(site->CompanyName, QString()) << c.key;
        EXPECT_EQ(site->PartCount(0), 0) << c.key;
        // Anything asked that was not queued is collected in unexpected, so a warning for an
        // in-range value fails here.
        EXPECT_TRUE(answers.unexpected().isEmpty())
            << answers.unexpected().join(QLatin1Char('/')).toStdString();
        // Exactly one question for an out-of-range row and none for an in-range one.
        EXPECT_EQ(answers.asked().size(), c.warned ? 1u : 0u) << c.key << "=" << c.value;
        if (c.warned && !answers.asked().empty()) {
            const auto &asked = answers.asked().front();
            EXPECT_EQ(asked.kind, platform::MsgKind::Warning);
            // The warning names the value actually used, such as "built-in value 3 is used" for
            // NumberAntenna.
            EXPECT_TRUE(asked.text.contains(QStringLiteral("built-in value %1 is used").arg(c.expected)))
                << asked.text.toStdString();
        }
    }
}

// Two out-of-range keys give a single warning with one line per key, in the order shown, each
// naming the section, file, allowed range and the value used instead.
TEST_F(Site, SeveralSettingsOutOfRangeAreNamedInOneWarning) {
    platform::IniFile ini(shippedIni());
    ini.writeString(QStringLiteral("DefSettings"), QStringLiteral("NumberAntenna"), QStringLiteral("20"));
    ini.writeString(QStringLiteral("DefSettings"), QStringLiteral("JumperUsed"), QStringLiteral("7"));
    // Expectations match on part of the text, so this one covers the whole combined message.
    prompt.expectMessage(QStringLiteral("NumberAntenna=20"));
    site->ResetToDefaults(0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(
        prompt.asked().front().text,
        QStringLiteral("NumberAntenna=20 in section [DefSettings] of VEMA.INI is out of range (1 to 18); "
                       "the built-in value 3 is used.\n"
                       "JumperUsed=7 in section [DefSettings] of VEMA.INI is out of range (0 to 3); "
                       "the built-in value 0 is used."));
    EXPECT_EQ(site->AntennaCount, 3);
    // The built-in JumperUsed value 0 reads back as JumperUse::TopAndBottom.
    EXPECT_EQ(site->JumperUsed, JumperUse::TopAndBottom);
}

// SaveState takes a copy that later edits do not change; RestoreState brings back the fields, the
// runs and the parts.
TEST_F(Site, SaveAndRestoreStateGiveTheDesignBack) {
    site->SiteName = QStringLiteral("North");
    site->Runs = QStringList({"P|1|2|d"});
    addParts({{3, "F"}, {6, "H"}});
    const DesignState state = site->SaveState();
    site->SiteName = QStringLiteral("South");
    site->Runs.clear();
    // Emptying the list means the restore has to rebuild the parts, not just leave them in place.
    site->RemoveParts(0);
    site->RestoreState(state);
    EXPECT_EQ(site->SiteName, QStringLiteral("North"));
    EXPECT_EQ(site->Runs, QStringList({"P|1|2|d"}));
    EXPECT_EQ(partNumbers(), QStringList({"F", "H"}));
    // Restored parts point back at this site through Owner.
    EXPECT_EQ(site->Part(1).Owner, site.get());
}

// --- Parts ----------------------------------------------------------------------

TEST_F(Site, PartListOperations) {
    // The list holds two parts numbered A, at 0 and 4, and two of category 71, at 1 and 3, to
    // check first-match and per-category counts.
    addParts({{1, "A"}, {71, "J"}, {3, "F"}, {71, "K"}, {6, "A"}});
    site->Part(3).DescriptionSuffix = QStringLiteral("- Both");
    site->Part(3).Description = QStringLiteral("Jumper");
    // PartCount(0) counts every part; any other number counts only that category.
    EXPECT_EQ(site->PartCount(0), 5);
    EXPECT_EQ(site->PartCount(71), 2);
    EXPECT_EQ(site->PartCount(8), 0);
    // FirstPartIndex gives the position of the first part of the category, or -1 when there is
    // none.
    EXPECT_EQ(site->FirstPartIndex(71), 1);
    EXPECT_EQ(site->FirstPartIndex(8), -1);
    // IndexOfPart returns the first match, so A is found at 0 and not at 4.
    EXPECT_EQ(site->IndexOfPart(QStringLiteral("A")), 0);
    EXPECT_EQ(site->IndexOfPart(QStringLiteral("Z")), -1);
    // The description compared is Description and DescriptionSuffix joined by a space, "Jumper -
    // Both"; the bare "Jumper" does not match.
    EXPECT_EQ(site->IndexOfPartDescribed(QStringLiteral("K"), QStringLiteral("Jumper - Both")), 3);
    EXPECT_EQ(site->IndexOfPartDescribed(QStringLiteral("K"), QStringLiteral("Jumper")), -1);
    EXPECT_EQ(site->firstPartNumberOfCategory(3), QStringLiteral("F"));
    EXPECT_EQ(site->firstPartNumberOfCategory(8), std::nullopt);
    // Removing category 71 keeps the remaining parts in their original order.
    site->RemoveParts(71);
    EXPECT_EQ(partNumbers(), QStringList({"A", "F", "A"}));
    // An index outside the list throws Error; after the removal only indexes 0 to 2 exist, so 3 is
    // rejected too.
    EXPECT_THROW(site->Part(-1), Error);
    EXPECT_THROW(site->Part(3), Error);
    site->RemoveParts(0);
    EXPECT_EQ(site->PartCount(0), 0);
}

TEST_F(Site, AddPartTakesTheCatalogOfItsCategory) {
    // Row builds a line with the given number of fields and only the listed columns filled in.
    site->LomLines = Lines(
        "M_LOM.DAT", {Row(12, {{0, "0"}, {1, "8800"}, {2, "P1"}, {4, "Lom part"}, {5, "1.50"}, {7, "1"}})});
    site->JumperLomLines = Lines(
        "JUMPERLOM.DAT", {Row(12, {{0, "0"}, {1, "8800"}, {2, "J1"}, {4, "Jumper"}, {5, "20"}, {7, "71"}})});
    // The ANTDBS.DAT lines start with an explicit header line before the one data row.
    site->AntDbsLines =
        Lines("ANTDBS.DAT", {QStringLiteral("Lo|Hi|Part Number||Description|||Cat||dBi|dBd|VSWR"),
                             QStringLiteral("0|8000|MY-ANT||Mine|0|0|98||17|15|1.5")});
    struct Case {
        const char *pn;
        int category;
        const char *description;
    } cases[] = {
        {"P1", 1, "Lom part"}, {"P1", 99, "Lom part"}, {"J1", 71, "Jumper"},
        {"J1", 73, "Jumper"},  {"MY-ANT", 98, "Mine"},
    };
    // Categories 1 and 99 take P1 from M_LOM.DAT, 71 and 73 take J1 from JUMPERLOM.DAT, and 98
    // takes MY-ANT from ANTDBS.DAT; the part keeps the category passed in, not the catalog's
    // column 7, and its description comes from column 4.
    for (const auto &c : cases) {
        const int i = site->AddPart(QString::fromLatin1(c.pn), {}, c.category);
        EXPECT_EQ(site->Part(i).Category, c.category) << c.pn;
        EXPECT_EQ(site->Part(i).Description, QString::fromLatin1(c.description)) << c.pn;
        EXPECT_EQ(site->Part(i).Owner, site.get());
    }
    // A non-empty description given by the caller replaces the catalog's.
    const int i = site->AddPart(QStringLiteral("P1"), QStringLiteral("My own words"), 2);
    EXPECT_EQ(site->Part(i).Description, QStringLiteral("My own words"));
}

// A part number missing from its catalog is reported, and a blank part is still appended and
// returned.
TEST_F(Site, APartNotInTheCatalogIsReportedAndAddedEmpty) {
    site->JumperLomLines = Lines("JUMPERLOM.DAT", {Row(12, {{2, "J1"}, {5, "1"}, {7, "71"}})});
    prompt.expectMessage(QStringLiteral("Part Number - J9 - Top jumper not found in the M_LOM.DAT"));
    const int i = site->AddPart(QStringLiteral("J9"), QStringLiteral("Top jumper"), 71);
    // The blank part sits at index 0, with category 0, no part number and a zero price, but its
    // Owner is set.
    EXPECT_EQ(i, 0);
    EXPECT_EQ(site->Part(i).Category, 0);
    EXPECT_EQ(site->Part(i).PartNumber, QString());
    EXPECT_EQ(site->Part(i).ListPrice, fmt::Currency{});
    EXPECT_EQ(site->Part(i).Owner, site.get());
}

// A price column that is not a number, column 5 for BAD or column 9 for BAD9, makes AddPart throw
// ConversionError naming the part and the catalog file, and nothing is added.
TEST_F(Site, ACatalogPriceThatIsNotANumberAddsNothing) {
    site->LomLines = Lines("M_LOM.DAT", {Row(12, {{2, "BAD"}, {5, "call"}, {7, "6"}}),
                                         Row(12, {{2, "BAD9"}, {5, "1"}, {7, "6"}, {9, "n/a"}})});
    for (const char *pn : {"BAD", "BAD9"}) {
        try {
            site->AddPart(QString::fromLatin1(pn), {}, 6);
            ADD_FAILURE() << pn;
        } catch (const ConversionError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(pn))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("M_LOM.DAT")));
        }
    }
    EXPECT_EQ(site->PartCount(0), 0);
}

// The list holds MaxPartCount parts; indexes above 255 stay exact, and adding past the limit
// throws without dropping any part.
TEST_F(Site, ADesignHoldsAtMost32767PartsAndKeepsThemAll) {
    for (int i = 0; i < MaxPartCount; ++i)
        site->AddBlankPart();
    site->Part(300).PartNumber = QStringLiteral("PART-300");
    EXPECT_EQ(site->IndexOfPart(QStringLiteral("PART-300")), 300); // no index wraps past 255
    // AddPart past the limit throws Error naming the limit and the part that did not fit.
    try {
        site->AddPart(QStringLiteral("ONE-MORE"), {}, 99);
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("32767"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ONE-MORE")));
    }
    // AddBlankPart is refused at the limit as well, and the count and part 300 are unchanged
    // afterwards.
    EXPECT_THROW(site->AddBlankPart(), Error);
    EXPECT_EQ(site->PartCount(0), MaxPartCount);
    EXPECT_EQ(site->Part(300).PartNumber, QStringLiteral("PART-300"));
}

// --- Option lists ---------------------------------------------------------------

QStringList pns(const OptionList &items) {
    // Collects partNumber() of each option in order so a list can be compared in one assertion.
    QStringList out;
    for (const auto &i : items)
        out << i.partNumber();
    return out;
}

// Antennas are filtered by band and by columns 37 to 39; lines that are too short or whose band
// edge is not a number are passed over rather than thrown.
TEST_F(Site, ListAntennasFiltersByBandAndIndexesAndPassesOverBadLines) {
    chooseBand();
    auto ant = [](const char *lo, const char *hi, const char *pn, const char *con, const char *pat,
                  const char *pol) {
        // Column 4, the text shown, repeats the part number so Text can be checked against it.
        return Row(40, {{0, lo}, {1, hi}, {2, pn}, {4, pn}, {37, con}, {38, pat}, {39, pol}});
    };
    site->AntennaLines =
        Lines("ANTENNA.DAT", {ant("806", "960", "A1", "0", "1", "0"), ant("806", "960", "A2", "1", "1", "0"),
                              ant("1850", "1990", "A3", "0", "1", "0"), QStringLiteral("806|960|SHORT"),
                              ant("x", "960", "A4", "0", "1", "0"), ant("806", "894", "A5", "0", "1", "0"),
                              ant("824", "960", "A6", "0", "1", "1")});
    // The stale entry is gone afterwards, so ListAntennas replaces the list instead of appending
    // to it.
    OptionList items;
    items.add(QStringLiteral("stale"));
    // Going by these rows, the first argument selects column 39, the second column 38 and the
    // third column 37; A2 fails on column 37, A3 on the band and A6 on column 39.
    site->ListAntennas(items, 0, 1, 0);
    EXPECT_EQ(pns(items), QStringList({"A1", "A5"}));
    EXPECT_EQ(items[0].Text, QStringLiteral("A1"));
    site->ListAntennas(items, 1, 1, 0);
    EXPECT_EQ(pns(items), QStringList({"A6"}));
}

// Feeder cables are chosen by size in column 5, by mode and by the jumper connector codes; the OUT
// row lies outside the band and never appears.
TEST_F(Site, ListFeederCablesByModeAndJumperCodes) {
    chooseBand();
    QStringList rows;
    for (const char *size : {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625", "2.25"})
        rows << Row(36, {{0, "0"}, {1, "8800"}, {2, size}, {4, size}, {5, size}});
    rows << Row(36, {{0, "1850"}, {1, "1990"}, {2, "OUT"}, {4, "OUT"}, {5, "0.5"}});
    site->FeederLines = CatalogLines(QStringLiteral("KORAX.DAT"), rows);
    struct Case {
        int mode;
        const char *top;
        const char *bottom;
        QStringList sizes;
    } cases[] = {
        {0, "", "", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625", "2.25"}},
        {0, "NM", "", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625"}},
        {0, "", "NF", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625"}},
        // Type N at an end without a jumper (the antenna's or the radio's own code).
        {0, "NF", "DF", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625"}},
        {0, "DF", "NF", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625"}},
        {0, "DM", "DF", {"0.5", "0.625", "0.87", "0.875", "1.2", "1.25", "1.62", "1.625", "2.25"}},
        {0, "UM", "", {"0.5", "0.87", "0.875"}},
        {0, "NM", "UF", {"0.5", "0.87", "0.875"}},
        {1, "", "", {"0.5", "0.625", "0.87", "0.875"}},
        {2, "", "", {"0.875", "1.25", "1.625"}},
        {3, "UM", "", {"0.875"}},
        {7, "", "", {}},
    };
    for (const auto &c : cases) {
        site->TopJumperConnector = QString::fromLatin1(c.top);
        site->BottomJumperConnector = QString::fromLatin1(c.bottom);
        OptionList items;
        site->ListFeederCables(items, c.mode);
        EXPECT_EQ(pns(items), c.sizes) << c.mode << " " << c.top << " " << c.bottom;
    }
}

// Band lists need a chosen band and complete lines, but an empty catalog needs neither.
TEST_F(Site, BandListsNeedABandAndCompleteLines) {
    site->FeederLines = Lines("KORAX.DAT", {Row(36, {{0, "0"}, {1, "8800"}, {2, "C"}, {5, "0.5"}})});
    OptionList items;
    // With no band chosen, reading the one line throws ConversionError.
    EXPECT_THROW(site->ListFeederCables(items, 0), ConversionError); // no band chosen
    chooseBand("824.5", "894");
    EXPECT_NO_THROW(site->ListFeederCables(items, 0));
    // A low edge of 824.5 is enough for listing but CenterFrequency throws on it.
    EXPECT_THROW(site->CenterFrequency(), ConversionError);
    chooseBand();
    site->FeederLines = Lines("KORAX.DAT", {QStringLiteral("0|8800|C|x")});
    // A line with too few fields throws CatalogError instead of being passed over.
    EXPECT_THROW(site->ListFeederCables(items, 0), CatalogError);
    site->FeederLines = Lines("KORAX.DAT", {});
    site->LowFrequency.clear();
    // No line is read, so the missing band is not noticed; the list is cleared even though it held
    // the earlier result.
    EXPECT_NO_THROW(site->ListFeederCables(items, 0)); // an empty catalog lists nothing
    EXPECT_TRUE(items.empty());
}

// Jumpers are filtered by end, grade in column 21, flex in column 7, connector code and angle in
// column 22.
TEST_F(Site, ListJumpersByEndGradeAndCodes) {
    chooseBand();
    auto jmp = [](const char *pn, const char *flex, const char *top, const char *bottom, const char *grade,
                  const char *angle) {
        return Row(30, {{0, "0"},
                        {1, "8800"},
                        {2, pn},
                        {4, pn},
                        {7, flex},
                        {19, top},
                        {20, bottom},
                        {21, grade},
                        {22, angle}});
    };
    site->JumperLines =
        Lines("JUMPER.DAT", {jmp("T1", "N", "NF", "NM", "0", "0"), jmp("T2", "N", "NF", "NM", "0", "1"),
                             jmp("T3", "Y", "NF", "NM", "0", "0"), jmp("B1", "N", "NM", "NF", "0", "0"),
                             jmp("B2", "N", "DM", "DF", "1", "0")});
    OptionList items;
    // The top end matches NF against column 19; T3 fails on flex Y and T2 on its angle.
    site->ListJumpers(items, QStringLiteral("T"), 0, QStringLiteral("N"), QStringLiteral("NF"), 0);
    EXPECT_EQ(pns(items), QStringList({"T1"}));
    site->ListJumpers(items, QStringLiteral("T"), 0, QStringLiteral("N"), QStringLiteral("NF"), 1);
    EXPECT_EQ(pns(items), QStringList({"T2"}));
    // At the bottom end NF is matched against column 20, and B1 is listed although its angle is 0
    // while 1 was asked, so the angle filter applies only to the top end.
    site->ListJumpers(items, QStringLiteral("B"), 0, QStringLiteral("N"), QStringLiteral("NF"), 1);
    EXPECT_EQ(pns(items), QStringList({"B1"}));
    site->ListJumpers(items, QStringLiteral("B"), 1, QStringLiteral("N"), QStringLiteral("DF"), 0);
    EXPECT_EQ(pns(items), QStringList({"B2"}));
}

// Connectors are chosen by end, code in column 5, size in column 8 and type in column 7, with the
// radio code and the presence of an arrestor changing the code used at the bottom.
TEST_F(Site, ListConnectorsForEachEnd) {
    chooseBand();
    auto con = [](const char *pn, const char *desc, const char *code, const char *surgeCode, const char *type,
                  const char *size) {
        return Row(
            10, {{0, "0"}, {1, "8800"}, {2, pn}, {4, desc}, {5, code}, {6, surgeCode}, {7, type}, {8, size}});
    };
    site->ConnectorLines = Lines(
        "CONNECT.DAT",
        {con("C1", "N male", "NM", "", "1", "0.5"), con("C2", "N male bulkhead", "NM", "", "1", "0.5"),
         con("C3", "N male Panel", "NM", "", "1", "0.5"), con("C4", "On arrestor", "NM", "NF", "17", "0.5"),
         con("C5", "N male big", "NM", "", "1", "0.875"), con("C6", "N female", "NF", "", "1", "0.5"),
         con("C7", "DIN male", "DM", "", "1", "0.5"), con("C8", "DIN female", "DF", "", "1", "0.5")});
    const QString surgeType = QStringLiteral("17");
    struct Case {
        const char *end;
        const char *code;
        int jumperUsed;
        const char *radio;
        bool arrestor;
        QStringList pns;
    } cases[] = {
        {"T", "NM", 0, "NF", false, {"C1"}},
        {"S", "NF", 0, "NF", false, {"C4"}},
        {"B", "NM", 0, "NF", false, {"C1", "C2", "C3"}},
        // No arrestor and no bottom jumper: connectors that mate with the radio's own code.
        {"B", "NM", 2, "NF", false, {"C6"}},
        {"B", "NM", 3, "DF", false, {"C8"}},
        {"B", "NF", 1, "NF", false, {"C6"}}, // a bottom jumper: its radio-end code stands
        {"B", "NF", 2, "XX", false, {"C6"}},
        {"B", "NF", 2, "NF", true, {"C6"}}, // with an arrestor the code is kept
    };
    for (const auto &c : cases) {
        site->JumperUsed = static_cast<JumperUse>(c.jumperUsed);
        site->RadioConnector = QString::fromLatin1(c.radio);
        // The part list is rebuilt for each case, since having a SurgeArrestor part in it changes
        // the bottom-end result.
        site->Parts.clear();
        if (c.arrestor)
            site->Part(site->AddBlankPart()).Category = Cat::SurgeArrestor;
        OptionList items;
        site->ListConnectors(items, surgeType, QString::fromLatin1(c.code), QStringLiteral("0.5"),
                             QString::fromLatin1(c.end));
        EXPECT_EQ(pns(items), c.pns) << c.end << " " << c.code << " " << c.jumperUsed << " " << c.radio;
    }
}

// Each arrestor is listed when either side, column 5 or column 6, carries the code that mates with
// the one asked: NF lists sides with NM, NM lists NF, DM lists DF and DF lists DM.
TEST_F(Site, ListSurgeArrestorsByMatingCode) {
    chooseBand();
    auto surge = [](const char *pn, const char *side5, const char *side6, const char *mount) {
        return Row(11, {{0, "0"}, {1, "8800"}, {2, pn}, {4, pn}, {5, side5}, {6, side6}, {8, mount}});
    };
    site->SurgeLines = Lines("SURGE.DAT", {surge("S1", "", "NM", "1"), surge("S2", "NM", "DF", "4"),
                                           surge("S3", "", "NF", "1"), surge("S4", "", "DF", "1"),
                                           surge("S5", "", "DM", "1"), surge("S6", "DM", "NM", "4")});
    struct Case {
        const char *code;
        QStringList pns;
    } cases[] = {
        {"NF", {"S1", "S2"}},
        {"NM", {"S3"}},
        {"DM", {"S4"}},
        {"DF", {"S5", "S6"}},
    };
    for (const auto &c : cases) {
        OptionList items;
        site->ListSurgeArrestors(items, QString::fromLatin1(c.code));
        EXPECT_EQ(pns(items), c.pns) << c.code;
    }
}

// Hardware lines are matched on type in column 0 and, when given, size in column 1; the part
// number comes from column 4 in feet and column 5 in metres.
TEST_F(Site, ListHardwareAppendsByTypeSizeAndUnit) {
    site->HardwareLines = Lines(
        "HARDWARE.DAT", {Row(7, {{0, "0.5"}, {1, "2"}, {2, "Hanger 1/2"}, {4, "H4F"}, {5, "H4M"}, {6, "10"}}),
                         QStringLiteral("0.5|2|short"),
                         Row(7, {{0, "0.875"}, {1, "2"}, {2, "Hanger 7/8"}, {4, "H5F"}, {5, "H5M"}}),
                         Row(7, {{0, "0.5"}, {1, "4"}, {2, "Grip"}, {4, "G4F"}, {5, "G4M"}})});
    OptionList items;
    items.add(QStringLiteral("kept"));
    // The kept entry stays, so ListHardware appends; the short line and the 0.875 and type 4 rows
    // are left out.
    site->ListHardware(items, QStringLiteral("2"), QStringLiteral("0.5"));
    EXPECT_EQ(items.texts(), QStringList({"kept", "Hanger 1/2"}));
    EXPECT_EQ(items[1].partNumber(), QStringLiteral("H4F"));
    items.clear();
    site->Units = Units::Metres;
    // With no size given, every size of type 2 is listed, here with the metre part numbers.
    site->ListHardware(items, QStringLiteral("2"));
    EXPECT_EQ(pns(items), QStringList({"H4M", "H5M"}));
}

// Grounding kits are listed in three forms: lug options with part numbers, lengths, or kit names,
// depending on how many filters are given.
TEST_F(Site, ListGroundingKitsInItsThreeForms) {
    auto g = [](const char *size, const char *type, const char *name, const char *in, const char *mm,
                const char *l1, const char *l2, const char *l3, const char *l4) {
        return Row(9,
                   {{0, size}, {1, type}, {2, name}, {3, in}, {4, mm}, {5, l1}, {6, l2}, {7, l3}, {8, l4}});
    };
    site->GroundLines = Lines(
        "GROUND.DAT", {g("0.5", "1", "Standard Kit", "24", "610", "G1A", "G1B", "", "G1D"),
                       g("0.5", "1", "Standard Kit", "36", "914", "G2A", "", "", ""),
                       g("0.5", "2", "Kit PLUS", "24", "610", "G3A", "G3B", "G3C", "G3D"),
                       QStringLiteral("0.5|1"), g("0.875", "1", "Big Kit", "24", "610", "G4A", "", "", "")});
    OptionList items;
    // Size, length and type give one option per filled lug column of the matching row; column 7 of
    // G1 is empty, so only three options appear.
    site->ListGroundingKits(items, QStringLiteral("0.5"), QStringLiteral("24"), QStringLiteral("1"));
    EXPECT_EQ(items.texts(),
              QStringList({"Factory One Hole Lug", "Factory Two Hole Lug", "Field Two Hole Lug"}));
    EXPECT_EQ(pns(items), QStringList({"G1A", "G1B", "G1D"}));
    items.clear();
    // A length of 914 finds the G2 row through its millimetre column although Units is still feet.
    site->ListGroundingKits(items, QStringLiteral("0.5"), QStringLiteral("914"), QStringLiteral("1"));
    EXPECT_EQ(pns(items), QStringList({"G2A"}));
    items.clear();
    // An empty length lists the lengths of the size and type, in inches for feet, as options with
    // no part number.
    site->ListGroundingKits(items, QStringLiteral("0.5"), {}, QStringLiteral("1"));
    EXPECT_EQ(items.texts(), QStringList({"24", "36"}));
    EXPECT_FALSE(items[0].PartNum.has_value());
    items.clear();
    site->Units = Units::Metres;
    site->ListGroundingKits(items, QStringLiteral("0.5"), {}, QStringLiteral("1"));
    EXPECT_EQ(items.texts(), QStringList({"610", "914"}));
    items.clear();
    // With only a size, each kit name is listed once, so the two Standard Kit rows give one entry;
    // the short line is passed over.
    site->ListGroundingKits(items, QStringLiteral("0.5"));
    EXPECT_EQ(items.texts(), QStringList({"Standard Kit", "Kit PLUS"}));
}

// Weatherproofing kits are read from the WEATHER.DAT row that matches the run's feeder size and
// the connector letter, then shown as the kit types found.
TEST_F(Site, ListWeatherproofingKitsFromTheRunsKits) {
    auto w = [](const char *size, const char *letter, const char *e5, const char *o7, const char *f8,
                const char *i18) {
        return Row(19, {{0, size}, {3, letter}, {5, e5}, {7, o7}, {8, f8}, {18, i18}});
    };
    site->WeatherLines =
        Lines("WEATHER.DAT", {w("0.5", "N", "", "", "", ""), w("0.5", "N", "", "WK-N", "", ""),
                              w("0.875", "D", "WK-E", "", "", ""), w("0.875", "I", "", "", "", "WK-I")});
    // Builds a feeder part named in a one-run list, with an optional top jumper and an optional
    // surge arrestor carrying the given description.
    auto setUp = [&](const char *feeder, double size, bool top, bool arrestor, const char *arrestorText) {
        site->Parts.clear();
        TPart &f = site->Part(site->AddBlankPart());
        f.Category = Cat::Feeder;
        f.PartNumber = QString::fromLatin1(feeder);
        f.CableSize = size;
        site->Runs = QStringList({QString::fromLatin1(feeder) + QStringLiteral("|150|20|cable")});
        if (top)
            site->Part(site->AddBlankPart()).Category = Cat::TopJumper;
        if (arrestor) {
            TPart &a = site->Part(site->AddBlankPart());
            a.Category = Cat::SurgeArrestor;
            a.Description = QString::fromLatin1(arrestorText);
        }
    };
    const QStringList both = {"Cold Shrink Kit", "Traditional Kit (Butyl Tape)"};
    const QStringList traditional = {"Traditional Kit (Butyl Tape)"};
    struct Case {
        const char *feeder;
        double size;
        const char *topCode;
        const char *bottomCode;
        bool top;
        bool arrestor;
        const char *arrestorText;
        QStringList expected;
    } cases[] = {
        {"LDF4", 0.5, "NM", "", true, false, "", both},        // column 7, second line has the kit
        {"EDF4", 0.5, "NM", "", true, false, "", traditional}, // column 5 has none
        {"EDF5", 0.875, "DM", "", true, false, "", both},
        {"LDF5", 0.875, "", "NM", false, true, "Integrated arrestor", both},
        {"LDF5", 0.875, "", "NM", false, true, "Gas tube arrestor", traditional},
        {"LDF5", 0.875, "", "", false, true, "Integrated arrestor", {}},
        {"LDF4", 0.5, "NM", "", false, false, "", {}},
    };
    for (const auto &c : cases) {
        setUp(c.feeder, c.size, c.top, c.arrestor, c.arrestorText);
        site->TopJumperConnector = QString::fromLatin1(c.topCode);
        site->BottomJumperConnector = QString::fromLatin1(c.bottomCode);
        OptionList items;
        site->ListWeatherproofingKits(items);
        EXPECT_EQ(items.texts(), c.expected) << c.feeder << " " << c.arrestorText;
    }
    EXPECT_EQ(site->FindWeatherKit(QStringLiteral("0.875"), QStringLiteral("I"), true, 7),
              QStringLiteral("WK-I"));
    // Column 8 of both 0.5 N rows is empty, so the result is an empty string.
    EXPECT_EQ(site->FindWeatherKit(QStringLiteral("0.5"), QStringLiteral("N"), false, 8), QString());
}

// The cable size is taken from the run's feeder part, not from the earlier by-hand part with the
// same number; that part has no size, so taking it would find no kit.
TEST_F(Site, WeatherproofingKitsTakeTheSizeOfTheRunsFeederPart) {
    site->WeatherLines = Lines("WEATHER.DAT", {Row(19, {{0, "0.5"}, {3, "N"}, {7, "WK-N"}})});
    // The same cable added by hand earlier (it has no size), then the run's feeder part.
    TPart &byHand = site->Part(site->AddBlankPart());
    byHand.Category = Cat::ByHand;
    byHand.PartNumber = QStringLiteral("LDF4");
    TPart &feeder = site->Part(site->AddBlankPart());
    feeder.Category = Cat::Feeder;
    feeder.PartNumber = QStringLiteral("LDF4");
    feeder.CableSize = 0.5;
    site->Part(site->AddBlankPart()).Category = Cat::TopJumper;
    site->Runs = QStringList({QStringLiteral("LDF4|150|20|cable")});
    site->TopJumperConnector = QStringLiteral("NM");
    OptionList items;
    site->ListWeatherproofingKits(items);
    EXPECT_EQ(items.texts(), QStringList({"Cold Shrink Kit", "Traditional Kit (Butyl Tape)"}));
}

// --- Derived values -----------------------------------------------------------------

TEST_F(Site, FrequencyAndLosses) {
    // The center frequency is the mean of the band edges: (824 + 894) / 2 = 859 and (1850 + 1991)
    // / 2 = 1920.5.
    chooseBand("824", "894");
    EXPECT_EQ(site->CenterFrequency(), 859.0);
    chooseBand("1850", "1991");
    EXPECT_EQ(site->CenterFrequency(), 1920.5);
    // CableLoss(a, b) gives a times the square root of the frequency plus b times the frequency;
    // JumperLoss uses the frequency divided by 1000, so sqrt(1.9205).
    EXPECT_DOUBLE_EQ(site->CableLoss(0.2, 0.001), 0.2 * std::sqrt(1920.5) + 0.001 * 1920.5);
    EXPECT_DOUBLE_EQ(site->JumperLoss(0.5), 0.5 * std::sqrt(1.9205));
}

// In feet the conversions return their input unchanged; in metres ToFeet divides by 0.3048, so 30
// gives about 98.43.
TEST_F(Site, UnitsNamesAndConversions) {
    EXPECT_EQ(site->LengthUnitName(), QStringLiteral("Feet"));
    EXPECT_EQ(site->SmallUnitName(), QStringLiteral("inches"));
    EXPECT_EQ(site->ToFeet(30), 30.0);
    EXPECT_EQ(site->ToInches(30), 30.0);
    site->Units = Units::Metres;
    EXPECT_EQ(site->LengthUnitName(), QStringLiteral("Metres"));
    EXPECT_EQ(site->SmallUnitName(), QStringLiteral("millimeters"));
    EXPECT_DOUBLE_EQ(site->ToFeet(30), 30 / 0.3048);
    EXPECT_NEAR(site->ToFeet(30), 98.43, 0.005);
    EXPECT_DOUBLE_EQ(site->ToInches(610), 610 * 0.3937);
}

TEST_F(Site, RunCountAndCableLengthsText) {
    // With no runs the text is empty.
    EXPECT_EQ(site->CableLengthsText(), QString());
    // The lengths come from the feeder parts, not from the run lines: the second part's 100 + 5.5
    // gives 105.5 although its run line says 5.
    site->Runs = QStringList({"P|150|20|d", "P|100|5|d"});
    for (auto [v, h] : {std::pair{150.0, 20.0}, std::pair{100.0, 5.5}}) {
        TPart &p = site->Part(site->AddBlankPart());
        p.Category = Cat::Feeder;
        p.VerticalLength = v;
        p.HorizontalLength = h;
    }
    site->Part(site->AddBlankPart()).Category = Cat::Hardware;
    site->Polarization = QStringLiteral("Single");
    // With Single polarization each run counts once; Dual or an empty polarization doubles the
    // count and repeats each length.
    EXPECT_EQ(site->RunCount(), 2);
    EXPECT_EQ(site->CableLengthsText(), QStringLiteral("Cable Lengths: 1 = 170; 2 = 105.5"));
    for (const char *dual : {"Dual", ""}) {
        site->Polarization = QString::fromLatin1(dual);
        EXPECT_EQ(site->RunCount(), 4);
        EXPECT_EQ(site->CableLengthsText(), QStringLiteral("Cable Lengths: 1 = 170,170; 2 = 105.5,105.5"));
    }
    site->AntennaCount = 3;
    // Polarization is still empty from the last loop pass, so 3 antennas give a factor of 6.
    EXPECT_EQ(site->AntennaFactor(), 6);
}

// Codes map to connector names by exact, case-sensitive match; N alone counts as Type N Male and
// any unknown code gives an empty name.
TEST_F(Site, ConnectorNames) {
    struct Case {
        const char *code;
        const char *name;
    } cases[] = {
        {"NF", "Type N Female"},
        {"NM", "Type N Male"},
        {"N", "Type N Male"},
        {"DF", "Type DIN Female"},
        {"DM", "Type DIN Male"},
        {"MM", "mini UHF Male"},
        {"MF", "mini UHF Female"},
        {"UF", "UHF Female"},
        {"UM", "UHF Male"},
        {"", ""},
        {"XF", ""},
        {"nf", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TSite::ConnectorName(QString::fromLatin1(c.code)), QString::fromLatin1(c.name)) << c.code;
}

// Special instructions are kept as three 75-character pieces, 225 in all, and longer text is cut
// off.
TEST_F(Site, SpecialInstructionsKeep225CharactersInThreePieces) {
    QString text;
    // The letters cycle through a to z so each piece holds different text.
    for (int i = 0; i < 300; ++i)
        text += QChar(u'a' + i % 26);
    site->SetSpecialInstructions(text);
    EXPECT_EQ(site->SpecialInstructionsText(), text.left(225));
    // The middle piece holds characters 75 to 149 of the input.
    EXPECT_EQ(site->SpecialInstructions[1], text.mid(75, 75));
    site->SetSpecialInstructions(QStringLiteral("short"));
    EXPECT_EQ(site->SpecialInstructions[0], QStringLiteral("short"));
    EXPECT_EQ(site->SpecialInstructions[2], QString());
    // A character outside the basic plane at a piece boundary stays whole.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // 74 single units plus a two-unit character make 76 units, so the first piece takes 76 rather
    // than split the pair at 75.
    const QString withPair = QString(74, QLatin1Char('x')) + clef + QStringLiteral("tail");
    site->SetSpecialInstructions(withPair);
    EXPECT_EQ(site->SpecialInstructions[0], QString(74, QLatin1Char('x')) + clef);
    EXPECT_EQ(site->SpecialInstructions[1], QStringLiteral("tail"));
    EXPECT_EQ(site->SpecialInstructionsText(), withPair);
}

// RoundUp moves any fraction away from zero: 2.1 gives 3, -2.1 gives -3, and a whole number stays
// as it is.
TEST_F(Site, RoundUpMovesAwayFromZero) {
    struct Case {
        double x;
        int r;
    } cases[] = {{2.1, 3}, {-2.1, -3}, {2, 2}, {0, 0}, {0.0001, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(TSite::RoundUp(c.x), c.r) << c.x;
}

// --- Discount file ----------------------------------------------------------------

TEST_F(Site, SetDiscountFileLoadsAnExistingFile) {
    // The stub records the path it was asked to load, so loaded shows which file was used.
    const QString file = writeFile(QStringLiteral("app/VEMA.DSC"), QByteArray(16, '\0'));
    EXPECT_TRUE(site->SetDiscountFile(file));
    EXPECT_EQ(site->DiscountFile, file);
    EXPECT_EQ(discounts.loaded, file);
}

// A missing file opens a file dialog; cancelling returns false and keeps the earlier path, with
// nothing loaded.
TEST_F(Site, SetDiscountFileAsksForAMissingFileAndTheUserMayLeave) {
    site->DiscountFile = QStringLiteral("/before.dsc");
    prompt.expectOpenFile(std::nullopt);
    EXPECT_FALSE(site->SetDiscountFile(tempPath(QStringLiteral("missing.dsc"))));
    EXPECT_EQ(site->DiscountFile, QStringLiteral("/before.dsc"));
    EXPECT_EQ(discounts.loaded, QString());
}

// The name is 215 characters, so it is refused with a message, then the dialog offers bad, whose
// load fails with a message, and then good, which loads. The expectations are queued in the order
// the code asks them.
TEST_F(Site, SetDiscountFileAsksAgainAfterAFailedLoadOrATooLongName) {
    const QString bad = writeFile(QStringLiteral("app/bad.dsc"), "x");
    const QString good = writeFile(QStringLiteral("app/good.dsc"), QByteArray(16, '\0'));
    discounts.failOn = bad;
    const QString tooLong = QStringLiteral("/") + QString(210, QLatin1Char('d')) + QStringLiteral(".dsc");
    prompt.expectMessage(QStringLiteral("longer than 200 characters"));
    prompt.expectOpenFile(bad);
    prompt.expectMessage(QStringLiteral("Incompatible file versions"));
    prompt.expectOpenFile(good);
    EXPECT_TRUE(site->SetDiscountFile(tooLong));
    EXPECT_EQ(site->DiscountFile, good);
    EXPECT_EQ(discounts.loaded, good);
}

} // namespace
