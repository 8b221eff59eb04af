// The repeater site designer in the wizard frame on the shipped data: a run
// through all seven pages with the keyboard's Next, Back from the system
// page to the repeater page, the power question, the three output windows,
// the summary printed, a saved design reopened with its choices, and the
// designer started from the main window's command.
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/command_line.h"
#include "planner/core/program_state.h"
#include "planner/repeater/forms/amp_base_wizard.h"
#include "planner/repeater/forms/amp_freq_wizard.h"
#include "planner/repeater/forms/amp_outputs_windows.h"
#include "planner/repeater/forms/amp_repeat_acc_wizard.h"
#include "planner/repeater/forms/amp_system_wizard.h"
#include "planner/repeater/forms/repeater_designer.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/widgets/imp_grid.h"
#include "planner/widgets/page_class.h"
#include "planner/widgets/wizard_frame.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace vema;
using namespace vema::repeater;
using test::child;

// Fixture for the repeater designer's wizard; init gives each test a fresh WindowTestEnv, and
// cleanup tears down the window, the globals and the design, then runs VEMA_VERIFY_PROMPT on that
// environment.
class RepeaterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    // Owns the design that the global RepeaterDesign points at while a test runs, so the global
    // has to be cleared in cleanup alongside this reset.
    std::unique_ptr<TRepeaterDesign> design;
    // Owns the wizard frame whose raw pointer is published in widgets::WizardWindow for the pages
    // and helpers to use.
    std::unique_ptr<widgets::TfrmWizard> wizardWindow;

    // Three catalog folders: the shipped app folder as an absolute path with a trailing slash, an
    // empty second entry, and the common folder as an absolute path without a slash.
    static CatalogFolders shipped() {
        return {QDir(QStringLiteral(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/'), QString(),
                QDir(QStringLiteral(VEMA_SHIPPED_DATA "/common")).absolutePath()};
    }

    // The seven pages in a wizard window, the first on show (not modal).
    void startWizard() {
        // Registered first so that the FindPageClass lookups in the loop and in StartPage find the
        // repeater pages.
        RegisterRepeaterPages();
        // A new design over the shipped catalogs; the pages reach it only through the global
        // RepeaterDesign set on the next line.
        design = std::make_unique<TRepeaterDesign>(std::make_shared<const RepeaterData>(shipped()), false);
        RepeaterDesign = design.get();
        wizardWindow = std::make_unique<widgets::TfrmWizard>();
        widgets::WizardWindow = wizardWindow.get();
        for (PageId id : RepeaterPages())
            wizardWindow->AddPage(widgets::FindPageClass(id));
        // The frequency page is screen 1 of the seven added above.
        wizardWindow->StartPage(widgets::FindPageClass(PageId::RepeaterFrequency));
        wizardWindow->show();
        // Waiting for exposure lets the later clicks and key presses reach a window that is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(wizardWindow.get()));
    }
    // Read from the global CurrentPage guarded pointer, so it is null when the wizard shows no
    // page.
    widgets::TfrmCorvaneWizardForm *page() const { return widgets::CurrentPage.data(); }
    // Presses the page's Next (on the calculation page its OK) and waits for the next page.
    void next() {
        // Kept so that the QTRY_VERIFY below can poll until CurrentPage has moved to a different
        // page that is visible.
        widgets::TfrmCorvaneWizardForm *from = page();
        QVERIFY(from);
        auto *ok = from->findChild<QPushButton *>(QStringLiteral("btnOK"));
        // The calculation page has a btnOK and hides its btnNext, so btnOK is used whenever the
        // page has one.
        auto *button = ok ? ok : child<QPushButton>(from, QStringLiteral("btnNext"));
        // A disabled button would leave the wizard where it is, so the failure message names the
        // page that refused.
        QVERIFY2(button->isEnabled(), qPrintable(from->objectName()));
        button->click();
        QTRY_VERIFY(page() != from && page()->isVisible());
    }
    QString screenText() const { return page()->ScreenText(); }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    // The window goes before the design it edits, and each global is cleared next to the reset of
    // its owner, so nothing is left pointing at a freed object.
    void cleanup() {
        wizardWindow.reset();
        widgets::WizardWindow = nullptr;
        widgets::CurrentPage = nullptr;
        RepeaterDesign = nullptr;
        design.reset();
        // Skipped when init did not create an environment.
        if (env)
            VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // Goes forward through every page and checks the shipped defaults on each one, steps back
    // once, then finishes and saves the design.
    void allSevenPagesAndBackFromTheSystemPage() {
        startWizard();
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmAMPFreqWizard"));
        QCOMPARE(page()->Title(),
                 QStringLiteral("Site Information/Frequency Selection for Repeater System Design"));
        QCOMPARE(screenText(), QStringLiteral("Wizard - Screen 1 of 7"));
        QVERIFY(child<QRadioButton>(page(), QStringLiteral("rb5"))->isChecked());
        // Cleared first so that the typed keys replace the default name instead of being added to
        // it.
        child<QLineEdit>(page(), QStringLiteral("edtSiteName"))->setText(QString());
        QTest::keyClicks(child<QLineEdit>(page(), QStringLiteral("edtSiteName")), QStringLiteral("Canyon"));
        next();
        QCOMPARE(page()->Title(), QStringLiteral("Set Critical Parameters"));
        QCOMPARE(child<QSpinBox>(page(), QStringLiteral("edtBaseEIRP"))->value(), 40);
        QCOMPARE(child<QLabel>(page(), QStringLiteral("lblUnitsBaseDistance"))->text(),
                 QStringLiteral("(miles)"));
        next();
        QCOMPARE(page()->Title(), QStringLiteral("Repeater Site: Select Antennas"));
        QCOMPARE(child<QListWidget>(page(), QStringLiteral("lstDonor"))->currentRow(), 0);
        next();
        QCOMPARE(page()->Title(), QStringLiteral("Repeater Site: Select Repeater/Installation Accessories "));
        QCOMPARE(child<QLineEdit>(page(), QStringLiteral("edtMaxGain"))->text(), QStringLiteral("80"));
        QVERIFY(child<QCheckBox>(page(), QStringLiteral("chkMountingKit"))->isEnabled());
        next();
        QCOMPARE(page()->Title(), QStringLiteral("Repeater Site: Operating Parameters Calculation"));
        // Both buttons are hidden on this page; next() presses its OK instead.
        QVERIFY(!child<QPushButton>(page(), QStringLiteral("btnNext"))->isVisible());
        QVERIFY(!child<QPushButton>(page(), QStringLiteral("btnCancel"))->isVisible());
        next();
        QCOMPARE(page()->Title(), QStringLiteral("Repeater Site: System Configuration"));
        QCOMPARE(screenText(), QStringLiteral("Wizard - Screen 6 of 7"));
        QCOMPARE(child<QSpinBox>(page(), QStringLiteral("sedDownlinkGain"))->value(), 80);
        QCOMPARE(child<QLineEdit>(page(), QStringLiteral("edtDownlinkReceive"))->text(),
                 QStringLiteral("-106"));
        QCOMPARE(child<QLineEdit>(page(), QStringLiteral("edtDownLossToRepeater"))->text(),
                 QStringLiteral("108.18"));
        // Back passes the calculation page: the repeater page as screen 4.
        child<QPushButton>(page(), QStringLiteral("btnBack"))->click();
        // Polled because the page change after Back is not checked synchronously; Back skips
        // screen 5 and lands on screen 4.
        QTRY_COMPARE(page()->objectName(), QStringLiteral("TfrmAmpRepeatAccWizard"));
        QCOMPARE(screenText(), QStringLiteral("Wizard - Screen 4 of 7"));
        // Three steps from screen 4: the calculation page, the system page, then the finish page
        // (screen 7).
        next();
        next();
        next();
        QCOMPARE(page()->objectName(), QStringLiteral("TfrmAmpFinishWizard"));
        QCOMPARE(child<QPushButton>(page(), QStringLiteral("btnNext"))->text(), QStringLiteral("&Finish"));
        QCOMPARE(design->SiteInfo.SiteName, QStringLiteral("Canyon"));
        QCOMPARE(design->RepeaterAmp.BudgetLines.size(), 21);
        // Saved, the design's answers.
        const QString file = env->path(QStringLiteral("canyon.ini"));
        // The environment answers the save dialog with this path.
        env->prompt.expectSaveFile(file);
        child<QPushButton>(page(), QStringLiteral("btnSave"))->click();
        // The saved file holds exactly the text that RepeaterAnswersText produces for the design.
        QCOMPARE(QString::fromUtf8(env->readFile(file)), RepeaterAnswersText(*design));
        // On the last page the Next button reads &Finish, and clicking it closes the wizard with
        // mrOk.
        child<QPushButton>(page(), QStringLiteral("btnNext"))->click();
        QCOMPARE(wizardWindow->result(), int(widgets::mrOk));
    }

    // A 33 dBm repeater makes the downlink 5 dB too strong. Answering Yes leaves the output at 33
    // with a gain of 86 and hides the warning image.
    void thePowerQuestionLowersTheGain() {
        startWizard();
        next();
        next();
        next();
        auto *list = child<QListWidget>(page(), QStringLiteral("lstRepeater"));
        list->setCurrentRow(1); // the CDMA repeater: 33 dBm
        QCOMPARE(design->RepeaterAmp.MaxOutputPower, 33);
        next();
        // The expectation is set before the Next that raises the prompt, which comes on the way to
        // the system page.
        env->prompt.expectMessage(QStringLiteral("Downlink has been exceeded by 5dB."),
                                  platform::Answer::Yes);
        next();
        // Polled until the environment reports that every expected prompt has been answered.
        QTRY_VERIFY(env->prompt.allAnswered());
        QCOMPARE(child<QSpinBox>(page(), QStringLiteral("sedDownlinkGain"))->value(), 86);
        auto *output = child<QLineEdit>(page(), QStringLiteral("edtDownlinkOutput"));
        QCOMPARE(output->text(), QStringLiteral("33"));
        // The output that stays at the repeater's maximum is styled lime.
        QVERIFY(output->styleSheet().contains(QStringLiteral("lime")));
        QVERIFY(!child<QLabel>(page(), QStringLiteral("imgDownlinkWarning"))->isVisible());
    }

    void theOutputWindows() {
        // No wizard in this test: each output window is built straight from a design filled by
        // replaying the example answers file.
        design = std::make_unique<TRepeaterDesign>(std::make_shared<const RepeaterData>(shipped()), false);
        RunRepeaterAnswers(*design,
                           ReadRepeaterAnswers(QStringLiteral(VEMA_EXAMPLES_DIR "/repeater-pcs.ini")));
        {
            TfrmAmpLOM lom(*design);
            QCOMPARE(lom.windowTitle(), QStringLiteral("List of Materials for Null Fill Site"));
            QCOMPARE(lom.Grid()->Cells(1, 0), QStringLiteral("Antennas"));
            QCOMPARE(lom.TotalText(), QStringLiteral("Total :      $5,085.00"));
            // A description of 80 characters in a 250-pixel column: 80 / 41 + 2 lines of 15.
            QCOMPARE(TfrmAmpLOM::RowHeight(QString(80, QLatin1Char('x')), 250), 45);
            // Even a zero-width column gives the same 45 as the 80-character description.
            QCOMPARE(TfrmAmpLOM::RowHeight(QStringLiteral("x"), 0), 45);
            int pages = 0;
            // The preview callback takes the place of a shown preview, so printing only counts the
            // pages of the report's layout.
            lom.SetPreview(
                [&](QWidget *, const TfrmAmpLOMRpt &r) { pages = int(r.Report().layout().size()); });
            lom.miPrintClick();
            QCOMPARE(pages, 1);
        }
        {
            TfrmAmpSpecs specs(*design);
            // Three tabs, with the third one current when the window opens.
            QCOMPARE(specs.Tabs()->count(), 3);
            QCOMPARE(specs.Tabs()->currentIndex(), 2);
            auto *grid = child<widgets::TImpGrid>(&specs, QStringLiteral("grdRepeater"));
            QCOMPARE(grid->Cells(0, 0), QStringLiteral("Description"));
            QCOMPARE(grid->Cells(1, 1), QStringLiteral("QR-PCS-60"));
            QCOMPARE(grid->RowCount(), 8); // seven fields and the titles
        }
        {
            TfrmAmpSumm summary(*design);
            QCOMPARE(summary.Grid()->RowCount(), 21);
            QCOMPARE(summary.Grid()->Cells(0, 0), QStringLiteral("LINK BUDGETS"));
            // The figure carries a leading space, so the comparison includes it.
            QCOMPARE(summary.Grid()->Cells(1, 2), QStringLiteral(" 40"));
            const QString pdf = env->path(QStringLiteral("summary.pdf"));
            // The preview callback writes the report as a PDF; clicking the print button then
            // leaves a file that starts with "%PDF".
            summary.SetPreview([&](QWidget *, const TfrmAmpReport &r) { r.Report().writePdf(pdf); });
            child<QPushButton>(&summary, QStringLiteral("btnPrint"))->click();
            QVERIFY(env->readFile(pdf).startsWith("%PDF"));
        }
        // A data sheet missing from its file stops the window before it opens.
        design->RepeaterAmp.PartNumber = QStringLiteral("NO-SUCH-AMP");
        QVERIFY_THROWS_EXCEPTION(ERecordNotFound, TfrmAmpSpecs{*design});
    }

    // A design built from the example answers is saved and then reopened through the open-file
    // prompt; the first page shown must carry its site name, band, cable length and part number.
    void aSavedDesignReopensWithItsChoices() {
        auto saved =
            std::make_unique<TRepeaterDesign>(std::make_shared<const RepeaterData>(shipped()), false);
        RunRepeaterAnswers(*saved, ReadRepeaterAnswers(QStringLiteral(VEMA_EXAMPLES_DIR
                                                                      "/repeater-cellular-dual-metric.ini")));
        const QString file = env->path(QStringLiteral("harbour.ini"));
        SaveRepeaterDesign(*saved, file);
        QString seen;
        // Runs when the wizard shows its first page: it records the four values joined by '|' and
        // then cancels the wizard with mrCancel.
        test::whenWizardShows([&](widgets::TfrmCorvaneWizardForm *first) {
            auto *freq = qobject_cast<TfrmAMPFreqWizard *>(first);
            seen = child<QLineEdit>(freq, QStringLiteral("edtSiteName"))->text() + QLatin1Char('|') +
                   QString::number(freq->Rules()->BandIndex()) + QLatin1Char('|') +
                   QString::number(RepeaterDesign->RepeaterCable.Length) + QLatin1Char('|') +
                   RepeaterDesign->RepeaterAmp.PartNumber;
            widgets::WizardWindow->done(widgets::mrCancel);
        });
        // The environment answers the open dialog with the file saved above.
        env->prompt.expectOpenFile(file);
        OpenRepeaterDesignWindow(nullptr, false, shipped());
        QCOMPARE(seen, QStringLiteral("Harbour tunnel portal|2|38|QR-CEL-1HD"));
        // Once the wizard is cancelled the global design pointer is null again.
        QVERIFY(!RepeaterDesign);
    }

    void theMainWindowStartsTheDesigner() {
        // Sets up the shipped planner that the main window is built on.
        test::ShippedPlanner planner;
        app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
        // The start dialog is turned off so that it cannot open while the test runs.
        main.SetShowStartDialog(false);
        QVERIFY(child<QToolButton>(&main, QStringLiteral("tbRepeater"))->isEnabled());
        QVERIFY(child<QAction>(&main, QStringLiteral("miOpenRepeater"))->isEnabled());
        // PageOpenedBy runs the click and returns the objectName of the wizard page it opened.
        const QString opened = test::PageOpenedBy([&] { main.tbRepeaterClick(); });
        QCOMPARE(opened, QStringLiteral("TfrmAMPFreqWizard"));
        QVERIFY(!RepeaterDesign);
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file has to be included
// after it.
QTEST_MAIN(RepeaterWindowTest)
#include "repeater_window_test.moc"
