/*
 * Implements the "news" command: reads the saved server settings, lets --server and --ca-file
 * override them, fetches both news pages with a downloader from the given factory, and prints the
 * parsed headlines as tab-separated lines. It parses in memory with BuildHeadlines rather than
 * DownloadPages, so nothing is written to the news folder.
 */
#include "planner/online/news_tool.h"

#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "common/update/server_settings.h"
#include "planner/online/news.h"

#include <QFileInfo>
#include <QTextStream>

namespace vema::online {

QString NewsUsage() {
    return QStringLiteral(
        "  vema-cli news [--server URL] [--ca-file FILE]\n"
        "      Prints the maker's spotlight and latest press releases, one per line: \"spotlight\" or\n"
        "      \"headline\", the title and the link (tab-separated).\n");
}

int RunNews(const QStringList &arguments, QTextStream &out, QTextStream &,
            const platform::DownloaderFactory &make) {
    // Settings are read first, so each option replaces only the field it names.
    update::ServerSettings settings = update::ServerSettings::read();
    const CliArguments a(arguments, QStringLiteral("news"),
                         {QStringLiteral("--server"), QStringLiteral("--ca-file")});
    a.requirePlain(0, QStringLiteral("no arguments but its options"));
    if (a.has(QStringLiteral("--server"))) {
        try {
            // A bad address rejected by CheckServerAddress is rethrown as UsageError with the same
            // message, since it came from the command line.
            settings.server = update::CheckServerAddress(a.value(QStringLiteral("--server")));
        } catch (const Error &e) {
            throw UsageError(e.message());
        }
    }
    if (a.has(QStringLiteral("--ca-file"))) {
        const QString file = a.value(QStringLiteral("--ca-file"));
        // Only an existing regular file is accepted, and the check happens before any download
        // starts.
        if (!QFileInfo(file).isFile())
            throw FileError(file + QStringLiteral(": no such file"));
        settings.caFile = file;
    }
    const std::unique_ptr<platform::Downloader> downloader = make(settings.downloadConfig());
    const QByteArray press = downloader->get(settings.url(PressReleasePath()), MaxPageSize);
    const QByteArray home = downloader->get(settings.url(HomePagePath()), MaxPageSize);
    const THeadlines headlines = BuildHeadlines(PageLines(press), PageLines(home), settings.server);
    // Pages with neither a spotlight title nor any release count as a failure, so the command
    // never prints empty output with success.
    if (headlines.IsEmpty())
        throw Error(settings.server + QStringLiteral(": the news pages hold no headlines"));
    const auto line = [&out](const char *kind, const THeadline &h) {
        // Each line holds the kind, the title and the encoded link. A headline without a link
        // prints an empty last field.
        out << kind << '\t' << h.Title << '\t' << h.Link.toString(QUrl::FullyEncoded) << '\n';
    };
    if (!headlines.Spotlight.Title.isEmpty())
        line("spotlight", headlines.Spotlight);
    for (const THeadline &h : headlines.Releases)
        line("headline", h);
    return 0;
}

} // namespace vema::online
