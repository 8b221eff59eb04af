// The grid control: design properties applied in order once the form is
// complete, at once when set later, and ClearCells.
#include "common/platform/errors.h"
#include "planner/widgets/imp_grid.h"
#include "tests/support/qt_test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using vema::widgets::TImpGrid;

// Qt Test cases for TImpGrid, run one after another by QTEST_MAIN; each slot builds its own grid,
// so no state passes between them. Cells takes the column first and then the row.
class ImpGridTest : public QObject {
    Q_OBJECT

private slots:
    // Column titles go into row 0 and row titles into column 0 from row 1 down. In this 3 by 4
    // grid, "r1" lands at (0,1) and "r3" at (0,3). ClearCells empties the titles, so Loaded must
    // put the stored titles and widths back.
    void loadedAppliesTitlesAndWidths() {
        TImpGrid grid(3, 4);
        grid.SetHeaderCol({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        grid.SetHeaderRow({QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")});
        grid.SetColWidth({QStringLiteral("267"), QStringLiteral("69"), QStringLiteral("59")});
        grid.ClearCells();
        QCOMPARE(grid.Cells(1, 0), QString());
        grid.Loaded();
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("A"));
        QCOMPARE(grid.Cells(2, 0), QStringLiteral("C"));
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("r1"));
        QCOMPARE(grid.Cells(0, 3), QStringLiteral("r3"));
        QCOMPARE(grid.ColWidths(0), 267);
        QCOMPARE(grid.ColWidths(2), 59);
    }

    // Titles set before Loaded still land at once. The fourth column title has no column in a
    // two-column grid, so it is dropped and the grid does not grow. Row titles "1" and "2" fill
    // rows 1 and 2, and "3" has no row left.
    void titlesOverwriteCellsAndIgnoreExtraItems() {
        TImpGrid grid(2, 3);
        grid.SetCells(0, 0, QStringLiteral("old"));
        grid.SetCells(1, 2, QStringLiteral("old"));
        grid.SetHeaderCol(
            {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")});
        grid.SetHeaderRow({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("X"));
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("Y"));
        QCOMPARE(grid.Cells(0, 2), QStringLiteral("2"));
        // Row titles only touch column 0, so this cell keeps its value.
        QCOMPARE(grid.Cells(1, 2), QStringLiteral("old"));
        QCOMPARE(grid.ColCount(), 2);
        QCOMPARE(grid.RowCount(), 3);
    }

    // A list shorter than the grid still writes every title cell. The cells past the list become
    // empty, which wipes "was" at (2,0) and at (0,3).
    void shortListsGiveEmptyTitles() {
        TImpGrid grid(3, 4);
        grid.SetCells(2, 0, QStringLiteral("was"));
        grid.SetCells(0, 3, QStringLiteral("was"));
        grid.SetHeaderCol({QStringLiteral("only")});
        grid.SetHeaderRow({QStringLiteral("first")});
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("only"));
        QCOMPARE(grid.Cells(2, 0), QString());
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("first"));
        QCOMPARE(grid.Cells(0, 3), QString());
    }

    // With a single row there is no room below the title row, so SetHeaderRow leaves (0,0) alone.
    // Column titles still take row 0 when Loaded applies them.
    void oneRowGetsNoRowTitles() {
        TImpGrid grid(2, 1);
        grid.SetCells(0, 0, QStringLiteral("keep"));
        grid.SetHeaderRow({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("keep"));
        grid.SetHeaderCol({QStringLiteral("h0"), QStringLiteral("h1")});
        grid.Loaded();
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("h0"));
        QCOMPARE(grid.RowCount(), 1);
    }

    // Only the listed columns change width; column 3 keeps the width it had before the call.
    void widthsOnlyForListedColumns() {
        TImpGrid grid(4, 2);
        const int before = grid.ColWidths(3);
        grid.SetColWidth({QStringLiteral("10"), QStringLiteral("20")});
        QCOMPARE(grid.ColWidths(0), 10);
        QCOMPARE(grid.ColWidths(1), 20);
        QCOMPARE(grid.ColWidths(3), before);
    }

    // A width that is not a whole number throws ConversionError. The entries before it have
    // already been applied, so column 0 keeps 50.
    void widthThatIsNotAWholeNumberRaises() {
        TImpGrid grid(3, 2);
        QVERIFY_THROWS_EXCEPTION(vema::ConversionError,
                                 grid.SetColWidth({QStringLiteral("50"), QStringLiteral("7.5")}));
        QCOMPARE(grid.ColWidths(0), 50);
        // Loaded applies the titles first, so they are in place when the widths fail.
        TImpGrid loaded(2, 2);
        // An empty width list is accepted and changes nothing.
        loaded.SetColWidth({});
        loaded.SetHeaderCol({QStringLiteral("T")});
        loaded.ClearCells();
        // Loaded throws the same error below, so the failing list stays the one Loaded applies.
        QVERIFY_THROWS_EXCEPTION(vema::ConversionError, loaded.SetColWidth({QStringLiteral("abc")}));
        loaded.ClearCells();
        // Loaded writes the titles before it reaches the widths, so "T" is back even though the
        // call throws.
        QVERIFY_THROWS_EXCEPTION(vema::ConversionError, loaded.Loaded());
        QCOMPARE(loaded.Cells(0, 0), QStringLiteral("T"));
    }

    // ClearCells empties every cell, titles included, but keeps the column and row counts and the
    // column widths.
    void clearCellsKeepsCountsAndEmptiesTitles() {
        TImpGrid grid(3, 3);
        grid.SetHeaderCol({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        grid.SetCells(1, 1, QStringLiteral("x"));
        grid.SetColWidth({QStringLiteral("80")});
        grid.ClearCells();
        QCOMPARE(grid.ColCount(), 3);
        QCOMPARE(grid.RowCount(), 3);
        QCOMPARE(grid.Cells(0, 0), QString());
        QCOMPARE(grid.Cells(1, 1), QString());
        QCOMPARE(grid.ColWidths(0), 80);
    }

    // A column added after Loaded gets the default width and no title, even though the title list
    // has a third entry "C". Existing columns keep their widths.
    void newColumnsAfterLoadingStayEmpty() {
        TImpGrid grid(2, 3);
        grid.SetDefaultColWidth(64);
        grid.SetHeaderCol({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        grid.SetColWidth({QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")});
        grid.Loaded();
        grid.SetColCount(3);
        QCOMPARE(grid.Cells(2, 0), QString());
        QCOMPARE(grid.ColWidths(2), 64);
        QCOMPARE(grid.ColWidths(1), 40);
    }

    // Titles set through the Qt property "HeaderCol" are stored like SetHeaderCol. FormLoaded on
    // the parent reaches each TImpGrid child, so ClearCells here is undone for both grids.
    void formLoadedReachesEveryGrid() {
        QWidget form;
        auto *a = new TImpGrid(2, 2, &form);
        auto *b = new TImpGrid(2, 2, &form);
        a->setProperty("HeaderCol", QStringList{QStringLiteral("a0"), QStringLiteral("a1")});
        b->setProperty("HeaderCol", QStringList{QStringLiteral("b0")});
        a->ClearCells();
        b->ClearCells();
        TImpGrid::FormLoaded(&form);
        QCOMPARE(a->Cells(1, 0), QStringLiteral("a1"));
        QCOMPARE(b->Cells(0, 0), QStringLiteral("b0"));
    }

    // Title cells cannot be selected. The grid starts read-only, so data cells cannot be edited
    // until SetReadOnly(false).
    void fixedCellsCannotBeSelected() {
        TImpGrid grid(3, 3);
        grid.SetCells(0, 0, QStringLiteral("t"));
        grid.SetCells(1, 1, QStringLiteral("v"));
        QVERIFY(!(grid.item(0, 0)->flags() & Qt::ItemIsSelectable));
        QVERIFY(grid.item(1, 1)->flags() & Qt::ItemIsSelectable);
        QVERIFY(!(grid.item(1, 1)->flags() & Qt::ItemIsEditable));
        grid.SetFixedCols(0);
        grid.SetReadOnly(false);
        QVERIFY(grid.item(1, 1)->flags() & Qt::ItemIsEditable);
        // The title cell stays non-editable even with no fixed columns and the grid writable.
        QVERIFY(!(grid.item(0, 0)->flags() & Qt::ItemIsEditable));
    }

    // A typed cell is committed by Enter, Tab or leaving it, without a
    // warning from the view that keeps the fixed rows in view.
    void editingACellWarnsNothing_data() {
        QTest::addColumn<int>("key"); // 0: the focus moves elsewhere
        // Each newRow runs editingACellWarnsNothing once with the key stored as an int.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("focus out") << 0;
    }
    void editingACellWarnsNothing() {
        QFETCH(int, key);
        // Any warning that matches commitData or closeEditor now fails the test, so a commit that
        // only warns cannot pass.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("commitData|closeEditor")));
        QWidget window;
        TImpGrid grid(3, 4, &window);
        // Gives the focus a target outside the grid. It is moved below the grid's 150-pixel height
        // so the two do not overlap.
        QLineEdit other(&window);
        other.move(0, 200);
        grid.resize(300, 150);
        grid.SetReadOnly(false);
        grid.SetHeaderCol({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        window.show();
        window.activateWindow();
        // The window must be active before the editor can take keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid.setCurrentCell(1, 1);
        // Starts from an empty cell so the committed text is exactly the typed "42".
        grid.SetCells(1, 1, QString());
        grid.editItem(grid.item(1, 1));
        QWidget *editor = QApplication::focusWidget();
        // editItem opens an editor that takes focus; a focus widget other than the grid shows that
        // it opened.
        QVERIFY(editor && editor != &grid);
        QTest::keyClicks(editor, QStringLiteral("42"));
        if (key)
            QTest::keyClick(editor, Qt::Key(key));
        else
            other.setFocus();
        // A short wait lets the queued commit and close of the editor run before the value is
        // read.
        QTest::qWait(10);
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("42"));
    }

    // Writes outside the grid are dropped: the grid neither grows nor stores them, and negative
    // indexes are ignored too.
    void outsideTheGridIsIgnored() {
        TImpGrid grid(2, 2);
        grid.SetCells(5, 5, QStringLiteral("x"));
        grid.SetCells(-1, 0, QStringLiteral("x"));
        QCOMPARE(grid.Cells(5, 5), QString());
        QCOMPARE(grid.RowCount(), 2);
    }
};

QTEST_MAIN(ImpGridTest)
#include "imp_grid_test.moc"
