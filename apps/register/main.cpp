// Registers the planner and the launcher in the per-user registry store, as an
// installer would: the common files folder and one tool entry for each program,
// with its icon: the picture <program>.png beside the executables when it is
// there (a run from the build folder), else the icon of that name in the
// desktop's icon theme (an installed package puts it there).
#include "common/platform/folders.h"
#include "common/platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using vema::platform::Folders;
using vema::platform::Registry;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    Registry &reg = Registry::user();
    const QString root = QStringLiteral("Software\\Corvane\\");
    reg.writeValue(root + QStringLiteral("Common Files"), QStringLiteral("Path"),
                   dir + QStringLiteral("/Common Files"));

    struct Tool {
        const char *key, *exe, *description, *caption, *group, *update;
    };
    const Tool tools[] = {
        {"VEMA", "vema", "Antenna system planner for cellular and PCS base-station sites", "VEMA",
         "Cellular, PCS", "vemasetup.exe"},
        {"Kitbench", "kitbench", "Launcher of the planning tools", "Kitbench", "Tools", "kitbenchsetup.exe"},
    };
    for (const Tool &t : tools) {
        const QString key = root + QString::fromLatin1(t.key);
        reg.writeValue(key, QStringLiteral("Path"), dir);
        reg.writeValue(key, QStringLiteral("ExeName"), QString::fromLatin1(t.exe));
        if (!reg.valueExists(key, QStringLiteral("Parameters")))
            reg.writeValue(key, QStringLiteral("Parameters"), QString());
        reg.writeValue(key, QStringLiteral("Description"), QString::fromLatin1(t.description));
        reg.writeValue(key, QStringLiteral("MenuCaption"), QString::fromLatin1(t.caption));
        if (!reg.valueExists(key, QStringLiteral("Group")))
            reg.writeValue(key, QStringLiteral("Group"), QString::fromLatin1(t.group));
        reg.writeValue(key, QStringLiteral("UpdateExe"), QString::fromLatin1(t.update));
        const QString picture = dir + QLatin1Char('/') + QString::fromLatin1(t.exe) + QStringLiteral(".png");
        reg.writeValue(key, QStringLiteral("Icon"),
                       QFileInfo(picture).isFile() ? picture : QString::fromLatin1(t.exe));
    }
    std::printf("Registered in %s\n", qPrintable(reg.file()));
    return 0;
}
