// The configuration verification page in the wizard frame: its controls are
// wired to the computation (run change, typing, range messages, Next, Print,
// Esc), the table of every run, a design that lacks an element, and the page's
// registration with the wizard drivers. The figures themselves are checked
// against the formulas in performance_test.
#include "planner/app/planner_windows.h"
#include "planner/config/forms/config_wizard.h"
#include "planner/config/report/config_report.h"
#include "planner/core/codes.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace vema;
using namespace vema::config;
using test::child;

namespace {

// A catalog line with the given columns filled.
QString line(const std::map<int, QString> &columns) {
    QStringList fields(columns.rbegin()->first + 1);
    for (const auto &[c, v] : columns)
        fields[c] = v;
    return fields.join(QLatin1Char('|'));
}

} // namespace

class ConfigPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<wizard::TfrmWizard> wizardWindow;
    TfrmConfigWizard *page = nullptr;
    int previews = 0;
    QStringList printedDetail, printedSummary;
    size_t printedTrailers = 0;

    // Band 824-896 MHz (f = 860), antenna of 17 dBi (no dBd: 15), no jumpers,
    // no arrestor, no run connectors; two runs of feeder CX: 150 and 201 ft.
    void design(bool withAntenna = true) {
        site = test::DesignBuilder().shippedSettings().build();
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        site->RadioConnector = QStringLiteral("NF");
        site->JumperUsed = JumperUse::None;
        site->Units = Units::Feet;
        site->RadioOutput = 50;
        site->CombinerLoss = 0.5;
        site->AntennaLines = CatalogLines(
            QStringLiteral("ANTENNA.DAT"),
            {line({{2, "ANT1"}, {4, "Panel 65"}, {7, "17"}, {8, ""}, {14, "1.5"}, {18, "7-16 DIN"}})});
        site->FeederLines = CatalogLines(QStringLiteral("KORAX.DAT"), {line({{2, "CX"},
                                                                             {4, "Feeder 7/8"},
                                                                             {29, "1.1"},
                                                                             {30, "1.15"},
                                                                             {31, "1.2"},
                                                                             {32, "0.2"},
                                                                             {33, "0.001"}})});
        if (withAntenna) {
            auto p = std::make_unique<TPart>();
            p->PartNumber = QStringLiteral("ANT1");
            p->Category = Cat::Antenna;
            p->Owner = site.get();
            site->Parts.push_back(std::move(p));
        }
        site->Runs = {QStringLiteral("CX|150|0|Feeder 7/8"), QStringLiteral("CX|201|0|Feeder 7/8")};
        vema::Site = site.get();
    }

    // The page alone in the wizard (the main window's editor), shown.
    void showPage() {
        app::registerPlannerPages();
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Configuration);
        QVERIFY(cls);
        wizardWindow = std::make_unique<wizard::TfrmWizard>();
        wizard::WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        wizardWindow->StartPage(cls);
        wizardWindow->show();
        wizardWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizardWindow.get()));
        page = child<TfrmConfigWizard>(wizardWindow.get(), QStringLiteral("TfrmConfigWizard"));
        page->SetPreview([this](QWidget *, const TfrmConfigReport &r) {
            ++previews;
            printedDetail = r.DetailLines();
            printedSummary = r.SummaryValues();
            printedTrailers = r.Report().trailers.size();
        });
    }

    template <class T> T &get(const char *name) { return *child<T>(page, QString::fromLatin1(name)); }
    QString text(const char *name) { return get<QLineEdit>(name).text(); }
    void type(const char *name, const QString &keys) {
        QLineEdit &e = get<QLineEdit>(name);
        e.selectAll();
        QTest::keyClicks(&e, keys);
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        previews = 0;
    }
    void cleanup() {
        wizardWindow.reset();
        vema::Site = nullptr;
        site.reset();
        env.reset();
    }

    void controlsAreWired() {
        design();
        showPage();
        auto &mechanical = get<widgets::TImpGrid>("grdMechanical");
        auto &electrical = get<widgets::TImpGrid>("grdElectrical");
        QCOMPARE(mechanical.ColCount(), 2);
        QCOMPARE(mechanical.RowCount(), 19);
        QCOMPARE(mechanical.Cells(0, RowMainFeeder), QStringLiteral("*Main Feeder"));
        QVERIFY(mechanical.item(RowMainFeeder, 0)->font().bold());
        QVERIFY(!mechanical.item(RowFeederLength, 0)->font().bold());
        QCOMPARE(get<QComboBox>("cboRuns").count(), 2);
        QCOMPARE(get<QComboBox>("cboRuns").itemText(1), QStringLiteral("Run No. 2"));
        QCOMPARE(mechanical.Cells(1, RowFeederLength), QStringLiteral("150 feet"));
        QCOMPARE(text("edtFreq"), QStringLiteral("860.0"));
        QCOMPARE(text("edtGaindBd"), QStringLiteral("15"));
        // 50 W = 46.99 dBm; IL = 0.5 + 2c + 150 ft x 6.72516/100 = 0.5 + 0.09274 + 10.08774 = 10.680.
        QCOMPARE(get<QLabel>("lblRadiodBm").text(), QStringLiteral("46.99  dBm"));
        QCOMPARE(text("edtSystemIL"), QStringLiteral("10.680"));
        // EIRP 17 + 46.990 - 10.680 = 53.31 dBm; ERP 2 less.
        QCOMPARE(text("edtEIRPdbm"), QStringLiteral("53.31"));
        QCOMPARE(text("edtERPdbm"), QStringLiteral("51.31"));
        QVERIFY(!get<QWidget>("pnlPower").isEnabled());

        // Run 2 (201 ft): VSWR from column 31, loss 201 x 6.72516/100 = 13.518.
        auto &runs = get<QComboBox>("cboRuns");
        runs.setCurrentIndex(1);
        emit runs.activated(1);
        QCOMPARE(mechanical.Cells(1, RowFeederLength), QStringLiteral("201 feet"));
        QCOMPARE(electrical.Cells(1, RowFeederLength), QStringLiteral("13.518"));
        QCOMPARE(electrical.Cells(2, RowFeederLength), QStringLiteral("1.2"));
        // IL 0.5 + 0.09274 + 13.51757 = 14.110.
        QCOMPARE(text("edtSystemIL"), QStringLiteral("14.110"));

        // The entries are enabled off the Mechanical tab.
        get<QTabWidget>("PageControl1").setCurrentIndex(1);
        QVERIFY(get<QWidget>("pnlPower").isEnabled());

        // Typing 1000 passes through 1, 10, 100 (each accepted) and refuses 1000.
        env->prompt.expectMessage(QStringLiteral("Value must be between 1 and 999"));
        type("edtRadioWatt", QStringLiteral("1000"));
        // 100 W = 50.00 dBm; EIRP 17 + 50 - 14.110 = 52.89.
        QCOMPARE(get<QLabel>("lblRadiodBm").text(), QStringLiteral("50.00  dBm"));
        QCOMPARE(text("edtEIRPdbm"), QStringLiteral("52.89"));
        // A combiner loss of 9.99 is accepted; 10 is refused and changes nothing.
        type("edtCombinerLoss", QStringLiteral("9.99"));
        QCOMPARE(text("edtSystemIL"), QStringLiteral("23.600")); // 9.99 + 13.610
        env->prompt.expectMessage(QStringLiteral("Value cannot be greater than 9.99"));
        // Typing 10 passes through 1 (accepted: 1 + 13.610) and refuses 10, which keeps 1.
        type("edtCombinerLoss", QStringLiteral("10"));
        QCOMPARE(text("edtSystemIL"), QStringLiteral("14.610"));

        // Next with a refused entry: its message, nothing stored, the page stays.
        env->prompt.expectMessage(QStringLiteral("Radio Output: Value must be between 1 and 999"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        type("edtRadioWatt", QStringLiteral("100"));
        env->prompt.expectMessage(QStringLiteral("Combiner Loss: Value cannot be greater than 9.99"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->CombinerLoss, 0.5);
        QCOMPARE(site->RadioOutput, 50);
        QVERIFY(wizardWindow->isVisible());
        QVERIFY(wizard::CurrentPage);

        // Print (and Esc, the page's cancel key) hands the shown figures to the report.
        type("edtCombinerLoss", QStringLiteral("2.5"));
        get<QPushButton>("btnPrint").click();
        QCOMPARE(previews, 1);
        QCOMPARE(printedDetail, ReportDetailLines(page->ShownRun()));
        QCOMPARE(printedSummary.value(11), QStringLiteral("100 watts   50.00  dBm"));
        QCOMPARE(printedSummary.value(10), QStringLiteral("2.5 dB"));
        QCOMPARE(printedTrailers, size_t(2)); // the drawing, and all runs for a design of two
        QTest::keyClick(&get<QLineEdit>("edtCombinerLoss"), Qt::Key_Escape);
        QCOMPARE(previews, 2);

        // Next with both entries good stores them.
        type("edtRadioWatt", QStringLiteral("20"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->RadioOutput, 20);
        QCOMPARE(site->CombinerLoss, 2.5);
        VEMA_VERIFY_PROMPT(*env);
    }

    void allRunsTable() {
        design();
        showPage();
        auto &all = get<widgets::TImpGrid>("grdAllRuns");
        QCOMPARE(all.RowCount(), 3);
        struct Row {
            int row;
            const char *run, *length, *lineLoss, *eirp;
        } rows[] = {
            // 2c + 10.08774 = 10.180; EIRP 17 + 46.990 - 0.5 - 10.180 = 53.31
            {1, "Run No. 1", "150 feet", "10.180", "53.31"},
            // 2c + 13.51757 = 13.610; EIRP 17 + 46.990 - 0.5 - 13.610 = 49.88
            {2, "Run No. 2", "201 feet", "13.610", "49.88"},
        };
        for (const Row &r : rows) {
            QCOMPARE(all.Cells(0, r.row), QLatin1String(r.run));
            QCOMPARE(all.Cells(1, r.row), QStringLiteral("Feeder 7/8"));
            QCOMPARE(all.Cells(2, r.row), QLatin1String(r.length));
            QCOMPARE(all.Cells(3, r.row), QLatin1String(r.lineLoss));
            QCOMPARE(all.Cells(6, r.row), QLatin1String(r.eirp));
        }
        // The table follows the entries: 100 W adds 3.01 dB to each EIRP.
        get<QTabWidget>("PageControl1").setCurrentIndex(3);
        type("edtRadioWatt", QStringLiteral("100"));
        QCOMPARE(all.Cells(6, 1), QStringLiteral("56.32"));
        VEMA_VERIFY_PROMPT(*env);
    }

    void incompleteDesignAndStoredEntriesOutOfRange() {
        design(false);
        site->RadioOutput = 0;
        showPage();
        const QString note = get<QLabel>("lblMissing").text();
        QVERIFY2(note.contains(QStringLiteral("Incomplete design: no antenna (category 1)")),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("radio output (0 W)")), qPrintable(note));
        // The stored 0 W is shown, never converted: no power figures until corrected.
        QCOMPARE(text("edtRadioWatt"), QStringLiteral("0"));
        QCOMPARE(get<QLabel>("lblRadiodBm").text(), QString());
        QCOMPARE(text("edtSystemVSWR"), QStringLiteral("0"));
        env->prompt.expectMessage(QStringLiteral("Radio Output: Value must be between 1 and 999"));
        child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"))->click();
        QCOMPARE(site->RadioOutput, 0);
        VEMA_VERIFY_PROMPT(*env);
    }

    void registeredForBothDrivers() {
        app::registerPlannerPages();
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Configuration);
        QVERIFY(cls);
        QCOMPARE(cls->name, QStringLiteral("TfrmConfigWizard"));
        // Registering again keeps the one class (the drivers compare classes by address).
        app::registerPlannerPages();
        QCOMPARE(wizard::FindPageClass(wizard::PageId::Configuration), cls);
    }
};

QTEST_MAIN(ConfigPageTest)
#include "config_page_test.moc"
