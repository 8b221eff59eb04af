// Gallery: the launcher's main window on its welcome page and with a group's
// tools in each view style, its About window and its splash, on a registry
// store of sample tools (the two programs with their icons, and tools
// without a picture of their own).
#include "common/platform/registry.h"
#include "launcher/forms/about.h"
#include "launcher/forms/main_form.h"
#include "launcher/forms/splash.h"
#include "launcher/forms/tool_view.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vema;
using namespace vema::launcher;

namespace {

// For each sample, writes a small shell script marked executable for the owner only. The icon is
// copied only when the sample's flag is set. Six values are then written under
// `Software\Corvane\<key>` in the user registry.
void registerSampleTools(const QString &folder) {
    platform::Registry &reg = platform::Registry::user();
    const QString icons = QStringLiteral(VEMA_SHIPPED_DATA) + QStringLiteral("/icons/hicolor/256x256/apps/");
    struct Sample {
        // `group` and `addtl` hold group names, comma-separated where there are several. For
        // example, "Cellular, PCS" names two groups. Three samples have an empty `addtl`.
        const char *key, *exe, *caption, *description, *group, *addtl;
        bool icon;
    };
    const Sample samples[] = {
        {"VEMA", "vema", "VEMA", "Antenna system planner for cellular and PCS base-station sites",
         "Cellular, PCS", "", true},
        {"Kitbench", "kitbench", "Kitbench", "Launcher of the planning tools", "Tools", "", true},
        {"LinkCalc", "linkcalc", "Link Budget Calculator", "Point-to-point microwave link budgets",
         "Microwave, Tools", "", false},
        {"EarthSite", "earthsite", "Earth Station Planner", "Dish sizing and look angles", "Earth Station",
         "Cellular", false},
    };
    for (const Sample &s : samples) {
        const QString exe = folder + QLatin1Char('/') + QLatin1String(s.exe);
        QFile f(exe);
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\n");
        f.close();
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only VEMA and Kitbench have the flag set. The other two tools have no picture file next
        // to their scripts.
        if (s.icon)
            QFile::copy(icons + QLatin1String(s.exe) + QStringLiteral(".png"),
                        folder + QLatin1Char('/') + QLatin1String(s.exe) + QStringLiteral(".png"));
        const QString key = QStringLiteral("Software\\Corvane\\") + QLatin1String(s.key);
        // `Path` is the folder, and `ExeName` is the bare script name inside it.
        reg.writeValue(key, QStringLiteral("Path"), folder);
        reg.writeValue(key, QStringLiteral("ExeName"), QLatin1String(s.exe));
        reg.writeValue(key, QStringLiteral("MenuCaption"), QLatin1String(s.caption));
        reg.writeValue(key, QStringLiteral("Description"), QLatin1String(s.description));
        reg.writeValue(key, QStringLiteral("Group"), QLatin1String(s.group));
        reg.writeValue(key, QStringLiteral("AddtlGroups"), QLatin1String(s.addtl));
    }
}

// Points the user registry at a file in a temporary folder, fills it with the sample tools, and
// saves the launcher pictures. The previous registry file is restored at the end.
const gallery::GallerySection launcherWindows("launcher", [] {
    QTemporaryDir dir;
    const QString before = platform::Registry::user().file();
    platform::Registry::setUserFile(dir.path() + QStringLiteral("/registry.ini"));
    registerSampleTools(dir.path());
    {
        // The splash lives in its own block, so it is destroyed before the main form is created.
        TfSplash splash;
        gallery::save(&splash, QStringLiteral("launcher_splash"));
    }
    {
        TfrmMainForm main;
        auto *tree = test::child<QTreeWidget>(&main, QStringLiteral("tvGroups"));
        // The first picture is taken before any group is selected. The second is taken with the
        // first top-level item current.
        gallery::save(&main, QStringLiteral("launcher_main_start"));
        tree->setCurrentItem(tree->topLevelItem(0));
        gallery::save(&main, QStringLiteral("launcher_main_desktop"));
        // The Cellular item is found by exact text anywhere in the tree. VEMA names Cellular in
        // `Group`, and EarthSite names it in `AddtlGroups`.
        tree->setCurrentItem(
            tree->findItems(QStringLiteral("Cellular"), Qt::MatchExactly | Qt::MatchRecursive).first());
        auto *list = test::child<TToolListView>(&main, QStringLiteral("lvTools"));
        list->SelectTool(0);
        const std::pair<const char *, const char *> styles[] = {{"miIcon", "launcher_main_icons"},
                                                                {"miList", "launcher_main_list"},
                                                                {"miDetails", "launcher_main_details"}};
        // Each view action is triggered in turn, and a picture is saved after each one: icons,
        // then list, then details.
        for (const auto &[action, name] : styles) {
            test::child<QAction>(&main, QLatin1String(action))->trigger();
            gallery::save(&main, QLatin1String(name));
        }
        // The About window is created with the main form as parent while the form still exists.
        TfrmAbout about(&main);
        gallery::save(&about, QStringLiteral("launcher_about"));
    }
    // The registry file is switched back before the temporary folder is removed at the end of the
    // lambda.
    platform::Registry::setUserFile(before);
});

} // namespace
