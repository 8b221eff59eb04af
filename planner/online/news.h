#pragma once
// The news headlines (TNewsDlg's rules, without windows): the two pages of the
// maker's web site, the spotlight headline of the home page and up to nine
// press-release headlines, each a title and a link kept apart. A link is kept
// only when it leads to an http or https page of the maker's server; a line
// that does not fit the expected pattern gives no headline.
#include "common/platform/download.h"
#include "common/update/server_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace vema::online {

// The pages on the server and the files of the news folder they are saved in.
QString PressReleasePath(); // "/whatsnew/pressreleases/default.asp"
QString HomePagePath();     // "/home/default.asp"
QString PressReleaseFile(); // "rawnews.dat"
QString HomePageFile();     // "rawsl.dat"

// The largest page fetched.
inline constexpr qint64 MaxPageSize = 4LL * 1024 * 1024;
// Press releases shown after the spotlight.
inline constexpr int MaxReleases = 9;

struct THeadline {
    QString Title;
    QUrl Link; // empty when the page gave none that may be opened
};

struct THeadlines {
    THeadline Spotlight;
    QList<THeadline> Releases;
    bool IsEmpty() const { return Spotlight.Title.isEmpty() && Releases.isEmpty(); }
};

// The lines of a page (UTF-8; line ends CRLF or LF).
QStringList PageLines(const QByteArray &page);

// `text` resolved against `base`, when it is an http or https address on the
// host `host`; an empty address otherwise.
QUrl SafeLink(const QString &text, const QUrl &base, const QString &host);

// One press-release line: the link after "HREF=" (quotes dropped) up to the
// next '"' or '>', resolved under "<server>/whatsnew/pressreleases/", and the
// title after the next '>' up to the next '<'. Nothing when the line lacks
// any of them, the title is empty or the link may not be opened.
std::optional<THeadline> ParseHeadline(const QString &line, const QString &server);
// The spotlight: the lines from the one holding "<!-- SpotLight -->" up to the
// one holding "<!-- End SpotLight -->"; the title gathers the text after each
// "<font color="red">" up to the next '<'; the link is the first one after
// "HREF=", resolved against the server.
THeadline ParseSpotlight(const QStringList &lines, const QString &server);
// The spotlight of the home page and the first nine matching press-release
// lines (holding "viewpressrelease.asp?" and "&langid=1") that fit.
THeadlines BuildHeadlines(const QStringList &pressLines, const QStringList &homeLines, const QString &server);

// The folder of the downloaded pages, with a trailing "/": "news" in the
// common files folder (created, one level), or <cache location>/corvane/news/
// when that cannot be written.
QString NewsFolder();

// Downloads both pages, saves them whole in `folder` and returns their
// headlines. Throws DownloadError (or DownloadCancelled) when either fails,
// vema::FileError when a file cannot be saved.
THeadlines DownloadPages(platform::Downloader &downloader, const update::ServerSettings &settings,
                         const QString &folder, platform::DownloadObserver *observer = nullptr);

} // namespace vema::online
