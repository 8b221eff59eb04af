/*
 * Implements the user guide window: THelpBrowser shows the guide's pages and sends every link
 * through ClassifyHelpLink, and TfrmHelp puts one such browser in a dialog. A click never opens a
 * link by itself; FollowLink loads guide pages in place, passes web links to the desktop, and
 * reports refused ones. Every page and picture passes loadResource, which rejects anything outside
 * the help folder, and each page change clears the history. Gaining the focus, except from a
 * closing popup, returns the viewer to the start page.
 */
#include "planner/app/help_viewer.h"

#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "planner/app/help_links.h"
#include "planner/widgets/form_support.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vema::app {

THelpBrowser::THelpBrowser(QWidget *parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("htmlViewer"));
    // Every link goes through FollowLink; nothing is kept to go back to.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Fixed white base and black text, so the pages look the same whatever the desktop's color
    // scheme is.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    document()->setDefaultStyleSheet(
        QStringLiteral("pre, code, tt, kbd { font-family: \"Courier New\"; } pre { font-size: 10pt; } "
                       "body { background-color: white; }"));
    // Links can be reached and followed from the keyboard, and text can be selected with the keys
    // as well as the mouse.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

void THelpBrowser::ShowStartPage() {
    const QString page = HelpStartPage();
    // Only an existing file is loaded. Otherwise a built-in page names the path that was searched
    // and the folder to copy the guide into.
    if (QFileInfo(page).isFile()) {
        setSource(QUrl::fromLocalFile(page));
        return;
    }
    const QString text = QStringLiteral("<h2>The user guide is not installed</h2>"
                                        "<p>Its start page was looked for here:</p><pre>%1</pre>"
                                        "<p>Install the program again, or copy the guide's pages "
                                        "(toc.htm and the folder guide) into %2.</p>")
                             .arg(page.toHtmlEscaped(), HelpFolder().toHtmlEscaped());
    setHtml(text);
}

void THelpBrowser::FollowLink(const QUrl &link) {
    // The link is resolved against source(), the page shown now, so a relative link is judged at
    // its real place.
    const HelpLink target = ClassifyHelpLink(link, source(), HelpFolder());
    switch (target.kind) {
    case HelpLinkKind::Page:
        setSource(target.url);
        return;
    case HelpLinkKind::Web:
        if (!platform::ShellOpen(target.url.toString(QUrl::FullyEncoded)))
            platform::prompt().information(
                QStringLiteral("No web browser could be started for %1").arg(target.url.toDisplayString()));
        return;
    case HelpLinkKind::Refused:
        platform::prompt().information(QStringLiteral("The link %1 is not opened: %2.")
                                           .arg(target.url.toDisplayString(), target.reason));
        return;
    }
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name) {
    // Pages and pictures come from the help folder only.
    const QUrl url = source().resolved(name);
    // The name is resolved first, so a relative "../x.png" is checked where it really lies. An
    // empty QVariant means nothing is shown for it.
    if (!InsideHelpFolder(url, HelpFolder()))
        return {};
    return QTextBrowser::loadResource(type, url);
}

void THelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    // Runs after every load, so back and forward never have anywhere to go.
    clearHistory();
}

void THelpBrowser::focusInEvent(QFocusEvent *event) {
    QTextBrowser::focusInEvent(event);
    // The viewer's own context menu closing is no new focus.
    if (event->reason() != Qt::PopupFocusReason)
        ShowStartPage();
}

TfrmHelp::TfrmHelp(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("VEMA - Instruction Manual"));
    resize(643, 502);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The viewer fills the dialog with no margins and already shows the start page before the
    // dialog is centered.
    htmlViewer_ = new THelpBrowser(this);
    layout->addWidget(htmlViewer_);
    htmlViewer_->ShowStartPage();
    widgets::CenterOnScreen(this);
}

void ShowUserGuide(QWidget *owner) {
    // Stack object: exec blocks until the dialog closes, and the window is destroyed on return.
    TfrmHelp frm(owner);
    frm.exec();
}

} // namespace vema::app
