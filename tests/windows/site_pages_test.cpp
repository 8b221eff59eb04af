// The site and frequency page, the custom band dialog and the site location
// page in the wizard frame: New in the main window opens the wizard on the
// site and frequency page and Next moves on; the controls are wired to the
// page rules (band buttons, the dialog's cell checks and OK, the frequency
// warning, the location pictures). The rules themselves are checked in
// tests/wizard/.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/command_line.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/forms/custom_freq.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/site_freq_wizard.h"
#include "planner/wizard/forms/site_location_wizard.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace vema;
using namespace vema::wizard;
using platform::Answer;
using test::child;

class SitePagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<TfrmWizard> wizardWindow;

    // A design being edited on the shipped catalogs, band 2 (824-896 MHz).
    void design() {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Edit;
        site->FrequencyBand = 2;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        vema::Site = site.get();
    }

    // The page of `id` alone in the wizard (the main window's one-page editor), shown.
    TfrmCorvaneWizardForm *showPage(PageId id) {
        app::registerPlannerPages();
        const PageClass *cls = FindPageClass(id);
        wizardWindow = std::make_unique<TfrmWizard>();
        WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        TfrmCorvaneWizardForm *page = wizardWindow->StartPage(cls);
        wizardWindow->show();
        return page;
    }

    template <class T> static T *get(const QObject *page, const char *name) {
        return child<T>(page, QString::fromLatin1(name));
    }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    void cleanup() {
        TfrmSiteFreqWizard::SetDialogRunner(nullptr);
        wizardWindow.reset();
        WizardWindow = nullptr;
        vema::Site = nullptr;
        site.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void newOpensTheWizardOnTheSiteAndFrequencyPage() {
        const test::ShippedPlanner planner;
        {
            app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
            main.SetShowStartDialog(false);
            QVERIFY(child<QAction>(&main, QStringLiteral("miNew"))->isEnabled());

            QString firstPage, secondPage, storedCompany;
            test::whenWizardShows([&](TfrmCorvaneWizardForm *page) {
                firstPage = page->objectName();
                // The default band of a new design is selected.
                QVERIFY(get<QRadioButton>(page, "radAMPS824")->isChecked());
                QTest::keyClicks(get<QLineEdit>(page, "edtCompanyName"), QStringLiteral("Acme"));
                get<QPushButton>(page, "btnNext")->click();
                storedCompany = vema::Site->CompanyName;
                secondPage = CurrentPage ? CurrentPage->objectName() : QString();
                env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"), Answer::Yes);
                get<QPushButton>(CurrentPage.data(), "btnCancel")->click();
            });
            main.miNewClick();
            QCOMPARE(firstPage, QStringLiteral("TfrmSiteFreqWizard"));
            QCOMPARE(storedCompany, QStringLiteral("Acme"));
            // The next registered page of the new-design sequence.
            const PageClass *antenna = FindPageClass(PageId::Antenna);
            QCOMPARE(secondPage, antenna ? antenna->name : QStringLiteral("TfrmSiteLocationWizard"));
        }
    }

    void bandButtonsAndTheFrequencyWarning() {
        design();
        TfrmCorvaneWizardForm *page = showPage(PageId::SiteFrequency);
        auto *next = get<QPushButton>(page, "btnNext");
        QVERIFY(get<QRadioButton>(page, "radAMPS824")->isChecked());
        QCOMPARE(next->text(), QStringLiteral("&Finish"));
        QVERIFY(!get<QRadioButton>(page, "radCustom0")->isEnabled());
        QCOMPARE(get<QDateEdit>(page, "edtDate")->displayFormat(), QStringLiteral("MM/dd/yyyy"));

        get<QRadioButton>(page, "radWidePCSTxRx1850")->click();
        QCOMPARE(site->FrequencyBand, 8);
        QCOMPARE(site->LowFrequency, QStringLiteral("1850"));
        QCOMPARE(next->text(), QStringLiteral("&Next >"));

        // No keeps the user on the page with the new band.
        env->prompt.expectMessage(QStringLiteral("You have changed the Frequency"), Answer::No);
        next->click();
        QCOMPARE(CurrentPage.data(), page);
        QVERIFY(!site->FrequencyChanged);
        env->prompt.expectMessage(QStringLiteral("Do you wish to continue?"), Answer::Yes);
        next->click();
        QVERIFY(site->FrequencyChanged);
        QVERIFY(CurrentPage && CurrentPage.data() != page);
    }

    // Tab walks the particulars one field after the other: from "Author" into
    // the date, and from the date on to "Site Name" (never through the
    // date's month, day and year); Shift+Tab back alike. Typing after the
    // last Tab goes to the site name, the date stays.
    void tabLeavesTheDate() {
        design();
        TfrmCorvaneWizardForm *page = showPage(PageId::SiteFrequency);
        page->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page->window()));
        auto *date = get<QDateEdit>(page, "edtDate");
        const QDate before = date->date();
        const struct {
            const char *from;
            Qt::KeyboardModifiers modifiers;
            const char *to;
        } steps[] = {
            {"edtAuthor", Qt::NoModifier, "edtDate"},
            {"edtDate", Qt::NoModifier, "edtSiteName"},
            {"edtSiteName", Qt::ShiftModifier, "edtDate"},
            {"edtDate", Qt::ShiftModifier, "edtAuthor"},
        };
        for (const auto &s : steps) {
            QWidget *from = page->findChild<QWidget *>(QLatin1String(s.from));
            QVERIFY(from);
            from->setFocus();
            QVERIFY(QTest::qWaitFor([from] { return from->hasFocus(); }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, s.modifiers);
            QVERIFY2(QApplication::focusWidget() &&
                         QApplication::focusWidget()->objectName() == QLatin1String(s.to),
                     s.from);
        }
        get<QLineEdit>(page, "edtAuthor")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
        QCOMPARE(get<QLineEdit>(page, "edtSiteName")->text(), QStringLiteral("1234"));
        QCOMPARE(date->date(), before);
    }

    void customBandDialogChecksItsCellsAndSetsTheButtons() {
        design();
        TfrmCorvaneWizardForm *page = showPage(PageId::SiteFrequency);
        bool ran = false;
        int columnAfterRefusal = -1;
        QString corrected;
        bool openAfterIncompleteRow = false;
        TfrmSiteFreqWizard::SetDialogRunner([&](TfrmCustomFreq &dlg) -> bool {
            ran = true;
            dlg.show();
            auto *grid = get<widgets::TImpGrid>(&dlg, "grdCustomFreq");
            grid->setCurrentCell(1, 1);
            grid->SetCells(1, 1, QStringLiteral("abc"));
            // Leaving the cell: refused, corrected, the cursor stays.
            env->prompt.expectMessage(QStringLiteral("Frequency must be numeric"));
            grid->setCurrentCell(1, 2);
            columnAfterRefusal = grid->currentColumn();
            corrected = grid->Cells(1, 1);

            // OK checks every row: a band without an upper edge keeps the dialog open.
            grid->SetCells(0, 1, QStringLiteral("Private net ABCDEFG"));
            grid->SetCells(1, 1, QStringLiteral("450"));
            env->prompt.expectMessage(QStringLiteral("Row 1 (\"Private net ABCDEFG\"): enter both"));
            dlg.btnOKClick();
            openAfterIncompleteRow = dlg.result() != QDialog::Accepted;
            grid->SetCells(2, 1, QStringLiteral("470"));
            dlg.btnOKClick();
            return dlg.result() == QDialog::Accepted;
        });
        get<QPushButton>(page, "btnCustomFreq")->click();
        QVERIFY(ran);
        QCOMPARE(columnAfterRefusal, 1);
        QCOMPARE(corrected, QStringLiteral("0"));
        QVERIFY(openAfterIncompleteRow);
        auto *custom = get<QRadioButton>(page, "radCustom0");
        QVERIFY(custom->isEnabled());
        QVERIFY(custom->isChecked());
        QCOMPARE(custom->text(), QStringLiteral("Private net    450-470 MHz"));
        QCOMPARE(site->FrequencyBand, 9);
        QCOMPARE(site->HighFrequency, QStringLiteral("470"));
        // A refused dialog (Cancel) changes nothing.
        TfrmSiteFreqWizard::SetDialogRunner([](TfrmCustomFreq &) { return false; });
        get<QPushButton>(page, "btnCustomFreq")->click();
        QCOMPARE(site->FreqLines.size(), 9);
    }

    void siteLocationPicturesAndParapetLock() {
        design();
        site->AntennaMount = QStringLiteral("Tube");
        site->SiteLocation = SiteLocation::Parapet;
        TfrmCorvaneWizardForm *page = showPage(PageId::SiteLocation);
        QCOMPARE(page->Title(), QStringLiteral("Site Location Type"));
        QVERIFY(!get<QRadioButton>(page, "radParapet")->isEnabled());
        QVERIFY(!get<QLabel>(page, "imgParapet")->isEnabled());
        QVERIFY(get<QRadioButton>(page, "radParapet")->isChecked());
        QCOMPARE(get<QPushButton>(page, "btnNext")->text(), QStringLiteral("&Finish"));

        QTest::mouseClick(get<QLabel>(page, "imgMonopole"), Qt::LeftButton);
        QVERIFY(get<QRadioButton>(page, "radMonopole")->isChecked());
        // Another type brings the installation hardware page (once it exists).
        QCOMPARE(get<QPushButton>(page, "btnNext")->text(),
                 FindPageClass(PageId::Hardware) ? QStringLiteral("&Next >") : QStringLiteral("&Finish"));
        get<QPushButton>(page, "btnNext")->click();
        QCOMPARE(site->SiteLocation, SiteLocation::Monopole);
        QVERIFY(site->FrequencyChanged);
    }
};

QTEST_MAIN(SitePagesTest)
#include "site_pages_test.moc"
