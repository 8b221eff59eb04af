#pragma once
// Where a link of the user guide may lead. The guide's pages and pictures lie
// in the help folder (the program's folder, beside "toc.htm"); the viewer
// follows a link to a page inside that folder itself, hands an http or https
// link to the desktop's browser once the user clicks it, and refuses any
// other scheme and any path outside the folder.
#include <QString>
#include <QUrl>

namespace vema::app {

enum class HelpLinkKind {
    Page,    // a page (.htm, .html) inside the help folder, shown in the viewer
    Web,     // an http or https address, opened in the desktop's browser
    Refused, // anything else
};

struct HelpLink {
    HelpLinkKind kind = HelpLinkKind::Refused;
    QUrl url;       // the link resolved against the page it is on
    QString reason; // why a refused link is refused
};

// `link` as written on the page `current` (a file: URL), against `helpFolder`.
HelpLink ClassifyHelpLink(const QUrl &link, const QUrl &current, const QString &helpFolder);

// Whether `url` names an existing file inside `helpFolder`: its canonical path
// ("." , ".." and symbolic links resolved) lies below the folder's. Pages load
// their pictures only through this check.
bool InsideHelpFolder(const QUrl &url, const QString &helpFolder);

// The help folder (the program's folder) and its start page "toc.htm", found
// without regard to letter case; the start page's path is where it would be
// when it is missing.
QString HelpFolder();
QString HelpStartPage();

} // namespace vema::app
