// The antenna page and the non-maker dialog: their controls are wired to the
// page's rules (filters, the list, the source button, the number of
// antennas, the pattern program, Next) and the dialog checks and writes its
// rows. The rules themselves are tested in tests/wizard/antenna_page_test.
#include "common/platform/registry.h"
#include "planner/core/catalog.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/forms/antenna_wizard.h"
#include "planner/wizard/forms/custom_antenna.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vema;
using namespace vema::wizard;
using test::child;

namespace {

// Pages the antenna page adds in single-page editing.
class FeederPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    using TfrmCorvaneWizardForm::TfrmCorvaneWizardForm;
};
class HardwarePage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    using TfrmCorvaneWizardForm::TfrmCorvaneWizardForm;
};

// setCurrentIndex alone emits only currentIndexChanged; activated, which Qt raises for a user's
// pick, is emitted by hand so the page's handlers run as they would after a real choice.
void choose(QComboBox *c, const QString &text) {
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace

// init and cleanup bracket every slot with a fresh WindowTestEnv; each slot builds its own design,
// through start() or directly.
class AntennaWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<TfrmWizard> wizard;
    // Not owned: the widget belongs to the wizard and is valid only until cleanup resets the
    // wizard.
    TfrmAntennaWizard *page = nullptr;

    // One-page editing of the antenna of a design on the shipped catalogs:
    // 824-896 MHz, two Type N sector antennas PVW15-65N of single polarization.
    void start() {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        // Edit state plus the stored choices below give one-page editing of an existing design,
        // which the page shows as already chosen.
        site->FileState = FileState::Edit;
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->AntennaConnector = QStringLiteral("Type N");
        site->AntennaPattern = QStringLiteral("Sector");
        site->Polarization = QStringLiteral("Single");
        site->AntennaWeatherproofing = QStringLiteral("Cold Shrink");
        site->AntennaMount = QStringLiteral("No Tilt");
        site->AntennaCount = 2;
        site->Part(site->AddPart(QStringLiteral("PVW15-65N"), {}, Cat::Antenna)).Quantity = 2;
        // vema::Site and WizardWindow are globals the page reads; they point at this test's
        // objects and are cleared in cleanup before those objects are freed.
        vema::Site = site.get();
        // All three classes are registered before the wizard is built, but only the antenna page
        // is added, so PageCount starts at 1 and the other two exist only for the antenna page to
        // add.
        RegisterPageClass(PageId::Antenna, &PageClassOf<TfrmAntennaWizard>());
        RegisterPageClass(PageId::MainFeeder, &PageClassOf<FeederPage>());
        RegisterPageClass(PageId::Hardware, &PageClassOf<HardwarePage>());
        wizard = std::make_unique<TfrmWizard>();
        WizardWindow = wizard.get();
        wizard->AddPage(FindPageClass(PageId::Antenna));
        wizard->StartPage(FindPageClass(PageId::Antenna));
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
        // The page is looked up by object name only after the window is exposed, when the wizard
        // has created it.
        page = child<TfrmAntennaWizard>(wizard.get(), QStringLiteral("TfrmAntennaWizard"));
    }

private slots:
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    // The wizard is destroyed first and deferred deletes are flushed so its widgets go while Site
    // still exists; then the globals and the added page classes are cleared, the site is freed,
    // and VEMA_VERIFY_PROMPT checks the prompts each slot said to expect.
    void cleanup() {
        wizard.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WizardWindow = nullptr;
        vema::Site = nullptr;
        RegisterPageClass(PageId::MainFeeder, nullptr);
        RegisterPageClass(PageId::Hardware, nullptr);
        site.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void showsTheStoredChoices() {
        start();
        QCOMPARE(page->Title(), QStringLiteral("Antenna Information"));
        auto *connector = child<QComboBox>(page, "cboConnector");
        QCOMPARE(connector->count(), 2); // no UHF at 824 MHz
        QCOMPARE(connector->currentText(), QStringLiteral("Type N"));
        QCOMPARE(child<QComboBox>(page, "cboNumAntenna")->currentText(), QStringLiteral("2"));
        auto *list = child<QListWidget>(page, "lstAntennas");
        QVERIFY(list->count() > 1);
        // Item tooltips carry the part number while the visible text is the description, which the
        // label's tooltip repeats in full.
        QCOMPARE(list->currentItem()->toolTip(), QStringLiteral("PVW15-65N"));
        QCOMPARE(child<QLabel>(page, "lblDesc")->toolTip(),
                 list->currentItem()->text()); // the text may be cut
        auto *grid = child<widgets::TImpGrid>(page, "grdSpecifications");
        // Cells takes column then row: column 0 holds labels and column 1 values, here on the
        // part-number row.
        QCOMPARE(grid->Cells(0, 2), QStringLiteral("Part Number"));
        QCOMPARE(grid->Cells(1, 2), QStringLiteral("PVW15-65N"));
        QCOMPARE(child<QComboBox>(page, "cboMount")->currentText(), QStringLiteral("No Tilt"));
        // Nothing changed in one-page editing: Finish.
        QCOMPARE(child<QPushButton>(page, "btnNext")->text(), QStringLiteral("&Finish"));
        // Adding a non-maker antenna is off while the maker list is shown; it turns on after the
        // source button below.
        QVERIFY(!child<QPushButton>(page, "btnAddOthAntenna")->isEnabled());
    }

    void controlsRunTheirSteps() {
        start();
        auto *next = child<QPushButton>(page, "btnNext");
        // The number of antennas adds the feeder and hardware pages.
        choose(child<QComboBox>(page, "cboNumAntenna"), QStringLiteral("4"));
        QCOMPARE(wizard->PageCount(), 3);
        QCOMPARE(next->text(), QStringLiteral("&Next >"));
        choose(child<QComboBox>(page, "cboNumAntenna"), QStringLiteral("2"));
        QCOMPARE(wizard->PageCount(), 1);
        // MicroSite takes three antennas and locks their number.
        choose(child<QComboBox>(page, "cboMount"), QStringLiteral("MicroSite"));
        QCOMPARE(child<QComboBox>(page, "cboNumAntenna")->currentText(), QStringLiteral("3"));
        QVERIFY(!child<QComboBox>(page, "cboNumAntenna")->isEnabled());
        // A filter rebuilds the list.
        choose(child<QComboBox>(page, "cboConnector"), QStringLiteral("DIN"));
        auto *list = child<QListWidget>(page, "lstAntennas");
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->item(i)->toolTip().endsWith(QLatin1Char('D')));
        // Typing part of a part number narrows the list.
        auto *find = child<QLineEdit>(page, "edtFind");
        find->setText(QStringLiteral("16-65"));
        // setText does not emit textEdited, so the test emits it to run the page's search as
        // typing would; "16-65" leaves one DIN part.
        emit find->textEdited(find->text());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentItem()->toolTip(), QStringLiteral("PVW16-65D"));
    }

    void sourceButtonSwitchesToTheNonMakerList() {
        start();
        // One non-maker antenna row is saved before the click so that list has an entry to select.
        site->SaveUserAntennas(
            {MakeAntDbsRow(QStringLiteral("OTH 1"), QStringLiteral("Other panel"), QStringLiteral("14"),
                           QStringLiteral("11.85"), QStringLiteral("1.4"))},
            site->Environment().folders);
        auto *other = child<QPushButton>(page, "btnOtherAntennas");
        // The button's caption names the list it switches to; in the non-maker list the mount is
        // fixed at "N/A" and disabled, and it is enabled again on the way back.
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(other->text(), QStringLiteral("Corvane Antennas"));
        QVERIFY(child<QPushButton>(page, "btnAddOthAntenna")->isEnabled());
        QVERIFY(child<QLabel>(page, "lblCompany")->isVisible());
        QCOMPARE(child<QComboBox>(page, "cboMount")->currentText(), QStringLiteral("N/A"));
        QVERIFY(!child<QComboBox>(page, "cboMount")->isEnabled());
        QCOMPARE(child<QListWidget>(page, "lstAntennas")->currentItem()->toolTip(), QStringLiteral("OTH 1"));
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(other->text(), QStringLiteral("Non-Corvane Antennas"));
        QVERIFY(child<QComboBox>(page, "cboMount")->isEnabled());
    }

    void patternButtonRunsTheProgramWithThePartNumber() {
        start();
        QStringList arguments;
        // SetProgramRunner swaps the process launch for a lambda that records the arguments, so no
        // program runs.
        page->SetProgramRunner([&arguments](const QString &, const QStringList &a, const QString &) {
            arguments = a;
            return 0;
        });
        // Without the Mastpick key the click shows the expected message and runs nothing.
        env->prompt.expectMessage(QStringLiteral("Unable to locate Registry Key."));
        QTest::mouseClick(child<QPushButton>(page, "btnPatternInfo"), Qt::LeftButton);
        QVERIFY(arguments.isEmpty());
        // Once Path points at a folder holding SPECS.EXE, the click passes the current part number
        // as the only argument.
        platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Mastpick"),
                                              QStringLiteral("Path"), env->path(QStringLiteral("mast")));
        env->writeFile(QStringLiteral("mast/SPECS.EXE"), "#!/bin/sh\n");
        QTest::mouseClick(child<QPushButton>(page, "btnPatternInfo"), Qt::LeftButton);
        QCOMPARE(arguments, QStringList{QStringLiteral("PVW15-65N")});
    }

    void nextWritesTheDesign() {
        start();
        // In one-page editing Next finishes with result 1 and writes one mount part whose quantity
        // follows the antenna count of 2.
        choose(child<QComboBox>(page, "cboMount"), QStringLiteral("Tilt"));
        QTest::mouseClick(child<QPushButton>(page, "btnNext"), Qt::LeftButton);
        QCOMPARE(wizard->result(), 1);
        QCOMPARE(site->AntennaMount, QStringLiteral("Tilt"));
        QCOMPARE(site->PartCount(Cat::AntennaMount), 1);
        QCOMPARE(site->FirstPart(Cat::AntennaMount)->Quantity, 2);
        QCOMPARE(site->FirstPart(Cat::Antenna)->PartNumber, QStringLiteral("PVW15-65N"));
    }

    void customAntennaDialogChecksAndWritesItsRows() {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().build();
        // btnAdd appends row 1 below the header row 0 and makes it current.
        TfrmCustomAntenna dialog(*site);
        auto *grid = child<widgets::TImpGrid>(&dialog, "grdCustomAntennas");
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("Part Number"));
        QCOMPARE(grid->Cells(4, 0), QStringLiteral("VSWR"));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnAdd"), Qt::LeftButton);
        QCOMPARE(grid->currentRow(), 1);
        const QStringList cells{QStringLiteral("N1"), QStringLiteral("Other"), QStringLiteral("9"),
                                QStringLiteral("6.85"), QStringLiteral("0.8")};
        for (int c = 0; c < cells.size(); ++c)
            grid->SetCells(c, 1, cells.at(c));
        // VSWR 0.8 is refused: OK shows a message naming the row and part, the dialog stays open
        // with result 0 and AntDbsLines keeps only its header.
        env->prompt.expectMessage(QStringLiteral("Row 1 (N1): the VSWR"));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(site->AntDbsLines.size(), 1); // nothing written
        // With VSWR 1.5 the dialog accepts and writes the row after the header in the
        // pipe-separated layout, with 1.5 as the last field.
        grid->SetCells(4, 1, QStringLiteral("1.5"));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(site->AntDbsLines.texts(),
                 (QStringList{AntDbsHeaderLine(), QStringLiteral("0|8000|N1||Other|0|0|98||9|6.85|1.5")}));
    }
};

// QTEST_MAIN builds the application object and runs each private slot with init and cleanup around
// it.
QTEST_MAIN(AntennaWindowTest)
#include "antenna_window_test.moc"
