// Every window's controls carry their design names as object names, so tests
// and the window gallery find them; the finder says what it saw when a name
// is missing.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/about_box.h"
#include "planner/app/getting_help.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/app/start_dialog.h"
#include "planner/core/command_line.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/discount_windows.h"
#include "planner/widgets/graphic_help.h"
#include "planner/wizard/forms/customize.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAbstractButton>
#include <QLabel>
#include <functional>
#include <memory>

using namespace vema;

// Builds each window and finds its controls by slash-separated path through test::child, which
// throws test::ChildNotFound when a path does not lead to one object of the asked type.
class ControlNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;

private slots:
    // Each test gets a fresh env, and cleanup verifies the env's prompt record before dropping it.
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    void cleanup() {
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // Each row: a window and its controls as "path Class" (the path from the
    // window's own name).
    void everyControlIsFoundByName_data() {
        // Each row gives the window's expected object name and its controls, each written as a
        // path, one space, then a class name that is checked with inherits().
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        // The main window's paths run through its menus, toolbar, design panel and status bar, so
        // each menu, bar and panel on the way must carry its own name too.
        QTest::newRow("main")
            << QStringLiteral("frmMain")
            << QStringList{QStringLiteral("frmMain/mnuFile/miNew QAction"),
                           QStringLiteral("frmMain/mnuFile/miOpen QAction"),
                           QStringLiteral("frmMain/mnuFile/miSave QAction"),
                           QStringLiteral("frmMain/mnuFile/miSaveAs QAction"),
                           QStringLiteral("frmMain/mnuFile/miExit QAction"),
                           QStringLiteral("frmMain/mnuOptions/Options1 QAction"),
                           QStringLiteral("frmMain/mnuOptions/miSystemDesigner QAction"),
                           QStringLiteral("frmMain/mnuOptions/miQuikQuote QAction"),
                           QStringLiteral("frmMain/mnuOptions/miUnits QAction"),
                           QStringLiteral("frmMain/mnuOptions/miFeet QAction"),
                           QStringLiteral("frmMain/mnuOptions/miMetres QAction"),
                           QStringLiteral("frmMain/mnuOptions/miChangeDiscountFileSeparator QAction"),
                           QStringLiteral("frmMain/mnuOptions/miChangeDiscountFile QAction"),
                           QStringLiteral("frmMain/mnuOptions/ChangeMarkUp1 QAction"),
                           QStringLiteral("frmMain/mnuVovozIdov/WavelengthSize1 QAction"),
                           QStringLiteral("frmMain/mnuVovozIdov/VerticalIsolation1 QAction"),
                           QStringLiteral("frmMain/mnuVovozIdov/DowntiltIlluminator1 QAction"),
                           QStringLiteral("frmMain/mnuInformation/miDiscounts QAction"),
                           QStringLiteral("frmMain/mnuInformation/mnuLiveUpdate QAction"),
                           QStringLiteral("frmMain/mnuInformation/LatestNewsFromCorvane1 QAction"),
                           QStringLiteral("frmMain/mnuInformation/InstructionManual1 QAction"),
                           QStringLiteral("frmMain/mnuInformation/miGettingHelp QAction"),
                           QStringLiteral("frmMain/mnuInformation/miAbout QAction"),
                           QStringLiteral("frmMain/ToolBar1/tbNew QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbOpen QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbSave QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbClose QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbConfig QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbLOM QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbRepeater QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/tbBSA QToolButton"),
                           QStringLiteral("frmMain/ToolBar1/lblCatalogDate QLabel"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbAll QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbAntenna QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbSiteLocation QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbCableAll QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbTopJumper QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbBottomJumper QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbCable QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbHardware QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbWeatherproofing QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbGround QPushButton"),
                           QStringLiteral("frmMain/pnlMain/pnlDesign/sbGPS QPushButton"),
                           QStringLiteral("frmMain/pnlMain/lblSupport QLabel"),
                           QStringLiteral("frmMain/StatusBar1/gauge QProgressBar"),
                           QStringLiteral("frmMain/StatusBar1/lblGauge QLabel"),
                           QStringLiteral("frmMain/StatusBar1/pnlMode QLabel"),
                           QStringLiteral("frmMain/StatusBar1/pnlState QLabel"),
                           QStringLiteral("frmMain/StatusBar1/pnlUnits QLabel"),
                           QStringLiteral("frmMain/StatusBar1/pnlDiscount QLabel")};
        // These paths reach different depths: btnNewDesign is reached through GroupBox1, while the
        // other buttons are named straight under frmStart.
        QTest::newRow("start") << QStringLiteral("frmStart")
                               << QStringList{QStringLiteral("frmStart/GroupBox1/btnNewDesign QToolButton"),
                                              QStringLiteral("frmStart/btnOpenDesign QToolButton"),
                                              QStringLiteral("frmStart/btnAntennaUtility QToolButton"),
                                              QStringLiteral("frmStart/btnRepeater QToolButton"),
                                              QStringLiteral("frmStart/btnRireRovir QToolButton"),
                                              QStringLiteral("frmStart/btnClose QPushButton")};
        // The body builds the about box with the version "1.0"; this row checks only that the
        // labels and the comments box are found, not their texts.
        QTest::newRow("about") << QStringLiteral("frmAboutBox")
                               << QStringList{QStringLiteral("frmAboutBox/ProductName QLabel"),
                                              QStringLiteral("frmAboutBox/ProgramIcon QLabel"),
                                              QStringLiteral("frmAboutBox/Copyright QLabel"),
                                              QStringLiteral("frmAboutBox/Version QLabel"),
                                              QStringLiteral("frmAboutBox/Comments QPlainTextEdit")};
        QTest::newRow("getting help") << QStringLiteral("frmGettingHelp")
                                      << QStringList{QStringLiteral("frmGettingHelp/ProductName QLabel"),
                                                     QStringLiteral("frmGettingHelp/Copyright QLabel"),
                                                     QStringLiteral("frmGettingHelp/Memo1 QPlainTextEdit")};
        // The graphic help dialog is also the window that finderSaysWhatItSaw searches, so its
        // three named labels appear in that test's expected messages.
        QTest::newRow("graphic help")
            << QStringLiteral("frmDlg")
            << QStringList{QStringLiteral("frmDlg/Image1 QLabel"), QStringLiteral("frmDlg/Panel1 QLabel"),
                           QStringLiteral("frmDlg/Panel2 QLabel")};
        // The grid's class is written with its namespaces because inherits() compares against the
        // meta-object class name, which includes them.
        QTest::newRow("discounts")
            << QStringLiteral("frmDiscount")
            << QStringList{QStringLiteral("frmDiscount/grdDiscount vema::widgets::TImpGrid"),
                           QStringLiteral("frmDiscount/grdDiscount/HeaderControl1 QHeaderView"),
                           QStringLiteral("frmDiscount/btnOK QPushButton")};
        QTest::newRow("mark-up") << QStringLiteral("frmMarkUp")
                                 << QStringList{QStringLiteral("frmMarkUp/lblMarkUp QLabel"),
                                                QStringLiteral("frmMarkUp/txtMarkUp QLineEdit"),
                                                QStringLiteral("frmMarkUp/btnOK QPushButton")};
        // Both radio buttons of the congratulations choice are listed, one reached through the tab
        // page tsCongrat and one straight under frmCustomize.
        QTest::newRow("custom settings")
            << QStringLiteral("frmCustomize")
            << QStringList{QStringLiteral("frmCustomize/PageControl1 QTabWidget"),
                           QStringLiteral("frmCustomize/PageControl1/tsCongrat/radCongratYes QRadioButton"),
                           QStringLiteral("frmCustomize/radCongratNo QRadioButton"),
                           QStringLiteral("frmCustomize/PageControl1/cboIntervals QComboBox"),
                           QStringLiteral("frmCustomize/cboHoisting QComboBox"),
                           QStringLiteral("frmCustomize/btnReset QPushButton"),
                           QStringLiteral("frmCustomize/btnOK QPushButton"),
                           QStringLiteral("frmCustomize/btnCancel QPushButton")};
        // These paths mostly start at pnlFormContainer or Panel4 rather than at frmWizard; the
        // wizard widget itself is still the root that each lookup starts from.
        QTest::newRow("wizard") << QStringLiteral("frmWizard")
                                << QStringList{QStringLiteral("frmWizard/pnlFormContainer QWidget"),
                                               QStringLiteral("pnlFormContainer/img1 QLabel"),
                                               QStringLiteral("Panel4 QWidget"),
                                               QStringLiteral("Panel4/pnlHint QLabel"),
                                               QStringLiteral("Panel4/btnBack QPushButton"),
                                               QStringLiteral("Panel4/btnNext QPushButton"),
                                               QStringLiteral("Panel4/btnCancel QPushButton")};
    }
    // Builds the row's window, checks its own object name, then resolves every control path and
    // checks the class of what it finds.
    void everyControlIsFoundByName() {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        // defaults and table are declared before w, so they outlive the window that is handed them
        // by reference.
        TDefault defaults;
        TDiscounts table;
        std::unique_ptr<QWidget> w;
        // A window name that matches no branch leaves w empty, and the QVERIFY2 below then fails
        // with that name.
        if (window == QLatin1String("frmMain")) {
            // The main window reads the shipped catalogs when it is created.
            platform::Folders::setAppFolder(QStringLiteral(VEMA_SHIPPED_DATA "/app"));
            // The common-files path in the user registry is pointed at the shipped data as well,
            // before the main window is constructed.
            platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                                  QStringLiteral("Path"),
                                                  QStringLiteral(VEMA_SHIPPED_DATA "/common"));
            // The main window gets an empty PlannerWindows here, since this test only looks its
            // controls up by name.
            w = std::make_unique<app::TfrmMain>(CommandLine::Parse({}), app::PlannerWindows{});
        } else if (window == QLatin1String("frmStart"))
            w = std::make_unique<app::TfrmStart>();
        else if (window == QLatin1String("frmAboutBox"))
            w = std::make_unique<app::TfrmAboutBox>(QStringLiteral("1.0"));
        else if (window == QLatin1String("frmGettingHelp"))
            w = std::make_unique<app::TfrmGettingHelp>();
        else if (window == QLatin1String("frmDlg"))
            w = std::make_unique<widgets::TfrmDlg>();
        else if (window == QLatin1String("frmDiscount"))
            w = std::make_unique<lom::TfrmDiscount>(table);
        else if (window == QLatin1String("frmMarkUp"))
            w = std::make_unique<lom::TfrmMarkUp>(10.0);
        else if (window == QLatin1String("frmCustomize"))
            w = std::make_unique<wizard::TfrmCustomize>(defaults);
        // The wizard frame is built apart from the other windows: the global WizardWindow is set
        // and a page is added and started before its controls are looked up.
        if (window == QLatin1String("frmWizard")) {
            auto *wiz = new wizard::TfrmWizard;
            w.reset(wiz);
            wizard::WizardWindow = wiz;
            // The page class comes from PageClassOf rather than from the registered planner pages,
            // so this row does not depend on registerPlannerPages.
            const auto &page = wizard::PageClassOf<wizard::TfrmCorvaneWizardForm>();
            wiz->AddPage(&page);
            wiz->StartPage(&page);
        }
        QVERIFY2(w, qPrintable(window));
        QCOMPARE(w->objectName(), window);
        for (const QString &c : controls) {
            // The path is the text before the first space, and the class name is everything after
            // it, so neither part may contain a space.
            const QString path = c.section(QLatin1Char(' '), 0, 0);
            const QString className = c.section(QLatin1Char(' '), 1);
            // A missing control throws instead of returning null, so the catch turns the finder's
            // message into a test failure for this row.
            try {
                const QObject *found = test::child<QObject>(w.get(), path);
                // inherits() also accepts subclasses, so the class in a row may be a base of the
                // real one; on a mismatch the message names the real class.
                QVERIFY2(found->inherits(className.toLatin1().constData()),
                         qPrintable(path + QStringLiteral(" is a ") +
                                    QLatin1String(found->metaObject()->className())));
            } catch (const test::ChildNotFound &e) {
                QFAIL(e.what());
            }
        }
        // The window is destroyed before the global is cleared, so WizardWindow does not keep
        // pointing at a deleted frame after this row.
        w.reset();
        wizard::WizardWindow = nullptr;
    }

    // Every page of the site designer shows its icon at the top left.
    void everyPageHasItsIcon() {
        // The shipped planner, settings and catalogs stay in place for the whole loop, and
        // vema::Site points at the built site while each page is created.
        const test::ShippedPlanner planner;
        auto site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        vema::Site = site.get();
        // Page ids are walked as integers from 0 through Congratulations, and every id in that
        // range must have a registered class.
        for (int id = 0; id <= static_cast<int>(wizard::PageId::Congratulations); ++id) {
            const wizard::PageClass *cls = wizard::FindPageClass(static_cast<wizard::PageId>(id));
            QVERIFY(cls);
            // Each page is created without a parent and owned here, so it is destroyed before the
            // next id is tried.
            std::unique_ptr<wizard::TfrmCorvaneWizardForm> page(cls->create(nullptr));
            const auto *icon = test::child<QLabel>(page.get(), QStringLiteral("img1"));
            QVERIFY2(!icon->pixmap().isNull(), qPrintable(cls->name));
        }
        // Cleared before the local site is destroyed at the end of the function.
        vema::Site = nullptr;
    }

    // What the finder says when a path does not lead to one control of the type.
    void finderSaysWhatItSaw_data() {
        // Each row gives the path asked for and the fragments that must all appear in the
        // exception text.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("said");
        // Panel3 does not exist, so the message lists the named objects seen under frmDlg, in the
        // order Image1, Panel1, Panel2.
        QTest::newRow("missing") << QStringLiteral("frmDlg/Panel3")
                                 << QStringList{
                                        QStringLiteral("child \"frmDlg/Panel3\": no \"Panel3\""),
                                        QStringLiteral("seen under frmDlg: "),
                                        QStringLiteral("Image1 (QLabel), Panel1 (QLabel), Panel2 (QLabel)")};
        // Panel1 exists but holds nothing named, so the message says so in place of a list.
        QTest::newRow("nothing under")
            << QStringLiteral("Panel1/x")
            << QStringList{QStringLiteral("no \"x\""), QStringLiteral("seen under Panel1: no named objects")};
        // "lbl" matches the two plain objects that the body adds under the dialog, so the finder
        // reports the count.
        QTest::newRow("twice") << QStringLiteral("lbl")
                               << QStringList{QStringLiteral("2 objects named \"lbl\"")};
        // Image1 is found but is a QLabel, while every row here asks for a QAbstractButton.
        QTest::newRow("not a button")
            << QStringLiteral("Image1")
            << QStringList{QStringLiteral("\"Image1\" is a QLabel, not a QAbstractButton")};
    }
    void finderSaysWhatItSaw() {
        QFETCH(QString, path);
        QFETCH(QStringList, said);
        widgets::TfrmDlg dlg;
        // Two objects of one name under the window (not controls of the dialog).
        QObject first(&dlg), second(&dlg);
        first.setObjectName(QStringLiteral("lbl"));
        second.setObjectName(QStringLiteral("lbl"));
        // text stays empty if the lookup throws nothing, and then every fragment check below
        // fails.
        QString text;
        try {
            test::child<QAbstractButton>(&dlg, path);
        } catch (const test::ChildNotFound &e) {
            text = QString::fromUtf8(e.what());
        }
        // Fragments are matched with contains, so the message may hold more around them; a failure
        // prints the whole message and the missing fragment.
        for (const QString &part : said)
            QVERIFY2(text.contains(part), qPrintable(text + QStringLiteral(" lacks ") + part));
    }
};

QTEST_MAIN(ControlNamesTest)
#include "control_names_test.moc"
