#pragma once
// The user guide viewer TfrmHelp: one HTML viewer filling the window, showing
// the guide's start page "toc.htm" from the program's folder when it is
// created and again whenever the viewer receives the keyboard focus. Links
// between the guide's pages are followed inside; an http or https link opens
// in the desktop's browser when clicked; every other link is refused with a
// message (help_links.h).
#include <QDialog>
#include <QTextBrowser>

namespace vema::app {

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget *parent = nullptr);

    // Shows the start page, or, when it is missing, where it was looked for.
    void ShowStartPage();
    // Follows a link as a click on it does.
    void FollowLink(const QUrl &link);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    // No history is kept: nothing to go back or forward to.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
};

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget *parent = nullptr);
    THelpBrowser *Viewer() const { return htmlViewer_; }

private:
    THelpBrowser *htmlViewer_;
};

// Opens the user guide modally; the window is freed when it closes.
void ShowUserGuide(QWidget *owner);

} // namespace vema::app
