// The launcher's main window on registered test tools: the group tree and the
// tool list fill, view options are remembered, a tool dropped on a group is
// copied there, Enter starts the selected tool.
#include "common/platform/registry.h"
#include "launcher/forms/main_form.h"
#include "launcher/forms/tool_view.h"
#include "tests/launcher/tool_fixture.h"
#include "tests/support/qt_test_env.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace vema;
using namespace vema::launcher;
using test::child;

namespace {

// Launcher window tests. init writes the fixture tools before each test, and every window is
// opened with open().
class LauncherWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::WindowTestEnv> env;

    std::unique_ptr<TfrmMainForm> open() {
        auto w = std::make_unique<TfrmMainForm>();
        w->show();
        // A window that is not exposed only logs a warning; the test goes on with it.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        return w;
    }
    static QTreeWidget *tree(TfrmMainForm &w) { return child<QTreeWidget>(&w, "tvGroups"); }
    static TToolListView *list(TfrmMainForm &w) { return child<TToolListView>(&w, "lvTools"); }
    static QTreeWidgetItem *node(TfrmMainForm &w, const QString &text) {
        // The search is exact and recursive over the whole tree. When several nodes match, the
        // first one is used, and null is returned when none does.
        const auto found = tree(w)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static QStringList captions(TfrmMainForm &w) {
        QStringList c;
        for (int r = 0; r < list(w)->ItemCount(); ++r)
            c << list(w)->ItemCaption(r);
        return c;
    }
    // Finds a tool by its Key, which can differ from its caption ("Beta" is shown as "beta").
    // Returns -1 when no tool has that key.
    static int toolIndex(TfrmMainForm &w, const QString &key) {
        for (int i = 0; i < w.Tools().Count(); ++i)
            if (w.Tools().Items(i).Key == key)
                return i;
        return -1;
    }
    static QString iniText() {
        return QString::fromLatin1(
            test::TempEnvironment::readFile(test::TempEnvironment::current()->userPath("Kitbench.ini")));
    }
    // Sends a drag of `tool` over `item` (move, then drop when `drop`);
    // returns whether the tree accepted it.
    static bool drag(TfrmMainForm &w, int tool, QTreeWidgetItem *item, bool drop) {
        QMimeData mime;
        // The drag carries the tool's index as decimal text under the launcher's own MIME type.
        mime.setData(ToolMimeType(), QByteArray::number(tool));
        const QPoint pos = tree(w)->visualItemRect(item).center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree(w)->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree(w)->viewport(), &move);
        // The drop is sent only when asked for and when the move was accepted; otherwise the
        // move's answer is the result.
        if (!drop || !move.isAccepted())
            return move.isAccepted();
        QDropEvent dropped(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree(w)->viewport(), &dropped);
        // Lets work queued by the drop handler finish before the caller checks the result.
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        test::WriteFixtureTools(*env);
    }
    void cleanup() {
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // On a fresh start the tree holds one root with the four fixture groups, sorted.
    void freshStartFillsTreeAndListOnSelection() {
        auto w = open();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Corvane Kitbench - For Telecommunications System Planning"));
        QTreeWidgetItem *root = tree(*w)->topLevelItem(0);
        QCOMPARE(tree(*w)->topLevelItemCount(), 1);
        QCOMPARE(root->text(0), QStringLiteral("Kitbench"));
        QStringList groups;
        for (int i = 0; i < root->childCount(); ++i)
            groups << root->child(i)->text(0);
        QCOMPARE(groups, (QStringList{"Cellular", "Microwave Tools", "Pcs", "Tools"}));
        // No Kitbench.ini: the Details view, no group selected, the welcome page.
        QVERIFY(tree(*w)->selectedItems().isEmpty());
        QCOMPARE(list(*w)->Style(), ViewStyle::Details);
        QVERIFY(child<QAction>(w.get(), "miDetails")->isChecked());
        QVERIFY(child<QAction>(w.get(), "pmDetails")->isChecked());
        QCOMPARE(child<QStackedWidget>(w.get(), "nbPages")->currentIndex(), 0);
        QCOMPARE(child<QLabel>(w.get(), "lblHeader")->text(), QStringLiteral(" Kitbench Desktop"));
        QVERIFY(child<QAction>(w.get(), "miUpdate")->isEnabled());
        QVERIFY(child<QAction>(w.get(), "pmUpdate")->isEnabled());

        tree(*w)->setCurrentItem(node(*w, "Tools"));
        QCOMPARE(child<QStackedWidget>(w.get(), "nbPages")->currentIndex(), 1);
        QCOMPARE(child<QLabel>(w.get(), "lblHeader")->text(), QStringLiteral("Tools"));
        QCOMPARE(child<QLabel>(w.get(), "sbStatus")->text(), QStringLiteral("Tools"));
        // Sorted by caption; "Microwave Tools" holds "Tools", so its tools come along.
        QCOMPARE(captions(*w),
                 (QStringList{"Alpha", "beta", "Cell Planner", "Microwave Link", "Shell Tool"}));
        // SelectTool takes the index from toolIndex. The status bar then shows that tool's
        // description.
        list(*w)->SelectTool(toolIndex(*w, "Beta"));
        QCOMPARE(child<QLabel>(w.get(), "sbStatus")->text(), QStringLiteral("The second tool"));

        tree(*w)->setCurrentItem(node(*w, "Pcs"));
        QCOMPARE(captions(*w), QStringList{"Cell Planner"});
        tree(*w)->setCurrentItem(root);
        QCOMPARE(child<QStackedWidget>(w.get(), "nbPages")->currentIndex(), 0);
        QCOMPARE(child<QLabel>(w.get(), "lblHeader")->text(), QStringLiteral("Kitbench Desktop"));
    }

    // Each block closes its window, which writes the view options to the user's ini file. The next
    // open reads them back and restores the style, group and page.
    void viewOptionsAreRememberedInTheUsersFile() {
        {
            auto w = open();
            tree(*w)->setCurrentItem(node(*w, "Microwave Tools"));
            child<QAction>(w.get(), "miList")->trigger();
            QCOMPARE(list(*w)->Style(), ViewStyle::List);
            QVERIFY(child<QAction>(w.get(), "pmList")->isChecked());
            w->close();
        }
        // The file is written with CRLF line ends and records the group, the page index and the
        // view style.
        QCOMPARE(iniText(),
                 QStringLiteral("[ViewStyle]\r\nGroup=Microwave Tools\r\nPage=1\r\nViewStyle=&List\r\n"));
        {
            auto w = open();
            QCOMPARE(list(*w)->Style(), ViewStyle::List);
            QCOMPARE(tree(*w)->currentItem()->text(0), QStringLiteral("Microwave Tools"));
            QCOMPARE(captions(*w), (QStringList{"Cell Planner", "Microwave Link"}));
            child<QAction>(w.get(), "pmIcon")->trigger();
            QVERIFY(child<QAction>(w.get(), "miIcon")->isChecked());
            tree(*w)->setCurrentItem(tree(*w)->topLevelItem(0));
            w->close();
        }
        QCOMPARE(iniText(),
                 QStringLiteral("[ViewStyle]\r\nGroup=Kitbench Desktop\r\nPage=0\r\nViewStyle=&Icon\r\n"));
        // "Kitbench Desktop" names no node: nothing is selected.
        auto w = open();
        QCOMPARE(list(*w)->Style(), ViewStyle::Icon);
        QVERIFY(tree(*w)->selectedItems().isEmpty());
    }

    void droppedToolIsCopiedIntoTheGroupAndKeptAfterARestart() {
        {
            auto w = open();
            const int alpha = toolIndex(*w, "Alpha");
            // The root refuses a move, and a group other than the tool's own accepts it.
            QVERIFY(!drag(*w, alpha, tree(*w)->topLevelItem(0), false)); // the root refuses it
            QVERIFY(drag(*w, alpha, node(*w, "Pcs"), false));
            QVERIFY(drag(*w, alpha, node(*w, "Tools"), true)); // its own group: nothing asked
            env->prompt.expectMessage("Are you sure you want to copy Alpha to Pcs? ", platform::Answer::Yes);
            // Dropping on another group asks first; answering Yes adds "Pcs" to the tool's
            // additional groups.
            QVERIFY(drag(*w, alpha, node(*w, "Pcs"), true));
            QCOMPARE(w->Tools().Items(alpha).AddtlGroups, QStringLiteral("Pcs"));
            // The same through the selection (the pop-up menu's command), answered No.
            tree(*w)->setCurrentItem(node(*w, "Tools"));
            list(*w)->SelectTool(toolIndex(*w, "Beta"));
            // Answering No leaves Cellular unchanged, which the reopened window shows below.
            env->prompt.expectMessage("copy beta to Cellular", platform::Answer::No);
            w->CopySelectedToGroup("Cellular");
            w->close();
        }
        auto w = open();
        tree(*w)->setCurrentItem(node(*w, "Pcs"));
        // The copy survives the restart: Alpha now also lists under Pcs.
        QCOMPARE(captions(*w), (QStringList{"Alpha", "Cell Planner"}));
        tree(*w)->setCurrentItem(node(*w, "Cellular"));
        QCOMPARE(captions(*w), QStringList{"Cell Planner"});
    }

    // Each fixture tool writes an args file when started. The waits poll for that file for up to
    // 20 seconds.
    void enterAndDoubleClickStartTheSelectedToolAndAFailureNamesIt() {
        auto w = open();
        tree(*w)->setCurrentItem(node(*w, "Tools"));
        QAbstractItemView *view = list(*w)->CurrentView();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return); // nothing selected: nothing starts
        list(*w)->SelectTool(toolIndex(*w, "Beta"));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(test::ArgsFile(*env, "Beta")), 20000);
        QVERIFY(!QFileInfo::exists(test::ArgsFile(*env, "Alpha")));
        // A double click on an item starts its tool; on the empty area nothing.
        const QModelIndex cell = view->model()->index(2, 0);
        QCOMPARE(cell.data().toString(), QStringLiteral("Cell Planner"));
        // A double click is a click followed by the double-click event.
        const QPoint at = view->visualRect(cell).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(test::ArgsFile(*env, "Cell")), 20000);
        // A point 5 pixels inside the bottom-left corner of the viewport lies below the items, so
        // the double click there starts nothing.
        const QPoint empty(5, view->viewport()->height() - 5);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, empty);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, empty);

        // Removing Alpha's program makes its start fail. The expected message names the tool, and
        // keypad Enter triggers the start too.
        QFile::remove(test::ToolsFolder(*env) + "/alpha");
        list(*w)->SelectTool(toolIndex(*w, "Alpha"));
        env->prompt.expectMessage("Could not start Alpha");
        QTest::keyClick(view, Qt::Key_Enter);
    }
};

} // namespace

QTEST_MAIN(LauncherWindowTest)
#include "launcher_window_test.moc"
