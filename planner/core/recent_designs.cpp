/*
 * Keeps the recent-design list in the user's VEMA.INI. Load reads File1 to File4 and drops blank
 * and repeated entries. Added and Removed work on a list in memory and never touch the file. Add
 * and Remove load the list, compute the new one and hand both to Store, which writes the section
 * only when they differ.
 */
#include "planner/core/recent_designs.h"

#include "common/platform/folders.h"
#include "common/platform/ini_file.h"

#include <QDir>

namespace vema {

namespace {

const QString Section = QStringLiteral("RecentDesigns");

QString key(int i) {
    // Keys count from 1: index 0 is File1 and index 3 is File4.
    return QStringLiteral("File%1").arg(i + 1);
}

// The user's copy of VEMA.INI alone: the shipped file lists no designs.
platform::IniFile userSettings() {
    return platform::IniFile(
        platform::Folders::resolve(platform::Folders::userFolder(), QStringLiteral("VEMA.INI")));
}

bool sameFile(const QString &a, const QString &b) {
    // Paths compare after cleaning, so "a/./b" and "a/b" are one entry; letter case still has to
    // match.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QStringList RecentDesigns::Load() {
    const platform::IniFile ini = userSettings();
    QStringList list;
    for (int i = 0; i < MaxCount; ++i) {
        const QString file = ini.readString(Section, key(i)).trimmed();
        // An entry is kept only when Removed finds no cleaned-equal path already listed, so the
        // first occurrence wins.
        if (!file.isEmpty() && Removed(list, file).size() == list.size())
            list << file;
    }
    return list;
}

QStringList RecentDesigns::Added(QStringList list, const QString &file) {
    list = Removed(list, file);
    // The new entry is stored cleaned. With four entries already listed, the list grows to five
    // and the loop drops the oldest.
    list.prepend(QDir::cleanPath(file));
    while (list.size() > MaxCount)
        list.removeLast();
    return list;
}

QStringList RecentDesigns::Removed(QStringList list, const QString &file) {
    list.removeIf([&file](const QString &entry) { return sameFile(entry, file); });
    return list;
}

void RecentDesigns::Add(const QString &file) {
    const QStringList before = Load();
    Store(before, Added(before, file));
}

void RecentDesigns::Remove(const QString &file) {
    const QStringList before = Load();
    Store(before, Removed(before, file));
}

void RecentDesigns::Store(const QStringList &before, const QStringList &after) {
    // Nothing is written when Add names the current first entry in clean form, or Remove names an
    // absent one.
    if (before == after)
        return;
    platform::IniFile::KeyValues values;
    for (int i = 0; i < after.size(); ++i)
        values.emplace_back(key(i), after.at(i));
    platform::IniFile ini = userSettings();
    ini.replaceSection(Section, values);
}

} // namespace vema
