/*
 * Finds the folders and files the programs read and write. The app and user folders come from
 * overrides held in function-local statics, else from the application, the environment or the
 * standard data location. Relative names are split on "/" or "\" and matched one component at a
 * time without regard to case, exact spelling first. findAppFile prefers the user's copy over the
 * shipped one, writableAppFile always points into the user folder, and pictureFile limits names to
 * a single component kept inside GIF/.
 */
#include "common/platform/folders.h"

#include "build_config.h"
#include "common/platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vema::platform {

namespace {

// Empty means not set; appFolder fills its value lazily, and the setters overwrite both at any
// time.
QString &appFolderValue() {
    static QString v;
    return v;
}
QString &userFolderValue() {
    static QString v;
    return v;
}

// An empty folder stays empty, so callers can tell "not set" from the root.
QString withSlash(QString f) {
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// "DAT\OTHFREQ.DAT" and "/DAT//OTHFREQ.DAT" both give ["DAT", "OTHFREQ.DAT"]; leading and doubled
// separators vanish, so the path is always taken below the base.
QStringList components(const QString &relative) {
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The entry of `dir` named `name` without regard to case; exact spelling first.
QString findEntry(const QString &dir, const QString &name) {
    // dir ends with "/", so this tests the exact spelling without listing the folder.
    if (QFileInfo::exists(dir + name))
        return name;
    // Hidden entries are included; when several spellings differ only in case, the first in
    // listing order wins.
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

} // namespace

QString Folders::appFolder() {
    // Without a QCoreApplication nothing is cached and an empty string is returned, so a later
    // call after the application exists still fills it.
    if (appFolderValue().isEmpty() && QCoreApplication::instance())
        appFolderValue() = withSlash(QCoreApplication::applicationDirPath());
    return appFolderValue();
}

void Folders::setAppFolder(const QString &folder) {
    appFolderValue() = withSlash(folder);
}

// Nothing derived here is cached: without setUserFolder, the environment and application name are
// read on every call.
QString Folders::userFolder() {
    if (!userFolderValue().isEmpty())
        return userFolderValue();
    const QString env = qEnvironmentVariable("VEMA_USER_DIR");
    if (!env.isEmpty())
        return withSlash(env);
    QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    if (program.isEmpty())
        program = QStringLiteral("vema");
    // On Linux GenericDataLocation is usually "~/.local/share", giving
    // "~/.local/share/corvane/vema/" when no application name is set.
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/corvane/") + program);
}

void Folders::setUserFolder(const QString &folder) {
    userFolderValue() = withSlash(folder);
}

QString Folders::commonFilesFolder() {
    QString path = Registry::user().readString(QStringLiteral("Software\\Corvane\\Common Files"),
                                               QStringLiteral("Path"));
    if (path.isEmpty())
        path = QStringLiteral(VEMA_COMMON_FILES_DEFAULT);
    // appFolder already ends with "/", so this gives "<AppFolder>Common Files"; with no
    // application it is just "Common Files".
    if (path.isEmpty())
        path = appFolder() + QStringLiteral("Common Files");
    // Trailing "/" and "\" are dropped, but a lone "/" is kept as the root.
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

QString Folders::resolveExisting(const QString &base, const QString &relative) {
    QString dir = withSlash(base);
    const QStringList parts = components(relative);
    // An empty or all-separator relative name finds nothing, rather than the base itself.
    if (parts.isEmpty())
        return {};
    for (int i = 0; i < parts.size(); ++i) {
        const QString entry = findEntry(dir, parts[i]);
        if (entry.isEmpty())
            return {};
        dir += entry;
        if (i + 1 < parts.size())
            dir += QLatin1Char('/');
    }
    return dir;
}

// Once one component is missing, later ones are not looked up: nothing can exist below a missing
// folder. With "/u/DAT" existing, "dat\new\x.dat" gives "/u/DAT/new/x.dat". An empty relative name
// gives the base with its slash.
QString Folders::resolve(const QString &base, const QString &relative) {
    QString dir = withSlash(base);
    const QStringList parts = components(relative);
    bool existing = true;
    for (int i = 0; i < parts.size(); ++i) {
        QString entry = existing ? findEntry(dir, parts[i]) : QString();
        if (entry.isEmpty()) {
            existing = false;
            entry = parts[i];
        }
        dir += entry;
        if (i + 1 < parts.size())
            dir += QLatin1Char('/');
    }
    return dir;
}

QString Folders::findAppFile(const QString &relative) {
    const QString user = resolveExisting(userFolder(), relative);
    // A folder matching the name does not count; the search then falls through to the shipped
    // copy.
    if (!user.isEmpty() && QFileInfo(user).isFile())
        return user;
    const QString shipped = resolveExisting(appFolder(), relative);
    if (!shipped.isEmpty() && QFileInfo(shipped).isFile())
        return shipped;
    return {};
}

QString Folders::writableAppFile(const QString &relative) {
    const QString path = resolve(userFolder(), relative);
    // The mkpath result is not checked; a folder that cannot be made shows up as a write error
    // later.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString Folders::pictureFile(const QString &name) {
    const QString trimmed = name.trimmed();
    // Only a single name is accepted, so "../x.gif" or "sub/x.gif" can never leave GIF/.
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) ||
        trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return {};
    const QString path = findAppFile(QStringLiteral("GIF/") + trimmed);
    if (path.isEmpty())
        return {};
    // The picture must really lie in a GIF folder (not reached through a link elsewhere).
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The resolved GIF folder is compared with the file's resolved path, so a picture that is a
    // link out of the folder, or a dangling one (empty canonical path), is refused.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/')))
        return {};
    return path;
}

} // namespace vema::platform
