// The update dialog (TfrmUpdate through TUpdriftDlg), the news window
// (TfrmNews through TNewsDlg) and the planner's reminders at start-up, against
// an HTTPS server on the loopback address. Message boxes are scripted.
#include "common/platform/registry.h"
#include "common/update/forms/update_dialog.h"
#include "common/update/forms/updrift_dlg.h"
#include "common/update/program_list.h"
#include "common/update/reminder.h"
#include "common/update/server_settings.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/command_line.h"
#include "planner/online/forms/news_dlg.h"
#include "planner/online/forms/news_window.h"
#include "tests/support/https_test_server.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>

using namespace vema;
using platform::Answer;
using platform::Registry;
using test::HttpsTestServer;

namespace {

// Looks up a child of `window` by object name through test::child, converting the Latin-1 name so
// callers can pass string literals.
template <class T> T *control(const QObject *window, const char *name) {
    return test::child<T>(window, QString::fromLatin1(name));
}

// Runs `step` with the modal dialog of type T once it shows.
template <class T> void whenShown(std::function<void(T *)> step) {
    // The timer lives on the heap and polls every 10 ms because the dialog's exec loop blocks the
    // caller; the step must be armed before the call that opens the dialog, and the timer frees
    // itself with deleteLater once it fires.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        // The active modal widget may be a message box or some other dialog, so the cast filters
        // to T, and a dialog not yet visible is skipped until a later tick.
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping before running the step keeps it to one run even when the step clicks buttons
        // that spin nested event loops.
        timer->stop();
        timer->deleteLater();
        step(dialog);
    });
    timer->start();
}

// A fixed day is fed to every hook that asks for the date, so the dates the dialogs write to the
// registry are the same on every run.
const QDate Today(2024, 3, 15);

// Reads a whole fixture page from the test data folder, for serving as a news page.
QByteArray fixture(const char *name) {
    QFile f(QStringLiteral(VEMA_TEST_DATA "/online/") + QString::fromLatin1(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Keys and certificates are made once for the whole case; each test gets a fresh window
// environment and HTTPS server from init and drops them in cleanup.
class OnlineWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env_;
    // Holds the files TestKeys writes, and stays alive for every test because keys_ is built from
    // its path.
    QTemporaryDir keysDir_;
    std::unique_ptr<test::TestKeys> keys_;
    std::unique_ptr<HttpsTestServer> server_;

    // Writes the server address, the CA file, the public key and a 5-second timeout under
    // update::OnlineKey(); init calls it for each test, and failure tests call it again to point
    // elsewhere.
    void configure(const QString &address) {
        Registry &reg = Registry::user();
        reg.writeValue(update::OnlineKey(), QStringLiteral("Server"), address);
        reg.writeValue(update::OnlineKey(), QStringLiteral("CaFile"), keys_->caFile);
        reg.writeValue(update::OnlineKey(), QStringLiteral("PublicKey"), keys_->publicKey);
        reg.writeValue(update::OnlineKey(), QStringLiteral("TimeoutSeconds"), QStringLiteral("5"));
    }
    // The file every fake installer appends its name to, so started() can see which installers ran
    // and in what order.
    QString marker() const { return env_->path(QStringLiteral("marker.txt")); }
    // A shell script that appends `name` as one line to the marker file, quoting the path with
    // single quotes.
    QByteArray installer(const char *name) const {
        return QByteArray("#!/bin/sh\necho ") + name + " >> '" + marker().toUtf8() + "'\n";
    }
    // Puts `name` on the server, signed; `served` (when given) is served in its place.
    void publish(const QString &name, const QByteArray &content, const QByteArray &served = {}) {
        // Signs the true content, which leaves a .sig file beside it, then serves either that
        // content or `served` next to the signature; serving other bytes gives an installer whose
        // signature no longer matches. An empty `served` falls back to the content.
        const QString file = env_->writeFile(QStringLiteral("signing/") + name, content);
        QVERIFY(keys_->sign(file));
        server_->serve(QStringLiteral("/planbench/") + name, served.isEmpty() ? content : served);
        server_->serve(QStringLiteral("/planbench/") + name + QStringLiteral(".sig"),
                       test::TempEnvironment::readFile(file + QStringLiteral(".sig")));
    }
    // Installers run on their own, so this polls the marker every 20 ms for up to 10 seconds until
    // it holds at least `count` lines; on timeout it returns whatever lines were there, so the
    // QCOMPARE shows what did run.
    QStringList started(int count) const {
        QDeadlineTimer deadline(10000);
        QStringList lines;
        do {
            lines = QString::fromUtf8(test::TempEnvironment::readFile(marker()))
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (lines.size() >= count)
                break;
            QTest::qWait(20);
        } while (!deadline.hasExpired());
        return lines;
    }
    // Creates a subkey under update::CorvaneKey() with the caption, installer file name and last
    // update date that update::ReadUpdatePrograms() reads back into the dialog's grid.
    void registerProgram(const QString &key, const QString &caption, const QString &updateExe,
                         const QString &updateDate) {
        const QString k = update::CorvaneKey() + QLatin1Char('\\') + key;
        Registry::user().writeValue(k, QStringLiteral("MenuCaption"), caption);
        Registry::user().writeValue(k, QStringLiteral("UpdateExe"), updateExe);
        Registry::user().writeValue(k, QStringLiteral("UpdateDate"), updateDate);
    }
    QString value(const QString &key, const char *name) const {
        return Registry::user().readString(key, QString::fromLatin1(name));
    }
    // Builds the update driver with the fixed day, a pause and a beep that do nothing so tests
    // neither wait nor sound, and a download folder inside the test environment.
    update::TUpdriftDlg updrift() {
        update::TUpdriftDlg u;
        u.DefaultProgram = QStringLiteral("VEMA");
        u.Hooks.today = Today;
        u.Hooks.pause = [](int) {};
        u.Hooks.beep = [] {};
        u.Folder = env_->path(QStringLiteral("updates"));
        return u;
    }

private slots:
    // QVERIFY2 stops the whole case with the key generator's error if the keys could not be made.
    void initTestCase() {
        keys_ = std::make_unique<test::TestKeys>(keysDir_.path());
        QVERIFY2(keys_->valid, qPrintable(keys_->error));
    }
    // The server needs the certificate and key files, and configure needs both the keys and the
    // server's address, so this order is required.
    void init() {
        env_ = std::make_unique<test::WindowTestEnv>();
        server_ = std::make_unique<HttpsTestServer>(keys_->certFile, keys_->keyFile);
        QVERIFY(server_->listening());
        configure(server_->address());
    }
    // The server goes before the environment it was configured into.
    void cleanup() {
        server_.reset();
        env_.reset();
    }

    void updateDialogControls() {
        registerProgram(QStringLiteral("Kitbench"), QStringLiteral("Kitbench"), QStringLiteral("kit.exe"),
                        QStringLiteral("12/16/2023"));
        registerProgram(QStringLiteral("VEMA"), QStringLiteral("VEMA"), QStringLiteral("vema.exe"),
                        QStringLiteral("03/01/2024"));
        // Two programs are registered, and FillProgramList is given the default program's key, so
        // only that row starts selected.
        update::TfrmUpdate dialog;
        dialog.Hooks.today = Today;
        dialog.FillProgramList(update::ReadUpdatePrograms(), QStringLiteral("VEMA"));
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Corvane Updrift"));
        auto *grid = control<QTableWidget>(&dialog, "grdPrograms");
        auto *selectAll = control<QCheckBox>(&dialog, "chkSelectAll");
        auto *again = control<QCheckBox>(&dialog, "chkRunAgain");
        auto *days = control<QComboBox>(&dialog, "cboDays");
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Program Name"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Last Update"));
        QCOMPARE(grid->rowCount(), 2);
        // The default program counts as selected even while the grid is disabled in pricing mode.
        QCOMPARE(dialog.SelectedPrograms(), QStringList{QStringLiteral("VEMA")});
        // The pricing database alone: the grid and "Select All" are off, the rows grey.
        QVERIFY(control<QRadioButton>(&dialog, "radPricing")->isChecked());
        QVERIFY(!grid->isEnabled());
        QVERIFY(!selectAll->isEnabled());
        QCOMPARE(grid->item(0, 0)->foreground().color(),
                 dialog.palette().color(QPalette::Disabled, QPalette::Text));
        // The days box offers 60 entries and starts at 30.
        QCOMPARE(days->count(), 60);
        QCOMPARE(days->currentText(), QStringLiteral("30"));
        // Program files: a last update 90 days old is red.
        control<QRadioButton>(&dialog, "radPrograms")->setChecked(true);
        QVERIFY(grid->isEnabled());
        QVERIFY(selectAll->isEnabled());
        QCOMPARE(grid->item(0, 0)->foreground().color(), QColor(Qt::red));
        // With "Select All" on, every row is selected in grid order.
        selectAll->setChecked(true);
        QCOMPARE(dialog.SelectedPrograms(),
                 (QStringList{QStringLiteral("Kitbench"), QStringLiteral("VEMA")}));
        // Clicking one row while "Select All" is on clears the check box and leaves only the
        // clicked row, the default program in row 1, selected.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, 0)).center());
        QVERIFY(!selectAll->isChecked());
        QCOMPARE(dialog.SelectedPrograms(), QStringList{QStringLiteral("VEMA")});
        // Turning "run again" off disables the days box, since no next reminder will be set.
        again->setChecked(false);
        QVERIFY(!days->isEnabled());
        VEMA_VERIFY_PROMPT(*env_);
    }

    // The days box, the selection and the count are checked before anything starts.
    void updateNowChecksFirst() {
        // Three programs with no update date, and no default program, so nothing starts selected.
        registerProgram(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("a.exe"), {});
        registerProgram(QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("b.exe"), {});
        registerProgram(QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("c.exe"), {});
        update::TfrmUpdate dialog;
        dialog.Hooks.beep = [] {};
        dialog.FillProgramList(update::ReadUpdatePrograms(), {});
        auto *days = control<QComboBox>(&dialog, "cboDays");
        // A fraction, zero, 61, an empty box and a non-number are each refused with
        // update::DaysMessage(), one scripted expectation per click.
        for (const char *bad : {"1.5", "0", "61", "", "x"}) {
            days->setCurrentText(QString::fromLatin1(bad));
            env_->prompt.expectMessage(update::DaysMessage());
            dialog.btnUpdateNowClick();
        }
        days->setCurrentText(QStringLiteral("14"));
        // Switching to program files with nothing selected makes the selection check the next one
        // to fire.
        dialog.SetProgramFiles(true);
        env_->prompt.expectMessage(QStringLiteral("Please select the program(s) to update."));
        dialog.btnUpdateNowClick();
        control<QCheckBox>(&dialog, "chkSelectAll")->setChecked(true);
        // Selecting all three programs triggers a warning; answering No leads to "Update
        // Cancelled".
        env_->prompt.expectMessage(QStringLiteral("Updating this many programs at once"), Answer::No);
        env_->prompt.expectMessage(QStringLiteral("Update Cancelled"));
        dialog.btnUpdateNowClick();
        // No request reached the server, so every check runs before any download starts.
        QCOMPARE(server_->requests(), QStringList());
        // The dialog was never accepted, so its result is still 0.
        QCOMPARE(dialog.result(), 0);
        VEMA_VERIFY_PROMPT(*env_);
    }

    // Pointed at the test server, the dialog downloads, verifies and starts a
    // signed installer, stamps it and saves the next reminder.
    void updateDialogStartsVerifiedInstallers() {
        // UpdateExe is the same name as the file published next, so the dialog downloads the
        // signed installer by that name.
        registerProgram(QStringLiteral("VEMA"), QStringLiteral("VEMA"), QStringLiteral("vemasetup.exe"),
                        QStringLiteral("01/01/2024"));
        publish(QStringLiteral("vemasetup.exe"), installer("vema"));
        // The pricing installer is published as well; started() later shows it runs after the
        // selected program even though DefaultToPricing is off.
        publish(QStringLiteral("pricing.exe"), installer("pricing"));
        update::TUpdriftDlg u = updrift();
        u.DefaultToPricing = false;
        env_->prompt.expectMessage(QStringLiteral("Updated files have been downloaded"));
        // Armed before Execute, which blocks in the dialog's modal loop until the step clicks
        // "Update Now".
        whenShown<update::TfrmUpdate>([](update::TfrmUpdate *dialog) {
            QCOMPARE(dialog->SelectedPrograms(), QStringList{QStringLiteral("VEMA")});
            control<QComboBox>(dialog, "cboDays")->setCurrentText(QStringLiteral("14"));
            QTest::mouseClick(control<QPushButton>(dialog, "btnUpdateNow"), Qt::LeftButton);
        });
        QVERIFY(u.Execute());
        QCOMPARE(started(2), (QStringList{QStringLiteral("vema"), QStringLiteral("pricing")}));
        // The program's UpdateDate is stamped with the fixed day, and the next reminder lands 14
        // days after it, the interval chosen in the step.
        QCOMPARE(value(QStringLiteral("Software\\Corvane\\VEMA"), "UpdateDate"),
                 QStringLiteral("03/15/2024"));
        QCOMPARE(value(update::UpdriftKey(), "NextUpdate"), QStringLiteral("03/29/2024"));
        QCOMPARE(value(update::UpdriftKey(), "Interval"), QStringLiteral("14"));
        VEMA_VERIFY_PROMPT(*env_);
    }

    // A tampered installer is refused with a clear message; nothing starts and
    // the dialog stays open until the user cancels.
    void updateDialogRefusesTamperedInstaller() {
        // The signature is made for the "pricing" script, but a "tampered" script is served in its
        // place, so verification fails.
        publish(QStringLiteral("pricing.exe"), installer("pricing"), installer("tampered"));
        update::TUpdriftDlg u = updrift();
        env_->prompt.expectMessage(QStringLiteral("Unable to dowload Pricing Database."));
        bool stayedOpen = false;
        whenShown<update::TfrmUpdate>([&stayedOpen](update::TfrmUpdate *dialog) {
            dialog->btnUpdateNowClick();
            // Captured right after the click returns: the dialog is still shown and no longer
            // busy.
            stayedOpen = dialog->isVisible() && !dialog->Busy();
            QTest::mouseClick(control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
        });
        QVERIFY(!u.Execute());
        QVERIFY(stayedOpen);
        // The last message box gives the reason, a file that does not match its signature.
        QVERIFY(env_->prompt.asked().back().text.contains(QStringLiteral("does not match its signature")));
        // Waits 200 ms so any installer started by mistake has had time to write to the marker.
        QTest::qWait(200);
        QVERIFY(test::TempEnvironment::readFile(marker()).isEmpty());
        // The refused file is not left in the download folder.
        QVERIFY(!QFile::exists(env_->path(QStringLiteral("updates/pricing.exe"))));
        // A failed update saves no next reminder.
        QCOMPARE(value(update::UpdriftKey(), "NextUpdate"), QString());
        VEMA_VERIFY_PROMPT(*env_);
    }

    // Cancel during a stalled download stops it; the dialog stays open.
    void cancelStopsADownload() {
        // The signature request stalls and never answers, so the download stays busy until it is
        // cancelled.
        server_->set(QStringLiteral("/planbench/pricing.exe.sig"),
                     HttpsTestServer::Route{200, {}, HttpsTestServer::Behaviour::Stall, {}, {}});
        update::TUpdriftDlg u = updrift();
        QString status;
        whenShown<update::TfrmUpdate>([&status](update::TfrmUpdate *dialog) {
            // Fires 300 ms in, inside the wait of btnUpdateNowClick, which must keep processing
            // events for the click to land while the dialog is busy.
            QTimer::singleShot(300, dialog, [dialog] {
                QVERIFY(dialog->Busy());
                QTest::mouseClick(control<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
            });
            dialog->btnUpdateNowClick();
            // Read after the cancelled download returns, to check the status line.
            status = control<QLabel>(dialog, "lblStatus")->text();
            QVERIFY(dialog->isVisible());
            // A second cancel closes the dialog, so Execute returns false.
            dialog->btnCancelClick();
        });
        QVERIFY(!u.Execute());
        QCOMPARE(status, QStringLiteral("Update cancelled."));
        VEMA_VERIFY_PROMPT(*env_);
    }

    void reminderQuestion() {
        const QString key = update::UpdriftKey();
        // A NextUpdate equal to the fixed day makes the reminder due.
        Registry::user().writeValue(key, QStringLiteral("NextUpdate"), QStringLiteral("03/15/2024"));
        update::TUpdriftDlg u = updrift();
        // "Don't ask me again." with No: never again, and no dialog.
        env_->prompt.expectMessage(QStringLiteral("Would you like to run Updrift now?"), Answer::No, true);
        u.CheckReminder();
        // "0" is what is stored for never asking again.
        QCOMPARE(value(key, "NextUpdate"), QStringLiteral("0"));
        QCOMPARE(env_->prompt.asked().back().caption, QStringLiteral("Corvane Updrift"));
        // No further question is scripted, so this call must pass without asking.
        u.CheckReminder();
        // Yes opens the dialog.
        Registry::user().writeValue(key, QStringLiteral("NextUpdate"), QStringLiteral("garbage"));
        env_->prompt.expectMessage(QStringLiteral("Would you like to run Updrift now?"), Answer::Yes);
        bool opened = false;
        whenShown<update::TfrmUpdate>([&opened](update::TfrmUpdate *dialog) {
            opened = true;
            dialog->btnCancelClick();
        });
        u.CheckReminder();
        QVERIFY(opened);
        // After Yes and a cancelled dialog, NextUpdate is rewritten to the fixed day rather than
        // kept as the unreadable value.
        QCOMPARE(value(key, "NextUpdate"), QStringLiteral("03/15/2024"));
        VEMA_VERIFY_PROMPT(*env_);
    }

    // The news window shows the headlines of the fixture pages; a click opens
    // the page of the line clicked, below the last line nothing.
    void newsWindowShowsHeadlines() {
        // Both fixture pages are served at the paths the news code requests.
        server_->serve(online::PressReleasePath(), fixture("press_releases.htm"));
        server_->serve(online::HomePagePath(), fixture("home.htm"));
        online::TNewsDlg news;
        news.Today = Today;
        news.Folder = env_->path(QStringLiteral("news"));
        // The folder must exist because ShowNews leaves rawnews.dat in it.
        QDir().mkpath(news.Folder);
        QList<QUrl> opened;
        QStringList lines;
        QString spotlight;
        // OnShow hands over the window before its loop runs; OpenLink is replaced so links are
        // recorded instead of opened, and the checks are deferred with a zero timer until the
        // window is up.
        news.OnShow = [&](online::TfrmNews &window) {
            window.OpenLink = [&opened](const QUrl &url) { opened << url; };
            QTimer::singleShot(0, &window, [&, w = &window] {
                spotlight = control<QLineEdit>(w, "edtSpotlight")->text();
                auto *memo = control<QPlainTextEdit>(w, "memHeadlines");
                lines = memo->toPlainText().split(QLatin1Char('\n'));
                // Clicking the spotlight opens its own link, the first one recorded.
                w->edtSpotlightClick();
                // Clicks 5 px right of the centre of the second line's cursor rectangle, which
                // opens that headline's press release.
                const QRect second = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(1)));
                QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, second.center() + QPoint(5, 0));
                const QRect last = memo->cursorRect(QTextCursor(memo->document()->lastBlock()));
                // 20 px below the last line hits no headline, so only two links are recorded in
                // the end.
                w->memHeadlinesClick(QPoint(5, last.bottom() + 20));
                // Choosing 14 days before closing sets the next news reminder 14 days after the
                // fixed day.
                control<QComboBox>(w, "cboDays")->setCurrentText(QStringLiteral("14"));
                QTest::mouseClick(control<QPushButton>(w, "btnClose"), Qt::LeftButton);
            });
        };
        QVERIFY(news.ShowNews(false));
        QCOMPARE(spotlight, QStringLiteral("Towerwise 1.0 quotes a site in minutes"));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[1], QStringLiteral("New 1-5/8\" low-loss feeder line for PCS sites"));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].toString(),
                 server_->address() + QStringLiteral("/products/towerwise/default.asp"));
        QCOMPARE(opened[1].toString(),
                 server_->address() +
                     QStringLiteral("/whatsnew/pressreleases/viewpressrelease.asp?id=128&langid=1"));
        QCOMPARE(value(update::NewsKey(), "NextUpdate"), QStringLiteral("03/29/2024"));
        QCOMPARE(value(update::NewsKey(), "Interval"), QStringLiteral("14"));
        QVERIFY(QFile::exists(news.Folder + QStringLiteral("/rawnews.dat")));
        VEMA_VERIFY_PROMPT(*env_);
    }

    // The menu command says why there is no news; the reminder at start says nothing.
    void newsFailures() {
        // Points at an address the test treats as unreachable.
        configure(QStringLiteral("https://127.0.0.1:1"));
        online::TNewsDlg news;
        news.Folder = env_->path(QStringLiteral("news"));
        QDir().mkpath(news.Folder);
        // One expectation serves two calls: the menu call, ShowNews(false), reports the address it
        // failed to reach, while the start-up call, ShowNews(true), must fail without a box.
        env_->prompt.expectMessage(QStringLiteral("Unable to get the latest news.\r\rhttps://127.0.0.1:1"));
        QVERIFY(!news.ShowNews(false));
        QVERIFY(!news.ShowNews(true));
        configure(server_->address());
        // A page with no content parses to no headlines; again only the menu call explains.
        server_->serve(online::PressReleasePath(), "<html>");
        server_->serve(online::HomePagePath(), "<html>");
        env_->prompt.expectMessage(QStringLiteral("the news pages hold no headlines"));
        QVERIFY(!news.ShowNews(false));
        QVERIFY(!news.ShowNews(true));
        VEMA_VERIFY_PROMPT(*env_);
    }

    // The planner starts with both reminders due and a server that cannot be
    // reached: the questions come, nothing else; the menu commands are on.
    void plannerStartsSilentlyWithoutTheServer() {
        test::ShippedPlanner planner;
        configure(QStringLiteral("https://127.0.0.1:1"));
        // A past date and an unreadable one both make the two reminders due at start-up.
        Registry::user().writeValue(update::UpdriftKey(), QStringLiteral("NextUpdate"),
                                    QStringLiteral("01/01/2020"));
        Registry::user().writeValue(update::NewsKey(), QStringLiteral("NextUpdate"),
                                    QStringLiteral("not a date"));
        env_->prompt.expectMessage(QStringLiteral("Would you like to run Updrift now?"), Answer::No);
        // Yes to the news question still shows no box, because the start-up news call fails
        // silently.
        env_->prompt.expectMessage(QStringLiteral("View the latest press releases"), Answer::Yes);
        app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
        main.SetShowStartDialog(false);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The short wait lets the reminder questions queued after the window appears run before
        // the checks.
        QTest::qWait(50);
        QVERIFY(env_->prompt.allAnswered());
        // No window is left open: declining the update opened nothing, and the news failed.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(control<QAction>(&main, "mnuLiveUpdate")->isEnabled());
        QVERIFY(control<QAction>(&main, "LatestNewsFromCorvane1")->isEnabled());
        // A plain No, without "Don't ask me again.", leaves the stored date as it was.
        QCOMPARE(value(update::UpdriftKey(), "NextUpdate"), QStringLiteral("01/01/2020"));
        main.close();
        VEMA_VERIFY_PROMPT(*env_);
    }
};

} // namespace

QTEST_MAIN(OnlineWindowsTest)
#include "online_windows_test.moc"
