// The user settings: section [General] of VEMA.INI, the regional units and
// the discount edition.
#include "common/platform/registry.h"
#include "planner/core/user_settings.h"
#include "tests/support/test_env.h"

#include <QFile>

using namespace vema;

namespace {

class UserSettings : public test::TestEnv {
protected:
    static void setRegionalMeasure(const char *iMeasure) {
        platform::Registry::user().writeValue(QStringLiteral("Control Panel\\International"),
                                              QStringLiteral("iMeasure"), QString::fromLatin1(iMeasure));
    }
};

TEST_F(UserSettings, SettingsAreWrittenBackAsRead) {
    writeFile(QStringLiteral("app/VEMA.INI"),
              "[General]\r\nUnits=Feet\r\nInputMode=Rire Rovir\r\nShowHints=0\r\n");
    setRegionalMeasure("0");
    TUserSettings s;
    s.Load();
    EXPECT_TRUE(s.InputMode);
    EXPECT_FALSE(s.ShowHints);
    EXPECT_FALSE(s.DiscountEditor);
    s.Save();
    const QByteArray written = readFile(userPath(QStringLiteral("VEMA.INI")));
    EXPECT_TRUE(written.contains("Units=Metres")) << written.constData();
    EXPECT_TRUE(written.contains("InputMode=Rire Rovir")) << written.constData();
    EXPECT_TRUE(written.contains("ShowHints=0")) << written.constData();
}

// The units of a start: the user's own choice, written at the last exit,
// wins; before there is one the regional setting decides (the shipped
// file's "Units" is no choice of the user's).
TEST_F(UserSettings, UnitsOfAStart) {
    struct Case {
        const char *what;
        const char *shipped; // [General] Units of the shipped file
        const char *own;     // of the user's copy; nullptr: no copy
        const char *regional;
        Units units;
    } cases[] = {
        {"first start, regional metres", "Feet", nullptr, "0", Units::Metres},
        {"first start, regional feet", "Metres", nullptr, "1", Units::Feet},
        {"metres chosen, regional feet", "Feet", "Metres", "1", Units::Metres},
        {"feet chosen, regional metres", "Feet", "Feet", "0", Units::Feet},
        {"letter case of the user's copy", "Feet", "METRES", "1", Units::Metres},
        {"unreadable user's value", "Feet", "Yards", "0", Units::Metres},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("app/VEMA.INI"), QByteArray("[General]\r\nUnits=") + c.shipped + "\r\n");
        QFile::remove(userPath(QStringLiteral("VEMA.INI")));
        if (c.own)
            writeFile(QStringLiteral("user/VEMA.INI"), QByteArray("[General]\r\nUnits=") + c.own + "\r\n");
        setRegionalMeasure(c.regional);
        TUserSettings s;
        s.Load();
        EXPECT_EQ(s.Units, c.units);
    }
    // A choice survives the restart: written at exit, read at the next start.
    QFile::remove(userPath(QStringLiteral("VEMA.INI")));
    setRegionalMeasure("1");
    TUserSettings chosen;
    chosen.Load();
    chosen.Units = Units::Metres;
    chosen.Save();
    TUserSettings next;
    next.Load();
    EXPECT_EQ(next.Units, Units::Metres);
}

TEST_F(UserSettings, ProgramStopsWithoutItsDiscountFile) {
    TUserSettings s;
    s.Load();
    prompt.expectMessage(QStringLiteral("File VEMA.DSC not found. Unable to load."));
    EXPECT_FALSE(s.CheckProgramFiles());
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().kind, platform::MsgKind::Error);
    // The discount editor is there: the program needs no discount file.
    writeFile(QStringLiteral("app/DISCOUNT.EXE"), "editor");
    s.Load();
    EXPECT_TRUE(s.DiscountEditor);
    EXPECT_TRUE(s.CheckProgramFiles());
    // The discount file, found whatever the case of its name.
    QFile::remove(appPath(QStringLiteral("DISCOUNT.EXE")));
    writeFile(QStringLiteral("app/vema.dsc"), QByteArray(16, 0));
    s.Load();
    EXPECT_TRUE(s.CheckProgramFiles());
}

} // namespace
