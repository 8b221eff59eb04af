// The main feeder page in the wizard frame and its customizing dialog: the
// loss sentence follows the typing, a length out of range is refused with its
// message, the metric labels, "&Customize" with the dialog edited from the
// keyboard, Next generating the runs; the dialog's grid edited with the
// arrows, Enter, F2, Space and Escape. The rules themselves are checked in
// the wizard_rules_test.
#include "planner/app/planner_windows.h"
#include "planner/core/codes.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/config_runs.h"
#include "planner/wizard/forms/config_runs_dialog.h"
#include "planner/wizard/forms/main_feeder_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/main_feeder_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vema;
using namespace vema::wizard;
using test::child;

namespace {
const QString Cxl5 = QStringLiteral("KORAX 7/8 in Standard Foam Coaxial Cable, Black Polyethylene Jacket");
const QString NMaleRa5 = QStringLiteral("Type N Male Right Angle Connector for 7/8 in Cable");
} // namespace

class MainFeederPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<TfrmWizard> wizardWindow;
    TfrmMainFeederWizard *page = nullptr;

    // A new design on the shipped catalogs: band 824-896 MHz, two
    // dual-polarized antennas, both jumpers meeting the feeder with N female.
    void design(Units units) {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Insert;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaCount = 2;
        site->Polarization = QStringLiteral("Dual");
        site->JumperUsed = JumperUse::TopAndBottom;
        site->TopJumperConnector = QStringLiteral("NF");
        site->BottomJumperConnector = QStringLiteral("NF");
        site->RadioConnector = QStringLiteral("NF");
        site->Units = units;
        site->FrequencyChanged = false;
        vema::Site = site.get();
    }

    // The page alone in the wizard, shown.
    void showPage() {
        app::registerPlannerPages();
        const PageClass *cls = FindPageClass(PageId::MainFeeder);
        QVERIFY(cls);
        wizardWindow = std::make_unique<TfrmWizard>();
        WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        wizardWindow->StartPage(cls);
        wizardWindow->show();
        wizardWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizardWindow.get()));
        page = child<TfrmMainFeederWizard>(wizardWindow.get(), QStringLiteral("TfrmMainFeederWizard"));
    }

    template <class T> T &get(const char *name) { return *child<T>(page, QString::fromLatin1(name)); }
    QString loss() { return get<QLabel>("lblInsertLoss").text(); }
    void type(const char *box, const QString &keys) {
        QLineEdit *edit = get<QComboBox>(box).lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    void pickCable(const QString &text) {
        auto &list = get<QListWidget>("lstMainFeeder");
        const auto found = list.findItems(text, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list.setCurrentItem(found.first());
    }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    void cleanup() {
        TfrmMainFeederWizard::SetRunDialog({});
        wizardWindow.reset();
        WizardWindow = nullptr;
        vema::Site = nullptr;
        site.reset();
        env.reset();
    }

    void lossFollowsTheTypingAndNextGeneratesTheRuns() {
        design(Units::Feet);
        showPage();
        QCOMPARE(page->Title(), QStringLiteral("KORAX Main Feeder Information"));
        QCOMPARE(get<QGroupBox>("grpLength").title(), QStringLiteral("Lengths in Feet"));
        QCOMPARE(get<QComboBox>("cboVertLgth").count(), 500);
        QCOMPARE(get<QComboBox>("cboVertLgth").currentText(), QStringLiteral("120"));
        QVERIFY(!get<QLabel>("lblCustom").isVisible());
        pickCable(Cxl5);
        // 135 ft x 1.237929 dB per 100 ft.
        QCOMPARE(loss(),
                 QStringLiteral("The Insertion loss for this transmission line at 135 ft would be 1.671dB."));

        // Each keystroke: "1" gives 16 ft, "15" gives 30 ft, "150" gives 165 ft (2.043 dB).
        type("cboVertLgth", QStringLiteral("1"));
        QCOMPARE(loss(),
                 QStringLiteral("The Insertion loss for this transmission line at 16 ft would be 0.198dB."));
        type("cboVertLgth", QStringLiteral("150"));
        QCOMPARE(loss(),
                 QStringLiteral("The Insertion loss for this transmission line at 165 ft would be 2.043dB."));
        // Letters are not taken.
        QTest::keyClicks(get<QComboBox>("cboHorzLgth").lineEdit(), QStringLiteral("a"));
        QCOMPARE(get<QComboBox>("cboHorzLgth").currentText(), QStringLiteral("15"));

        // Past 500: the message, the sentence keeps its last text, Next refuses.
        env->prompt.expectMessage(QStringLiteral("Length must be between 1 and 500"));
        type("cboHorzLgth", QStringLiteral("501"));
        // "5" and "50" were taken on the way: 200 ft, 2.476 dB.
        QCOMPARE(loss(),
                 QStringLiteral("The Insertion loss for this transmission line at 200 ft would be 2.476dB."));
        env->prompt.expectMessage(QStringLiteral("Length must be between 1 and 500"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->PartCount(Cat::Feeder), 0);
        QVERIFY(CurrentPage);

        type("cboHorzLgth", QStringLiteral("20"));
        auto &bottom = get<QComboBox>("cboBottomCnct");
        bottom.setCurrentIndex(bottom.findText(NMaleRa5));
        emit bottom.activated(bottom.currentIndex());
        QCOMPARE(site->BottomConnectorRuns.value(1), NMaleRa5 + QStringLiteral("|C5-NM-RA"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->PartCount(Cat::Feeder), 2);
        QCOMPARE(site->Part(site->FirstPartIndex(Cat::Feeder)).Quantity, 340); // 170 ft x 2
        QVERIFY(site->FrequencyChanged);
        QCOMPARE(wizardWindow->result(), mrOk); // the only page: Finish
        VEMA_VERIFY_PROMPT(*env);
    }

    void metricLabelsSayMetres() {
        design(Units::Metres);
        showPage();
        QCOMPARE(get<QGroupBox>("grpLength").title(), QStringLiteral("Lengths in Metres"));
        QCOMPARE(get<QLabel>("lblVertLgth").text(), QStringLiteral("Vertical Length (m):"));
        QCOMPARE(get<QLabel>("lblHorzLgth").text(), QStringLiteral("Horizontal Length (m):"));
        pickCable(Cxl5);
        // 35 m = 114.829 ft x 1.237929 dB per 100 ft.
        QCOMPARE(loss(),
                 QStringLiteral("The Insertion loss for this transmission line at 35 m would be 1.422dB."));
        // The dialog's length headings too; cancelled, it changes nothing.
        QStringList headings;
        TfrmMainFeederWizard::SetRunDialog([&headings](TfrmConfigRuns &dialog) {
            auto *grid = child<widgets::TImpGrid>(&dialog, QStringLiteral("grdCustom"));
            headings << grid->Cells(RunColVertical, 0) << grid->Cells(RunColHorizontal, 0);
            return false;
        });
        const QStringList runs = site->Runs;
        get<QPushButton>("btnConfigRuns").click();
        QCOMPARE(headings, (QStringList{QStringLiteral("Vertical (m)"), QStringLiteral("Horizontal (m)")}));
        QCOMPARE(site->Runs, runs);
        QVERIFY(!get<QLabel>("lblCustom").isVisible());
        VEMA_VERIFY_PROMPT(*env);
    }

    void customizeMarksTheLinesCustomized() {
        design(Units::Feet);
        showPage();
        pickCable(Cxl5);
        TfrmMainFeederWizard::SetRunDialog([](TfrmConfigRuns &dialog) {
            dialog.show();
            auto *grid = child<widgets::TImpGrid>(&dialog, QStringLiteral("grdCustom"));
            // Run 2's bottom connector: the next item of its list.
            grid->setCurrentCell(2, RunColBottom);
            QTest::keyClick(grid, Qt::Key_F2);
            auto *list = child<QComboBox>(&dialog, QStringLiteral("cboMainFeeder"));
            QTest::keyClick(list, Qt::Key_Space);
            QTest::keyClick(list, Qt::Key_Return);
            child<QPushButton>(&dialog, QStringLiteral("btnFinished"))->click();
            return dialog.result() == QDialog::Accepted;
        });
        get<QPushButton>("btnConfigRuns").click();
        QVERIFY(get<QLabel>("lblCustom").isVisible());
        QCOMPARE(get<QLabel>("lblCustom").text(), QStringLiteral("Transmission lines have been customized"));
        QCOMPARE(site->BottomConnectorRuns.value(1), NMaleRa5 + QStringLiteral("|C5-NM-RA"));
        QVERIFY(site->LinesCustomized);
        VEMA_VERIFY_PROMPT(*env);
    }

    void gridIsEditedWithTheKeyboard() {
        design(Units::Feet);
        site->AntennaCount = 2;
        site->Runs = {QStringLiteral("CXL5-50|120|15|") + Cxl5, QStringLiteral("CXL5-50|120|15|") + Cxl5};
        site->TopConnectorRuns =
            QStringList(2, QStringLiteral("Type N Male Connector for 7/8 in Cable|C5-NM"));
        site->BottomConnectorRuns = {QStringLiteral("|"), QStringLiteral("|")}; // no bottom connector yet
        OptionList cables;
        site->ListFeederCables(cables, 0);
        ConfigRuns rules(*site, 2, site->Runs, site->TopConnectorRuns, site->BottomConnectorRuns, cables,
                         RunLengthChoices());
        TfrmConfigRuns dialog(rules, *site);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *grid = child<widgets::TImpGrid>(&dialog, QStringLiteral("grdCustom"));
        auto *list = child<QComboBox>(&dialog, QStringLiteral("cboMainFeeder"));
        QCOMPARE(grid->Cells(0, 2), QStringLiteral("Run #2"));
        QCOMPARE(grid->Cells(RunColVertical, 0), QStringLiteral("Vertical Lgth"));
        // At least as designed; wider where a cable's name needs it (never cut).
        QVERIFY(grid->columnWidth(RunColCable) >= 175);
        QCOMPARE(grid->columnWidth(RunColCablePart), 0);
        QVERIFY(!list->isVisible());

        // Arrows move; run 1 lacks its bottom connector, so row 2 cannot be entered.
        grid->setFocus();
        grid->setCurrentCell(1, RunColVertical);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), int(RunColHorizontal));
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 1);

        // F2 opens the list on the cell's item; Space takes the next; Escape leaves the cell as it was.
        QTest::keyClick(grid, Qt::Key_F2);
        QVERIFY(list->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("15"));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->currentText(), QStringLiteral("16"));
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QVERIFY(dialog.isVisible()); // Escape closed the list, not the dialog
        QCOMPARE(grid->Cells(RunColHorizontal, 1), QStringLiteral("15"));

        // Enter opens it again; Enter writes the value and moves to the next cell.
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(grid->Cells(RunColHorizontal, 1), QStringLiteral("16"));
        QCOMPARE(grid->currentColumn(), int(RunColTop));
        // Space opens the empty bottom cell with no item chosen; Space takes the first.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(list->currentIndex(), -1);
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(grid->Cells(RunColBottomPart, 1), QStringLiteral("C5-NM"));
        // After the last column: the first column of the next row, now allowed.
        QCOMPARE(grid->currentRow(), 2);
        QCOMPARE(grid->currentColumn(), int(RunColCable));

        // Finished refuses run 2 without a bottom connector; Reset brings back the opening lines.
        env->prompt.expectMessage(QStringLiteral("Run #2: Please Pick a Bottom Connector Before Continuing"));
        child<QPushButton>(&dialog, QStringLiteral("btnFinished"))->click();
        QVERIFY(dialog.isVisible());
        child<QPushButton>(&dialog, QStringLiteral("btnReset"))->click();
        QCOMPARE(grid->Cells(RunColHorizontal, 1), QStringLiteral("15"));
        QCOMPARE(grid->Cells(RunColBottomPart, 1), QString());
        QCOMPARE(site->BottomConnectorRuns, (QStringList{QStringLiteral("|"), QStringLiteral("|")}));
        VEMA_VERIFY_PROMPT(*env);
    }

    void mainWindowOpensThePage() {
        app::registerPlannerPages();
        const PageClass *cls = FindPageClass(PageId::MainFeeder);
        QVERIFY(cls);
        QVERIFY(cls->name.endsWith(QStringLiteral("TfrmMainFeederWizard")));
    }
};

QTEST_MAIN(MainFeederPageTest)
#include "main_feeder_page_test.moc"
