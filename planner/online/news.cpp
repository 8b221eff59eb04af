/*
 * Turns the two downloaded web pages into headlines. PageLines splits raw bytes into lines;
 * BuildHeadlines reads the spotlight from the home-page lines and scans the press-release lines
 * for matching links, each parsed by ParseHeadline. Every link passes through SafeLink, which
 * resolves it against the server and drops anything that is not http or https on the server's own
 * host, or that carries user info. NewsFolder picks where the raw pages are stored. DownloadPages
 * runs the whole chain: fetch both pages, save them, then parse the fetched bytes.
 */
#include "planner/online/news.h"

#include "common/platform/file_io.h"
#include "common/platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vema::online {

QString PressReleasePath() {
    return QStringLiteral("/whatsnew/pressreleases/default.asp");
}
QString HomePagePath() {
    return QStringLiteral("/home/default.asp");
}
QString PressReleaseFile() {
    return QStringLiteral("rawnews.dat");
}
QString HomePageFile() {
    return QStringLiteral("rawsl.dat");
}

namespace {

// Matched case-sensitively by indexOf, so only the uppercase attribute name is found, and a line
// written with "href=" gives no link.
const QString Href = QStringLiteral("HREF=");
const QString RedFont = QStringLiteral("<font color=\"red\">");

// Title text as shown: the common character references read, control
// characters (a tab, a stray carriage return) made blanks, blanks trimmed.
QString cleanTitle(QString text) {
    // "&amp;" is replaced last, so the text "&amp;lt;" becomes "&lt;" and not "<".
    static const std::pair<const char *, const char *> references[] = {
        {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto &[from, to] : references)
        text.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
    // Control and format characters such as tab, CR and LF become spaces so that simplified()
    // below folds them with nearby blanks; e.g. " A\tB  " becomes "A B".
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return text.simplified();
}

// The link text that starts at `from` (an opening quote skipped), up to the
// next '"' or '>' or the end of the line; `end` gets the position after it.
QString linkText(const QString &line, qsizetype from, qsizetype &end) {
    // Only one leading quote is skipped. For HREF="view.asp?id=3">Title the text starts after the
    // quote and the loop stops at the closing quote, so `end` points at that quote and not at the
    // '>'.
    qsizetype i = from;
    if (i < line.size() && line[i] == QLatin1Char('"'))
        ++i;
    const qsizetype start = i;
    while (i < line.size() && line[i] != QLatin1Char('"') && line[i] != QLatin1Char('>'))
        ++i;
    end = i;
    return line.mid(start, i - start);
}

QString pressReleaseBase(const QString &server) {
    return server + QStringLiteral("/whatsnew/pressreleases/");
}

} // namespace

// Splitting on LF and chopping one trailing CR handles both CRLF and LF pages. An empty page gives
// one empty line, and a page ending in a newline gives a trailing empty line.
QStringList PageLines(const QByteArray &page) {
    QStringList lines = QString::fromUtf8(page).split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

QUrl SafeLink(const QString &text, const QUrl &base, const QString &host) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl relative(trimmed, QUrl::TolerantMode);
    if (!relative.isValid())
        return {};
    const QUrl url = base.resolved(relative);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")) ||
        url.host().compare(host, Qt::CaseInsensitive) != 0 || !url.userInfo().isEmpty())
        return {};
    return url;
}

std::optional<THeadline> ParseHeadline(const QString &line, const QString &server) {
    const qsizetype href = line.indexOf(Href);
    if (href < 0)
        return std::nullopt;
    qsizetype end = 0;
    const QString link = linkText(line, href + Href.size(), end);
    // `end` at the line's size means the link ran to the end of the line, leaving no tag close and
    // no title to read.
    if (link.isEmpty() || end >= line.size())
        return std::nullopt;
    const qsizetype tagEnd = line.indexOf(QLatin1Char('>'), end);
    if (tagEnd < 0)
        return std::nullopt;
    // With no later '<', the title runs to the end of the line (mid with -1).
    const qsizetype titleEnd = line.indexOf(QLatin1Char('<'), tagEnd + 1);
    const QString title = cleanTitle(line.mid(tagEnd + 1, titleEnd < 0 ? -1 : titleEnd - tagEnd - 1));
    const QUrl base(pressReleaseBase(server));
    // The allowed host is taken from the server's own base, so a link must lead to that same host.
    const QUrl url = SafeLink(link, base, base.host());
    if (title.isEmpty() || url.isEmpty())
        return std::nullopt;
    return THeadline{title, url};
}

// Reading starts on the start-marker line itself and stops at the end-marker line without reading
// it. Without a start marker nothing is read, and the result is an empty headline.
THeadline ParseSpotlight(const QStringList &lines, const QString &server) {
    const QUrl base(server + QLatin1Char('/'));
    QString title;
    QString link;
    bool inside = false;
    for (const QString &line : lines) {
        if (!inside) {
            inside = line.contains(QStringLiteral("<!-- SpotLight -->"));
            if (!inside)
                continue;
        }
        if (line.contains(QStringLiteral("<!-- End SpotLight -->")))
            break;
        qsizetype pos = 0;
        // Each line is scanned left to right, taking whichever of the red-font text or HREF comes
        // first. Every red-font run is appended to the title with no separator, and only the first
        // HREF becomes the link. `pos` moves past each match, so the loop ends.
        for (;;) {
            const qsizetype font = line.indexOf(RedFont, pos);
            const qsizetype href = line.indexOf(Href, pos);
            if (font < 0 && href < 0)
                break;
            if (font >= 0 && (href < 0 || font < href)) {
                const qsizetype start = font + RedFont.size();
                qsizetype stop = line.indexOf(QLatin1Char('<'), start);
                if (stop < 0)
                    stop = line.size();
                title += line.mid(start, stop - start);
                pos = stop;
            } else {
                qsizetype end = 0;
                const QString text = linkText(line, href + Href.size(), end);
                if (link.isEmpty())
                    link = text;
                pos = end;
            }
        }
    }
    THeadline h;
    h.Title = cleanTitle(title);
    // The link is resolved only when a title was found, so a spotlight without a title has no link
    // either.
    if (!h.Title.isEmpty())
        h.Link = SafeLink(link, base, base.host());
    return h;
}

THeadlines BuildHeadlines(const QStringList &pressLines, const QStringList &homeLines,
                          const QString &server) {
    THeadlines h;
    h.Spotlight = ParseSpotlight(homeLines, server);
    for (const QString &line : pressLines) {
        // Stops once MaxReleases headlines are gathered. Lines that pass the filter but fail to
        // parse do not count toward the limit.
        if (h.Releases.size() >= MaxReleases)
            break;
        // Both substrings are matched case-sensitively.
        if (!line.contains(QStringLiteral("viewpressrelease.asp?")) ||
            !line.contains(QStringLiteral("&langid=1")))
            continue;
        if (const auto headline = ParseHeadline(line, server))
            h.Releases.append(*headline);
    }
    return h;
}

QString NewsFolder() {
    const QString common = platform::Folders::commonFilesFolder();
    if (!common.isEmpty()) {
        const QString folder = QDir(common).filePath(QStringLiteral("news"));
        // mkdir creates one level only. Whether the folder is used is decided by the isDir and
        // isWritable test, not by mkdir's result.
        QDir().mkdir(folder);
        const QFileInfo info(folder);
        if (info.isDir() && info.isWritable())
            return folder + QLatin1Char('/');
    }
    // The fallback is made with mkpath, which creates any missing parent levels as well.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/corvane/news");
    QDir().mkpath(cache);
    return cache + QLatin1Char('/');
}

// Both pages are fetched before either is written, so if the second fetch throws, no file is
// written. The headlines are parsed from the fetched bytes, not read back from the saved files.
THeadlines DownloadPages(platform::Downloader &downloader, const update::ServerSettings &settings,
                         const QString &folder, platform::DownloadObserver *observer) {
    const QByteArray press = downloader.get(settings.url(PressReleasePath()), MaxPageSize, observer);
    const QByteArray home = downloader.get(settings.url(HomePagePath()), MaxPageSize, observer);
    platform::WriteFileAtomically(QDir(folder).filePath(PressReleaseFile()), press);
    platform::WriteFileAtomically(QDir(folder).filePath(HomePageFile()), home);
    return BuildHeadlines(PageLines(press), PageLines(home), settings.server);
}

} // namespace vema::online
