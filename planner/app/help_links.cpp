/*
 * Decides how a link clicked in the user guide is handled. It resolves the link against the
 * current page and classifies the result as a web address or a guide page. Otherwise it leaves a
 * reason text explaining why the link is not followed. InsideHelpFolder confines pages to the help
 * folder, and HelpStartPage gives the table of contents there.
 */
#include "planner/app/help_links.h"

#include "common/platform/folders.h"

#include <QDir>
#include <QFileInfo>

namespace vema::app {

bool InsideHelpFolder(const QUrl &url, const QString &helpFolder) {
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    // Canonical paths resolve ".." and symbolic links, so "help/../other.htm" is judged by where
    // it really leads. An empty canonical path means the file or folder does not exist.
    const QString canonicalFolder = QFileInfo(helpFolder).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty() || !file.isFile())
        return false;
    // The trailing '/' keeps "/x/help2/a.htm" from passing for the folder "/x/help".
    return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

HelpLink ClassifyHelpLink(const QUrl &link, const QUrl &current, const QString &helpFolder) {
    HelpLink result;
    result.url = current.resolved(link);
    const QString scheme = result.url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (result.url.host().isEmpty()) {
            result.reason = QStringLiteral("the web address has no host");
            return result;
        }
        result.kind = HelpLinkKind::Web;
        return result;
    }
    if (scheme.isEmpty()) {
        result.reason = QStringLiteral("the link names no page");
        return result;
    }
    if (scheme != QLatin1String("file")) {
        // The scheme is named in the text, so a mailto link reports "mailto:".
        result.reason =
            QStringLiteral("links of the kind \"%1:\" are not opened from the user guide").arg(scheme);
        return result;
    }
    if (!result.url.host().isEmpty()) {
        result.reason = QStringLiteral("the page is on another computer");
        return result;
    }
    if (!InsideHelpFolder(result.url, helpFolder)) {
        // The reason separates a file that exists outside the guide's folder from one that does
        // not exist at all.
        result.reason = QFileInfo::exists(result.url.toLocalFile())
                            ? QStringLiteral("the file lies outside the user guide's folder")
                            : QStringLiteral("the page does not exist");
        return result;
    }
    const QString suffix = QFileInfo(result.url.toLocalFile()).suffix().toLower();
    if (suffix != QLatin1String("htm") && suffix != QLatin1String("html")) {
        result.reason = QStringLiteral("the file is not a page of the user guide");
        return result;
    }
    result.kind = HelpLinkKind::Page;
    return result;
}

QString HelpFolder() {
    return platform::Folders::appFolder();
}

QString HelpStartPage() {
    const QString found = platform::Folders::resolveExisting(HelpFolder(), QStringLiteral("toc.htm"));
    // When no existing toc.htm is found, the plain path in the help folder is returned, so callers
    // always get a path.
    return found.isEmpty() ? QDir(HelpFolder()).filePath(QStringLiteral("toc.htm")) : found;
}

} // namespace vema::app
