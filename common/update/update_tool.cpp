/*
 * Implements the command-line "update" command. parse checks the options, and settingsFor lays
 * --server and --ca-file over the registry settings. RunUpdate then takes one of two paths: it
 * downloads one verified installer into a folder, or it lists the installers whose server date is
 * later than the local stamp. Both paths use a downloader made from the resulting settings.
 * Nothing is ever started.
 */
#include "common/update/update_tool.h"

#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/update/program_list.h"
#include "common/update/server_settings.h"
#include "common/update/update_run.h"
#include "common/update/verified_download.h"

#include <QFileInfo>
#include <QTextStream>
#include <QTimeZone>

namespace vema::update {

QString UpdateUsage() {
    return QStringLiteral(
        "  vema-cli update [--server URL] [--ca-file FILE] --list\n"
        "      Lists the pricing database and the registered programs whose installer on the server is\n"
        "      newer than their stamp: name, file, date on the server, stamp (tab-separated).\n"
        "  vema-cli update [--server URL] [--ca-file FILE] --download NAME --to DIR\n"
        "      Downloads the installer NAME (a file name of the list) and its signature, verifies it and\n"
        "      puts it in DIR; prints its path. It is never started.\n"
        "      --server: the maker's server (default: the registry store's, else the built-in address);\n"
        "      --ca-file: certificate authorities (PEM) trusted besides the system's.\n");
}

namespace {

struct UpdateCommand {
    QString server;
    QString caFile;
    bool list = false;
    QString download;
    QString to;
};

UpdateCommand parse(const QStringList &args) {
    const CliArguments a(args, QStringLiteral("update"),
                         {QStringLiteral("--server"), QStringLiteral("--ca-file"),
                          QStringLiteral("--download"), QStringLiteral("--to")},
                         {QStringLiteral("--list")});
    a.requirePlain(0, QStringLiteral("no arguments but its options"));
    UpdateCommand c;
    c.server = a.value(QStringLiteral("--server"));
    c.caFile = a.value(QStringLiteral("--ca-file"));
    c.list = a.has(QStringLiteral("--list"));
    c.download = a.value(QStringLiteral("--download"));
    c.to = a.value(QStringLiteral("--to"));
    // Download mode is assumed as soon as either --download or --to is given. So "--list --to X"
    // fails the first check, and "--to X" alone fails the second.
    const bool download = !c.download.isEmpty() || !c.to.isEmpty();
    if (c.list == download)
        throw UsageError(QStringLiteral("update takes either --list or --download NAME --to DIR"));
    if (download && (c.download.isEmpty() || c.to.isEmpty()))
        throw UsageError(QStringLiteral("update --download needs a file name and --to DIR"));
    if (download && !IsPlainFileName(c.download))
        throw UsageError(QStringLiteral("update: \"%1\" is not a plain file name").arg(c.download));
    return c;
}

ServerSettings settingsFor(const UpdateCommand &c) {
    // The registry settings are read first. A bad registry value therefore throws even when
    // --server would replace it.
    ServerSettings s = ServerSettings::read();
    if (!c.server.isEmpty()) {
        try {
            s.server = CheckServerAddress(c.server);
        } catch (const Error &e) {
            // A bad --server is a command-line mistake, so it is rethrown as a UsageError with the
            // same message.
            throw UsageError(e.message());
        }
    }
    if (!c.caFile.isEmpty()) {
        if (!QFileInfo(c.caFile).isFile())
            throw FileError(c.caFile + QStringLiteral(": no such file"));
        s.caFile = c.caFile;
    }
    return s;
}

// The date the pricing database was installed: the part catalog's date.
QDate pricingStamp() {
    const QString catalog = platform::Folders::resolveExisting(platform::Folders::commonFilesFolder(),
                                                               QStringLiteral("M_LOM.DAT"));
    // Without the catalog the stamp is invalid, and the pricing database is then always listed
    // with the stamp "none".
    return catalog.isEmpty() ? QDate() : QFileInfo(catalog).lastModified().date();
}

QString dateText(const QDate &d, const char *none) {
    return d.isValid() ? fmt::date(d) : QString::fromLatin1(none);
}

} // namespace

int RunUpdate(const QStringList &arguments, QTextStream &out, QTextStream &,
              const platform::DownloaderFactory &make) {
    const UpdateCommand c = parse(arguments);
    const ServerSettings settings = settingsFor(c);
    const std::unique_ptr<platform::Downloader> downloader = make(settings.downloadConfig());

    if (!c.download.isEmpty()) {
        // A relative --to is resolved against the current folder, so the printed path is absolute.
        const QString dir = QFileInfo(c.to).absoluteFilePath();
        if (!QFileInfo(dir).isDir())
            throw FileError(c.to + QStringLiteral(": no such folder"));
        out << FetchVerified(*downloader, settings, c.download, dir) << '\n';
        return 0;
    }

    struct Entry {
        QString name;
        QString file;
        QDate stamp;
    };
    // The pricing database always comes first in the list, followed by the registered programs in
    // the order ReadUpdatePrograms returns them.
    QList<Entry> entries{{PricingDisplayName(), PricingFileName(), pricingStamp()}};
    for (const TUpdateProgram &p : ReadUpdatePrograms()) {
        // One program with a bad installer name aborts the whole listing.
        if (!IsPlainFileName(p.UpdateExe))
            throw Error(p.MenuCaption + QStringLiteral(": the installer name \"") + p.UpdateExe +
                        QStringLiteral("\" is not a plain file name"));
        QDate stamp;
        // The success flag is ignored. The stamp starts invalid, so an entry whose date was not
        // parsed is listed.
        fmt::tryToDate(p.LastUpdate, stamp);
        entries.append({p.MenuCaption, p.UpdateExe, stamp});
    }
    for (const Entry &e : entries) {
        const QDateTime modified = downloader->lastModified(InstallerUrl(settings, e.file));
        // The server time is converted to UTC before taking its date, and the comparison is by
        // whole days. A server date on the stamp's day or earlier is skipped; one day later is
        // listed.
        const QDate onServer = modified.isValid() ? modified.toTimeZone(QTimeZone::utc()).date() : QDate();
        // A file without a date on the server, or without a stamp here, may be newer.
        if (onServer.isValid() && e.stamp.isValid() && onServer <= e.stamp)
            continue;
        out << e.name << '\t' << e.file << '\t' << dateText(onServer, "unknown") << '\t'
            << dateText(e.stamp, "none") << '\n';
    }
    return 0;
}

} // namespace vema::update
