// TfrmLOMVeltrix on a customer-edition design: its twelve columns with the
// first two kept in view, the mark-up box, a typed quantity, a part added
// twice, the part-number switch and Save As; every change marks the design.
#include "planner/core/site.h"
#include "planner/lom/forms/lom_veltrix.h"
#include "planner/widgets/imp_grid.h"
#include "tests/lom/veltrix_fixture.h"
#include "tests/support/qt_test_env.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace vema;
using lom::TfrmLOMVeltrix;
using widgets::TImpGrid;

// Each slot gets a fresh environment and sample design from init, opens the window through open(),
// and reads `changes` to tell whether an action marked the design changed; cleanup drops the
// design before it checks the prompt expectations and drops the environment.
class LomVeltrixTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    // Counts calls of the change callback handed to Load, so zero means the design was left
    // unmarked; init sets it back to zero for each slot.
    int changes = 0;
    QStringList chosen; // what the catalog browser returns, in turn

    std::unique_ptr<TfrmLOMVeltrix> open() {
        // The browser callback hands out the queued part numbers front first; with the queue empty
        // it returns no value, which the window takes as a closed browser.
        auto frm = std::make_unique<TfrmLOMVeltrix>([this](QWidget *) -> std::optional<QString> {
            if (chosen.isEmpty())
                return std::nullopt;
            return chosen.takeFirst();
        });
        frm->Load(*site, [this] { ++changes; });
        frm->show();
        // A window that never becomes active only logs a warning, so a slot that checks focus
        // afterwards fails on its own check instead of here.
        if (!QTest::qWaitForWindowActive(frm.get()))
            qWarning("the window did not become active");
        return frm;
    }
    // The row of a part number.
    static int rowOf(const TfrmLOMVeltrix &frm, const QString &partNumber) {
        // Rows whose Line is null, such as a category title like row 0 "Antennas", are skipped;
        // the first matching row wins, and -1 means the part is not listed.
        for (int r = 0; r < frm.Rows().Count(); ++r)
            if (frm.Rows().Line(r) && frm.Rows().Line(r)->PartNumber == partNumber)
                return r;
        return -1;
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        // The Veltrix settings from this environment and the shipped catalogs go into the builder
        // before SampleParts adds the parts and builds the design.
        test::DesignBuilder b;
        b.settings(test::VeltrixSettings(*env)).shippedCatalogs();
        site = test::SampleParts(b).build();
        // Reset here so counts and queued choices from an earlier slot never carry over.
        changes = 0;
        chosen.clear();
    }
    void cleanup() {
        // The design goes first, then the prompt expectations are verified while the environment
        // still exists.
        site.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void showsTwelveColumnsTheFirstTwoKeptInView() {
        auto frm = open();
        QCOMPARE(frm->windowTitle(), QStringLiteral("List of Materials For Veltrix Technologies"));
        auto *grid = test::child<TImpGrid>(frm.get(), QStringLiteral("ImpGrid1"));
        QCOMPARE(grid->ColCount(), 12);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Cost"));
        QCOMPARE(grid->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Vendor"));
        QCOMPARE(grid->ColWidths(0), 40);
        QCOMPARE(grid->ColWidths(2), 200);
        // A price column is at least 61 pixels and never cuts its amounts.
        QVERIFY(grid->ColWidths(9) >= 61);
        // $1,656.00 is 3 x $552.00, the antenna line's cost at its design quantity of 3.
        QVERIFY(grid->ColWidths(4) > grid->fontMetrics().horizontalAdvance(QStringLiteral("$1,656.00")));
        const int antenna = rowOf(*frm, QStringLiteral("PVW15-65N"));
        // $607.20 is $552.00 marked up by the design's 10 percent.
        QCOMPARE(grid->Cells(6, antenna), QStringLiteral("$607.20"));
        QCOMPARE(grid->Cells(1, 0), QStringLiteral("Antennas"));
        QCOMPARE(test::child<QLabel>(frm.get(), QStringLiteral("lblCost"))->text(),
                 QStringLiteral("Total List:"));
        QCOMPARE(test::child<QLabel>(frm.get(), QStringLiteral("pUnits"))->text(),
                 QStringLiteral("   * Mainfeeder quantities are in feet."));
        QVERIFY(!test::child<QAction>(frm.get(), QStringLiteral("miPrint"))->isVisible());
        QVERIFY(test::child<QPushButton>(frm.get(), QStringLiteral("btnAdd"))->isEnabled());

        // Scrolled to the far right, the quantity and part-number columns are still shown.
        frm->resize(700, 480);
        QCoreApplication::processEvents();
        auto *fixed = test::child<QTableView>(frm.get(), QStringLiteral("ImpGrid1Fixed"));
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QVERIFY(grid->horizontalScrollBar()->value() > 0);
        QVERIFY(fixed->isVisible());
        // The frozen view is exactly column 0 (40) plus column 1 (110) wide; column 2 and beyond
        // scroll in the main grid only.
        QCOMPARE(fixed->geometry().width(), 40 + 110);
        QVERIFY(!fixed->isColumnHidden(1));
        QVERIFY(fixed->isColumnHidden(2));
        // The quantity edit is on the antenna's row in column 0, which stays in the frozen part.
        QVERIFY(frm->QuantityEdit(antenna)->isVisible());
    }

    void markUpEnterRefillsTheNetColumns() {
        auto frm = open();
        auto *grid = test::child<TImpGrid>(frm.get(), QStringLiteral("ImpGrid1"));
        auto *markUp = test::child<QLineEdit>(frm.get(), QStringLiteral("txtMarkUp"));
        auto *total = test::child<QLabel>(frm.get(), QStringLiteral("pnlCost"));
        QCOMPARE(markUp->text(), QStringLiteral("10"));
        const QString totalList = total->text();
        const int antenna = rowOf(*frm, QStringLiteral("PVW15-65N"));
        markUp->setFocus();
        markUp->setText(QStringLiteral("20"));
        // Return commits the mark-up; typing alone is not checked as a commit.
        QTest::keyClick(markUp, Qt::Key_Return);
        QCOMPARE(site->MarkUpPercent, 20.0);
        // 1.2 x 552 = 662.40; x 3 = 1,987.20; list columns as they were.
        QCOMPARE(grid->Cells(5, antenna), QStringLiteral("20.0%"));
        QCOMPARE(grid->Cells(6, antenna), QStringLiteral("$662.40"));
        QCOMPARE(grid->Cells(7, antenna), QStringLiteral("$1,987.20"));
        // $2,070.00 is 3 x $690.00 list, which mark-up does not touch.
        QCOMPARE(grid->Cells(9, antenna), QStringLiteral("$2,070.00"));
        QCOMPARE(total->text(), totalList);
        // A mark-up change is the design's, so it marks the design changed exactly once.
        QCOMPARE(changes, 1);
        // After the commit, focus goes to the quantity edit of row 1, the first part row below the
        // row-0 title.
        QCOMPARE(QApplication::focusWidget(), frm->QuantityEdit(1));

        // Not a number: the error, the mark-up stays, nothing changed.
        env->prompt.expectMessage(QStringLiteral("mark-up"));
        markUp->setFocus();
        markUp->setText(QStringLiteral("lots"));
        QTest::keyClick(markUp, Qt::Key_Return);
        QCOMPARE(site->MarkUpPercent, 20.0);
        QCOMPARE(changes, 1);
    }

    void aTypedQuantityUpdatesItsRowAndTheTotal() {
        auto frm = open();
        auto *grid = test::child<TImpGrid>(frm.get(), QStringLiteral("ImpGrid1"));
        auto *total = test::child<QLabel>(frm.get(), QStringLiteral("pnlCost"));
        const int antenna = rowOf(*frm, QStringLiteral("PVW15-65N"));
        const double before = frm->Rows().TotalList();
        QLineEdit *edit = frm->QuantityEdit(antenna);
        edit->setFocus();
        edit->setText(QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Return);
        // 5 x 552 = 2,760; 5 x 607.20 = 3,036; 5 x 690 = 3,450; the total 2 x 690 more.
        QCOMPARE(grid->Cells(0, antenna), QStringLiteral("5"));
        QCOMPARE(grid->Cells(4, antenna), QStringLiteral("$2,760.00"));
        QCOMPARE(grid->Cells(7, antenna), QStringLiteral("$3,036.00"));
        QCOMPARE(grid->Cells(9, antenna), QStringLiteral("$3,450.00"));
        // 1,380 is the two extra antennas at $690.00 list, (5 - 3) x 690.
        QCOMPARE(frm->Rows().TotalList(), before + 1380);
        QCOMPARE(total->text(), frm->Rows().TotalListText());
        // The list's quantity, not the design's: nothing is marked changed
        // and the window says the typed quantity is not saved.
        auto *note = test::child<QLabel>(frm.get(), QStringLiteral("lblTypedQuantities"));
        QCOMPARE(changes, 0);
        QVERIFY(note->isVisible());

        // A refused quantity: the message, the edit shows 5 again.
        env->prompt.expectMessage(QStringLiteral("whole number"));
        // A negative quantity is refused, so the line keeps its 5 and the design stays unmarked.
        edit->setText(QStringLiteral("-2"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("5"));
        QCOMPARE(frm->Rows().Line(antenna)->Quantity, 5);
        QCOMPARE(changes, 0);
        // The design's 3 again: the note goes.
        edit->setText(QStringLiteral("3"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(note->isHidden());
    }

    void aPartAddedTwiceIsOneLine() {
        auto frm = open();
        auto *grid = test::child<TImpGrid>(frm.get(), QStringLiteral("ImpGrid1"));
        const int rows = grid->RowCount();
        chosen = {QStringLiteral("SG-5")};
        // The quantity prompt is answered with 3, and the existing SG-5 line of 2 absorbs it.
        env->prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("3"));
        test::child<QPushButton>(frm.get(), QStringLiteral("btnAdd"))->click();
        const int grease = rowOf(*frm, QStringLiteral("SG-5"));
        // 2 listed + 3 typed.
        QCOMPARE(grid->Cells(0, grease), QStringLiteral("5"));
        QCOMPARE(frm->QuantityEdit(grease)->text(), QStringLiteral("5"));
        // The row count is unchanged because the part merged into its existing line.
        QCOMPARE(grid->RowCount(), rows);
        QCOMPARE(changes, 1);
        // A closed browser adds nothing.
        test::child<QPushButton>(frm.get(), QStringLiteral("btnAdd"))->click();
        QCOMPARE(changes, 1);
    }

    void partNumberSwitchAndSave() {
        auto frm = open();
        auto *grid = test::child<TImpGrid>(frm.get(), QStringLiteral("ImpGrid1"));
        auto *maker = test::child<QAction>(frm.get(), QStringLiteral("miCorvane"));
        auto *customer = test::child<QAction>(frm.get(), QStringLiteral("miCustomer"));
        const int antenna = rowOf(*frm, QStringLiteral("PVW15-65N"));
        customer->trigger();
        QVERIFY(customer->isChecked());
        QVERIFY(!maker->isChecked());
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cust Part No"));
        QCOMPARE(grid->Cells(1, antenna), QStringLiteral("VX-A1002"));
        // A second trigger of the customer action switches back to the maker numbers, so the two
        // actions work as a checked pair.
        customer->trigger();
        QVERIFY(maker->isChecked());
        QCOMPARE(grid->Cells(1, antenna), QStringLiteral("PVW15-65N"));

        // Save As with the dialog's default type writes that type.
        const QString file = env->path(QStringLiteral("list.xls"));
        env->prompt.expectSaveFile(file);
        // The Yes answer lets Save As go on to a file that does not exist yet.
        env->prompt.expectMessage(QStringLiteral("This file does not exist."), platform::Answer::Yes);
        test::child<QAction>(frm.get(), QStringLiteral("miSaveAs"))->trigger();
        // The written bytes must equal the spreadsheet text built from the same rows.
        QCOMPARE(test::TempEnvironment::readFile(file), VeltrixSpreadsheetText(frm->Rows()));
        QCOMPARE(env->prompt.fileDialogs.at(0).defaultExtension, QStringLiteral("xls"));
        // Saving the list and switching part numbers leave the design unmarked.
        QCOMPARE(changes, 0);
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup; the moc
// include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(LomVeltrixTest)
#include "lom_veltrix_window_test.moc"
