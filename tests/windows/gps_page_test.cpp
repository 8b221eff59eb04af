// The GPS page in the wizard frame, driven with the keyboard: what it shows
// for a design without GPS, the enable step, the refused Next, the parts Next
// writes, the page shown again on them; and the main window's GPS button
// opening it.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/radio_group.h"
#include "planner/wizard/forms/gps_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace vema;
using test::child;
using wizard::PageId;

// A fresh WindowTestEnv is made for each test in init. The wizard and site are owned here, and
// page points into wizardWindow, so it is stale from wizardWindow.reset() until showPage assigns
// it again.
class GpsPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<wizard::TfrmWizard> wizardWindow;
    wizard::TfrmGPSWizard *page = nullptr;

    // The page alone in the wizard (the main window's GPS button).
    void showPage() {
        // Pages are registered before FindPageClass. The Gps id must map to the class of
        // TfrmGPSWizard, and the global WizardWindow is set before AddPage and StartPage. A
        // QVERIFY failing here returns only from showPage, so each caller checks
        // QTest::currentTestFailed() afterwards.
        app::registerPlannerPages();
        const wizard::PageClass *cls = wizard::FindPageClass(PageId::Gps);
        QVERIFY(cls);
        QCOMPARE(cls, &wizard::PageClassOf<wizard::TfrmGPSWizard>());
        wizardWindow = std::make_unique<wizard::TfrmWizard>();
        wizard::WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        wizardWindow->StartPage(cls);
        wizardWindow->show();
        wizardWindow->activateWindow();
        // Waiting for activation lets the key clicks that follow reach the page's widgets.
        QVERIFY(QTest::qWaitForWindowActive(wizardWindow.get()));
        page = child<wizard::TfrmGPSWizard>(wizardWindow.get(), QStringLiteral("TfrmGPSWizard"));
        QVERIFY(page);
    }
    // Dereferences the lookup by object name under page, so the named child must exist.
    template <class T> T &get(const char *name) { return *child<T>(page, QString::fromLatin1(name)); }
    widgets::TRadioGroup &group(const char *name) { return get<widgets::TRadioGroup>(name); }
    // Selects a radio item with the keyboard: focus on it, then Space.
    void choose(const char *groupName, int item) {
        // Goes through the keyboard path: a focused QRadioButton is checked by Space.
        QRadioButton *b = group(groupName).Button(item);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    // The wizard goes first, then the globals, then the site that vema::Site pointed at; env is
    // checked for its prompt expectations before being dropped.
    void cleanup() {
        wizardWindow.reset();
        wizard::WizardWindow = nullptr;
        vema::Site = nullptr;
        site.reset();
        if (env)
            VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void aGpsSystemWithTheKeyboard() {
        site = test::DesignBuilder()
                   .shippedSettings()
                   .shippedCatalogs()
                   .units(Units::Metres)
                   .resetToDefaults()
                   .build();
        vema::Site = site.get();
        showPage();
        // Stops the test when a check inside showPage failed, since that failure ended only
        // showPage.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(page->Title(), QStringLiteral("GPS Antenna System Information"));
        // Without GPS: "No", length "0", lightning protection "No", both off.
        QCOMPARE(group("radgrpGPS").ItemIndex(), 1);
        QCOMPARE(group("radgrpLighting").ItemIndex(), 1);
        auto &length = get<QComboBox>("cboLength");
        // No item is selected, and the placeholder "0" shows as the length; the list has 20
        // entries.
        QCOMPARE(length.currentIndex(), -1);
        QCOMPARE(length.placeholderText(), QStringLiteral("0"));
        QCOMPARE(length.count(), 20);
        QVERIFY(!length.isEnabled());
        QVERIFY(!group("radgrpLighting").isEnabled());

        // "Yes" enables both; Next without a length is refused and the page stays.
        choose("radgrpGPS", 0);
        QVERIFY(length.isEnabled());
        QVERIFY(group("radgrpLighting").isEnabled());
        // The expected message is registered before the click, because the refusal is raised
        // during the click.
        env->prompt.expectMessage(QStringLiteral("Please Pick a Feeder Length Before Continuing"));
        auto &next = *child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"));
        // The GPS page is the wizard's only page, so its Next button reads Finish.
        QCOMPARE(next.text(), QStringLiteral("&Finish"));
        next.setFocus();
        QTest::keyClick(&next, Qt::Key_Space);
        QVERIFY(wizardWindow->isVisible());
        QCOMPARE(site->Parts.size(), size_t(0));

        // 12 feet (twelve steps down the list), lightning protection, Finish.
        length.setFocus();
        // From no selection the first Down picks index 0, so twelve presses end on index 11, whose
        // text is checked as "12".
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(&length, Qt::Key_Down);
        QCOMPARE(length.currentText(), QStringLiteral("12"));
        choose("radgrpLighting", 0);
        next.setFocus();
        QTest::keyClick(&next, Qt::Key_Space);
        // Finish ends the wizard with mrOk; the cable quantity then equals the chosen length of
        // 12.
        QCOMPARE(wizardWindow->result(), int(wizard::mrOk));
        QCOMPARE(site->PartCount(Cat::GpsKit), 2);
        QCOMPARE(site->PartCount(Cat::GpsConnector), 1);
        QCOMPARE(site->FirstPart(Cat::GpsCable)->Quantity, 12);
        QCOMPARE(site->FirstPart(Cat::GpsJumper)->LengthLabelText(), QStringLiteral("6"));

        // Shown again on those parts: "Yes", "12", "Yes"; "No" and Finish remove them.
        wizardWindow.reset();
        showPage();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(group("radgrpGPS").ItemIndex(), 0);
        QCOMPARE(get<QComboBox>("cboLength").currentText(), QStringLiteral("12"));
        QCOMPARE(group("radgrpLighting").ItemIndex(), 0);
        choose("radgrpGPS", 1);
        QVERIFY(!get<QComboBox>("cboLength").isEnabled());
        // Clicked directly this time; choosing "No" and finishing leaves the design with no parts.
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->Parts.size(), size_t(0));
    }

    // A stored length of 35 that is not among the list's entries: nothing is selected, the
    // placeholder is empty (unlike the "0" shown without GPS), Next is refused and the stored
    // length stays 35.
    void aStoredLengthOutOfTheListSelectsNothing() {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->AddPart(QStringLiteral("NAVSET-9"), QString(), Cat::GpsKit);
        // AddPart returns the new part's index, which Part() uses to reach the cable and set its
        // length.
        site->Part(site->AddPart(QStringLiteral("CXL4-50A"), QString(), Cat::GpsCable)).VerticalLength = 35;
        vema::Site = site.get();
        showPage();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(group("radgrpGPS").ItemIndex(), 0);
        QCOMPARE(get<QComboBox>("cboLength").currentIndex(), -1);
        QCOMPARE(get<QComboBox>("cboLength").placeholderText(), QString());
        env->prompt.expectMessage(QStringLiteral("Please Pick a Feeder Length Before Continuing"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->FirstPart(Cat::GpsCable)->VerticalLength, 35.0);
    }

    void theMainWindowsGpsButtonOpensThePage() {
        // The shipped planner stays alive for the whole block in which the main window exists.
        const test::ShippedPlanner planner;
        {
            app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
            main.SetShowStartDialog(false);
            // The design commands on: a one-page edit that ended with OK.
            main.session().PageEdit([] { return true; });
            auto *gps = child<QAbstractButton>(&main, QStringLiteral("sbGPS"));
            QVERIFY(gps->isEnabled());
            // The result is compared with the object name by which showPage finds the GPS page.
            QCOMPARE(test::PageOpenedBy([gps] { gps->click(); }), QStringLiteral("TfrmGPSWizard"));
        }
    }
};

QTEST_MAIN(GpsPageTest)
#include "gps_page_test.moc"
