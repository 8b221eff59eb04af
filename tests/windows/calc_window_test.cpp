// The calculator window: results on show and on every change, the three menu
// entries opening it on its first tab, and the start sound (played by a child
// player that ends with the window; silent without a file, player or screen).
#include "common/platform/folders.h"
#include "common/platform/sound.h"
#include "planner/app/help_viewer.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/calc/forms/calc_pictures.h"
#include "planner/calc/forms/vovozidov_window.h"
#include "planner/core/command_line.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <signal.h>

using namespace vema;
using test::child;

namespace {

// Runs `step` on the modal window of type W once it shows, then closes it.
template <class W> void whenModalShows(std::function<void(W *)> step) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step(w);
        w->close();
    });
    timer->start();
}

// A sound player for the tests: records its arguments and process id, then
// plays (sleeps) until it is ended, or fails at once.
QString fakePlayer(const test::WindowTestEnv &env, const QString &name, bool fails) {
    const QString path = env.path(name);
    const QByteArray script = "#!/bin/sh\necho \"$@\" > \"$0.args\"\necho $$ > \"$0.pid\"\n" +
                              QByteArray(fails ? "exit 1\n" : "exec sleep 30\n");
    env.writeFile(name, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class CalcWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    QList<QStringList> players;

    QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, QLatin1String(name))->text(); }

private slots:
    void initTestCase() { players = platform::WaveSound::players(); }
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    void cleanup() {
        platform::WaveSound::setPlayers(players);
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void resultsOnShowAndOnEveryChange() {
        calc::TfrmVovozidov frm;
        frm.show();
        QCOMPARE(frm.windowTitle(), QStringLiteral("VovozIdov"));
        QCOMPARE(frm.PageControl()->currentIndex(), 0);
        QCOMPARE(text(&frm, "edtVerticalIsolation"), QStringLiteral("39.61"));
        // 28 + 40·log10(10 / 0.5125) = 79.61
        child<QSpinBox>(&frm, QStringLiteral("spnVerticalDistance"))->setValue(10);
        QCOMPARE(text(&frm, "edtVerticalIsolation"), QStringLiteral("79.61"));

        // Shown: 22 + 20·log10(1 / 0.5125) − 6.3 = 21.51; 10 ft: 41.51.
        frm.PageControl()->setCurrentIndex(1);
        QCOMPARE(text(&frm, "edtHorizontalIsolation"), QStringLiteral("21.51"));
        child<QSpinBox>(&frm, QStringLiteral("spnHorizontalDistance"))->setValue(10);
        QCOMPARE(text(&frm, "edtHorizontalIsolation"), QStringLiteral("41.51"));
        child<QSpinBox>(&frm, QStringLiteral("spnGain2"))->setValue(11);
        QCOMPARE(text(&frm, "edtHorizontalIsolation"), QStringLiteral("31.51"));

        // The feet field follows the MHz control from its first change only.
        frm.PageControl()->setCurrentIndex(2);
        QCOMPARE(text(&frm, "edtWavelengthFeet"), QString());
        QCOMPARE(text(&frm, "edtWavelengthSizeFt"), QStringLiteral("0.52"));
        QCOMPARE(text(&frm, "edtWavelengthSizeCm"), QStringLiteral("15.79"));
        child<QSpinBox>(&frm, QStringLiteral("spnWavelengthMHz"))->setValue(984);
        QCOMPARE(text(&frm, "edtWavelengthFeet"), QStringLiteral("1"));
        QCOMPARE(text(&frm, "edtWavelengthSizeFt"), QStringLiteral("0.52"));
        // 984 / 2100 = 0.4686 ft = 14.28 cm
        auto *ghz = child<QDoubleSpinBox>(&frm, QStringLiteral("spnWavelengthGHz"));
        QCOMPARE(ghz->minimum(), 0.01);
        QCOMPARE(ghz->singleStep(), 0.2);
        ghz->stepUp();
        QCOMPARE(text(&frm, "edtWavelengthSizeFt"), QStringLiteral("0.47"));
        QCOMPARE(text(&frm, "edtWavelengthSizeCm"), QStringLiteral("14.28"));
        QCOMPARE(text(&frm, "edtWavelengthFeet"), QStringLiteral("1"));

        frm.PageControl()->setCurrentIndex(3);
        QCOMPARE(text(&frm, "edtMainLobeMi"), QStringLiteral("1.09"));
        QCOMPARE(text(&frm, "edtUpper3dBKm"), calc::OverTheHorizon);
        auto *view = child<calc::TDowntiltView>(&frm, QStringLiteral("imgDowntilt"));
        const double span = view->GroundSpanMiles();
        child<QSpinBox>(&frm, QStringLiteral("spnDowntilt"))->setValue(10);
        QCOMPARE(text(&frm, "edtMainLobeMi"), QStringLiteral("0.11"));
        QCOMPARE(text(&frm, "edtUpper3dBMi"), QStringLiteral("0.43")); // 100 / tan 2.5° / 5280
        // The side view follows: the beam now lands much closer in.
        QVERIFY(view->GroundSpanMiles() < span);
        child<QSpinBox>(&frm, QStringLiteral("spnDowntilt"))->setValue(0);
        QCOMPARE(text(&frm, "edtMainLobeKm"), calc::OverTheHorizon);
        QCOMPARE(text(&frm, "edtLower3dBMi"), QStringLiteral("0.14"));
    }

    // Each menu entry opens the calculator on its first tab; the guide opens on its start page.
    void menuEntriesOpenTheWindows() {
        test::ShippedPlanner planner;
        app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
        main.SetShowStartDialog(false);
        for (const char *name : {"WavelengthSize1", "VerticalIsolation1", "DowntiltIlluminator1"}) {
            auto *action = child<QAction>(&main, QLatin1String(name));
            QVERIFY2(action->isEnabled(), name);
            bool seen = false;
            whenModalShows<calc::TfrmVovozidov>([&](calc::TfrmVovozidov *frm) {
                seen = frm->PageControl()->currentIndex() == 0 &&
                       child<QLineEdit>(frm, QStringLiteral("edtVerticalIsolation"))->text() ==
                           QStringLiteral("39.61");
            });
            action->trigger();
            QVERIFY2(seen, name);
            QVERIFY(main.findChildren<calc::TfrmVovozidov *>().isEmpty());
        }
        auto *guide = child<QAction>(&main, QStringLiteral("InstructionManual1"));
        QVERIFY(guide->isEnabled());
        QString source;
        whenModalShows<app::TfrmHelp>(
            [&](app::TfrmHelp *frm) { source = frm->Viewer()->source().fileName(); });
        guide->trigger();
        QCOMPARE(source, QStringLiteral("toc.htm"));
    }

    // The player gets the file's absolute path after its own arguments; a
    // player that fails hands over to the next; stop() ends the player.
    void soundPlaysUntilStopped() {
        const QString sound = env->writeFile(QStringLiteral("app/DAT/sfintro.wav"), "RIFF");
        const QString failing = fakePlayer(*env, QStringLiteral("failing"), true);
        const QString playing = fakePlayer(*env, QStringLiteral("playing"), false);
        platform::WaveSound::setPlayers(
            {{QStringLiteral("/no/such/player")}, {failing}, {playing, QStringLiteral("-q")}});
        platform::WaveSound s;
        QVERIFY(s.play(sound));
        QTRY_VERIFY(QFile::exists(playing + QStringLiteral(".pid")));
        QCOMPARE(test::WindowTestEnv::readFile(failing + QStringLiteral(".args")).trimmed(), sound.toUtf8());
        QCOMPARE(test::WindowTestEnv::readFile(playing + QStringLiteral(".args")).trimmed(),
                 "-q " + sound.toUtf8());
        QTRY_VERIFY(s.isPlaying());
        const pid_t pid = test::WindowTestEnv::readFile(playing + QStringLiteral(".pid")).trimmed().toInt();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid, 0), 0);
        s.stop();
        QVERIFY(!s.isPlaying());
        QVERIFY(::kill(pid, 0) != 0);
    }

    void soundIsSilentOnAnyFailure() {
        const QString playing = fakePlayer(*env, QStringLiteral("playing"), false);
        const QString sound = env->writeFile(QStringLiteral("app/DAT/sfintro.wav"), "RIFF");
        {
            platform::WaveSound::setPlayers({{playing}});
            platform::WaveSound s;
            QVERIFY(!s.play(env->appPath(QStringLiteral("DAT/missing.wav"))));
            QVERIFY(!s.play(env->appPath(QStringLiteral("DAT"))));
            QVERIFY(!s.play(QString()));
        }
        {
            platform::WaveSound::setPlayers(
                {{QStringLiteral("/no/such/player")}, {QStringLiteral("no-such-player-here")}});
            platform::WaveSound s;
            QVERIFY(!s.play(sound));
            QVERIFY(!s.isPlaying());
        }
        // A run without a screen plays nothing, with the sound file in place.
        platform::WaveSound::setPlayers({{playing}});
        QVERIFY(calc::HeadlessRun());
        calc::TfrmVovozidov frm;
        frm.show();
        QVERIFY(!frm.SoundPlaying());
        QVERIFY(!QFile::exists(playing + QStringLiteral(".args")));
    }
};

QTEST_MAIN(CalcWindowTest)
#include "calc_window_test.moc"
