// The programs' registry entries: a first start fills in what is missing and
// keeps what is there; vema-register's repair writes the folders again. And
// the settings files' batched writes: one write, only when something differs.
#include "common/platform/ini_file.h"
#include "common/platform/registration.h"
#include "common/platform/registry.h"
#include "tests/support/test_env.h"

#include <QFileInfo>

using namespace vema;
using namespace vema::platform;

namespace {

class Registration : public test::TestEnv {
protected:
    const QString common = QStringLiteral("Software\\Corvane\\Common Files");
    const QString planner = QStringLiteral("Software\\Corvane\\VEMA");
    const QString launcher = QStringLiteral("Software\\Corvane\\Kitbench");
    QString value(const QString &key, const char *name) const {
        return Registry::user().readString(key, QString::fromLatin1(name));
    }
};

TEST_F(Registration, FirstStartSeedsAnEmptyStore) {
    const QString dir = tempPath(QStringLiteral("prog"));
    writeFile(QStringLiteral("prog/vema"), "");
    writeFile(QStringLiteral("prog/kitbench"), "");
    writeFile(QStringLiteral("prog/vema.png"), "");
    Registry &reg = Registry::user();
    EXPECT_TRUE(seedMissingEntries(reg, dir));
    EXPECT_EQ(value(common, "Path"), defaultCommonFilesFolder(dir));
    EXPECT_EQ(value(planner, "Path"), dir);
    EXPECT_EQ(value(planner, "ExeName"), QStringLiteral("vema"));
    EXPECT_EQ(value(planner, "MenuCaption"), QStringLiteral("VEMA"));
    EXPECT_TRUE(reg.valueExists(planner, QStringLiteral("Parameters")));
    EXPECT_EQ(value(launcher, "ExeName"), QStringLiteral("kitbench"));
    // A picture beside the program is its icon; else the theme's icon of its name.
    EXPECT_EQ(value(planner, "Icon"), dir + QStringLiteral("/vema.png"));
    EXPECT_EQ(value(launcher, "Icon"), QStringLiteral("kitbench"));
    // The update and news settings are the first run's own.
    EXPECT_FALSE(reg.keyExists(QStringLiteral("Software\\Corvane\\Updrift")));
    EXPECT_FALSE(reg.keyExists(QStringLiteral("Software\\Corvane\\News")));
    // A second start changes nothing.
    EXPECT_FALSE(seedMissingEntries(reg, dir));
}

TEST_F(Registration, SeedingKeepsTheUsersValuesAndRepairWritesTheFolders) {
    const QString dir = tempPath(QStringLiteral("prog"));
    Registry &reg = Registry::user();
    // The planner's key is missing; the user's common files folder and
    // groups are there and stay.
    reg.writeValue(common, QStringLiteral("Path"), QStringLiteral("/srv/corvane"));
    reg.writeValue(planner + QStringLiteral("X"), QStringLiteral("Path"), QStringLiteral("/other"));
    EXPECT_TRUE(seedMissingEntries(reg, dir));
    EXPECT_EQ(value(common, "Path"), QStringLiteral("/srv/corvane"));
    EXPECT_EQ(value(planner, "Path"), dir);
    // No launcher beside the planner: no entry for it.
    EXPECT_FALSE(reg.keyExists(launcher));

    reg.writeValue(planner, QStringLiteral("Group"), QStringLiteral("Mine"));
    reg.writeValue(planner, QStringLiteral("AddtlGroups"), QStringLiteral("Extra"));
    reg.writeValue(planner, QStringLiteral("Path"), QStringLiteral("/old/place"));
    registerPrograms(reg, dir + QStringLiteral("/"));
    EXPECT_EQ(value(planner, "Path"), dir);
    EXPECT_EQ(value(common, "Path"), defaultCommonFilesFolder(dir));
    EXPECT_EQ(value(planner, "Group"), QStringLiteral("Mine"));
    EXPECT_EQ(value(planner, "AddtlGroups"), QStringLiteral("Extra"));
    EXPECT_EQ(value(launcher, "Path"), dir);
}

TEST_F(Registration, BatchedIniWritesOnlyWhatDiffers) {
    const QString shipped =
        writeFile(QStringLiteral("app/VEMA.INI"), "[General]\r\nUnits=Feet\r\nShowHints=1\r\n");
    const QString user = tempPath(QStringLiteral("user/VEMA.INI"));
    IniFile ini(shipped, user);
    // The same values as the shipped file: nothing is written.
    EXPECT_FALSE(
        ini.writeChanged(QStringLiteral("General"), {{QStringLiteral("units"), QStringLiteral("Feet")},
                                                     {QStringLiteral("ShowHints"), QStringLiteral("1")}}));
    EXPECT_FALSE(QFileInfo::exists(user));
    // One differs: one write holding only it.
    EXPECT_TRUE(ini.writeChanged(QStringLiteral("General"),
                                 {{QStringLiteral("Units"), QStringLiteral("Metres")},
                                  {QStringLiteral("ShowHints"), QStringLiteral("1")},
                                  {QStringLiteral("InputMode"), QStringLiteral("Rire Rovir")}}));
    EXPECT_EQ(readFile(user), QByteArray("[General]\r\nUnits=Metres\r\nInputMode=Rire Rovir\r\n"));

    // A section replaced whole, in its new order; the same list again writes nothing.
    IniFile own(user);
    own.replaceSection(QStringLiteral("Recent"), {{QStringLiteral("File1"), QStringLiteral("/b.tws")},
                                                  {QStringLiteral("File2"), QStringLiteral("/a.tws")}});
    own.replaceSection(QStringLiteral("general"), {{QStringLiteral("Units"), QStringLiteral("Feet")}});
    const QByteArray expected("[General]\r\nUnits=Feet\r\n[Recent]\r\nFile1=/b.tws\r\nFile2=/a.tws\r\n");
    EXPECT_EQ(readFile(user), expected);
    QFile::remove(user);
    own.replaceSection(QStringLiteral("Recent"), {{QStringLiteral("File1"), QStringLiteral("/b.tws")},
                                                  {QStringLiteral("File2"), QStringLiteral("/a.tws")}});
    EXPECT_FALSE(QFileInfo::exists(user));
}

} // namespace
