/*
 * Writes the programs' entries into a Registry: one common files path, plus one key under Root for
 * each Tools entry, holding its folder, executable, texts, update program and icon. Both public
 * functions go through writeEntries. registerPrograms passes repair=true, so most values are
 * overwritten. seedMissingEntries runs only when the common files key or the first tool's key is
 * missing, and then fills only absent values. put raises a shared flag on every write, and that
 * flag becomes seedMissingEntries' result.
 */
#include "common/platform/registration.h"

#include "build_config.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFileInfo>

namespace vema::platform {

namespace {

const QString Root = QStringLiteral("Software\\Corvane\\");
const QString CommonFilesKey = QStringLiteral("Software\\Corvane\\Common Files");

// Fields in order: the subkey under Root, the executable name (also the icon's base name), the
// description, the menu caption, the group and the update program.
struct ToolEntry {
    const char *key, *exe, *description, *caption, *group, *update;
};
const ToolEntry Tools[] = {
    {"VEMA", "vema", "Antenna system planner for cellular and PCS base-station sites", "VEMA",
     "Cellular, PCS", "vemasetup.exe"},
    {"Kitbench", "kitbench", "Launcher of the planning tools", "Kitbench", "Tools", "kitbenchsetup.exe"},
};

// Makes the folder absolute and cleaned, without a trailing slash; only a lone "/" keeps its
// slash. Example: "app/../bin/" from /opt gives "/opt/bin".
QString folderWithoutSlash(const QString &folder) {
    QString f = QDir::cleanPath(QDir(folder).absolutePath());
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

// A value: written when `overwrite` or when the value is missing.
void put(Registry &registry, const QString &key, const QString &name, const QString &value, bool overwrite,
         bool &wrote) {
    // A kept value does not raise `wrote`, so seeding an already complete key reports that nothing
    // was written.
    if (!overwrite && registry.valueExists(key, name))
        return;
    registry.writeValue(key, name, value);
    wrote = true;
}

// The entries; `repair` writes the folders and names again.
bool writeEntries(Registry &registry, const QString &programFolder, bool repair) {
    const QString dir = folderWithoutSlash(programFolder);
    bool wrote = false;
    put(registry, CommonFilesKey, QStringLiteral("Path"), defaultCommonFilesFolder(dir), repair, wrote);
    for (const ToolEntry &t : Tools) {
        const QString key = Root + QString::fromLatin1(t.key);
        // The planner is recognised by its position: it must stay the first element of Tools.
        const bool planner = &t == &Tools[0];
        // The launcher is entered only where it is installed beside the planner.
        if (!repair && !planner && !QFileInfo(dir + QLatin1Char('/') + QString::fromLatin1(t.exe)).isFile())
            continue;
        put(registry, key, QStringLiteral("Path"), dir, repair, wrote);
        put(registry, key, QStringLiteral("ExeName"), QString::fromLatin1(t.exe), repair, wrote);
        // Parameters and Group are always passed overwrite=false, so even a repair keeps the
        // user's values.
        put(registry, key, QStringLiteral("Parameters"), QString(), false, wrote);
        put(registry, key, QStringLiteral("Description"), QString::fromLatin1(t.description), repair, wrote);
        put(registry, key, QStringLiteral("MenuCaption"), QString::fromLatin1(t.caption), repair, wrote);
        put(registry, key, QStringLiteral("Group"), QString::fromLatin1(t.group), false, wrote);
        put(registry, key, QStringLiteral("UpdateExe"), QString::fromLatin1(t.update), repair, wrote);
        // The picture <program>.png beside the executables when it is there (a
        // run from the build folder, the package's program folder), else the
        // icon of that name in the desktop's icon theme.
        const QString picture = dir + QLatin1Char('/') + QString::fromLatin1(t.exe) + QStringLiteral(".png");
        put(registry, key, QStringLiteral("Icon"),
            QFileInfo(picture).isFile() ? picture : QString::fromLatin1(t.exe), repair, wrote);
    }
    return wrote;
}

} // namespace

QString defaultCommonFilesFolder(const QString &programFolder) {
    // An empty build setting falls back to the folder beside the programs.
    const QString configured = QStringLiteral(VEMA_COMMON_FILES_DEFAULT);
    if (!configured.isEmpty())
        return configured;
    return folderWithoutSlash(programFolder) + QStringLiteral("/Common Files");
}

void registerPrograms(Registry &registry, const QString &programFolder) {
    // The written flag is not needed here, because a repair writes unconditionally.
    writeEntries(registry, programFolder, true);
}

bool seedMissingEntries(Registry &registry, const QString &programFolder) {
    // When both keys exist, nothing is written, even if single values inside them are missing.
    if (registry.keyExists(CommonFilesKey) && registry.keyExists(Root + QString::fromLatin1(Tools[0].key)))
        return false;
    return writeEntries(registry, programFolder, false);
}

} // namespace vema::platform
