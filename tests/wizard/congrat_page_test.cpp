// The congratulations page's rules: "Don't display this message again" sets
// the "Congrat" setting to "N", written to the user's settings file with the
// other settings; finishing without it keeps the setting as it was.
#include "common/platform/ini_file.h"
#include "planner/core/defaults.h"
#include "planner/core/site.h"
#include "planner/wizard/congrat_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

using namespace vema;
using namespace vema::wizard;

class CongratPageTest : public test::TestEnv {};

TEST_F(CongratPageTest, DontDisplayAgainWritesCongrat) {
    struct Case {
        const char *answer; // nullptr: not selected
        const char *setting;
    };
    for (const Case &c : {Case{"Y", "N"}, Case{"N", "Y"}, Case{nullptr, "Y"}}) {
        test::DesignBuilder builder;
        builder.shippedSettings().resetToDefaults();
        auto site = builder.build();
        ASSERT_TRUE(site->Defaults().ShowCongratulations());
        PageSequence pages(NewDesignPages(true), 10);
        CongratPage page(*site, pages);
        page.Show();
        EXPECT_FALSE(page.DontDisplayAgain());
        if (c.answer) {
            ASSERT_FALSE(page.Answer("DontDisplayAgain", c.answer));
        }
        ASSERT_FALSE(page.Check());
        page.Write();
        EXPECT_EQ(site->Defaults().NewSettings.value("Congrat"), c.setting);
        site->Defaults().SaveNewSettings();
        const QString userIni = builder.environment().userIni;
        EXPECT_EQ(platform::IniFile(userIni).readString("NewSettings", "Congrat", "Y"), c.setting)
            << (c.answer ? c.answer : "-");
        // The next new design ends without the page.
        site->ResetToDefaults(0);
        EXPECT_EQ(site->Defaults().ShowCongratulations(), QLatin1String(c.setting) == "Y");
        site.reset(); // writes the settings back
        QFile::remove(userIni);
    }
}

TEST_F(CongratPageTest, Answers) {
    auto site = test::DesignBuilder().shippedSettings().build();
    PageSequence pages;
    CongratPage page(*site, pages);
    ASSERT_TRUE(page.Answer("DontDisplayAgain", "yes"));
    EXPECT_EQ(page.Answer("DontDisplayAgain", "yes")->key, "DontDisplayAgain");
    ASSERT_TRUE(page.Answer("Congrat", "N"));
    EXPECT_EQ(page.AnswerKeys().size(), 1);
}
