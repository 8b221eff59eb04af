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

TEST_F(UserSettings, RegionalUnitsDecideAndAreWrittenBack) {
    writeFile(QStringLiteral("app/VEMA.INI"),
              "[General]\r\nUnits=Feet\r\nInputMode=Rire Rovir\r\nShowHints=0\r\n");
    setRegionalMeasure("0"); // metres, whatever the file says
    TUserSettings s;
    s.Load();
    EXPECT_EQ(s.Units, Units::Metres);
    EXPECT_TRUE(s.InputMode);
    EXPECT_FALSE(s.ShowHints);
    EXPECT_FALSE(s.DiscountEditor);
    s.Save();
    const QByteArray written = readFile(userPath(QStringLiteral("VEMA.INI")));
    EXPECT_TRUE(written.contains("Units=Metres")) << written.constData();
    EXPECT_TRUE(written.contains("InputMode=Rire Rovir")) << written.constData();
    EXPECT_TRUE(written.contains("ShowHints=0")) << written.constData();
    setRegionalMeasure("1");
    s.Load(); // the user's copy now
    EXPECT_EQ(s.Units, Units::Feet);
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
