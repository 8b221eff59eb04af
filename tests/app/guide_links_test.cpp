// The shipped user guide holds together: every link between its pages and
// every picture resolves (file names with their exact letter case, anchors
// present), links leave the guide only for web addresses, every page can be
// reached from the start page and every picture is used.
#include "planner/app/help_links.h"
#include "tests/support/print_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace vema;

namespace {

// Absolute but not canonical path of the shipped app folder, with toc.htm directly inside it and
// the guide pages in its guide subfolder. Pages are later compared by canonical path, so a
// different spelling of this path does not matter.
const QString kApp = QDir(QStringLiteral(VEMA_SHIPPED_DATA "/app")).absolutePath();

// Yields an empty string when the file cannot be opened. A missing page therefore fails the
// not-empty check, and a missing link target has no anchors.
QString readText(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Link {
    QString attribute; // href or src
    QString target;
};

// Sees only double-quoted href and src values; single-quoted or unquoted attributes are not
// collected. The attribute name is lowercased so that HREF and href compare alike.
QList<Link> linksOf(const QString &html) {
    QList<Link> links;
    static const QRegularExpression re(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        links.append({m.captured(1).toLower(), m.captured(2)});
    }
    return links;
}

// A plain text search with exact case, so the attribute may sit in any tag of the page, written in
// either form.
bool hasAnchor(const QString &html, const QString &name) {
    return html.contains(QStringLiteral("id=\"%1\"").arg(name)) ||
           html.contains(QStringLiteral("name=\"%1\"").arg(name));
}

// toc.htm goes first because the reachability search starts at the first entry. Only .htm files
// directly in guide are listed; subfolders are not scanned.
QStringList guidePages() {
    QStringList pages{kApp + QStringLiteral("/toc.htm")};
    for (const QString &name :
         QDir(kApp + QStringLiteral("/guide")).entryList({QStringLiteral("*.htm")}, QDir::Files))
        pages << kApp + QStringLiteral("/guide/") + name;
    return pages;
}

TEST(UserGuide, EveryLinkAndPictureResolves) {
    const QStringList pages = guidePages();
    // Needs the start page plus at least one guide page, so an empty guide folder cannot pass.
    ASSERT_GT(pages.size(), 1);
    // Keys and values are canonical paths, so the search below meets each page under one spelling.
    QMap<QString, QStringList> linked; // page -> the guide's pages it links to
    QSet<QString> pictures;
    QStringList faults;
    for (const QString &path : pages) {
        const QString page = QFileInfo(path).canonicalFilePath();
        const QString html = readText(page);
        EXPECT_FALSE(html.isEmpty()) << page.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.toStdString() << " has no title";
        const QUrl here = QUrl::fromLocalFile(page);
        for (const Link &link : linksOf(html)) {
            const QString where = QFileInfo(page).fileName() + QStringLiteral(": ") + link.target;
            // A link that is only a fragment points into the page it sits on.
            if (link.target.startsWith(QLatin1Char('#'))) {
                if (!hasAnchor(html, link.target.mid(1)))
                    faults << where + QStringLiteral(" (no such anchor)");
                continue;
            }
            // A picture is resolved against the page's own URL and must lie in the help folder.
            // Its canonical path is kept for the unused-picture check.
            if (link.attribute == QLatin1String("src")) {
                const QUrl url = here.resolved(QUrl(link.target));
                if (!app::InsideHelpFolder(url, kApp))
                    faults << where + QStringLiteral(" (picture missing or outside the guide)");
                else
                    pictures << QFileInfo(url.toLocalFile()).canonicalFilePath();
                continue;
            }
            const app::HelpLink target = app::ClassifyHelpLink(QUrl(link.target), here, kApp);
            if (target.kind == app::HelpLinkKind::Web)
                continue;
            // Any kind other than Web or Page is a fault, reported with the classifier's reason
            // text.
            if (target.kind != app::HelpLinkKind::Page) {
                faults << where + QStringLiteral(" (") + target.reason + QLatin1Char(')');
                continue;
            }
            const QString file = QFileInfo(target.url.toLocalFile()).canonicalFilePath();
            if (target.url.hasFragment() && !hasAnchor(readText(file), target.url.fragment()))
                faults << where + QStringLiteral(" (no such anchor)");
            linked[page] << file;
        }
    }
    // Faults are gathered first so that one failure lists every broken link at once.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // Every page is reached from the start page.
    QSet<QString> reached;
    // Breadth-first walk over page links from toc.htm. The reached set stops cycles between pages
    // from looping forever.
    QStringList queue{QFileInfo(pages.first()).canonicalFilePath()};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        if (reached.contains(page))
            continue;
        reached << page;
        queue << linked.value(page);
    }
    for (const QString &page : pages)
        EXPECT_TRUE(reached.contains(QFileInfo(page).canonicalFilePath()))
            << page.toStdString() << " cannot be reached from toc.htm";
    // Every picture shipped with the guide is shown somewhere.
    const QDir pictureDir(kApp + QStringLiteral("/guide/pictures"));
    // Only files directly in guide/pictures must be used; a picture found elsewhere is not checked
    // here.
    for (const QString &name : pictureDir.entryList(QDir::Files))
        EXPECT_TRUE(pictures.contains(QFileInfo(pictureDir.filePath(name)).canonicalFilePath()))
            << name.toStdString() << " is used by no page";
}

// Case in the scheme does not matter (HTTP is still Web). An http link with no host, a folder
// name, another file type, a path above the app folder, a data URL and a file URL are all expected
// to be refused.
TEST(UserGuide, LinkRules) {
    // Each row: a link on guide/getting_started.htm and where it may lead.
    struct Row {
        const char *link;
        app::HelpLinkKind kind;
    };
    const Row rows[] = {{"../toc.htm", app::HelpLinkKind::Page},
                        {"troubleshooting.htm#files", app::HelpLinkKind::Page},
                        {"https://www.example.com/", app::HelpLinkKind::Web},
                        {"HTTP://www.example.com/", app::HelpLinkKind::Web},
                        {"http:///no-host", app::HelpLinkKind::Refused},
                        {"../VEMA.INI", app::HelpLinkKind::Refused},
                        {"pictures", app::HelpLinkKind::Refused},
                        {"../../README.md", app::HelpLinkKind::Refused},
                        {"data:text/html,<b>x</b>", app::HelpLinkKind::Refused},
                        {"file:///etc/hostname", app::HelpLinkKind::Refused}};
    // Relative rows resolve against this page, so ../toc.htm lands on the start page in the app
    // folder.
    const QUrl page = QUrl::fromLocalFile(kApp + QStringLiteral("/guide/getting_started.htm"));
    for (const Row &r : rows)
        EXPECT_EQ(app::ClassifyHelpLink(QUrl(QLatin1String(r.link)), page, kApp).kind, r.kind) << r.link;
}

} // namespace
