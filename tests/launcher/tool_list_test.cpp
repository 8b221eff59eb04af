/*
 * Tests the launcher's tool list against the fixture tools that each test's setup writes into the
 * temporary registry store. The tests cover loading and grouping, title casing and splitting, icon
 * lookup, copying tools into extra groups, launching executables, and the view options file. Each
 * test builds its own TToolList and calls Load before reading it. CopyToGroup changes only the
 * list in memory until SaveAddtlGroups writes it back. Launch tests read what the fixture scripts
 * wrote, which a detached process delivers later.
 */
#include "common/platform/registry.h"
#include "launcher/tool_list.h"
#include "launcher/view_settings.h"
#include "tests/launcher/tool_fixture.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace vema;
using namespace vema::launcher;

namespace {

class ToolList : public test::TestEnv {
protected:
    void SetUp() override {
        // The base SetUp must come first: WriteFixtureTools writes into the temporary folders and
        // registry store that it prepares.
        TestEnv::SetUp();
        test::WriteFixtureTools(*this);
    }
    // Linear search by Key that returns -1 when nothing matches; callers pass the result straight
    // to Items, so they only look up keys known to be loaded.
    int indexOf(const TToolList &list, const QString &key) const {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).Key == key)
                return i;
        return -1;
    }
    // Turns list positions into keys in the given order, so expectations name tools rather than
    // indexes.
    QStringList keysOf(const TToolList &list, const QList<int> &indexes) const {
        QStringList keys;
        for (int i : indexes)
            keys << list.Items(i).Key;
        return keys;
    }
    // The lines the started script wrote; waits for the detached process.
    QStringList argsWritten(const QString &key) const {
        const QString file = test::ArgsFile(*this, key);
        QElapsedTimer timer;
        timer.start();
        // Polls every 20 ms for up to 20 seconds; the script writes to a .tmp file and renames it,
        // so once the file exists its content is complete.
        while (!QFileInfo::exists(file) && timer.elapsed() < 20000)
            QThread::msleep(20);
        // SkipEmptyParts drops the empty piece after the final newline, and would also drop any
        // empty argument.
        return QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(ToolList, LoadReadsToolsGroupsAndSkipsWhatCannotRun) {
    TToolList list;
    list.Load();
    // Registry order (without regard to case); "Missing" has no file and
    // "Common Files" no executable; "Plain" is kept but never shown.
    EXPECT_EQ(keysOf(list, {0, 1, 2, 3, 4, 5}),
              (QStringList{"Alpha", "Beta", "Cell", "Micro", "Plain", "Shell"}));
    // A count of six shows that nothing beyond the six keys was loaded.
    EXPECT_EQ(list.Count(), 6);
    // "tools"/"Tools" give one group; "Cellular, PCS" two, title-cased; the
    // extra group "microwave tools" adds none, the main one of Micro does;
    // neither "Hidden" nor "Ghost" exists.
    EXPECT_EQ(list.Groups(), (QStringList{"Cellular", "Microwave Tools", "Pcs", "Tools"}));

    const TToolItem &plain = list.Items(indexOf(list, "Plain"));
    // A tool that cannot run keeps its path but is not shown and gets no caption.
    EXPECT_FALSE(plain.Shown);
    EXPECT_EQ(plain.ExePath, test::ToolsFolder(*this) + "/plain.txt");
    EXPECT_TRUE(plain.MenuCaption.isEmpty());

    const TToolItem &cell = list.Items(indexOf(list, "Cell"));
    EXPECT_TRUE(cell.Shown);
    EXPECT_EQ(cell.Group, "Cellular, Pcs");
    EXPECT_EQ(cell.AddtlGroups, "Microwave Tools");
    EXPECT_EQ(cell.MenuCaption, "Cell Planner");
    EXPECT_EQ(cell.Description, "Cell sites");
    // Created is the executable's modification date written as MM/dd/yyyy, so it is compared in
    // the same format.
    EXPECT_EQ(cell.Created, QFileInfo(cell.ExePath).lastModified().date().toString("MM/dd/yyyy"));
    // A freshly loaded item is not marked as changed.
    EXPECT_FALSE(cell.Modified);

    // The shell characters stay part of one file name.
    const TToolItem &shell = list.Items(indexOf(list, "Shell"));
    EXPECT_TRUE(shell.Shown);
    // The path joins the folder and the raw file name unchanged.
    EXPECT_EQ(shell.ExePath, test::ToolsFolder(*this) + "/" + test::ShellToolName());
}

// Matching is by text contained in Group or AddtlGroups, case sensitive; an empty group matches
// every shown tool, and hidden tools never match.
TEST_F(ToolList, ToolsOfAGroupByTextInTheirGroups) {
    TToolList list;
    list.Load();
    const struct {
        const char *group;
        QStringList keys;
    } cases[] = {
        // "Tools" is part of "Microwave Tools": Cell (extra group) and Micro come along.
        {"Tools", {"Alpha", "Beta", "Cell", "Micro", "Shell"}},
        {"Microwave Tools", {"Cell", "Micro"}}, // Cell through its extra group
        {"Pcs", {"Cell"}},
        {"PCS", {}}, // the test respects letter case
        {"", {"Alpha", "Beta", "Cell", "Micro", "Shell"}},
        {"Hidden", {}}, // a tool that cannot run is never shown
    };
    for (const auto &c : cases)
        EXPECT_EQ(keysOf(list, list.ToolsOfGroup(c.group)), c.keys) << c.group;
}

// Comma and space start a new word, a hyphen does not; each word gets an upper first letter and a
// lower rest, so "x-RAY 2G" becomes "X-ray 2g".
TEST_F(ToolList, TitleCaseAndSplitText) {
    const std::pair<QString, QString> titles[] = {
        {"base station,MICROWAVE tools", "Base Station,Microwave Tools"},
        {"Cellular, PCS", "Cellular, Pcs"},
        {"tools", "Tools"},
        {"", ""},
        {"a,b c", "A,B C"},
        {"x-RAY 2G", "X-ray 2g"},
        {"\xc3\xa9T\xc3\x89", "\xc3\x89t\xc3\x89"}, // capitals other than A to Z stay
    };
    for (const auto &[in, out] : titles)
        EXPECT_EQ(TitleCase(in), out) << qPrintable(in);

    // SplitText keeps empty fields: an empty text gives one empty field, and a trailing separator
    // gives a trailing empty field.
    EXPECT_EQ(SplitText("a,,b", ','), (QStringList{"a", "", "b"}));
    EXPECT_EQ(SplitText("", ','), QStringList{""});
    EXPECT_EQ(SplitText("a,", ','), (QStringList{"a", ""}));

    TToolList list;
    // AddGroups trims each entry, skips empty ones and entries equal to a known group ignoring
    // case, and keeps the first spelling; " pcs " stays lowercase while "PCS" and "cellular" are
    // dropped as repeats, and the list comes out sorted.
    list.AddGroups(" pcs ,, Cellular,PCS ");
    list.AddGroups("cellular");
    EXPECT_EQ(list.Groups(), (QStringList{"Cellular", "pcs"}));
}

// An absolute path to an existing picture wins; any other value without a path is a theme name.
// Otherwise, a png or svg beside the executable with its base name, matched in any case, is used.
TEST_F(ToolList, IconFromTheRegistryOrBesideTheExecutable) {
    const QString dir = test::ToolsFolder(*this);
    writeFile("tools/tool.svg", "<svg/>");
    writeFile("tools/Other.Svg", "<svg/>");
    writeFile("pictures/own.png", "png");
    const QString own = tempPath("pictures/own.png");
    const struct {
        const char *what;
        QString iconValue, exeName, file, theme;
    } cases[] = {
        {"picture beside it, any case", "", "alpha", dir + "/ALPHA.PNG", ""},
        {"the name without its extension", "", "tool.sh", dir + "/tool.svg", ""},
        {"svg in other case", "", "other", dir + "/Other.Svg", ""},
        {"an absolute picture file", own, "beta", own, ""},
        {"a theme icon name", "vema", "beta", "", "vema"},
        {"a relative path is ignored", "../pictures/own.png", "alpha", dir + "/ALPHA.PNG", ""},
        {"a missing file is ignored", tempPath("nothing.png"), "beta", "", ""},
        {"not a picture", tempPath("tools/alpha"), "beta", "", ""},
        {"nothing", "", "beta", "", ""},
    };
    for (const auto &c : cases) {
        const TToolIcon icon = FindToolIcon(c.iconValue, dir, c.exeName);
        EXPECT_EQ(icon.File, c.file) << c.what;
        EXPECT_EQ(icon.ThemeName, c.theme) << c.what;
    }
    // Load fills each item's Icon by the same rules.
    TToolList list;
    list.Load();
    EXPECT_EQ(list.Items(indexOf(list, "Alpha")).Icon.File, dir + "/ALPHA.PNG");
    EXPECT_TRUE(list.Items(indexOf(list, "Beta")).Icon.isEmpty());
}

TEST_F(ToolList, CopyIntoAGroupAsksAndIsWrittenBackAtTheEnd) {
    TToolList list;
    list.Load();
    const int alpha = indexOf(list, "Alpha"), beta = indexOf(list, "Beta"), cell = indexOf(list, "Cell");
    // Expected prompts are queued in the order CopyToGroup will ask them.
    prompt.expectMessage("Are you sure you want to copy Alpha to Pcs? ", platform::Answer::Yes);
    prompt.expectMessage("Are you sure you want to copy beta to Cellular? ", platform::Answer::No);
    prompt.expectMessage("Are you sure you want to copy Alpha to Cellular? ", platform::Answer::Yes);
    EXPECT_TRUE(list.CopyToGroup(alpha, "Pcs"));
    EXPECT_FALSE(list.CopyToGroup(beta, "Cellular"));
    // Copying into the tool's own group or an existing extra group returns false without asking; a
    // No answer also returns false.
    EXPECT_FALSE(list.CopyToGroup(alpha, "Tools"));          // its own group: nothing asked
    EXPECT_FALSE(list.CopyToGroup(cell, "Microwave Tools")); // its extra group: nothing asked
    EXPECT_TRUE(list.CopyToGroup(alpha, "Cellular"));
    // Each accepted group is appended with a comma, in the order they were accepted.
    EXPECT_EQ(list.Items(alpha).AddtlGroups, "Pcs,Cellular");
    EXPECT_TRUE(list.Items(alpha).Modified);
    EXPECT_FALSE(list.Items(beta).Modified);
    EXPECT_EQ(prompt.asked().at(0).kind, platform::MsgKind::Confirmation);

    // Nothing reaches the registry store until the end.
    platform::Registry &reg = platform::Registry::user();
    // CopyToGroup has not touched the store yet.
    EXPECT_FALSE(reg.valueExists("Software\\Corvane\\Alpha", "AddtlGroups"));
    list.SaveAddtlGroups();
    EXPECT_EQ(reg.readString("Software\\Corvane\\Alpha", "AddtlGroups"), "Pcs,Cellular");
    // Only modified items are written: Beta gets no value, and Cell keeps its original lowercase
    // text.
    EXPECT_FALSE(reg.valueExists("Software\\Corvane\\Beta", "AddtlGroups"));
    EXPECT_EQ(reg.readString("Software\\Corvane\\Cell", "AddtlGroups"), "microwave tools");

    TToolList again;
    again.Load();
    // A new list sees Alpha in Pcs through the stored extra group.
    EXPECT_EQ(keysOf(again, again.ToolsOfGroup("Pcs")), (QStringList{"Alpha", "Cell"}));

    // A tool removed from the store meanwhile is not written back.
    prompt.expectMessage("copy Alpha to Microwave Tools", platform::Answer::Yes);
    EXPECT_TRUE(again.CopyToGroup(indexOf(again, "Alpha"), "Microwave Tools"));
    reg.deleteKey("Software\\Corvane\\Alpha");
    // The key deleted beforehand is not recreated by the save.
    again.SaveAddtlGroups();
    EXPECT_FALSE(reg.keyExists("Software\\Corvane\\Alpha"));
}

TEST_F(ToolList, StartsTheExecutableWithItsArgumentsWithoutAShell) {
    TToolList list;
    list.Load();
    // Parameters are split the way a shell quotes: double quotes group words, single quotes stay
    // literal, and $ and ; are passed as they are.
    ASSERT_TRUE(list.Items(indexOf(list, "Shell")).Launch());
    // Its folder is the working folder; quotes group, nothing is expanded.
    EXPECT_EQ(argsWritten("Shell"), (QStringList{QDir(test::ToolsFolder(*this)).canonicalPath(), "one",
                                                 "two three", "'four'", "$HOME;x"}));
    // No shell ran, so none of the touch commands in the file name created a file.
    for (const char *name : {"pwned", "pwned2", "pwned3"})
        EXPECT_FALSE(QFileInfo::exists(test::ToolsFolder(*this) + "/" + name)) << name;

    ASSERT_TRUE(list.Items(indexOf(list, "Beta")).Launch());
    // mid(1) skips the working folder line.
    EXPECT_EQ(argsWritten("Beta").mid(1), QStringList{"--fast"});

    // Only an absolute path of an existing executable file starts.
    QDir().mkpath(tempPath("tools/folder"));
    const QString dir = test::ToolsFolder(*this);
    const std::pair<const char *, QString> refused[] = {
        {"not executable", dir + "/plain.txt"},
        {"a folder", dir + "/folder"},
        {"missing", dir + "/missing"},
        {"relative", "tools/alpha"},
        {"empty", ""},
    };
    const QString current = QDir::currentPath();
    // A relative path would resolve to an existing executable from here, so a refusal can only
    // come from the path being relative.
    QDir::setCurrent(tempPath()); // where "tools/alpha" exists
    for (const auto &[what, file] : refused)
        EXPECT_FALSE(RunProgram(file, "", dir)) << what;
    // Restores the working folder so later tests do not depend on it.
    QDir::setCurrent(current);
}

TEST_F(ToolList, ViewOptionsRoundTripInTheUsersFile) {
    // No file: the defaults, which select the Details view and no group.
    TViewSettings fresh = TViewSettings::Load();
    EXPECT_EQ(fresh.Group, "Kitbench Desktop");
    EXPECT_EQ(fresh.Page, 0);
    // The default string "Icon" has no ampersand, so ViewStyleOf does not recognise it and falls
    // back to Details, as it does for "List" and empty text.
    EXPECT_EQ(fresh.ViewStyle, "Icon");
    EXPECT_EQ(ViewStyleOf(fresh.ViewStyle), ViewStyle::Details);

    const std::pair<QString, ViewStyle> styles[] = {{"&Icon", ViewStyle::Icon},
                                                    {"&List", ViewStyle::List},
                                                    {"&Details", ViewStyle::Details},
                                                    {"List", ViewStyle::Details},
                                                    {"", ViewStyle::Details}};
    for (const auto &[caption, style] : styles)
        EXPECT_EQ(ViewStyleOf(caption), style) << qPrintable(caption);
    // ViewStyleCaption gives a caption that ViewStyleOf maps back to the same style.
    for (ViewStyle s : {ViewStyle::Icon, ViewStyle::List, ViewStyle::Details})
        EXPECT_EQ(ViewStyleOf(ViewStyleCaption(s)), s);

    // A shipped file is the default; writes go to the user's copy only.
    const QByteArray shipped = "[ViewStyle]\r\nGroup=Tools\r\nPage=x\r\nViewStyle=&Icon\r\n";
    writeFile("app/Kitbench.ini", shipped);
    TViewSettings s = TViewSettings::Load();
    EXPECT_EQ(s.Group, "Tools");
    // The Page value "x" is not a number and reads as 0.
    EXPECT_EQ(s.Page, 0);
    EXPECT_EQ(s.ViewStyle, "&Icon");
    s.Group = "Microwave Tools";
    s.Page = 1;
    s.ViewStyle = "&List";
    s.Save();
    // The shipped file is left unchanged, and the user's copy gets CRLF lines in the same key
    // order.
    EXPECT_EQ(readFile(tempPath("app/Kitbench.ini")), shipped);
    EXPECT_EQ(readFile(userPath("Kitbench.ini")),
              QByteArray("[ViewStyle]\r\nGroup=Microwave Tools\r\nPage=1\r\nViewStyle=&List\r\n"));
    // Once the user's copy exists, Load reads it instead of the shipped file.
    const TViewSettings back = TViewSettings::Load();
    EXPECT_EQ(back.Group, "Microwave Tools");
    EXPECT_EQ(back.Page, 1);
    EXPECT_EQ(back.ViewStyle, "&List");
}

} // namespace
