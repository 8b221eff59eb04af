// The planner as a desktop program: a design named as the one argument opens
// at start-up; a design dropped on the main window opens after the close
// query; the File menu lists the designs opened last and drops one that is
// gone; windows come back with the place they had in the last run, only onto
// a screen that exists.
#include "common/platform/qt/window_placement.h"
#include "planner/app/main_window.h"
#include "planner/core/command_line.h"
#include "planner/core/recent_designs.h"
#include "planner/core/site.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

using namespace vema;
using platform::Answer;

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<test::ShippedPlanner> planner;
    std::unique_ptr<app::TfrmMain> main;

    // A copy of a small saved design in the test's folder. Opened, it takes
    // the planner's discount file, so it is then changed (closing asks).
    QString design(const QString &name) {
        const QString file = env->path(name);
        QFile::copy(QStringLiteral(VEMA_TEST_DATA "/site/two_parts.tws"), file);
        return file;
    }

    app::TfrmMain &createMain(const QStringList &args = {}) {
        main = std::make_unique<app::TfrmMain>(CommandLine::Parse(args), app::PlannerWindows{});
        main->SetShowStartDialog(false);
        return *main;
    }

    // Drags `files` over the main window and drops them; true when the window took them.
    bool drop(const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &f : files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(main.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(main.get(), &dropped);
        QCoreApplication::processEvents(); // the opening follows the drop
        return dropped.isAccepted();
    }

    // The File menu as it shows when opened.
    QList<QAction *> recentEntries() {
        auto *file = test::child<QMenu>(main.get(), QStringLiteral("mnuFile"));
        QMetaObject::invokeMethod(file, "aboutToShow");
        QList<QAction *> entries;
        for (QAction *a : file->actions())
            if (a->objectName().startsWith(QLatin1String("miRecent")) && !a->isSeparator())
                entries << a;
        return entries;
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        planner = std::make_unique<test::ShippedPlanner>();
    }
    void cleanup() {
        main.reset();
        platform::setWindowSettingsFile({});
        planner.reset();
        if (env)
            VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // --- Command line -------------------------------------------------------------------

    void commandLineForms_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("startDialog");
        QTest::addColumn<bool>("fromQuotationProgram");
        QTest::newRow("no argument") << QStringList{} << false << true << false;
        QTest::newRow("one existing design") << QStringList{"@design"} << true << false << false;
        QTest::newRow("one missing file") << QStringList{"@missing"} << false << true << true;
        QTest::newRow("App=QM filename=")
            << QStringList{"App=QM", "filename=@design"} << true << false << true;
        QTest::newRow("a key without =") << QStringList{"App=QM", "@design"} << true << false << true;
    }
    void commandLineForms() {
        QFETCH(QStringList, args);
        const QString file = design(QStringLiteral("site.tws"));
        for (QString &a : args) {
            a.replace(QStringLiteral("@design"), file);
            a.replace(QStringLiteral("@missing"), env->path(QStringLiteral("gone.tws")));
        }
        if (args.size() == 1 && args[0].endsWith(QLatin1String("gone.tws")))
            env->prompt.expectMessage(QStringLiteral("The design \"%1\" does not exist.").arg(args[0]));
        createMain(args);
        const CommandLine &c = main->commandLine();
        QTEST(main->site().FileName == file, "opened");
        QTEST(c.ShowStartDialog, "startDialog");
        QTEST(c.FileFromCommandLine, "fromQuotationProgram");
        QCOMPARE(c.DesignFile, args.size() == 1 && QFileInfo(args[0]).isFile() ? file : QString());
        QCOMPARE(c.MissingDesignFile, args.size() == 1 && !QFileInfo(args[0]).exists() ? args[0] : QString());
    }

    // --- Drop ---------------------------------------------------------------------------

    void droppedDesignOpensAfterTheCloseQuery() {
        const QString first = design(QStringLiteral("first.tws"));
        const QString second = design(QStringLiteral("second.TWS"));
        createMain({first});
        QCOMPARE(main->site().FileName, first);
        main->session().MarkDesignChanged();
        QCOMPARE(main->session().editState(), EditState::Edit);
        QVERIFY(!drop({env->path(QStringLiteral("notes.txt"))}));
        QVERIFY(!drop({first, second}));
        // Cancel keeps the changed design; No opens the dropped one.
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Cancel);
        QVERIFY(drop({second}));
        QCOMPARE(main->site().FileName, first);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        QVERIFY(drop({second}));
        QCOMPARE(main->site().FileName, second);
    }

    // --- Recent designs -------------------------------------------------------------------

    void recentDesignsNewestFirstAndAMissingOneDropped() {
        const QString a = design(QStringLiteral("a.tws"));
        const QString b = design(QStringLiteral("b&c.tws"));
        createMain({a});
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        QVERIFY(main->session().OpenDesignFile(b));
        QList<QAction *> entries = recentEntries();
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries[0]->text().startsWith(QStringLiteral("&1 ")));
        QVERIFY(entries[0]->text().endsWith(QStringLiteral("b&&c.tws")));
        QCOMPARE(entries[1]->statusTip(), a);

        // Chosen again: opened, and first in the list.
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        entries[1]->trigger();
        QCOMPARE(main->site().FileName, a);
        QCOMPARE(RecentDesigns::Load(), (QStringList{a, b}));

        // A design that is gone: a message, off the list, nothing opened.
        QFile::remove(b);
        env->prompt.expectMessage(QStringLiteral("no longer exists"));
        recentEntries()[1]->trigger();
        QCOMPARE(main->site().FileName, a);
        QCOMPARE(RecentDesigns::Load(), QStringList{a});
        QCOMPARE(recentEntries().size(), 1);
    }

    // --- Window places ----------------------------------------------------------------------

    void windowPlaceRestoredAfterARestart() {
        platform::setWindowSettingsFile(QStringLiteral("VEMA.INI"));
        createMain();
        main->show();
        main->setGeometry(40, 30, 700, 500);
        main->close();
        main.reset();
        // The next run reads the place from the user's settings.
        platform::setWindowSettingsFile(QStringLiteral("VEMA.INI"));
        createMain();
        QCOMPARE(main->geometry(), QRect(40, 30, 700, 500));
        // Shown, it stays there (it is whole on the screen).
        main->show();
        QCOMPARE(main->geometry(), QRect(40, 30, 700, 500));
        QVERIFY(env->readFile(env->userPath(QStringLiteral("VEMA.INI"))).contains("frmMain=40,30,700,500"));
    }

    void placeOnNoScreenKeepsOnlyTheSize() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        env->writeFile(QStringLiteral("user/VEMA.INI"),
                       QStringLiteral("[Windows]\r\nfrmMain=%1,%2,600,400\r\n")
                           .arg(screen.right() + 3000)
                           .arg(screen.bottom() + 3000)
                           .toLatin1());
        platform::setWindowSettingsFile(QStringLiteral("VEMA.INI"));
        createMain();
        QCOMPARE(main->size(), QSize(600, 400));
        QVERIFY(screen.contains(main->geometry().center()));
        // Larger than the screen: cut to it.
        main.reset();
        env->writeFile(QStringLiteral("user/VEMA.INI"), QStringLiteral("[Windows]\r\nfrmMain=0,0,%1,%2\r\n")
                                                            .arg(screen.width() + 500)
                                                            .arg(screen.height() + 500)
                                                            .toLatin1());
        platform::setWindowSettingsFile(QStringLiteral("VEMA.INI"));
        createMain();
        QVERIFY(main->width() <= screen.width() && main->height() <= screen.height());
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
