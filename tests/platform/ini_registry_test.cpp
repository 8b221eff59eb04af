/*
 * Checks the settings-file class and the registry-like key store, both kept in files created
 * through TestEnv. IniFile finds sections and keys without regard to case and keeps file order on
 * reads. On writes it keeps the rest of the file intact. Given a shipped path and a user path, it
 * reads the two merged and writes only the user copy. Registry addresses values by backslash key
 * paths in one file; every change is on disk at once and merges with what other instances sharing
 * the file wrote.
 */
#include "common/platform/ini_file.h"
#include "common/platform/registry.h"
#include "tests/support/test_env.h"

using namespace vema;
using namespace vema::platform;

namespace {

// Adds nothing to TestEnv, which supplies writeFile, tempPath and readFile.
class IniRegistry : public test::TestEnv {};

TEST_F(IniRegistry, IniReadsWithoutRegardToCaseAndKeepsOrder) {
    // The text mixes CRLF and bare LF line endings and has a ';' comment line; both must be read.
    const QString path = writeFile(QStringLiteral("VEMA.INI"),
                                   "; settings\r\n[General]\r\nUnits=Feet\r\n\r\n[StdCableAttach]\n"
                                   "Angle/Pre-Punched=Channel (40 x 22 x 1.5mm), other\nRound/Leg Mount=2\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("general"), QStringLiteral("UNITS")), QStringLiteral("Feet"));
    EXPECT_EQ(ini.readString(QStringLiteral("General"), QStringLiteral("Missing"), QStringLiteral("d")),
              QStringLiteral("d"));
    // A missing section with no default gives an empty string.
    EXPECT_EQ(ini.readString(QStringLiteral("Nope"), QStringLiteral("x")), QString());
    // Returns each entry as its raw "key=value" line in file order, commas and parentheses
    // included.
    EXPECT_EQ(ini.readSectionValues(QStringLiteral("stdcableattach")),
              (QStringList{QStringLiteral("Angle/Pre-Punched=Channel (40 x 22 x 1.5mm), other"),
                           QStringLiteral("Round/Leg Mount=2")}));
    EXPECT_EQ(ini.readSection(QStringLiteral("StdCableAttach")).size(), 2);
    // The stored value "2" reads as true, not only "1".
    EXPECT_TRUE(ini.readBool(QStringLiteral("StdCableAttach"), QStringLiteral("round/leg mount"), false));
}

TEST_F(IniRegistry, IniWriteKeepsTheRestOfTheFile) {
    const QString path =
        writeFile(QStringLiteral("a.ini"), "; top\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    IniFile ini(path);
    // The existing key keeps its own spelling "x" and its place; only the value changes.
    ini.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("new"), QStringLiteral("v"));
    ini.writeBool(QStringLiteral("C"), QStringLiteral("flag"), true);
    // The new key lands after the section's last entry, before the blank line. The new section
    // goes at the end, and all new lines use CRLF.
    EXPECT_EQ(readFile(path),
              QByteArray("; top\r\n[A]\r\nx=10\r\ny=2\r\nnew=v\r\n\r\n[B]\r\nz=3\r\n[C]\r\nflag=1\r\n"));
    // A missing file is created on the first write; its folder too.
    IniFile fresh(tempPath(QStringLiteral("sub/dir/new.ini")));
    EXPECT_FALSE(fresh.sectionExists(QStringLiteral("S")));
    fresh.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    // A second IniFile reads only the disk, so this proves the write created the folders and the
    // file.
    EXPECT_EQ(IniFile(fresh.path()).readString(QStringLiteral("s"), QStringLiteral("K")),
              QStringLiteral("v"));
}

TEST_F(IniRegistry, IniReadsShippedCopyAndWritesUserCopy) {
    const QString shipped = writeFile(QStringLiteral("app/VEMA.INI"), "[General]\r\nUnits=Feet\r\n");
    const QString user = tempPath(QStringLiteral("user/VEMA.INI"));
    // Reads come from the shipped path and writes go to the user path; the shipped bytes must stay
    // unchanged.
    IniFile ini(shipped, user);
    ini.writeString(QStringLiteral("General"), QStringLiteral("Units"), QStringLiteral("Metres"));
    EXPECT_EQ(readFile(shipped), QByteArray("[General]\r\nUnits=Feet\r\n"));
    EXPECT_EQ(IniFile(user).readString(QStringLiteral("General"), QStringLiteral("Units")),
              QStringLiteral("Metres"));
}

// Key paths ignore case and a leading backslash. A key's parents exist once it does, writeValue
// creates missing keys, and subKeys sorts children without regard to case.
TEST_F(IniRegistry, RegistryKeysValuesAndSubkeys) {
    Registry &reg = Registry::user();
    const QString corvane = QStringLiteral("Software\\Corvane");
    EXPECT_FALSE(reg.keyExists(corvane + QStringLiteral("\\Common Files")));
    reg.createKey(corvane + QStringLiteral("\\Common Files"));
    EXPECT_TRUE(reg.keyExists(QStringLiteral("\\software\\corvane\\COMMON FILES")));
    EXPECT_TRUE(reg.keyExists(corvane)); // parent of an existing key
    EXPECT_FALSE(reg.valueExists(corvane + QStringLiteral("\\Common Files"), QStringLiteral("Path")));

    reg.writeValue(corvane + QStringLiteral("\\vema"), QStringLiteral("Path"), QStringLiteral("/opt/a b"));
    reg.writeValue(corvane + QStringLiteral("\\Alpha"), QStringLiteral("ExeName"), QStringLiteral("x"));
    reg.writeValue(corvane + QStringLiteral("\\Updrift"), QStringLiteral("NextUpdate"), QStringLiteral("0"));
    EXPECT_EQ(reg.subKeys(corvane), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Common Files"),
                                                 QStringLiteral("Updrift"), QStringLiteral("vema")}));
    EXPECT_EQ(reg.readString(corvane + QStringLiteral("\\VEMA"), QStringLiteral("path")),
              QStringLiteral("/opt/a b"));

    // Another program instance sees the changes: they are on disk at once.
    Registry other(reg.file());
    // readValue gives an optional; value_or turns an absent value into an empty string.
    EXPECT_EQ(other.readValue(corvane + QStringLiteral("\\vema"), QStringLiteral("Path")).value_or(QString()),
              QStringLiteral("/opt/a b"));
    EXPECT_TRUE(other.keyExists(corvane + QStringLiteral("\\Common Files")));

    // Deleting a key's only value leaves the key itself; deleteKey removes it.
    reg.deleteValue(corvane + QStringLiteral("\\Updrift"), QStringLiteral("NextUpdate"));
    EXPECT_FALSE(reg.valueExists(corvane + QStringLiteral("\\Updrift"), QStringLiteral("NextUpdate")));
    EXPECT_TRUE(reg.keyExists(corvane + QStringLiteral("\\Updrift")));
    reg.deleteKey(corvane + QStringLiteral("\\Alpha"));
    EXPECT_FALSE(reg.keyExists(corvane + QStringLiteral("\\Alpha")));
}

// Both instances exist before any write. If either rewrote the file from an older in-memory view,
// the other's values would vanish and these checks would fail.
TEST_F(IniRegistry, TwoProgramsSharingTheStoreKeepEachOthersValues) {
    // The launcher and the planner each hold the store open while both run.
    const QString file = tempPath(QStringLiteral("shared/registry.ini"));
    const QString corvane = QStringLiteral("Software\\Corvane");
    Registry launcher(file);
    Registry planner(file);
    EXPECT_FALSE(planner.keyExists(corvane));

    planner.writeValue(corvane + QStringLiteral("\\vema\\Updrift"), QStringLiteral("NextUpdate"),
                       QStringLiteral("05/01/2026"));
    launcher.writeValue(corvane + QStringLiteral("\\vema"), QStringLiteral("AddtlGroups"),
                        QStringLiteral("Cellular"));
    launcher.createKey(corvane + QStringLiteral("\\Common Files"));

    // Each sees what the other wrote, and the file holds all of it.
    EXPECT_EQ(launcher.readString(corvane + QStringLiteral("\\vema\\Updrift"), QStringLiteral("NextUpdate")),
              QStringLiteral("05/01/2026"));
    EXPECT_EQ(planner.readString(corvane + QStringLiteral("\\vema"), QStringLiteral("AddtlGroups")),
              QStringLiteral("Cellular"));
    EXPECT_TRUE(planner.keyExists(corvane + QStringLiteral("\\Common Files")));
    planner.deleteValue(corvane + QStringLiteral("\\vema\\Updrift"), QStringLiteral("NextUpdate"));
    // A new instance sees only the file, so this confirms the merged result on disk, including the
    // deletion.
    Registry later(file);
    EXPECT_FALSE(
        later.valueExists(corvane + QStringLiteral("\\vema\\Updrift"), QStringLiteral("NextUpdate")));
    EXPECT_EQ(later.readString(corvane + QStringLiteral("\\vema"), QStringLiteral("AddtlGroups")),
              QStringLiteral("Cellular"));
    EXPECT_TRUE(later.keyExists(corvane + QStringLiteral("\\Common Files")));
    // Only direct children are listed: "vema\\Updrift" sits under vema, not Corvane.
    EXPECT_EQ(later.subKeys(corvane), (QStringList{QStringLiteral("Common Files"), QStringLiteral("vema")}));
}

} // namespace

namespace {

// The user copy stores only written values, so later shipped changes still show. In the merged
// read the user's Units wins, ShowHints and the new JumperLengths value come from the shipped
// file, and user-only sections follow the shipped ones.
TEST_F(IniRegistry, UsersCopyHoldsOnlyWhatWasWrittenAndShippedUpdatesStillReachTheUser) {
    const QString shipped = writeFile(QStringLiteral("app/VEMA.INI"),
                                      "[General]\r\nUnits=Feet\r\n[JumperLengths]\r\nFeet=1|2|3\r\n");
    const QString user = tempPath(QStringLiteral("user/VEMA.INI"));
    {
        IniFile ini(shipped, user);
        ini.writeString(QStringLiteral("General"), QStringLiteral("Units"), QStringLiteral("Metres"));
        ini.writeString(QStringLiteral("NewSettings"), QStringLiteral("Congrat"), QStringLiteral("N"));
    }
    EXPECT_EQ(readFile(user), QByteArray("[General]\r\nUnits=Metres\r\n[NewSettings]\r\nCongrat=N\r\n"));
    // The program is updated: its shipped file changes.
    writeFile(QStringLiteral("app/VEMA.INI"),
              "[General]\r\nUnits=Feet\r\nShowHints=0\r\n[JumperLengths]\r\nFeet=1|2|3|4\r\n");
    // Given a lowercase name, forAppFile resolves to the same shipped and user files written
    // above, as the reads below show.
    const IniFile ini = IniFile::forAppFile(QStringLiteral("vema.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("General"), QStringLiteral("Units")), QStringLiteral("Metres"));
    EXPECT_EQ(ini.readString(QStringLiteral("JumperLengths"), QStringLiteral("Feet")),
              QStringLiteral("1|2|3|4"));
    EXPECT_EQ(ini.readSectionValues(QStringLiteral("General")),
              (QStringList{QStringLiteral("Units=Metres"), QStringLiteral("ShowHints=0")}));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("General"), QStringLiteral("JumperLengths"),
                                           QStringLiteral("NewSettings")}));
    // Deleting the user's value brings back the shipped one.
    IniFile edit(shipped, user);
    // Removes the key from the user copy only, leaving an empty [General] header there, so the
    // shipped "Feet" shows through again.
    edit.deleteKey(QStringLiteral("General"), QStringLiteral("Units"));
    EXPECT_EQ(IniFile(shipped, user).readString(QStringLiteral("General"), QStringLiteral("Units")),
              QStringLiteral("Feet"));
    EXPECT_EQ(readFile(user), QByteArray("[General]\r\n[NewSettings]\r\nCongrat=N\r\n"));
}

} // namespace
