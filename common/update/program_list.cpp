/*
 * Reads the programs registered under the maker's user registry key and prepares what the update
 * dialog shows about them. That covers the last-update text, the default row, each row's text
 * colour, and a check that an installer name is a bare file name. The functions keep no state of
 * their own; every registry read goes through platform::Registry::user().
 */
#include "common/update/program_list.h"

#include "common/platform/formats.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFileInfo>

namespace vema::update {

QString CorvaneKey() {
    return QStringLiteral("Software\\Corvane");
}

QList<TUpdateProgram> ReadUpdatePrograms() {
    const platform::Registry &reg = platform::Registry::user();
    QList<TUpdateProgram> programs;
    for (const QString &sub : reg.subKeys(CorvaneKey())) {
        const QString key = CorvaneKey() + QLatin1Char('\\') + sub;
        TUpdateProgram p;
        p.Key = key;
        p.MenuCaption = reg.readString(key, QStringLiteral("MenuCaption"));
        p.UpdateExe = reg.readString(key, QStringLiteral("UpdateExe"));
        // A program without a caption or an installer name is not offered.
        if (p.MenuCaption.isEmpty() || p.UpdateExe.isEmpty())
            continue;
        const QString path = reg.readString(key, QStringLiteral("Path"));
        const QString exe = reg.readString(key, QStringLiteral("ExeName"));
        // With no Path the executable name stands alone; Path "C:/Apps" with ExeName "x.exe" gives
        // "C:/Apps/x.exe".
        p.ExePath = path.isEmpty() ? exe : QDir(path).filePath(exe);
        p.UpdateDate = reg.readString(key, QStringLiteral("UpdateDate"));
        p.LastUpdate = LastUpdateText(p.ExePath, p.UpdateDate);
        programs.append(p);
    }
    return programs;
}

QString LastUpdateText(const QString &exePath, const QString &updateDate) {
    if (!updateDate.isEmpty())
        return updateDate;
    const QFileInfo info(exePath);
    // No date for an empty path or for anything that is not an existing regular file.
    if (exePath.isEmpty() || !info.isFile())
        return {};
    return fmt::date(info.lastModified().date());
}

int DefaultProgramRow(const QList<TUpdateProgram> &programs, const QString &defaultProgram) {
    int row = -1;
    // The loop goes on after a match, so a later duplicate caption wins; an empty name never
    // matches.
    for (int i = 0; i < programs.size(); ++i)
        if (!defaultProgram.isEmpty() && programs[i].MenuCaption == defaultProgram)
            row = i;
    return row;
}

QString FindProgramKey(const QString &caption) {
    const platform::Registry &reg = platform::Registry::user();
    for (const QString &sub : reg.subKeys(CorvaneKey())) {
        const QString key = CorvaneKey() + QLatin1Char('\\') + sub;
        // Unlike ReadUpdatePrograms, no installer name is required, and the first match wins.
        if (reg.readString(key, QStringLiteral("MenuCaption")) == caption)
            return key;
    }
    return {};
}

RowTone RowColor(bool selected, bool pricingOnly, const QString &lastUpdate, const QDate &today) {
    if (selected)
        return RowTone::Highlight;
    if (pricingOnly)
        return RowTone::Grey;
    QDate date;
    // A date that does not parse, or one in the future (negative days), stays normal.
    if (fmt::tryToDate(lastUpdate, date) && date.daysTo(today) >= StaleDays)
        return RowTone::Red;
    return RowTone::Normal;
}

bool IsPlainFileName(const QString &name) {
    if (name.isEmpty() || name.size() > 255 || name.startsWith(QLatin1Char('.')) ||
        name.startsWith(QLatin1Char('-')))
        return false;
    // ASCII only: "setup_2.exe" passes, while "a/b.exe" fails on the slash.
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '.' || u == '-' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace vema::update
