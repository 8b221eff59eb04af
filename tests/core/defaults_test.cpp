/*
 * Checks TDefault, which reads settings from the shipped settings file and from the user's copy:
 * one typed getter per key, jumper length and polarization choices, the behaviour when no file
 * exists, where changed settings are written and how they are read back, and how the company name
 * picks the edition mode. The ModelTest fixture provides the site whose Defaults() these tests
 * use. The key=value list type is tested on its own at the end.
 */
#include "tests/core/model_fixture.h"

#include "common/platform/ini_file.h"

#include <QFileInfo>

using namespace vema;

namespace {

class Defaults : public test::ModelTest {
protected:
    // Returns a reference to the fixture site's defaults, so a change made through one call is
    // seen by the next.
    TDefault &def() { return site->Defaults(); }
};

// The expected values come from the settings file the fixture provides. HangerSpacing gives
// nullopt when the file has no value for the pair asked.
TEST_F(Defaults, OneTypedGetterPerKey) {
    EXPECT_EQ(def().Frequency(), 2);
    EXPECT_EQ(def().ConnectorIdx(), QStringLiteral("Type N"));
    EXPECT_EQ(def().NumberAntenna(), 3);
    EXPECT_EQ(def().SurgeProtectionIdx(), QStringLiteral("None"));
    EXPECT_EQ(def().ConnectorAttachmentIdx(), 0);
    EXPECT_EQ(def().GroundWireLgth(), QStringLiteral("24"));
    EXPECT_EQ(def().RadioOutput(), 50);
    EXPECT_EQ(def().CombinerLoss(), 3.5);
    EXPECT_EQ(def().CustomerMode(), QStringLiteral("CORVANE"));
    EXPECT_FALSE(def().IsCustomerEdition());
    EXPECT_EQ(def().GroundingInterval(), 200.0);
    EXPECT_EQ(def().HoistingInterval(), 150.0);
    EXPECT_EQ(def().HangerSpacing(QStringLiteral("cboStd"), QStringLiteral("CXL5")), 4.5);
    EXPECT_EQ(def().HangerSpacing(QStringLiteral("cboGF"), QStringLiteral("CXL5")), std::nullopt);
    EXPECT_TRUE(def().ShowCongratulations());
    // Keys match without regard to letter case.
    EXPECT_EQ(def().DefSettings.value(QStringLiteral("numberantenna")), QStringLiteral("3"));
}

// The same setting gives different defaults by units: 6 and 10 in feet, 2 and 2.5 in metres. The
// choice lists take the units as text and hold six values in metres, from 0.5 to 3, and eleven in
// feet.
TEST_F(Defaults, JumperLengthsFollowTheUnitsGiven) {
    EXPECT_EQ(def().TopJumperLength(Units::Feet), QStringLiteral("6"));
    EXPECT_EQ(def().BottomJumperLength(Units::Feet), QStringLiteral("10"));
    EXPECT_EQ(def().TopJumperLength(Units::Metres), QStringLiteral("2"));
    EXPECT_EQ(def().BottomJumperLength(Units::Metres), QStringLiteral("2.5"));
    EXPECT_EQ(def().JumperLengthChoices(QStringLiteral("Metres")),
              QStringList({"0.5", "1", "1.5", "2", "2.5", "3"}));
    EXPECT_EQ(def().JumperLengthChoices(QStringLiteral("Feet")).size(), 11);
}

// The list is cleared first, so "old" does not survive: a Sector pattern gets three choices and an
// Omni pattern two.
TEST_F(Defaults, PolarizationChoicesOfAPattern) {
    QStringList list = {"old"};
    def().PolarizationChoices(list, QStringLiteral("Sector"));
    EXPECT_EQ(list, QStringList({"Single", "Dual", "Cross"}));
    def().PolarizationChoices(list, QStringLiteral("Omni"));
    EXPECT_EQ(list, QStringList({"Single", "Dual"}));
}

// When neither file exists, both lists are empty, the mode falls back to the standard one, and an
// optional getter gives nullopt. NumberAntenna throws ConversionError because it has no text to
// convert, while TypeMount gives an empty string.
TEST_F(Defaults, MissingFileGivesEmptyListsAndTheStandardEdition) {
    TDefault d(tempPath(QStringLiteral("nowhere/VEMA.INI")), tempPath(QStringLiteral("nowhere/user.ini")));
    EXPECT_EQ(d.DefSettings.count(), 0);
    EXPECT_EQ(d.NewSettings.count(), 0);
    EXPECT_EQ(d.CustomerMode(), QStringLiteral("CORVANE"));
    EXPECT_EQ(d.GroundingInterval(), std::nullopt);
    EXPECT_THROW(d.NumberAntenna(), ConversionError);
    EXPECT_EQ(d.TypeMount(), QString());
}

TEST_F(Defaults, SettingsAreWrittenToTheUsersCopyAndReadFromItFirst) {
    const QByteArray shipped = readFile(shippedIni());
    def().NewSettings.setValue(QStringLiteral("cboIntervals"), QStringLiteral("120"));
    def().NewSettings.setValue(QStringLiteral("Congrat"), QStringLiteral("N"));
    // The shipped file's bytes must not change; only the user's copy is created.
    def().SaveNewSettings();
    EXPECT_EQ(readFile(shippedIni()), shipped);
    ASSERT_TRUE(QFileInfo(userIni()).isFile());
    platform::IniFile user(userIni());
    EXPECT_EQ(user.readString(QStringLiteral("NewSettings"), QStringLiteral("cboIntervals")),
              QStringLiteral("120"));
    // The user's copy holds only the user's settings; the rest reads from the shipped file.
    EXPECT_FALSE(user.sectionExists(QStringLiteral("DefSettings")));

    // This unsaved 999 is thrown away by LoadSettings, which reads the saved 120 back. The user's
    // values take priority over the shipped ones: the interval is 120 and the prompt is off, and
    // NumberAntenna still reads 3 from the shipped file.
    def().NewSettings.setValue(QStringLiteral("cboIntervals"), QStringLiteral("999"));
    def().LoadSettings();
    EXPECT_EQ(def().GroundingInterval(), 120.0);
    EXPECT_FALSE(def().ShowCongratulations());
    EXPECT_EQ(def().NumberAntenna(), 3);
}

// ResetToDefaults saves the pending user settings before it reloads them; otherwise the reload
// would lose the hoisting interval of 60.
TEST_F(Defaults, AResetSavesTheUsersSettingsBeforeReadingThemAgain) {
    def().NewSettings.setValue(QStringLiteral("cboHoisting"), QStringLiteral("60"));
    site->ResetToDefaults(0);
    EXPECT_EQ(def().HoistingInterval(), 60.0);
    EXPECT_EQ(
        platform::IniFile(userIni()).readString(QStringLiteral("NewSettings"), QStringLiteral("cboHoisting")),
        QStringLiteral("60"));
}

// With no pending change, the save creates no user file.
TEST_F(Defaults, NothingIsWrittenWhenNothingChanged) {
    def().SaveNewSettings();
    EXPECT_FALSE(QFileInfo::exists(userIni()));
}

// For each case the company name is written into the shipped file and the settings are reloaded.
// The mode is the name in upper case, and only the first name, in either letter case, selects the
// customer edition.
TEST_F(Defaults, TheCompanyNameSelectsTheCustomerEdition) {
    struct Case {
        const char *name;
        const char *mode;
        bool customer;
    } cases[] = {
        {"Veltrix", "VELTRIX", true},
        {"VELTRIX", "VELTRIX", true},
        {"Corvane", "CORVANE", false},
        {"Other", "OTHER", false},
    };
    for (const auto &c : cases) {
        platform::IniFile(shippedIni())
            .writeString(QStringLiteral("Company"), QStringLiteral("CoName"), QString::fromLatin1(c.name));
        def().LoadSettings();
        EXPECT_EQ(def().CustomerMode(), QString::fromLatin1(c.mode));
        EXPECT_EQ(def().IsCustomerEdition(), c.customer);
    }
}

// Keys match whatever their case, and the first match wins, so alpha gives 1, not 3. A value is
// everything after the first "=", as in "two=2". A line without "=" is not a key, while "empty="
// is a key whose value is empty. setValue rewrites the first matching line and keeps its key's
// spelling, as "Alpha=9"; a new key is added at the end.
TEST(KeyValueList, ValuesByKey) {
    KeyValueList list;
    list.lines = QStringList({"Alpha=1", "beta=two=2", "noequals", "ALPHA=3", "empty="});
    EXPECT_EQ(list.value(QStringLiteral("alpha")), QStringLiteral("1"));
    EXPECT_EQ(list.value(QStringLiteral("Beta")), QStringLiteral("two=2"));
    EXPECT_EQ(list.value(QStringLiteral("noequals")), QString());
    EXPECT_FALSE(list.contains(QStringLiteral("noequals")));
    EXPECT_TRUE(list.contains(QStringLiteral("empty")));
    list.setValue(QStringLiteral("ALPHA"), QStringLiteral("9"));
    EXPECT_EQ(list.lines.at(0), QStringLiteral("Alpha=9"));
    list.setValue(QStringLiteral("Gamma"), QStringLiteral("g"));
    EXPECT_EQ(list.lines.last(), QStringLiteral("Gamma=g"));
    EXPECT_EQ(list.name(1), QStringLiteral("beta"));
    EXPECT_EQ(list.valueAt(1), QStringLiteral("two=2"));
}

} // namespace
