// The user guide viewer: the start page on creation and on focus-in, local
// links followed inside, web links handed to the desktop's browser, every
// other scheme and any path outside the guide's folder refused, pictures only
// from the guide's folder, and a missing start page saying where it was looked for.
#include "common/platform/process.h"
#include "planner/app/help_viewer.h"
#include "tests/support/qt_test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QTextDocument>
#include <memory>

using namespace vema;

// Each test gets a fresh WindowTestEnv with a small guide written into its program folder; cleanup
// puts the shell opener back and checks the prompt expectations.
class HelpViewerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;

    // A small guide in the program folder, a page and a picture beside it.
    void writeGuide() {
        // toc.htm in the program folder is the start page; guide/page.htm holds a relative picture
        // and a link back; notes.txt is a file that is not a page.
        env->writeFile(QStringLiteral("app/toc.htm"),
                       "<html><body><h1>Contents</h1><a href=\"guide/page.htm\">Page</a></body></html>");
        env->writeFile(QStringLiteral("app/guide/page.htm"),
                       "<html><body><h1 id=\"top\">A page</h1><img src=\"pictures/p.png\">"
                       "<a href=\"../toc.htm\">Contents</a></body></html>");
        env->writeFile(QStringLiteral("app/guide/notes.txt"), "text");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QDir().mkpath(env->appPath(QStringLiteral("guide/pictures")));
        picture.save(env->appPath(QStringLiteral("guide/pictures/p.png")));
        // outside.png and outside.htm sit in the env root, one level above the program folder, so
        // "../../outside.png" from guide/page.htm and "../outside.htm" from toc.htm both reach
        // them.
        picture.save(env->path(QStringLiteral("outside.png")));
        env->writeFile(QStringLiteral("outside.htm"), "<html><body>outside</body></html>");
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        writeGuide();
    }
    void cleanup() {
        // Tests replace the shell opener with a script, so it is set back to xdg-open for the next
        // test.
        platform::setShellOpener(QStringLiteral("xdg-open"));
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void opensOnTheStartPage() {
        app::TfrmHelp frm;
        QCOMPARE(frm.windowTitle(), QStringLiteral("VEMA - Instruction Manual"));
        QCOMPARE(frm.size(), QSize(643, 502));
        QCOMPARE(frm.Viewer()->source(), QUrl::fromLocalFile(env->appPath(QStringLiteral("toc.htm"))));
        QVERIFY(frm.Viewer()->toPlainText().contains(QStringLiteral("Contents")));
        QCOMPARE(frm.Viewer()->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    }

    void followsLocalLinksAndReturnsToTheStartPageOnFocus() {
        app::TfrmHelp frm;
        app::THelpBrowser *viewer = frm.Viewer();
        // Emitting anchorClicked stands for a click; the relative link resolves against the folder
        // of toc.htm.
        emit viewer->anchorClicked(QUrl(QStringLiteral("guide/page.htm")));
        QCOMPARE(viewer->source().fileName(), QStringLiteral("page.htm"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("A page")));
        // Following a link keeps no history to go back to.
        QVERIFY(!viewer->isBackwardAvailable());
        // The page's picture is loaded from the guide's folder; one outside it is not.
        QVERIFY(!viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pictures/p.png")))
                     .isNull());
        QVERIFY(viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../../outside.png")))
                    .isNull());
        // A link to an anchor on the same page leaves the page shown.
        emit viewer->anchorClicked(QUrl(QStringLiteral("#top")));
        QCOMPARE(viewer->source().fileName(), QStringLiteral("page.htm"));

        // Its own context menu closing leaves the page; any other focus shows the start page again.
        QFocusEvent popup(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(viewer, &popup);
        QCOMPARE(viewer->source().fileName(), QStringLiteral("page.htm"));
        QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(viewer, &focus);
        QCOMPARE(viewer->source().fileName(), QStringLiteral("toc.htm"));
    }

    // Each row gives a link and a fragment of the message its refusal must show.
    void refusesForeignSchemesAndPathsOutside_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("why");
        QTest::newRow("ftp") << QStringLiteral("ftp://files.example.com/a.htm") << QStringLiteral("\"ftp:\"");
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)")
                                    << QStringLiteral("\"javascript:\"");
        QTest::newRow("mailto") << QStringLiteral("mailto:someone@example.com")
                                << QStringLiteral("\"mailto:\"");
        QTest::newRow("parent folder") << QStringLiteral("../outside.htm") << QStringLiteral("outside");
        QTest::newRow("absolute file") << QStringLiteral("file:///etc/passwd") << QStringLiteral("outside");
        QTest::newRow("missing page") << QStringLiteral("guide/none.htm") << QStringLiteral("does not exist");
        QTest::newRow("not a page") << QStringLiteral("guide/notes.txt") << QStringLiteral("not a page");
        QTest::newRow("other computer")
            << QStringLiteral("file://server/share/a.htm") << QStringLiteral("another computer");
    }
    void refusesForeignSchemesAndPathsOutside() {
        QFETCH(QString, link);
        QFETCH(QString, why);
        // The script writes its arguments to opener.log beside itself, so that file appears only
        // if some link was handed to the opener.
        env->writeFile(QStringLiteral("opener"), "#!/bin/sh\necho \"$@\" > \"$0.log\"\n");
        QFile::setPermissions(env->path(QStringLiteral("opener")), QFile::ReadOwner | QFile::ExeOwner);
        platform::setShellOpener(env->path(QStringLiteral("opener")));
        app::TfrmHelp frm;
        env->prompt.expectMessage(why);
        emit frm.Viewer()->anchorClicked(QUrl(link));
        // A refused link leaves the start page shown, and after a 50 ms wait no log may exist.
        QCOMPARE(frm.Viewer()->source().fileName(), QStringLiteral("toc.htm"));
        QTest::qWait(50);
        QVERIFY(!QFile::exists(env->path(QStringLiteral("opener.log"))));
    }

    void webLinksOpenInTheBrowser() {
        env->writeFile(QStringLiteral("opener"), "#!/bin/sh\necho \"$@\" > \"$0.log\"\n");
        QFile::setPermissions(env->path(QStringLiteral("opener")), QFile::ReadOwner | QFile::ExeOwner);
        platform::setShellOpener(env->path(QStringLiteral("opener")));
        app::TfrmHelp frm;
        emit frm.Viewer()->anchorClicked(QUrl(QStringLiteral("https://www.example.com/a b?x=1")));
        // QTRY_COMPARE waits for the script to run; the space in the link reaches it encoded as
        // %20.
        QTRY_COMPARE(test::WindowTestEnv::readFile(env->path(QStringLiteral("opener.log"))).trimmed(),
                     QByteArray("https://www.example.com/a%20b?x=1"));
        QCOMPARE(frm.Viewer()->source().fileName(), QStringLiteral("toc.htm"));
        // No browser at all: the user is told.
        platform::setShellOpener(QStringLiteral("/no/such/opener"));
        env->prompt.expectMessage(
            QStringLiteral("No web browser could be started for http://www.example.com"));
        emit frm.Viewer()->anchorClicked(QUrl(QStringLiteral("http://www.example.com")));
    }

    void missingStartPageSaysWhereItLooked() {
        // The start page is removed before the viewer is built, so its text must name the path it
        // looked for.
        QFile::remove(env->appPath(QStringLiteral("toc.htm")));
        app::TfrmHelp frm;
        const QString text = frm.Viewer()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("not installed")), qPrintable(text));
        QVERIFY2(text.contains(env->appPath(QStringLiteral("toc.htm"))), qPrintable(text));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
