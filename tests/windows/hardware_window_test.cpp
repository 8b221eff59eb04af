// The installation hardware and leg mounting pages in the wizard frame: the
// tab a design button opens, the tabs an installation type hides, a refused
// quantity, and a round-leg tower finished with the keyboard alone through
// the leg mounting page.
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/forms/hardware_wizard.h"
#include "planner/wizard/forms/leg_mount_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/leg_mount_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace vema;
using test::child;

// Each test builds one design, shows the hardware page alone in its own wizard, and drives it;
// cleanup resets the shared globals so the next test starts clean.
class HardwareWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<wizard::TfrmWizard> wizardWindow;

    // One run of 1/2 in cable, 150 ft vertical and 20 ft horizontal.
    void design(SiteLocation location) {
        // The part quantity 170 is the vertical 150 plus the horizontal 20, and the Runs entry
        // repeats the part number and both lengths. vema::Site is set last, once the design is
        // complete.
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Edit;
        site->SiteLocation = location;
        site->Polarization = QStringLiteral("Single");
        site->AntennaCount = 1;
        TPart &p = site->Part(site->AddPart(QStringLiteral("CXL4-50"), QString(), Cat::Feeder));
        p.VerticalLength = 150;
        p.HorizontalLength = 20;
        p.CableSize = 0.5;
        p.Quantity = 170;
        site->Runs = {QStringLiteral("CXL4-50|150|20|1/2 in feeder")};
        vema::Site = site.get();
    }

    // The page alone in the wizard, as a design button opens it.
    wizard::TfrmHardwareWizard *showPage() {
        // Returns nullptr on any failure instead of using QVERIFY, so each test checks the result
        // with its own QVERIFY.
        app::registerPlannerPages();
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Hardware);
        if (!cls)
            return nullptr;
        wizardWindow = std::make_unique<wizard::TfrmWizard>();
        wizard::WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        wizardWindow->StartPage(cls);
        wizardWindow->show();
        wizardWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(wizardWindow.get()))
            return nullptr;
        // The page is found by its object name "frmHardwareWizard".
        return child<wizard::TfrmHardwareWizard>(wizardWindow.get(), QStringLiteral("frmHardwareWizard"));
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        // Forgets the leg sections before each test, so rows entered by one test cannot show up in
        // the next.
        wizard::LegMountPage::ForgetSections();
    }
    void cleanup() {
        wizardWindow.reset();
        wizard::WizardWindow = nullptr;
        vema::Site = nullptr;
        site.reset();
        // HardwareTab is a global that the first test sets to 2; resetting it keeps other tests
        // opening on the first tab.
        vema::HardwareTab = 0;
        env.reset();
    }

    void designButtonsOpenTheirTabAndTypesHideTabs() {
        design(SiteLocation::Monopole);
        // Set before showPage because the page opens on the tab this global names.
        vema::HardwareTab = 2;
        auto *page = showPage();
        QVERIFY(page);
        auto *tabs = child<QTabWidget>(page, QStringLiteral("PageControl1"));
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(!tabs->isTabVisible(0)); // no vertical run on a monopole
        QVERIFY(tabs->isTabVisible(1));
        QCOMPARE(child<QLabel>(page, QStringLiteral("lblWire"))->text(),
                 QStringLiteral("Grounding Wire Length (in inches)"));
        QCOMPARE(child<QLabel>(page, QStringLiteral("lblNumCables"))->text(), QStringLiteral("1 Cables"));
        QCOMPARE(child<QLabel>(page, QStringLiteral("lblHorizontalLength"))->text(),
                 QStringLiteral("20 Feet"));
        QVERIFY(child<QComboBox>(page, QStringLiteral("cboHMount"))->count() > 0);
        // The vertical mount list is empty on a monopole, while the horizontal one has entries.
        QCOMPARE(child<QComboBox>(page, QStringLiteral("cboVMount"))->count(), 0);
        // The hardware page is the only page here, so Next reads Finish.
        QCOMPARE(child<QPushButton>(page, QStringLiteral("btnNext"))->text(), QStringLiteral("&Finish"));
    }

    void refusedQuantityKeepsThePageAndTheDesign() {
        design(SiteLocation::Tower);
        auto *page = showPage();
        QVERIFY(page);
        // With "None" as the plate, the quantity field is off and reads "0"; picking a plate turns
        // it on with "1". Typing "two" then makes Next refuse, and neither the parts nor
        // EntrancePlate change.
        auto *plate = child<QComboBox>(page, QStringLiteral("cboPlate"));
        auto *quantity = child<QLineEdit>(page, QStringLiteral("edtPlateQuantity"));
        QVERIFY(!quantity->isEnabled());
        QCOMPARE(quantity->text(), QStringLiteral("0"));
        // Switches to the fourth tab so that the plate box is on show before it takes the focus.
        child<QTabWidget>(page, QStringLiteral("PageControl1"))->setCurrentIndex(3);
        plate->setFocus();
        QTest::keyClick(plate, Qt::Key_Down); // the first plate after "None"
        QVERIFY(quantity->isEnabled());
        QCOMPARE(quantity->text(), QStringLiteral("1"));
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("two"));
        // The part count is taken before the click, so the comparison after it shows the refused
        // Next added nothing.
        const size_t parts = site->Parts.size();
        env->prompt.expectMessage(
            QStringLiteral("The quantity of entrance plates must be a whole number of 0 or more."));
        child<QPushButton>(page, QStringLiteral("btnNext"))->click();
        QVERIFY(wizardWindow->isVisible());
        QCOMPARE(site->Parts.size(), parts);
        QCOMPARE(site->EntrancePlate, QStringLiteral("None"));
        VEMA_VERIFY_PROMPT(*env);
    }

    void roundLegTowerWithTheKeyboardAlone() {
        design(SiteLocation::Tower);
        auto *page = showPage();
        QVERIFY(page);
        auto *mount = child<QComboBox>(page, QStringLiteral("cboVMount"));
        mount->setFocus();
        // End selects the last entry, "Round/Leg Mount", and choosing it adds the leg mounting
        // page, so the wizard counts two pages and Next no longer reads Finish.
        QTest::keyClick(mount, Qt::Key_End);
        QCOMPARE(mount->currentText(), QStringLiteral("Round/Leg Mount"));
        // The leg mounting page follows now.
        QCOMPARE(child<QPushButton>(page, QStringLiteral("btnNext"))->text(), QStringLiteral("&Next >"));
        QCOMPARE(wizardWindow->PageCount(), 2);
        QTest::keyClick(mount, Qt::Key_Return);
        // Return in the mount box moves the wizard on; the leg page is read from the CurrentPage
        // global, and QTRY_VERIFY waits until it is on show.
        auto *leg = qobject_cast<wizard::TfrmLegMountWizard *>(wizard::CurrentPage.data());
        QVERIFY(leg);
        QTRY_VERIFY(leg->isVisible());
        QCOMPARE(child<QLabel>(leg, QStringLiteral("lblVertLgth"))->text(),
                 QStringLiteral("Vertical Length: 150 Feet"));
        // Row 1 is filled in beforehand with a 10 in diameter, so only row 2 is typed.
        QCOMPARE(child<QLineEdit>(leg, QStringLiteral("edtDia1"))->text(), QStringLiteral("10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the length of row 1
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the diameter of row 2
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60"));
        QCOMPARE(child<QLineEdit>(leg, QStringLiteral("edtLgth2"))->text(), QStringLiteral("60"));
        // Return on the focused length field finishes the wizard, which is then hidden with mrOk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Finish
        QTRY_VERIFY(!wizardWindow->isVisible());
        QCOMPARE(wizardWindow->result(), wizard::mrOk);
        QVERIFY(site->RoundLegMount);
        // Hardware parts are gathered as "part:quantity" strings and joined into the failure
        // message, so a mismatch prints the whole kit list.
        QStringList kits;
        for (const auto &p : site->Parts)
            if (p->Category == Cat::Hardware)
                kits << QStringLiteral("%1:%2").arg(p->PartNumber).arg(p->Quantity);
        // Row 1: 10 in over 150 ft, RoundUp(5 x 1 x 78.5 / 120000) = 1; row 2:
        // 4.5 in over 60 ft, 60 / 3 / 5 = 4 leg adapters. The standard hanger
        // (150 / 3 / 10 = 5) and the hoisting grip come from the hardware page.
        QVERIFY2(kits.contains(QStringLiteral("RMC-6:1")), qPrintable(kits.join(',')));
        QVERIFY2(kits.contains(QStringLiteral("RMA-4:4")), qPrintable(kits.join(',')));
        VEMA_VERIFY_PROMPT(*env);
    }
};

QTEST_MAIN(HardwareWindowTest)
#include "hardware_window_test.moc"
