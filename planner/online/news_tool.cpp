#include "planner/online/news_tool.h"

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
    update::ServerSettings settings = update::ServerSettings::read();
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        QString value;
        const auto option = [&](const QLatin1String name) {
            if (a == name) {
                if (i + 1 >= arguments.size())
                    throw UsageError(QStringLiteral("%1 needs a value").arg(name));
                value = arguments[++i];
                return true;
            }
            if (a.startsWith(name + QLatin1Char('='))) {
                value = a.mid(name.size() + 1);
                return true;
            }
            return false;
        };
        if (option(QLatin1String("--server"))) {
            try {
                settings.server = update::CheckServerAddress(value);
            } catch (const Error &e) {
                throw UsageError(e.message());
            }
        } else if (option(QLatin1String("--ca-file"))) {
            if (!QFileInfo(value).isFile())
                throw FileError(value + QStringLiteral(": no such file"));
            settings.caFile = value;
        } else {
            throw UsageError(QStringLiteral("news: unknown argument %1").arg(a));
        }
    }
    const std::unique_ptr<platform::Downloader> downloader = make(settings.downloadConfig());
    const QByteArray press = downloader->get(settings.url(PressReleasePath()), MaxPageSize);
    const QByteArray home = downloader->get(settings.url(HomePagePath()), MaxPageSize);
    const THeadlines headlines = BuildHeadlines(PageLines(press), PageLines(home), settings.server);
    if (headlines.IsEmpty())
        throw Error(settings.server + QStringLiteral(": the news pages hold no headlines"));
    const auto line = [&out](const char *kind, const THeadline &h) {
        out << kind << '\t' << h.Title << '\t' << h.Link.toString(QUrl::FullyEncoded) << '\n';
    };
    if (!headlines.Spotlight.Title.isEmpty())
        line("spotlight", headlines.Spotlight);
    for (const THeadline &h : headlines.Releases)
        line("headline", h);
    return 0;
}

} // namespace vema::online
