// The transmission-line configuration page and the top and bottom jumper
// pages in the wizard frame, on the shipped catalogs: their controls drive
// the rules (arrangement, options, lengths, surge protection), Next writes
// the design or keeps the user on the page with the page's message, and the
// main window's design buttons open them. The rules themselves are checked in
// tests/wizard/.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/command_line.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/radio_group.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace vema;
using test::child;
using wizard::PageId;

// Wizard page tests on the shipped catalogs. Each test builds its design with design() and its
// wizard with start(); init and cleanup give every test a fresh environment.
class JumperPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    // Owns the design. The global vema::Site points at it while a test runs.
    std::unique_ptr<TSite> site;
    // Owns the wizard window, which the global wizard::WizardWindow also points at.
    std::unique_ptr<wizard::TfrmWizard> wizardWindow;

    // A new design up to the antenna: band 824-896 MHz, N connectors, the
    // shipped antenna, both jumpers.
    void design() {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        // Marks the design as new, not one opened from a file.
        site->FileState = FileState::Insert;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaConnectorCode = QStringLiteral("NF");
        site->RadioConnector = QStringLiteral("NF");
        site->JumperUsed = JumperUse::TopAndBottom;
        // AddPart returns an index that Part turns back into the part, here the antenna with
        // quantity 3.
        site->Part(site->AddPart(QStringLiteral("PVW15-65N"), QString(), Cat::Antenna)).Quantity = 3;
        // The pages read the design through this global pointer, not through the field.
        vema::Site = site.get();
    }

    // The wizard on `pages`, showing the first.
    void start(const QList<PageId> &pages) {
        // Registration must come first so FindPageClass can resolve each id. A null class fails
        // the test before AddPage is reached.
        app::registerPlannerPages();
        wizardWindow = std::make_unique<wizard::TfrmWizard>();
        wizard::WizardWindow = wizardWindow.get();
        for (PageId id : pages) {
            QVERIFY(wizard::FindPageClass(id));
            wizardWindow->AddPage(wizard::FindPageClass(id));
        }
        // Pages are added in list order and the first one is shown.
        wizardWindow->StartPage(wizard::FindPageClass(pages.first()));
        wizardWindow->show();
        // Waits until the window is on screen so clicks and focus reach its widgets.
        QVERIFY(QTest::qWaitForWindowExposed(wizardWindow.get()));
    }
    QWidget *page() const { return wizard::CurrentPage.data(); }
    template <class T> T *get(const char *name) const { return child<T>(page(), QString::fromLatin1(name)); }
    QStringList pageNames() const {
        QStringList names;
        for (const wizard::PageClass *cls : wizardWindow->Pages())
            names << cls->name.section(QStringLiteral("::"), -1);
        return names;
    }
    // A user's pick in a drop-down list.
    static void pick(QComboBox *combo, const QString &text) {
        const int i = combo->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        // setCurrentIndex does not emit activated, which Qt sends only for user picks, so it is
        // emitted by hand to run the page's pick handlers.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void next() {
        get<QPushButton>("btnNext")->click();
        // Runs pending deleteLater calls so a page replaced by Next is gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    // The wizard goes first. The global pointer is then cleared before the design it points to is
    // freed, and the environment checks that every expected prompt was shown.
    void cleanup() {
        wizardWindow.reset();
        vema::Site = nullptr;
        site.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // The arrangement starts from JumperUse::TopAndBottom, so radBoth is checked.
    void jumpersPageChoosesTheArrangementAndItsPages() {
        design();
        start({PageId::Jumpers, PageId::TopJumper, PageId::BottomJumper});
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmJumpersWizard"));
        QVERIFY(get<QRadioButton>("radBoth")->isChecked());
        // Above 800 MHz no UHF radio connectors.
        QCOMPARE(get<widgets::TRadioGroup>("radgrpRadioConnect")->Items(),
                 QStringList({QStringLiteral("N Female"), QStringLiteral("DIN Female")}));
        QCOMPARE(get<widgets::TRadioGroup>("radgrpUnitofMeasure")->ItemIndex(), 0);
        // Choosing one jumper rebuilds the page list, shown by the names that follow.
        get<QRadioButton>("radTop")->click();
        // The changed arrangement puts its jumper page after this one, then
        // the pages it affects.
        QCOMPARE(pageNames(),
                 QStringList({QStringLiteral("TfrmJumpersWizard"), QStringLiteral("TfrmTopJumperWizard"),
                              QStringLiteral("TfrmMainFeederWizard"), QStringLiteral("TfrmHardwareWizard")}));
        // A click on a sketch selects its button.
        QTest::mouseClick(get<QWidget>("imgArrangement1"), Qt::LeftButton);
        QVERIFY(get<QRadioButton>("radBottom")->isChecked());
        QCOMPARE(pageNames(),
                 QStringList({QStringLiteral("TfrmJumpersWizard"), QStringLiteral("TfrmBottomJumperWizard"),
                              QStringLiteral("TfrmMainFeederWizard"), QStringLiteral("TfrmHardwareWizard")}));
        // Index 1 is "DIN Female", stored as "DF", and metric units become Units::Metres once Next
        // writes the page.
        get<widgets::TRadioGroup>("radgrpRadioConnect")->SetItemIndex(1);
        get<widgets::TRadioGroup>("radgrpUnitofMeasure")->SetItemIndex(1);
        next();
        QCOMPARE(site->JumperUsed, JumperUse::BottomOnly);
        QCOMPARE(site->RadioConnector, QStringLiteral("DF"));
        QCOMPARE(site->Units, Units::Metres);
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmBottomJumperWizard"));
    }

    // Metric units change the length label and the stocked-length hint. The list starts on its
    // first assembly, with "2" as the default length.
    void topJumperPageOrdersTheChosenAssembly() {
        design();
        site->Units = Units::Metres;
        start({PageId::TopJumper, PageId::BottomJumper});
        QCOMPARE(get<QLabel>("lblUnits")->text(), QStringLiteral("Jumper Length in (Metres)"));
        QCOMPARE(get<QLabel>("lblStock")->text(),
                 QStringLiteral("(Stocked lengths are 1m, 2m, 2.5m, and 3m.)"));
        auto *list = get<QListWidget>("lstJumper");
        QVERIFY(list->count() > 1);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(get<QComboBox>("cboLength")->currentText(), QStringLiteral("2"));
        // Another option lists other assemblies.
        pick(get<QComboBox>("cboRightAngleConnect"), QStringLiteral("Yes"));
        QVERIFY(list->currentItem()->text().contains(QStringLiteral("Right Angle")));
        QVERIFY(get<QPushButton>("btnRightAngle")->isEnabled());
        pick(get<QComboBox>("cboRightAngleConnect"), QStringLiteral("No"));
        // Picking 2.5 gives the ordered part number shown. Next also adds one entry
        // weatherproofing part.
        pick(get<QComboBox>("cboLength"), QStringLiteral("2.5"));
        next();
        QCOMPARE(site->FirstPart(Cat::TopJumper)->PartNumber, QStringLiteral("TJN-A-2M5"));
        QCOMPARE(site->PartCount(Cat::EntryWeatherproofing), 1);
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmBottomJumperWizard"));
    }

    // Top jumper lengths in feet come from this "|"-separated list of four values.
    void jumperPageKeepsTheUserWithoutALength() {
        design();
        site->Defaults().JumperLengths.setValue(QStringLiteral("TopFeet"), QStringLiteral("3|6|8|10"));
        start({PageId::TopJumper, PageId::BottomJumper});
        // Index -1 leaves no length chosen.
        get<QComboBox>("cboLength")->setCurrentIndex(-1);
        // The prompt is registered before Next so the page's message is matched instead of failing
        // the test. The page stays open and no top jumper is ordered.
        env->prompt.expectMessage(QStringLiteral("Length Must Be Greater Than 0 Before Continuing"));
        next();
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmTopJumperWizard"));
        QCOMPARE(site->PartCount(Cat::TopJumper), 0);
        // 8 of a list of four lengths is taken.
        pick(get<QComboBox>("cboLength"), QStringLiteral("8"));
        next();
        QCOMPARE(site->FirstPart(Cat::TopJumper)->PartNumber, QStringLiteral("TJN-A-8"));
    }

    // The units label here reads "(Feet)" because this design keeps the default units. "None" is
    // the last surge option, and the current pick matches the design's SurgeProtection.
    void bottomJumperPageOrdersTheArrestor() {
        design();
        start({PageId::BottomJumper, PageId::TopJumper});
        QCOMPARE(get<QLabel>("lblUnits")->text(), QStringLiteral("(Feet)"));
        auto *surge = get<QComboBox>("cboSurgeProtection");
        QCOMPARE(surge->itemText(surge->count() - 1), QStringLiteral("None"));
        QCOMPARE(surge->currentText(), site->SurgeProtection);
        // Picking an arrestor orders it on Next, sets the bottom jumper connector to "NF" and
        // orders the bottom jumper.
        pick(surge, QStringLiteral("Gas Tube Arrestor, N Female / N Female, DC-3 GHz"));
        next();
        QCOMPARE(site->FirstPart(Cat::SurgeArrestor)->PartNumber, QStringLiteral("LPG-NFF"));
        QCOMPARE(site->BottomJumperConnector, QStringLiteral("NF"));
        QCOMPARE(site->FirstPart(Cat::BottomJumper)->PartNumber, QStringLiteral("BJN-A-"));
    }

    // At 3300 to 3500 MHz no assembly matches. The list is disabled, lblNoJumper shows, the surge
    // list has a single entry, and Next stays with the prompt.
    void bottomJumperPageWithNoAssemblySaysSo() {
        design();
        site->LowFrequency = QStringLiteral("3300"); // above every assembly
        site->HighFrequency = QStringLiteral("3500");
        start({PageId::BottomJumper, PageId::TopJumper});
        QVERIFY(!get<QListWidget>("lstJumper")->isEnabled());
        QVERIFY(get<QLabel>("lblNoJumper")->isVisible());
        QCOMPARE(get<QComboBox>("cboSurgeProtection")->count(), 1);
        env->prompt.expectMessage(QStringLiteral("Please Pick a Jumper Before Continuing"));
        next();
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmBottomJumperWizard"));
    }

    // The main window's buttons open the pages once they are registered.
    void designButtonsOpenTheJumperPages() {
        // The shipped planner is held for the whole test. The main window lives in the inner
        // block, so it is destroyed first.
        const test::ShippedPlanner planner;
        {
            app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
            main.SetShowStartDialog(false);
            // PageEdit is given a callback that returns true, which turns the design commands on.
            main.session().PageEdit([] { return true; }); // the design commands on
            TSite &s = main.site();
            s.LowFrequency = QStringLiteral("824");
            s.HighFrequency = QStringLiteral("896");
            s.AntennaConnectorCode = QStringLiteral("NF");
            s.RadioConnector = QStringLiteral("NF");
            s.JumperUsed = JumperUse::TopAndBottom;
            // ShowState refreshes the window from the design, so the buttons checked below can be
            // enabled.
            main.ShowState();
            const std::pair<const char *, const char *> buttons[] = {
                {"sbCableAll", "TfrmJumpersWizard"},
                {"sbTopJumper", "TfrmTopJumperWizard"},
                {"sbBottomJumper", "TfrmBottomJumperWizard"}};
            for (const auto &[name, form] : buttons) {
                auto *button = child<QAbstractButton>(&main, QString::fromLatin1(name));
                QVERIFY2(button->isEnabled(), name);
                // PageOpenedBy runs the click and returns the name of the page it opened.
                QCOMPARE(test::PageOpenedBy([button] { button->click(); }), QString::fromLatin1(form));
            }
        }
    }
};

QTEST_MAIN(JumperPagesTest)
#include "jumper_pages_test.moc"
