// The news headlines: parsing the saved pages (the maker's and hostile ones),
// the links that may be opened, and the download of both pages from a server
// on the loopback address.
#include "common/platform/net/https_downloader.h"
#include "common/platform/registry.h"
#include "common/update/server_settings.h"
#include "planner/online/news.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace vema;
using namespace vema::online;

namespace {

// The maker's address passed to every parse call; release() and the spotlight checks build their
// expected links on it.
const QString Server = QStringLiteral("https://www.corvane.example");

// Splits the saved page with PageLines, so BuildHeadlines receives the same list of lines it is
// given in use.
QStringList fixture(const char *name) {
    QFile f(QStringLiteral(VEMA_TEST_DATA "/online/") + QString::fromLatin1(name));
    f.open(QIODevice::ReadOnly);
    return PageLines(f.readAll());
}

// The expected link of a release: release("id=131&langid=1") gives Server followed by
// "/whatsnew/pressreleases/viewpressrelease.asp?id=131&langid=1". Bare and rooted hrefs are both
// expected to land in this folder.
QString release(const char *query) {
    return Server + QStringLiteral("/whatsnew/pressreleases/viewpressrelease.asp?") +
           QString::fromLatin1(query);
}

// Reduces headlines to their titles so that a whole list compares in one EXPECT_EQ.
QStringList titles(const QList<THeadline> &list) {
    QStringList t;
    for (const THeadline &h : list)
        t << h.Title;
    return t;
}

class News : public test::TestEnv {};

// The saved home page supplies the spotlight and the saved press page supplies the releases.
TEST_F(News, HeadlinesOfTheMakersPages) {
    const THeadlines h = BuildHeadlines(fixture("press_releases.htm"), fixture("home.htm"), Server);
    EXPECT_EQ(h.Spotlight.Title, QStringLiteral("Towerwise 1.0 quotes a site in minutes"));
    EXPECT_EQ(h.Spotlight.Link.toString(), Server + QStringLiteral("/products/towerwise/default.asp"));
    // English releases only (langid=1), in page order; the archive link is no release.
    EXPECT_EQ(titles(h.Releases),
              (QStringList{QStringLiteral("Corvane opens a second cable plant in Ohio"),
                           QStringLiteral("New 1-5/8\" low-loss feeder line for PCS sites"),
                           QStringLiteral("Corvane & Ridgeway sign a tower hardware agreement"),
                           QStringLiteral("Grounding kits now ship pre-assembled"),
                           QStringLiteral("Surge arrestors rated for 2.5 GHz"),
                           QStringLiteral("Updrift now updates every Corvane program at once")}));
    // Checking releases 0 and 3 ties each link's id to its own title, so a title paired with a
    // neighbour's link fails.
    EXPECT_EQ(h.Releases[0].Link.toString(), release("id=131&langid=1"));
    EXPECT_EQ(h.Releases[3].Link.toString(), release("id=121&langid=1"));
}

TEST_F(News, HostilePagesGiveOnlyWhatFits) {
    const THeadlines h = BuildHeadlines(fixture("hostile_press.htm"), fixture("hostile_home.htm"), Server);
    // ASSERT rather than EXPECT, so that Releases[0] below is never read from an empty list.
    ASSERT_EQ(h.Releases.size(), 1);
    // A "=" in a title stays in the title; the link is kept apart.
    EXPECT_EQ(h.Releases[0].Title, QStringLiteral("A title=with an equals sign"));
    EXPECT_EQ(h.Releases[0].Link.toString(), release("id=10&langid=1"));
    // The spotlight's title shows; its link to another host is dropped.
    EXPECT_EQ(h.Spotlight.Title, QStringLiteral("Free cable for every reader"));
    EXPECT_TRUE(h.Spotlight.Link.isEmpty());
}

// Each row is one page line given straight to ParseHeadline, without BuildHeadlines around it.
TEST_F(News, PressReleaseLines) {
    struct Case {
        const char *line;
        const char *title; // nullptr: no entry
        // The query that release() turns into the expected link; it is not read when title is
        // nullptr.
        const char *query;
    };
    // Accepted rows: the href may be quoted or bare, the closing </A> may be missing, blanks and
    // tabs are trimmed and inner runs become one space, and a rooted path gives the same link.
    // Rejected rows: a lower-case href, a tag that never closes with '>', an empty title, an empty
    // link and a link that is not a release.
    const Case cases[] = {
        {"HREF=viewpressrelease.asp?id=5&langid=1>Title</A>", "Title", "id=5&langid=1"},
        {"<A HREF=\"viewpressrelease.asp?id=5&langid=1\">Title</A>", "Title", "id=5&langid=1"},
        {"<A HREF=\"viewpressrelease.asp?id=6&langid=1\" target=\"_blank\">Next</A>", "Next",
         "id=6&langid=1"},
        {"<A HREF=\"viewpressrelease.asp?id=7&langid=1\">Up to the end of the line",
         "Up to the end of the line", "id=7&langid=1"},
        {"<A HREF=\"viewpressrelease.asp?id=8&langid=1\">  Blanks\tand tabs  </A>", "Blanks and tabs",
         "id=8&langid=1"},
        {"<A HREF=\"/whatsnew/pressreleases/viewpressrelease.asp?id=9&langid=1\">Rooted</A>", "Rooted",
         "id=9&langid=1"},
        {"<a href=\"viewpressrelease.asp?id=1&langid=1\">lower-case href</a>", nullptr, nullptr},
        {"HREF=", nullptr, nullptr},
        {"xx HREF=\"", nullptr, nullptr},
        {"HREF=\"viewpressrelease.asp?id=1&langid=1", nullptr, nullptr},
        {"HREF=\"viewpressrelease.asp?id=1&langid=1\"", nullptr, nullptr},
        {"HREF=viewpressrelease.asp?id=1&langid=1>", nullptr, nullptr},
        {"HREF=\"\">Empty link</A>", nullptr, nullptr},
        {"HREF=\"mailto:a@b.example\">Mail</A>", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto h = ParseHeadline(QString::fromLatin1(c.line), Server);
        // A mismatch stops this row, so h-> is only read when an entry was both expected and
        // found.
        ASSERT_EQ(h.has_value(), c.title != nullptr);
        if (h) {
            EXPECT_EQ(h->Title, QString::fromLatin1(c.title));
            EXPECT_EQ(h->Link.toString(), release(c.query));
        }
    }
    // A long line is read to its end, never beyond.
    const QString longTitle(100000, QLatin1Char('x'));
    // The title is 100000 characters long. Its length coming back unchanged shows it is neither
    // cut short nor extended past the line.
    const auto h =
        ParseHeadline(QStringLiteral("HREF=viewpressrelease.asp?id=1&langid=1>") + longTitle, Server);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->Title.size(), longTitle.size());
}

// Fifteen well-formed releases, but only MaxReleases of them are kept.
TEST_F(News, FifteenMatchingLinesGiveNineHeadlines) {
    QStringList press;
    for (int i = 1; i <= 15; ++i)
        press << QStringLiteral("<A HREF=\"viewpressrelease.asp?id=%1&langid=1\">Release %1</A>").arg(i);
    const THeadlines h = BuildHeadlines(press, {}, Server);
    ASSERT_EQ(h.Releases.size(), MaxReleases);
    // The last one kept is "Release 9", so the cap keeps the first releases in page order.
    EXPECT_EQ(h.Releases.last().Title, QStringLiteral("Release 9"));
    // Lines that do not fit do not count against the nine.
    press.prepend(QStringLiteral("viewpressrelease.asp?&langid=1 broken HREF="));
    EXPECT_EQ(BuildHeadlines(press, {}, Server).Releases.first().Title, QStringLiteral("Release 1"));
    // Pages without the markers give no headlines at all.
    EXPECT_TRUE(BuildHeadlines({QStringLiteral("<html>")}, {QStringLiteral("<html>")}, Server).IsEmpty());
}

// Only red font text between the SpotLight markers counts. Pieces on several lines are joined as
// written, and "First half, " keeps its own trailing blank. Text after the end marker on the same
// line is left out.
TEST_F(News, SpotlightGathersItsLines) {
    const QStringList home{
        QStringLiteral("<font color=\"red\">not yet</font>"),
        QStringLiteral("<!-- SpotLight -->"),
        QStringLiteral("<font color=\"red\">First half, </font>"),
        QStringLiteral(
            "<font color=\"red\">second half</font> <A HREF=\"news/one.asp\">one</A> <A HREF=\"two.asp\">"),
        QStringLiteral("<!-- End SpotLight --> <font color=\"red\">too late</font>"),
        QStringLiteral("<font color=\"red\">after the end</font>"),
    };
    const THeadline h = ParseSpotlight(home, Server);
    EXPECT_EQ(h.Title, QStringLiteral("First half, second half"));
    // The first href wins, and "news/one.asp" is resolved from the site root rather than from the
    // press folder.
    EXPECT_EQ(h.Link.toString(), Server + QStringLiteral("/news/one.asp"));
    // A red font tag with no text gives an empty title, not a failure.
    EXPECT_EQ(
        ParseSpotlight({QStringLiteral("<!-- SpotLight -->"), QStringLiteral("<font color=\"red\">")}, Server)
            .Title,
        QString());
    EXPECT_TRUE(ParseSpotlight({}, Server).Title.isEmpty());
}

TEST_F(News, OnlyWebPagesOfTheMakersServerOpen) {
    // The base is the press folder, so "view.asp?id=1" lands inside it and "../../x" climbs back
    // to the root.
    const QUrl base(Server + QStringLiteral("/whatsnew/pressreleases/"));
    const QString host = QStringLiteral("www.corvane.example");
    // Accepted: http and https links on the maker's host, with the case of scheme and host
    // normalised. Refused (empty result): another host, a protocol-relative link, javascript:,
    // file:, ftp: even on the maker's host, and a user name before the host. Backslashes are
    // treated as a relative path and percent-encoded, not as a network share.
    const std::pair<const char *, const char *> cases[] = {
        {"view.asp?id=1", "https://www.corvane.example/whatsnew/pressreleases/view.asp?id=1"},
        {"/home/default.asp", "https://www.corvane.example/home/default.asp"},
        {"http://www.corvane.example/a", "http://www.corvane.example/a"},
        {"HTTPS://WWW.CORVANE.EXAMPLE/b", "https://www.corvane.example/b"},
        {"../../x", "https://www.corvane.example/x"},
        {"https://evil.example/a", ""},
        {"//evil.example/a", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://www.corvane.example/a", ""},
        {"https://a@www.corvane.example/", ""},
        {"\\\\server\\share", "https://www.corvane.example/whatsnew/pressreleases/%5C%5Cserver%5Cshare"},
        {"", ""},
    };
    // FullyEncoded output makes the %5C escapes compare as literal text.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SafeLink(QString::fromLatin1(text), base, host).toString(QUrl::FullyEncoded),
                  QString::fromLatin1(expected))
            << text;
}

TEST_F(News, PagesAreDownloadedIntoTheNewsFolder) {
    QTemporaryDir keysDir;
    // Generates a CA, a server certificate and its key in the temporary folder; keys.error
    // explains why when generation fails.
    const test::TestKeys keys(keysDir.path());
    ASSERT_TRUE(keys.valid) << keys.error.toStdString();
    test::HttpsTestServer server(keys.certFile, keys.keyFile);
    ASSERT_TRUE(server.listening());
    QFile press(QStringLiteral(VEMA_TEST_DATA "/online/press_releases.htm"));
    QFile home(QStringLiteral(VEMA_TEST_DATA "/online/home.htm"));
    ASSERT_TRUE(press.open(QIODevice::ReadOnly) && home.open(QIODevice::ReadOnly));
    const QByteArray pressPage = press.readAll();
    const QByteArray homePage = home.readAll();
    // The server answers only these two paths, so each page has to be fetched from its own path.
    server.serve(PressReleasePath(), pressPage);
    server.serve(HomePagePath(), homePage);
    // Points the settings at the loopback server and trusts only its test CA, so the certificate
    // check passes. The 5-second timeout bounds a hang.
    update::ServerSettings settings;
    settings.server = server.address();
    settings.caFile = keys.caFile;
    settings.timeoutSeconds = 5;
    const auto downloader = platform::net::MakeHttpsDownloader(settings.downloadConfig());

    const QString folder = tempPath(QStringLiteral("news"));
    QDir().mkpath(folder);
    const THeadlines h = DownloadPages(*downloader, settings, folder);
    // Six: the same English releases that the first test finds in this saved page.
    EXPECT_EQ(h.Releases.size(), 6);
    // The link now starts with server.address() rather than Server, so the base for links comes
    // from the settings.
    EXPECT_EQ(h.Releases[0].Link.toString(),
              server.address() +
                  QStringLiteral("/whatsnew/pressreleases/viewpressrelease.asp?id=131&langid=1"));
    // The raw bytes are stored unchanged, the press page as rawnews.dat and the home page as
    // rawsl.dat.
    EXPECT_EQ(readFile(folder + QStringLiteral("/rawnews.dat")), pressPage);
    EXPECT_EQ(readFile(folder + QStringLiteral("/rawsl.dat")), homePage);

    // Either page failing fails the download.
    server.set(HomePagePath(),
               test::HttpsTestServer::Route{404, {}, test::HttpsTestServer::Behaviour::Normal, {}, {}});
    // The press page is still served, yet the home page's 404 alone makes the call throw.
    EXPECT_THROW(DownloadPages(*downloader, settings, folder), platform::DownloadError);

    // The news folder is in the common files folder, else in the user's cache.
    platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                          QStringLiteral("Path"), tempPath(QStringLiteral("common")));
    // The folder has to exist for the registry path to be used; the next case names one that does
    // not.
    QDir().mkpath(tempPath(QStringLiteral("common")));
    EXPECT_EQ(NewsFolder(), tempPath(QStringLiteral("common/news/")));
    platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                          QStringLiteral("Path"), tempPath(QStringLiteral("missing/common")));
    // With the registry pointing at a missing folder, the folder falls back to one ending in
    // corvane/news/.
    EXPECT_TRUE(NewsFolder().endsWith(QStringLiteral("/corvane/news/")));
}

// vema-cli news: the headlines one per line; a failure is one line.
TEST_F(News, CommandLinePrintsTheHeadlines) {
    QTemporaryDir keysDir;
    const test::TestKeys keys(keysDir.path());
    ASSERT_TRUE(keys.valid) << keys.error.toStdString();
    test::HttpsTestServer server(keys.certFile, keys.keyFile);
    ASSERT_TRUE(server.listening());
    QFile press(QStringLiteral(VEMA_TEST_DATA "/online/press_releases.htm"));
    // The hostile home page is used so that the spotlight line shows a title with an empty link
    // field.
    QFile home(QStringLiteral(VEMA_TEST_DATA "/online/hostile_home.htm"));
    ASSERT_TRUE(press.open(QIODevice::ReadOnly) && home.open(QIODevice::ReadOnly));
    server.serve(PressReleasePath(), press.readAll());
    server.serve(HomePagePath(), home.readAll());
    // Runs vema-cli news with CORVANE_REGISTRY and VEMA_USER_DIR pointed at this test's folders.
    // Returns the exit code and standard output, and leaves standard error in err.
    const auto cli = [this](const QStringList &arguments, QString *err) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("CORVANE_REGISTRY"), path(QStringLiteral("registry.ini")));
        e.insert(QStringLiteral("VEMA_USER_DIR"), userPath());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(VEMA_CLI), QStringList{QStringLiteral("news")} + arguments);
        p.waitForFinished(60000);
        *err = QString::fromUtf8(p.readAllStandardError());
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    QString err;
    const auto [code, out] =
        cli({QStringLiteral("--server"), server.address(), QStringLiteral("--ca-file"), keys.caFile}, &err);
    EXPECT_EQ(code, 0) << err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Seven lines: one spotlight line and the six releases.
    ASSERT_EQ(lines.size(), 7) << out.toStdString();
    // The hostile spotlight's link leads elsewhere: its title shows, no link.
    EXPECT_EQ(lines[0], QStringLiteral("spotlight\tFree cable for every reader\t"));
    EXPECT_EQ(lines[1], QStringLiteral("headline\tCorvane opens a second cable plant in Ohio\t") +
                            server.address() +
                            QStringLiteral("/whatsnew/pressreleases/viewpressrelease.asp?id=131&langid=1"));

    // Failures at run time exit with 1: a closed port (only the address prefix is checked, the
    // reason after it varies), the test server without --ca-file, and a missing CA file. Bad
    // arguments exit with 2: a non-https server and an unknown option.
    const std::tuple<QStringList, int, QString> failures[] = {
        {{QStringLiteral("--server"), QStringLiteral("https://127.0.0.1:1")},
         1,
         QStringLiteral("vema-cli: https://127.0.0.1:1/whatsnew/pressreleases/default.asp: ")},
        {{QStringLiteral("--server"), server.address()},
         1,
         QStringLiteral("vema-cli: ") + server.address() +
             QStringLiteral("/whatsnew/pressreleases/default.asp: the server's certificate was refused")},
        {{QStringLiteral("--server"), QStringLiteral("ftp://x")},
         2,
         QStringLiteral("is not an https address")},
        {{QStringLiteral("--ca-file"), tempPath(QStringLiteral("none.pem"))},
         1,
         QStringLiteral("none.pem: no such file")},
        {{QStringLiteral("--verbose")}, 2, QStringLiteral("unknown option --verbose for news")},
    };
    for (const auto &[arguments, expectedCode, message] : failures) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const auto [failed, printed] = cli(arguments, &err);
        EXPECT_EQ(failed, expectedCode);
        EXPECT_EQ(printed, QString());
        EXPECT_TRUE(err.contains(message)) << err.toStdString();
        // Exactly one newline: every failure is reported as a single line and nothing at all goes
        // to standard output.
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    }
}

} // namespace
