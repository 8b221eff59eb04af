// The list-of-materials window and the catalog browser, offscreen: a typed
// quantity and the totals, a part added through the browser (driven here as
// the user would), the part-number switch, the special instructions, the
// header dragged narrow; the browser's tree, pages and choice; and the main
// window's design marked changed by the list.
#include "common/platform/folders.h"
#include "common/platform/qt/window_placement.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/command_line.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/lom_window.h"
#include "planner/lom/forms/part_list.h"
#include "planner/lom/forms/special_instructions.h"
#include "planner/lom/report/lom_report.h"
#include "planner/widgets/imp_grid.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"
#include "tests/support/shipped_planner.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

using namespace vema;
using lom::TfrmLOM;
using lom::TfrmPartList;
using test::child;

namespace {

const QString kCatalog = QStringLiteral(VEMA_TEST_DATA "/lom/catalog/M_LOM.DAT");

// Runs `step` once the next modal dialog of type T is open.
template <class T> void whenOpen(std::function<void(T *)> step) {
    QTimer::singleShot(0, [step] {
        T *dialog = nullptr;
        for (int i = 0; i < 200 && !dialog; ++i) {
            dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog)
                QTest::qWait(10);
        }
        QVERIFY2(dialog, "the dialog did not open");
        step(dialog);
    });
}

// Double-clicks a cell of a grid as the user does.
void doubleClickCell(QTableWidget *grid, int row, int col) {
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

class LomWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    std::unique_ptr<TDiscounts> discounts;
    std::unique_ptr<TfrmLOM> form;
    int changes = 0;

    // The browser fixture as the design's M_LOM.DAT; two antennas ANT-1 at
    // $100.00 and a GPS antenna GPS-1 at $80.00, all of class A (30% off):
    //   row 0 "Antennas", 1 ANT-1 (2 x $70.00), 2 "GPS System", 3 GPS-1 ($56.00),
    //   4 "Miscellaneous"; total $196.00.
    void openList() {
        env->writeFile(QStringLiteral("common/M_LOM.DAT"), test::TempEnvironment::readFile(kCatalog));
        site = test::DesignBuilder()
                   .shippedSettings()
                   .part(QStringLiteral("ANT-1"), 1, 2)
                   .part(QStringLiteral("GPS-1"), 31, 1)
                   .build();
        DiscountFileData d;
        d.Categories = {{QStringLiteral("A"), QStringLiteral("Antennas"), 30}};
        discounts = std::make_unique<TDiscounts>();
        discounts->LoadFromFile(env->writeFile(QStringLiteral("app/VEMA.DSC"), SerializeDiscountFile(d)));
        site->Discounts = discounts.get();
        site->FileState = FileState::Browse;
        changes = 0;
        form = std::make_unique<TfrmLOM>(*site, LomWindowHooks{[this] { ++changes; }, false});
        form->Prepare();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    widgets::TImpGrid *grid() const {
        return child<widgets::TImpGrid>(form.get(), QStringLiteral("ImpGrid1"));
    }
    QString cell(int col, int row) const { return grid()->Cells(col, row); }
    QString total() const { return child<QLabel>(form.get(), QStringLiteral("pnlCost"))->text(); }
    void typeQuantity(int row, const QString &text) {
        QLineEdit *edit = form->QuantityEdit(row);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        // Each case opens its windows at their first size, not at the one an
        // earlier case left them with.
        platform::setWindowSettingsFile({});
    }
    void cleanup() {
        form.reset();
        site.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void showsTheCategoriesAndTheTotal() {
        openList();
        QCOMPARE(grid()->RowCount(), 5);
        QCOMPARE(cell(1, 0), QStringLiteral("Antennas"));
        QCOMPARE(cell(1, 1), QStringLiteral("ANT-1"));
        QCOMPARE(cell(5, 1), QStringLiteral("$140.00"));
        QCOMPARE(cell(1, 2), QStringLiteral("GPS System"));
        QCOMPARE(cell(1, 4), QStringLiteral("Miscellaneous"));
        QCOMPARE(total(), QStringLiteral("$196.00"));
        QCOMPARE(form->QuantityEdit(1)->text(), QStringLiteral("2"));
        QVERIFY(!form->QuantityEdit(0));
        // The header strip is the grid's columns; the description at least as
        // designed, and as wide as the window's room.
        QHeaderView *header = child<QHeaderView>(form.get(), QStringLiteral("Header1"));
        QCOMPARE(header->sectionSize(2), grid()->ColWidths(2));
        QVERIFY(header->sectionSize(2) >= 211);
        int columns = 0;
        for (int c = 0; c < 6; ++c)
            columns += grid()->ColWidths(c);
        QVERIFY(columns >= grid()->viewport()->width()); // no empty room beside the columns
        // Grown, the window gives the description the room; narrowed, it takes it back.
        form->resize(form->width() + 200, form->height());
        QApplication::processEvents();
        QVERIFY(grid()->ColWidths(2) >= 411);
        form->resize(form->width() - 300, form->height());
        QApplication::processEvents();
        QCOMPARE(grid()->ColWidths(2), 211);
        QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Corvane Part No"));
        QCOMPARE(
            child<QLabel>(form.get(), QStringLiteral("pUnits"))->text(),
            QStringLiteral(
                "   * Mainfeeder quantities are in feet. Prices are US dollars FOB Farrow Glen, IL USA"));
    }

    // Enter commits; a refused text is named and the old quantity comes back;
    // leaving the edit commits too. A typed quantity is the list's, not the
    // design's: nothing is marked changed, and the window says so while a
    // typed quantity differs from the design's.
    void typedQuantityUpdatesTheTotals() {
        openList();
        auto *note = child<QLabel>(form.get(), QStringLiteral("lblTypedQuantities"));
        QVERIFY(note->isHidden());
        typeQuantity(1, QStringLiteral("5"));
        QCOMPARE(cell(5, 1), QStringLiteral("$350.00")); // 5 x $70.00
        QCOMPARE(total(), QStringLiteral("$406.00"));    // $350.00 + $56.00
        QCOMPARE(changes, 0);
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("not saved with the design")));
        env->prompt.expectMessage(QStringLiteral("from 0 to 999999"));
        typeQuantity(1, QStringLiteral("-2"));
        QCOMPARE(form->QuantityEdit(1)->text(), QStringLiteral("5"));
        QCOMPARE(cell(0, 1), QStringLiteral("5"));
        env->prompt.expectMessage(QStringLiteral("'7.5' is not a valid integer value"));
        typeQuantity(1, QStringLiteral("7.5"));
        QCOMPARE(form->QuantityEdit(1)->text(), QStringLiteral("5"));
        QCOMPARE(total(), QStringLiteral("$406.00"));
        QCOMPARE(changes, 0);
        // Typed, then the focus moves to the other edit: committed.
        QLineEdit *edit = form->QuantityEdit(3);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        form->QuantityEdit(1)->setFocus();
        QCOMPARE(cell(5, 3), QStringLiteral("$168.00")); // 3 x $56.00
        QCOMPARE(total(), QStringLiteral("$518.00"));    // $350.00 + $168.00
        QCOMPARE(changes, 0);
        // The design's quantities typed again: the note goes.
        typeQuantity(1, QStringLiteral("2"));
        QVERIFY(note->isVisible());
        typeQuantity(3, QStringLiteral("1"));
        QVERIFY(note->isHidden());
        QCOMPARE(site->FileState, FileState::Browse);
    }

    // The browser opens on "Add Component"; the user picks a heading and
    // double-clicks a part, then types a quantity: the part is added to
    // "Miscellaneous". Adding it again adds to its line.
    void partAddedThroughTheBrowserAppearsInItsCategory() {
        openList();
        env->prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("2"));
        whenOpen<TfrmPartList>([](TfrmPartList *browser) {
            auto *tree = child<QTreeWidget>(browser, QStringLiteral("TreeView1"));
            tree->setCurrentItem(findItem(tree, QStringLiteral("Panel")));
            auto *parts = child<widgets::TImpGrid>(browser, QStringLiteral("sgPartList"));
            QCOMPARE(parts->Cells(0, 1), QStringLiteral(" ANT-3"));
            doubleClickCell(parts, 1, 1);
        });
        child<QAction>(form.get(), QStringLiteral("miAddComponent"))->trigger();
        QCOMPARE(env->prompt.asked().back().caption, QStringLiteral("Part No ANT-3"));
        QCOMPARE(grid()->RowCount(), 6);
        QCOMPARE(cell(1, 4), QStringLiteral("Miscellaneous"));
        QCOMPARE(cell(1, 5), QStringLiteral("ANT-3"));
        QCOMPARE(cell(5, 5), QStringLiteral("$280.00")); // 2 x $200.00 less 30%
        QCOMPARE(total(), QStringLiteral("$476.00"));
        QCOMPARE(form->QuantityEdit(5)->text(), QStringLiteral("2"));
        QCOMPARE(site->PartCount(99), 1);
        QCOMPARE(changes, 1);
        // Again, with the button: the browser keeps its heading; 3 more on the same line.
        env->prompt.expectInput(QStringLiteral("Enter Quantity"), QStringLiteral("3"));
        whenOpen<TfrmPartList>(
            [](TfrmPartList *browser) { child<QPushButton>(browser, QStringLiteral("btnOK"))->click(); });
        QTest::mouseClick(child<QPushButton>(form.get(), QStringLiteral("btnAdd")), Qt::LeftButton);
        QCOMPARE(grid()->RowCount(), 6);
        QCOMPARE(form->QuantityEdit(5)->text(), QStringLiteral("5"));
        QCOMPARE(cell(5, 5), QStringLiteral("$700.00"));
        // Cancelled: nothing.
        whenOpen<TfrmPartList>([](TfrmPartList *browser) { browser->reject(); });
        child<QAction>(form.get(), QStringLiteral("miAddComponent"))->trigger();
        QCOMPARE(grid()->RowCount(), 6);
        QCOMPARE(changes, 2);
    }

    void partNumberSwitchKeepsTypedQuantities() {
        openList();
        typeQuantity(1, QStringLiteral("4"));
        child<QAction>(form.get(), QStringLiteral("miCustomer"))->trigger();
        QVERIFY(child<QAction>(form.get(), QStringLiteral("miCustomer"))->isChecked());
        QVERIFY(!child<QAction>(form.get(), QStringLiteral("miCorvane"))->isChecked());
        QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cust Part No"));
        QCOMPARE(cell(1, 1), QStringLiteral("ANT-1")); // customer code "x": the maker number
        QCOMPARE(form->QuantityEdit(1)->text(), QStringLiteral("4"));
        child<QAction>(form.get(), QStringLiteral("miCustomer"))->trigger();
        QVERIFY(child<QAction>(form.get(), QStringLiteral("miCorvane"))->isChecked());
        QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Corvane Part No"));
        QCOMPARE(total(), QStringLiteral("$336.00")); // 4 x $70.00 + $56.00
    }

    void specialInstructionsAreOneLineAndChangeTheDesign() {
        openList();
        whenOpen<lom::TfrmSpecialInstructions>([](lom::TfrmSpecialInstructions *dialog) {
            auto *memo = child<QPlainTextEdit>(dialog, QStringLiteral("memSpecialInstructions"));
            memo->setFocus();
            QTest::keyClicks(memo, QStringLiteral("Gate 3"));
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, QStringLiteral(" after 9"));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnClose")), Qt::LeftButton);
        });
        child<QPushButton>(form.get(), QStringLiteral("btnSpecialInstructions"))->click();
        QCOMPARE(site->SpecialInstructionsText(), QStringLiteral("Gate 3 after 9"));
        QCOMPARE(changes, 1);
        // Closed without a change: the design is not changed again.
        whenOpen<lom::TfrmSpecialInstructions>(
            [](lom::TfrmSpecialInstructions *dialog) { dialog->accept(); });
        child<QPushButton>(form.get(), QStringLiteral("btnSpecialInstructions"))->click();
        QCOMPARE(changes, 1);
    }

    // Dragging the description narrower than a character sizes the rows
    // with one character a line.
    void headerDraggedNarrowSizesTheRows() {
        openList();
        QHeaderView *header = child<QHeaderView>(form.get(), QStringLiteral("Header1"));
        header->resizeSection(2, 3);
        QCOMPARE(grid()->ColWidths(2), 3);
        // "Omni antenna white": 18 characters, 18 div 1 + 2 = 20 lines of 15 pixels.
        QCOMPARE(grid()->RowHeights(1), 300);
        header->resizeSection(2, 211);
        QCOMPARE(grid()->RowHeights(1), 30); // 18 div 35 + 2 = 2 lines
        QCOMPARE(grid()->RowHeights(0), 15); // a title row: one line
    }

    void printShowsTheReport() {
        openList();
        int previews = 0;
        form->SetPreview([&previews](QWidget *, const lom::TfrmLOMRpt &r) {
            ++previews;
            QVERIFY(r.Report().layout().size() >= 1);
        });
        child<QAction>(form.get(), QStringLiteral("miPrint"))->trigger();
        QCOMPARE(previews, 1);
    }

    // The printed title "List Of Materials For <site>" wraps, or takes a
    // smaller font, and is never cut at the margins: no ink outside them.
    void printedTitleIsNeverCut_data() {
        QTest::addColumn<QString>("siteName");
        QTest::newRow("short") << QStringLiteral("Hilltop 7");
        QTest::newRow("75 characters with blanks")
            << QStringLiteral("North Ridge Water Tower Replacement Site Phase Two Sector Alpha Build 2024");
        QTest::newRow("75 characters without a blank") << QString(75, QLatin1Char('W'));
    }
    void printedTitleIsNeverCut() {
        QFETCH(QString, siteName);
        openList();
        site->SiteName = siteName;
        const lom::TfrmLOMRpt rpt(*site, true, QString(), QDate(2024, 3, 5));
        const auto pages = rpt.Report().layout();
        QRectF header;
        for (const auto &p : pages.front())
            if (p.kind == report::BandedReport::Placed::PageHeader)
                header = p.rect;
        QVERIFY(!header.isEmpty());
        // Letter at one pixel a point.
        QImage image(612, 792, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        rpt.Report().paintPage(painter, pages, 0, 1.0);
        painter.end();
        const QRect margins = header.toAlignedRect();
        int inkInside = 0;
        for (int y = margins.top(); y < margins.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool ink = qGray(image.pixel(x, y)) < 160;
                const bool inside = x >= header.left() - 1 && x <= header.right() + 1;
                QVERIFY2(!ink || inside, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                inkInside += ink;
            }
        QVERIFY(inkInside > 0);
    }

    // The mouse wheel scrolls the list and its scroll bar alike: the thumb
    // stays in view and follows, at the top at the start and at the bottom at
    // the end; the grid keeps its width in columns as the window grows.
    void wheelScrollingMovesTheScrollBar() {
        openList();
        // A window too low for its five rows.
        form->resize(form->width(), 150);
        QApplication::processEvents();
        QScrollBar *bar = grid()->verticalScrollBar();
        const auto thumb = [bar] {
            QStyleOptionSlider o;
            o.initFrom(bar);
            o.subControls = QStyle::SC_None;
            o.activeSubControls = QStyle::SC_None;
            o.orientation = bar->orientation();
            o.minimum = bar->minimum();
            o.maximum = bar->maximum();
            o.sliderPosition = bar->sliderPosition();
            o.sliderValue = bar->value();
            o.singleStep = bar->singleStep();
            o.pageStep = bar->pageStep();
            o.upsideDown = bar->invertedAppearance();
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
        };
        QVERIFY(bar->maximum() > 0);
        const QRect atStart = thumb();
        for (int i = 0; i < 60; ++i) {
            const QPoint at = grid()->viewport()->rect().center();
            QWheelEvent wheel(at, grid()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid()->viewport(), &wheel);
        }
        QApplication::processEvents();
        const QRect atEnd = thumb();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(atStart.top() < atEnd.top());
        QVERIFY(atEnd.height() > 4 && atStart.height() > 4);
        // The last row is in view.
        QCOMPARE(grid()->rowAt(grid()->viewport()->height() - 2), grid()->RowCount() - 1);
    }

    // --- The catalog browser alone --------------------------------------------------------

    void browserTreePagesAndChoice() {
        TfrmPartList browser(
            std::make_unique<PartCatalog>(Units::Feet, test::TempEnvironment::readFile(kCatalog)));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        auto *tree = child<QTreeWidget>(&browser, QStringLiteral("TreeView1"));
        auto *parts = child<widgets::TImpGrid>(&browser, QStringLiteral("sgPartList"));
        auto *bar = child<QScrollBar>(&browser, QStringLiteral("ScrollBar1"));
        // The outline: ALL, its level-1 headings, and a level-6 heading five levels down.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *all = tree->topLevelItem(0);
        QCOMPARE(all->text(0), QStringLiteral("ALL"));
        QStringList groups;
        for (int i = 0; i < all->childCount(); ++i)
            groups << all->child(i)->text(0);
        QCOMPARE(groups, (QStringList{"GPS Antennas", "Antennas", "Empty", "Cables"}));
        QTreeWidgetItem *grey = findItem(tree, QStringLiteral("Grey"));
        QVERIFY(grey);
        QCOMPARE(grey->parent()->text(0), QStringLiteral("Fibreglass"));
        QCOMPARE(parts->Cells(0, 0), QStringLiteral(" Part Number"));
        QCOMPARE(parts->Cells(0, 1), QStringLiteral(" GPS-1"));
        // "Antennas" is not taken for "GPS Antennas".
        tree->setCurrentItem(findItem(tree, QStringLiteral("Antennas")));
        QCOMPARE(parts->Cells(0, 1), QStringLiteral(" ANT-1"));
        // 25 cables: positions 1 to 16; position 16 shows FC-16 to FC-25 and one empty row.
        tree->setCurrentItem(findItem(tree, QStringLiteral("Cables")));
        QCOMPARE(bar->maximum(), 16);
        bar->setValue(16);
        QCOMPARE(parts->Cells(0, 1), QStringLiteral(" FC-16"));
        QCOMPARE(parts->Cells(0, 10), QStringLiteral(" FC-25"));
        QCOMPARE(parts->Cells(0, 11), QString());
        // An empty row is no choice; the dialog stays open.
        doubleClickCell(parts, 11, 0);
        QVERIFY(browser.isVisible());
        QCOMPARE(browser.result(), int(QDialog::Rejected));
        QVERIFY(browser.PartNumber().isEmpty());
        // Page Up on the first row moves ten part lines back.
        parts->setCurrentCell(1, 0);
        QTest::keyClick(parts, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 6);
        QCOMPARE(parts->Cells(0, 1), QStringLiteral(" FC-06"));
        QCOMPARE(child<QLabel>(&browser, QStringLiteral("StatusBar1"))->text(), QStringLiteral("FC-06"));
        // An empty heading shows empty rows only.
        tree->setCurrentItem(findItem(tree, QStringLiteral("Empty")));
        QCOMPARE(parts->Cells(0, 1), QString());
        // A double click on a part chooses it.
        tree->setCurrentItem(findItem(tree, QStringLiteral("Cables")));
        doubleClickCell(parts, 2, 1);
        QCOMPARE(browser.result(), int(QDialog::Accepted));
        QCOMPARE(browser.PartNumber(), QStringLiteral("FC-02"));
        QCOMPARE(browser.Description(), QStringLiteral("Feeder cable 2"));
    }

    // Shown again (the list keeps one browser), the browser opens at the size
    // it had, whole on the screen, and its tree keeps its room.
    void browserKeepsItsSizeWhenShownAgain() {
        TfrmPartList browser(
            std::make_unique<PartCatalog>(Units::Feet, test::TempEnvironment::readFile(kCatalog)));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        auto *tree = child<QTreeWidget>(&browser, QStringLiteral("TreeView1"));
        const QSize first = browser.size();
        const int treeHeight = tree->height();
        browser.hide();
        tree->setCurrentItem(findItem(tree, QStringLiteral("Cables")));
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QCOMPARE(browser.size(), first);
        QVERIFY(tree->height() >= treeHeight);
        QVERIFY(browser.screen()->availableGeometry().contains(browser.frameGeometry()));
    }

    // --- The main window's list ------------------------------------------------------------

    // What the list does to the main window's design: a typed quantity is the
    // list's (the design stays unchanged, closing asks nothing, the file is
    // not rewritten); special instructions are the design's (changed, closing
    // asks, and Save keeps them).
    void theListMarksTheMainWindowsDesignChangedOnlyWhenSaveKeepsIt() {
        struct Case {
            const char *what;
            bool instructions; // else a typed quantity
        } cases[] = {{"typed quantity", false}, {"special instructions", true}};
        for (const Case &c : cases) {
            const test::ShippedPlanner planner;
            const app::PlannerWindows windows = app::plannerWindows();
            QVERIFY(windows.listOfMaterials);
            app::TfrmMain main(CommandLine::Parse({}), windows);
            main.SetShowStartDialog(false);
            // A saved, unchanged Rire Rovir design with one part added by hand.
            main.session().PageEdit([&main] {
                main.site().CompanyName = QStringLiteral("Hand-built list");
                return true;
            });
            main.site().QuikQuote = true;
            const CatalogLines &catalog = main.site().LomLines;
            QVERIFY(catalog.size() > 0);
            const int index =
                main.site().AddPart(catalog.at(0).fieldString(LomCol::PartNumber), QString(), Cat::ByHand);
            main.site().Part(index).Quantity = 1;
            const QString file = env->path(QStringLiteral("list.tws"));
            QFile::remove(file);
            env->prompt.expectSaveFile(file);
            main.session().Save();
            QCOMPARE(main.session().editState(), EditState::Browse);
            const QByteArray saved = test::TempEnvironment::readFile(file);
            whenOpen<TfrmLOM>([c](TfrmLOM *list) {
                if (c.instructions) {
                    whenOpen<lom::TfrmSpecialInstructions>([](lom::TfrmSpecialInstructions *dialog) {
                        child<QPlainTextEdit>(dialog, QStringLiteral("memSpecialInstructions"))
                            ->setPlainText(QStringLiteral("Crane on site"));
                        dialog->accept();
                    });
                    list->btnSpecialInstructionsClick();
                } else {
                    QLineEdit *edit = list->QuantityEdit(1); // row 0 stays blank in Rire Rovir mode
                    QVERIFY(edit);
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, QStringLiteral("7"));
                    QTest::keyClick(edit, Qt::Key_Return);
                }
                list->accept();
            });
            main.session().ShowListOfMaterials();
            if (!c.instructions) {
                QVERIFY2(main.session().editState() == EditState::Browse, c.what);
                QCOMPARE(main.stateText(), QStringLiteral("Browse"));
                QVERIFY(main.close()); // nothing to ask
                QCOMPARE(test::TempEnvironment::readFile(file), saved);
                continue;
            }
            QVERIFY2(main.session().editState() == EditState::Edit, c.what);
            env->prompt.expectMessage(QStringLiteral("Save changes to file?"), platform::Answer::Yes);
            QVERIFY(main.close());
            TSite reopened(nullptr, false, main.site().Environment());
            ReadDesignFile(reopened, file);
            QCOMPARE(reopened.SpecialInstructionsText(), QStringLiteral("Crane on site"));
        }
    }
};

QTEST_MAIN(LomWindowTest)
#include "lom_window_test.moc"
