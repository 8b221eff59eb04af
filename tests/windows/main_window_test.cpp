// The main window: command line, start dialog, New / Open / Save / Save As
// and the close query, mode and units changes, one-page edits with their
// temporary copy. The wizard runs small test pages registered in place of the
// design pages; message boxes and file choosers are scripted.
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/about_box.h"
#include "planner/app/getting_help.h"
#include "planner/app/main_window.h"
#include "planner/app/splash.h"
#include "planner/app/start_dialog.h"
#include "planner/app/startup.h"
#include "planner/core/command_line.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/discount_windows.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/graphic_help.h"
#include "planner/widgets/imp_grid.h"
#include "planner/widgets/program_icon.h"
#include "planner/wizard/forms/customize.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/qt_test_env.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>
#include <functional>

using namespace vema;
using platform::Answer;
using wizard::PageId;

namespace {

// A control of a window, found by its name.
template <class T> T *control(const QObject *window, const char *name) {
    // Converts the Latin-1 name to a QString so callers can pass plain string literals; the search
    // itself, and what happens when no control carries that name, are left to test::child.
    return test::child<T>(window, QString::fromLatin1(name));
}

// What the test pages do when shown.
std::function<void()> onPageShow;

// Test page put in the PageId::SiteFrequency slot by setUpProgram, so a New design walks through
// this page and then EditPage instead of the real design pages.
class FirstPage : public wizard::TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit FirstPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {}
    // The onPageShow hook runs before the base FormShow, so a test can change the design or assert
    // on its state while the page is being shown. The check is needed because cleanup clears the
    // hook and most tests never set it.
    void FormShow() override {
        if (onPageShow)
            onPageShow();
        TfrmCorvaneWizardForm::FormShow();
    }
};

// Test page put in the PageId::Antenna slot by setUpProgram. Some tests also register it for the
// jumper, site location, main feeder, hardware and GPS slots, so that the buttons for those pages
// can be enabled and opened. PageEdit(PageId::Antenna) opens it as the wizard's only page.
class EditPage : public wizard::TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit EditPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {}
    // Same hook as FirstPage, so whichever page is shown first applies the test's change, both in
    // a full New and in a one-page edit.
    void FormShow() override {
        if (onPageShow)
            onPageShow();
        TfrmCorvaneWizardForm::FormShow();
    }
};

// Runs `step` on the page on show once the wizard's modal loop runs.
void whenWizardShows(std::function<void(wizard::TfrmCorvaneWizardForm *)> step) {
    // The timer is armed before the call that opens the wizard, such as miNewClick or PageEdit,
    // because that call blocks in the wizard's modal loop. A zero interval makes the timer fire on
    // every pass of that loop. The timer has no parent; it deletes itself after its single useful
    // tick.
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        // Ticks that come before the wizard and its current page are both visible do nothing and
        // wait for the next pass, so the step never acts on a page that is still being built.
        if (!wizard::WizardWindow || !wizard::WizardWindow->isVisible() || !wizard::CurrentPage ||
            !wizard::CurrentPage->isVisible())
            return;
        // The timer is stopped before the step runs. A step that clicks Cancel raises a
        // confirmation inside a nested event loop, and without the stop the timer would fire again
        // inside that loop and run the step a second time.
        timer->stop();
        timer->deleteLater();
        // CurrentPage is a guarded pointer; data() hands the step the raw page pointer.
        step(wizard::CurrentPage.data());
    });
    timer->start();
}

// Presses Next on every page until the wizard has finished.
void walkToTheEnd() {
    // Clicks Next on the current page at every pass of the event loop until the wizard is gone. It
    // must be armed before the call that starts the wizard. A tick that finds no wizard before one
    // has been seen returns and keeps waiting instead of stopping.
    auto *timer = new QTimer;
    timer->setInterval(0);
    // The flag is shared because the lambda captures by value and cannot change its own copies. It
    // tells "no wizard yet" apart from "wizard finished and destroyed"; the timer stops only in
    // the second case.
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, seen] {
        if (!wizard::WizardWindow) {
            if (*seen) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        *seen = true;
        // Between two pages the old page can be hidden before the new one shows; such ticks click
        // nothing, and the next tick clicks Next on the new page.
        if (wizard::WizardWindow->isVisible() && wizard::CurrentPage && wizard::CurrentPage->isVisible())
            control<QPushButton>(wizard::CurrentPage.data(), "btnNext")->click();
    });
    timer->start();
}

// Turns the site and its parts into the bytes SerializeSiteFile produces. Tests compare a before
// and after snapshot to prove that a cancelled action left every field and part untouched.
QByteArray designBytes(const TSite &site) {
    std::vector<const TPart *> parts;
    // The vector only borrows the parts, so the bytes must be built while the site is still alive.
    for (const auto &p : site.Parts)
        parts.push_back(p.get());
    return SerializeSiteFile(1.0, site, parts);
}

} // namespace

// Each test builds its own program state through setUpProgram and its own main window through
// createMain. cleanup tears these down in reverse, so the global settings, discount table and page
// registrations do not leak into the next test.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    // Owned here and published through vema::UserSettings. cleanup clears the global, and the next
    // setUpProgram replaces the object.
    std::unique_ptr<TUserSettings> settings;
    // Discount table loaded from StartupDiscountFile and published through vema::DiscountTable.
    // changeDiscountFile checks that a file change reaches this same object.
    std::unique_ptr<TDiscounts> table;
    // Reset and created again by the tests to imitate a restart of the program on files saved
    // earlier.
    std::unique_ptr<app::TfrmMain> main;
    // The subsystem windows the next main window gets.
    app::PlannerWindows windows;

    // The shipped data as the program folder; everything written goes to the
    // test's user folder.
    void setUpProgram(bool metric = false) {
        // A new environment for each test. Its scripted prompt answers the message boxes and file
        // choosers, and cleanup checks that script with VEMA_VERIFY_PROMPT.
        env = std::make_unique<test::WindowTestEnv>();
        platform::Folders::setAppFolder(QStringLiteral(VEMA_SHIPPED_DATA "/app"));
        platform::Registry &reg = platform::Registry::user();
        reg.writeValue(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path"),
                       QStringLiteral(VEMA_SHIPPED_DATA "/common"));
        // With metric set, "0" is written and the tests expect metres, as
        // statusShowsTheUnitsInUseBeforeAnyDesign shows; otherwise "1" is written and the tests
        // expect feet.
        reg.writeValue(QStringLiteral("Control Panel\\International"), QStringLiteral("iMeasure"),
                       metric ? QStringLiteral("0") : QStringLiteral("1"));
        // The settings are created and loaded only after the registry values above are written;
        // the metric tests depend on that order.
        settings = std::make_unique<TUserSettings>();
        settings->Load();
        table = std::make_unique<TDiscounts>();
        table->LoadFromFile(StartupDiscountFile());
        vema::UserSettings = settings.get();
        vema::DiscountTable = table.get();
        // Puts the two test pages in place of the design pages. A New therefore runs FirstPage and
        // then EditPage, and PageEdit(PageId::Antenna) shows EditPage alone. cleanup removes both
        // registrations.
        wizard::RegisterPageClass(PageId::SiteFrequency, &wizard::PageClassOf<FirstPage>());
        wizard::RegisterPageClass(PageId::Antenna, &wizard::PageClassOf<EditPage>());
    }

    EditState editState() const { return main->session().editState(); }

    // The main window's controls, found by their names.
    QAction *action(const char *name) const { return control<QAction>(main.get(), name); }
    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(main.get(), name); }
    QLabel *label(const char *name) const { return control<QLabel>(main.get(), name); }

    // The window is built from the parsed arguments, so a filename= argument is opened during
    // construction, as commandLineFileIsOpenedAtStart shows. The start dialog is switched off
    // unless it is asked for, which keeps each test free of an unexpected modal window.
    app::TfrmMain &createMain(const QStringList &args = {}, bool keepStartDialog = false) {
        main = std::make_unique<app::TfrmMain>(CommandLine::Parse(args), windows);
        if (!keepStartDialog)
            main->SetShowStartDialog(false);
        return *main;
    }

    // New through the full wizard, ended with Finish.
    void newDesign() {
        // Must come before miNewClick, which returns only after the wizard it opens has closed.
        walkToTheEnd();
        main->miNewClick();
        // Until the first save, "New" stands as the file name and the edit state is Insert.
        QCOMPARE(main->site().FileName, QStringLiteral("New"));
        QCOMPARE(editState(), EditState::Insert);
    }

    // A design saved as `name` in the test folder, state Browse.
    QString savedDesign(const QString &name = QStringLiteral("tower12.tws")) {
        // A fresh design still carries the name "New", so this first Save opens the scripted
        // chooser, which answers with the test-folder path. After that the design is in the Browse
        // state.
        newDesign();
        const QString file = env->path(name);
        env->prompt.expectSaveFile(file);
        main->miSaveClick();
        return file;
    }

    // Searches the test folder and the working folder, subfolders included, for files whose
    // complete base name is "New" in any case. For example "New.tws" is found, but "New.tws.bak",
    // whose complete base name is "New.tws", is not. Paths that contain "/Temp/" are passed over.
    // The tests use it to show that the placeholder name never turns into a file on disk.
    QStringList filesNamedNew() const {
        QStringList found;
        for (const QString &root : {env->path(), QDir::currentPath()}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                const QString base = QFileInfo(f).completeBaseName();
                if (base.compare(QStringLiteral("New"), Qt::CaseInsensitive) == 0 &&
                    !f.contains(QStringLiteral("/Temp/")))
                    found << f;
            }
        }
        return found;
    }

private slots:
    // The window goes first, while the globals it may use still point at live objects. After that
    // the stubs, the hook, the globals and the test page registrations are cleared. The prompt
    // script is checked only when setUpProgram ran, because the command-line and screen tests
    // never create an environment.
    void cleanup() {
        main.reset();
        // The stub windows a test sets may capture its local variables by reference, so they must
        // not reach the next window.
        windows = app::PlannerWindows{};
        onPageShow = nullptr;
        vema::UserSettings = nullptr;
        vema::DiscountTable = nullptr;
        wizard::RegisterPageClass(PageId::SiteFrequency, nullptr);
        wizard::RegisterPageClass(PageId::Antenna, nullptr);
        if (env)
            VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // --- Command line -----------------------------------------------------------------

    void commandLine_data() {
        // Each row gives the raw arguments and what CommandLine::Parse should make of them: the
        // tag, the file, whether the file came from the command line, and whether the start dialog
        // shows.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<bool>("startDialog");
        QTest::newRow("none") << QStringList{} << ""
                              << "" << false << true;
        QTest::newRow("tag only") << QStringList{"App=QM"} << "App=QM"
                                  << "" << true << true;
        QTest::newRow("file") << QStringList{"App=QM", "filename=/jobs/a.tws"} << "App=QM"
                              << "/jobs/a.tws" << true << false;
        // The argument is split at its first "=" only, so "filename=/jobs/x=y.tws" keeps
        // "/jobs/x=y.tws" whole.
        QTest::newRow("first = only") << QStringList{"App=QM", "filename=/jobs/x=y.tws"} << "App=QM"
                                      << "/jobs/x=y.tws" << true << false;
        // A bare argument without "=" is still taken as the file.
        QTest::newRow("no =") << QStringList{"App=QM", "/jobs/a.tws"} << "App=QM"
                              << "/jobs/a.tws" << true << false;
        // An empty filename= still counts as a command-line start, yet with no file the start
        // dialog stays on.
        QTest::newRow("empty file") << QStringList{"App=QM", "filename="} << "App=QM"
                                    << "" << true << true;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        const CommandLine c = CommandLine::Parse(args);
        QTEST(c.AppTag, "tag");
        QTEST(c.CommandLineFile, "file");
        QTEST(c.FileFromCommandLine, "fromCommandLine");
        QTEST(c.ShowStartDialog, "startDialog");
    }

    // The design is saved with one window, and a second window is started on it with the App=QM
    // tag. The later Open must add one file dialog; it is answered with a cancel, so the design
    // stays the one opened at start.
    void commandLineFileIsOpenedAtStart() {
        setUpProgram();
        createMain();
        const QString file = savedDesign();
        main.reset();
        createMain({QStringLiteral("App=QM"), QStringLiteral("filename=") + file});
        QCOMPARE(main->site().FileName, file);
        QCOMPARE(main->site().FileState, FileState::Browse);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Browse"));
        QVERIFY(!main->ShowStartDialog());
        QVERIFY(button("sbAll")->isEnabled());
        // The file is used once: a later Open asks for a file.
        const size_t dialogs = env->prompt.fileDialogs.size();
        env->prompt.expectOpenFile(std::nullopt);
        main->miOpenClick();
        QCOMPARE(env->prompt.fileDialogs.size(), dialogs + 1);
        QCOMPARE(main->site().FileName, file);
    }

    // Started on a file that is not there: nothing is opened, and File >
    // Open then asks for a file instead of trying that one again.
    void missingCommandLineFileOpensNothing() {
        // The missing file leaves no design. Two Opens follow: the first is cancelled and the
        // second picks the other file, showing that each Open asks for a file instead of retrying
        // the missing one.
        setUpProgram();
        createMain();
        const QString other = savedDesign(QStringLiteral("other.tws"));
        main.reset();
        createMain(
            {QStringLiteral("App=QM"), QStringLiteral("filename=") + env->path(QStringLiteral("none.tws"))});
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(main->site().FileName.isEmpty());
        QVERIFY(!main->ShowStartDialog());
        for (int i = 0; i < 2; ++i) {
            // First round cancels the chooser (nullopt); the second answers with the other saved
            // design.
            env->prompt.expectOpenFile(i == 0 ? std::optional<QString>() : std::optional<QString>(other));
            main->miOpenClick();
        }
        QCOMPARE(main->site().FileName, other);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Browse"));
    }

    // With a tag other than QM the file argument is not opened, yet the start dialog stays off, as
    // it does whenever a file is given.
    void otherTagDoesNotOpenTheFile() {
        setUpProgram();
        createMain();
        const QString file = savedDesign();
        main.reset();
        createMain({QStringLiteral("App=XX"), QStringLiteral("filename=") + file});
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(!main->ShowStartDialog());
    }

    // --- Start dialog -----------------------------------------------------------------

    void closeOnTheStartDialog() {
        // Only here is the start dialog kept. The single-shot timer runs inside RunStartDialog's
        // modal loop, where the dialog is the active modal widget.
        setUpProgram();
        createMain({}, true);
        QVERIFY(main->ShowStartDialog());
        // A failing QVERIFY here returns from the lambda only; the failure is still recorded
        // against the test.
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<app::TfrmStart *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Welcome to the Corvane Towerwise"));
            control<QPushButton>(dlg, "btnClose")->click();
        });
        main->RunStartDialog();
        QVERIFY(!main->ShowStartDialog());
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Inactive"));
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(!button("sbAll")->isEnabled());
        QVERIFY(!button("tbSave")->isEnabled());
        QVERIFY(!action("miSaveAs")->isEnabled());
    }

    // walkToTheEnd is armed inside the start dialog's loop, just before the click that starts the
    // wizard. After the wizard, the file state is Browse while the edit state stays Insert,
    // because the new design has not been saved yet.
    void newOnTheStartDialogRunsTheWizard() {
        setUpProgram();
        createMain();
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<app::TfrmStart *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            walkToTheEnd();
            control<QToolButton>(dlg, "btnNewDesign")->click();
        });
        main->RunStartDialog();
        QCOMPARE(main->site().FileState, FileState::Browse);
        QCOMPARE(editState(), EditState::Insert);
        QVERIFY(button("sbAll")->isEnabled());
    }

    // --- New, Save, Save As, close query --------------------------------------------------

    void cancelledWizardLeavesNoDesign() {
        // While the wizard runs, the design is already in the Insert state. Answering Yes to the
        // cancel question drops it back to Inactive, and with nothing to save the close returns
        // true without a prompt.
        setUpProgram();
        createMain();
        whenWizardShows([this](wizard::TfrmCorvaneWizardForm *page) {
            QCOMPARE(main->site().FileState, FileState::Insert);
            QCOMPARE(label("pnlState")->text(), QStringLiteral("Insert"));
            // Scripted before the click, because the confirmation opens during the click itself.
            env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"), Answer::Yes);
            control<QPushButton>(page, "btnCancel")->click();
        });
        main->miNewClick();
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(!button("sbAntenna")->isEnabled());
        // Nothing to save: closing asks nothing.
        QVERIFY(main->close());
    }

    // The first Save of a new design asks for a name with the .tws filter and default extension,
    // writes the file, and moves the edit state to Browse. The second Save hits an existing file
    // and raises the overwrite question, which is answered with Cancel here.
    void saveAfterANewDesignAsksForAName() {
        setUpProgram();
        createMain();
        newDesign();
        QCOMPARE(main->site().FileState, FileState::Browse);
        const QString file = env->path(QStringLiteral("north.tws"));
        env->prompt.expectSaveFile(file);
        main->miSaveClick();
        QCOMPARE(env->prompt.fileDialogs.back().filter, QStringLiteral("VEMA Files|*.tws"));
        QCOMPARE(env->prompt.fileDialogs.back().defaultExtension, QStringLiteral("tws"));
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(main->site().FileName, file);
        QCOMPARE(editState(), EditState::Browse);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Browse"));
        // On failure the message lists every stray file found.
        QVERIFY2(filesNamedNew().isEmpty(), qPrintable(filesNamedNew().join(QLatin1Char(' '))));
        // Saved: the next Save asks before overwriting, No goes to Save As.
        env->prompt.expectMessage(QStringLiteral("Overwrite existing file?"), Answer::Cancel);
        main->miSaveClick();
        QCOMPARE(env->prompt.asked().back().caption, QStringLiteral("Confirm"));
        QCOMPARE(env->prompt.asked().back().buttons, platform::Buttons::YesNoCancel);
    }

    // A cancelled chooser keeps the design unsaved under "New". At close, Yes followed by a
    // cancelled chooser makes close() return false, so the window stays. A later No lets it close
    // without writing.
    void cancelledSaveAsKeepsTheDesignUnsaved() {
        setUpProgram();
        createMain();
        newDesign();
        env->prompt.expectSaveFile(std::nullopt);
        main->miSaveClick();
        QCOMPARE(editState(), EditState::Insert);
        QCOMPARE(main->site().FileName, QStringLiteral("New"));
        // Closing: Yes, then the name question cancelled: the window stays.
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Yes);
        env->prompt.expectSaveFile(std::nullopt);
        QVERIFY(!main->close());
        QCOMPARE(env->prompt.asked().back().caption, QStringLiteral("VEMA"));
        QCOMPARE(editState(), EditState::Insert);
        QVERIFY2(filesNamedNew().isEmpty(), qPrintable(filesNamedNew().join(QLatin1Char(' '))));
        // No closes without saving.
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        QVERIFY(main->close());
    }

    // A one-page edit that finishes leaves the design in the Edit state. Cancel at New's save
    // question then keeps both the file and the Edit state, and every save and page command stays
    // enabled.
    void newCancelledAtTheSaveQuestionKeepsTheDesignUsable() {
        setUpProgram();
        createMain();
        const QString file = savedDesign();
        onPageShow = [this] { main->site().CompanyName = QStringLiteral("Changed on the page"); };
        whenWizardShows(
            [](wizard::TfrmCorvaneWizardForm *page) { control<QPushButton>(page, "btnNext")->click(); });
        main->PageEdit(PageId::Antenna);
        QCOMPARE(editState(), EditState::Edit);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Cancel);
        main->miNewClick();
        QCOMPARE(main->site().FileName, file);
        QCOMPARE(editState(), EditState::Edit);
        // The changed design can still be edited and saved.
        QVERIFY(button("sbAntenna")->isEnabled());
        QVERIFY(action("miSave")->isEnabled());
        QVERIFY(button("tbSave")->isEnabled());
        QVERIFY(action("miSaveAs")->isEnabled());
    }

    // Turning on the discount-editor setting makes New ask for a discount file. That chooser is
    // cancelled after No was given to the save question, which leaves the window with no design at
    // all: empty name, Inactive state, page and save commands off.
    void newWithoutADiscountFileLeavesNoDesign() {
        setUpProgram();
        createMain();
        savedDesign();
        onPageShow = [this] { main->site().CompanyName = QStringLiteral("Changed on the page"); };
        whenWizardShows(
            [](wizard::TfrmCorvaneWizardForm *page) { control<QPushButton>(page, "btnNext")->click(); });
        main->PageEdit(PageId::Antenna);
        QCOMPARE(editState(), EditState::Edit);
        // The discount-editor edition asks for the new design's discount file.
        settings->DiscountEditor = true;
        TDiscountSetup setup(false);
        setup.AutoLoad = false;
        // The global points at a stack object, so it is cleared right after miNewClick, while
        // setup is still in scope.
        vema::DiscountSetup = &setup;
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        env->prompt.expectOpenFile(std::nullopt);
        main->miNewClick();
        vema::DiscountSetup = nullptr;
        QCOMPARE(env->prompt.fileDialogs.back().title, QStringLiteral("Select Discount File"));
        QVERIFY(main->site().FileName.isEmpty());
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Inactive"));
        QCOMPARE(editState(), EditState::Inactive);
        QVERIFY(!button("sbAntenna")->isEnabled());
        QVERIFY(!action("miSave")->isEnabled());
        // The user said No to saving: closing does not ask again about the reset design.
        QVERIFY(main->close());
    }

    void saveWithoutADesign() {
        setUpProgram();
        createMain();
        // Save with no design is expected to throw; the hidden gauge shows that no progress
        // display was left behind.
        QVERIFY_THROWS_EXCEPTION(std::exception, main->miSaveClick());
        QVERIFY(!label("lblGauge")->isVisible());
    }

    // A save that fails (a full disk) is shown; the window stays open and the
    // design stays changed.
    void failedSaveIsShownAndTheWindowStays() {
        setUpProgram();
        createMain();
        savedDesign();
        // The design is marked changed so that closing asks to save.
        main->session().MarkDesignChanged();
        // Writes fail with ENOSPC, so the Yes at the save question leads to an error box. The next
        // line turns failing writes off again before any assertion can end the test, which keeps
        // the failure away from later tests.
        platform::testing::FailWrites(ENOSPC, 16);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Yes);
        env->prompt.expectMessage(QString());
        const bool closed = main->close();
        platform::testing::FailWrites(0);
        QVERIFY(!closed);
        QCOMPARE(env->prompt.asked().back().kind, platform::MsgKind::Error);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Edit"));
        QVERIFY(button("tbSave")->isEnabled());
    }

    // --- Open -----------------------------------------------------------------------------

    void openAFile() {
        // A restart is imitated before the Open, so the file is read from disk and not from the
        // design still in memory.
        setUpProgram();
        createMain();
        const QString file = savedDesign();
        main.reset();
        createMain();
        env->prompt.expectOpenFile(file);
        main->miOpenClick();
        QCOMPARE(env->prompt.fileDialogs.back().title, QStringLiteral("Select File"));
        QCOMPARE(main->site().FileName, file);
        QCOMPARE(editState(), EditState::Browse);
        QVERIFY(button("sbAntenna")->isEnabled());
        QVERIFY(!label("lblGauge")->isVisible());
    }

    void openADamagedFile() {
        setUpProgram();
        createMain();
        // A file of 100 'x' bytes cannot be read as a design. The error leaves no design, and the
        // page buttons and edit state go back to Inactive.
        const QString bad = env->writeFile(QStringLiteral("bad.tws"), QByteArray(100, 'x'));
        env->prompt.expectOpenFile(bad);
        env->prompt.expectMessage(QString());
        main->miOpenClick();
        QCOMPARE(env->prompt.asked().back().kind, platform::MsgKind::Error);
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(!button("sbAll")->isEnabled());
        QCOMPARE(editState(), EditState::Inactive);
    }

    // --- Page edit ----------------------------------------------------------------------------

    void cancelledPageEditRestoresTheDesign() {
        setUpProgram();
        createMain();
        savedDesign();
        TSite &site = main->site();
        // The snapshot and the file state are taken before the edit, so after the cancel both can
        // be compared with what the restore brought back.
        const QByteArray before = designBytes(site);
        const FileState state = site.FileState;
        // Asserts the Edit state while the page shows, then changes a text field and a count, and
        // adds a part, all of which the cancel must undo.
        onPageShow = [&site] {
            QCOMPARE(site.FileState, FileState::Edit);
            site.CompanyName = QStringLiteral("Changed on the page");
            site.AntennaCount = 7;
            site.AddBlankPart();
        };
        whenWizardShows([this](wizard::TfrmCorvaneWizardForm *page) {
            env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"), Answer::Yes);
            control<QPushButton>(page, "btnCancel")->click();
        });
        main->PageEdit(PageId::Antenna);
        QCOMPARE(designBytes(site), before);
        QCOMPARE(site.FileState, state);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Browse"));
        QVERIFY(button("sbAntenna")->isEnabled());
        // The wizard window is gone once the cancelled edit returns.
        QVERIFY(wizard::WizardWindow.isNull());
        // Nothing changed: closing asks nothing.
        QVERIFY(main->close());
    }

    void failedRestoreKeepsTheDesignChanged() {
        setUpProgram();
        createMain();
        savedDesign();
        TSite &site = main->site();
        // The temporary copy is replaced by a folder of the same name, so reading it back fails.
        // PageEdit is then expected to throw, and the changed design must stay in the Edit state
        // with the gauge hidden.
        onPageShow = [&site] {
            site.CompanyName = QStringLiteral("Changed");
            QFile::remove(site.TempFile);
            QDir().mkpath(site.TempFile); // a folder where the copy was: it cannot be read
        };
        whenWizardShows([this](wizard::TfrmCorvaneWizardForm *page) {
            env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"), Answer::Yes);
            control<QPushButton>(page, "btnCancel")->click();
        });
        QVERIFY_THROWS_EXCEPTION(std::exception, main->PageEdit(PageId::Antenna));
        QCOMPARE(site.FileState, FileState::Edit);
        QCOMPARE(editState(), EditState::Edit);
        QCOMPARE(site.CompanyName, QStringLiteral("Changed"));
        QVERIFY(!label("lblGauge")->isVisible());
        QVERIFY(button("sbAntenna")->isEnabled());
        // Removes the empty folder made above; rmdir works only because mkpath left the folder
        // empty.
        QDir().rmdir(site.TempFile);
    }

    void finishedPageEditMarksTheDesignChanged() {
        setUpProgram();
        createMain();
        savedDesign();
        TSite &site = main->site();
        onPageShow = [&site] { site.CompanyName = QStringLiteral("Changed on the page"); };
        whenWizardShows([](wizard::TfrmCorvaneWizardForm *page) {
            // With one page the Next button reads "&Finish" and the screen counter says 1 of 1.
            QCOMPARE(control<QPushButton>(page, "btnNext")->text(), QStringLiteral("&Finish"));
            QCOMPARE(page->ScreenText(), QStringLiteral("Wizard - Screen 1 of 1"));
            control<QPushButton>(page, "btnNext")->click();
        });
        main->PageEdit(PageId::Antenna);
        // The status and the close query agree: changed, not saved.
        QCOMPARE(main->site().FileState, FileState::Edit);
        // The status panel, the edit state and the close question must all agree that the design
        // changed; No closes without saving.
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Edit"));
        QCOMPARE(editState(), EditState::Edit);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        QVERIFY(main->close());
    }

    // --- Units and mode ------------------------------------------------------------------------

    void unitsAlreadyMarkedDoNothing() {
        // With metres already marked, triggering metres again must not change the marks and must
        // not ask anything.
        setUpProgram(true);
        createMain();
        main->show();
        QVERIFY(action("miMetres")->isChecked());
        action("miMetres")->trigger();
        QVERIFY(action("miMetres")->isChecked());
        QVERIFY(!action("miFeet")->isChecked());
        QCOMPARE(env->prompt.asked().size(), size_t(0));
    }

    void statusShowsTheUnitsInUseBeforeAnyDesign() {
        setUpProgram(true);
        createMain();
        main->show();
        QCOMPARE(main->site().FileState, FileState::Inactive);
        QVERIFY(action("miMetres")->isChecked());
        QCOMPARE(label("pnlUnits")->text(), QStringLiteral("Units: Metres"));
    }

    void unitsQuestionAnsweredNo() {
        setUpProgram();
        createMain();
        main->show();
        savedDesign();
        // After No to the units question, the serialised design is compared byte for byte, and the
        // menu, the design units and the user's settings all stay in feet.
        const QByteArray before = designBytes(main->site());
        env->prompt.expectMessage(
            QStringLiteral("Changing units will start a new design.  Do you want to continue?"), Answer::No);
        action("miMetres")->trigger();
        QCOMPARE(env->prompt.asked().back().kind, platform::MsgKind::Confirmation);
        QCOMPARE(env->prompt.asked().back().buttons, platform::Buttons::YesNo);
        QVERIFY(action("miFeet")->isChecked());
        QVERIFY(!action("miMetres")->isChecked());
        QCOMPARE(main->site().Units, Units::Feet);
        QCOMPARE(designBytes(main->site()), before);
        QCOMPARE(vema::UserSettings->Units, Units::Feet);
    }

    // A Yes to the units question is followed by the save question for the unsaved new design.
    // Cancel there ends the change: the units stay feet and the design stays in Insert.
    void unitsChangeAsksAboutTheOpenDesignFirst() {
        setUpProgram();
        createMain();
        main->show();
        newDesign();
        env->prompt.expectMessage(QStringLiteral("Changing units"), Answer::Yes);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Cancel);
        action("miMetres")->trigger();
        QCOMPARE(main->site().Units, Units::Feet);
        QCOMPARE(label("pnlUnits")->text(), QStringLiteral("Units: Feet"));
        QVERIFY(action("miFeet")->isChecked());
        QCOMPARE(editState(), EditState::Insert);
        QCOMPARE(vema::UserSettings->Units, Units::Feet);
    }

    // The saved design is unchanged, so only the units question is asked. walkToTheEnd is armed
    // for the New that the change starts, and afterwards the design, the settings and MetricUnits
    // all say metres.
    void unitsChangeStartsANewDesign() {
        setUpProgram();
        createMain();
        main->show();
        savedDesign();
        env->prompt.expectMessage(QStringLiteral("Changing units"), Answer::Yes);
        walkToTheEnd();
        action("miMetres")->trigger();
        QCOMPARE(main->site().Units, Units::Metres);
        QCOMPARE(label("pnlUnits")->text(), QStringLiteral("Units: Metres"));
        QVERIFY(action("miMetres")->isChecked());
        QVERIFY(!action("miFeet")->isChecked());
        QCOMPARE(vema::UserSettings->Units, Units::Metres);
        QVERIFY(vema::MetricUnits);
        QCOMPARE(main->site().FileName, QStringLiteral("New"));
    }

    void modeChangeAsksAboutTheOpenDesignFirst() {
        setUpProgram();
        // A list-of-materials stub is given so that miQuikQuote is enabled;
        // commandsOfMissingWindowsAreDisabled shows it off without one.
        windows.listOfMaterials = [](QWidget *, TSite &) {};
        createMain();
        newDesign();
        // Cancel at the save question keeps System Designer mode, the menu marks and the Insert
        // state.
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Cancel);
        QVERIFY(action("miQuikQuote")->isEnabled());
        action("miQuikQuote")->trigger();
        QVERIFY(!main->site().QuikQuote);
        QVERIFY(action("miSystemDesigner")->isChecked());
        QVERIFY(!action("miQuikQuote")->isChecked());
        QCOMPARE(label("pnlMode")->text(), QStringLiteral("System Designer"));
        QCOMPARE(editState(), EditState::Insert);
    }

    void modeAlreadyMarkedDoesNothing() {
        setUpProgram();
        createMain();
        action("miSystemDesigner")->trigger();
        QVERIFY(action("miSystemDesigner")->isChecked());
        QCOMPARE(env->prompt.asked().size(), size_t(0));
    }

    // --- Design buttons ---------------------------------------------------------------------------

    void jumperButtonsFollowJumperUsed() {
        setUpProgram();
        createMain();
        // The jumper pages are registered so their buttons can be enabled at all; both
        // registrations are removed at the end.
        wizard::RegisterPageClass(PageId::TopJumper, &wizard::PageClassOf<EditPage>());
        wizard::RegisterPageClass(PageId::BottomJumper, &wizard::PageClassOf<EditPage>());
        savedDesign();
        // The value of JumperUsed gives the expected (top, bottom) enabled states: 0 turns both
        // on, 1 only the bottom, 2 only the top, and 3 neither.
        const std::pair<int, std::pair<bool, bool>> cases[] = {
            {0, {true, true}}, {1, {false, true}}, {2, {true, false}}, {3, {false, false}}};
        for (const auto &[used, expect] : cases) {
            main->site().JumperUsed = static_cast<JumperUse>(used);
            // The field is set directly, so ShowState is called to refresh the buttons.
            main->ShowState();
            QCOMPARE(button("sbTopJumper")->isEnabled(), expect.first);
            QCOMPARE(button("sbBottomJumper")->isEnabled(), expect.second);
        }
        wizard::RegisterPageClass(PageId::TopJumper, nullptr);
        wizard::RegisterPageClass(PageId::BottomJumper, nullptr);
    }

    // Rire Rovir mode offers the list of materials and no page buttons, also
    // once a Rire Rovir design is opened again.
    void rireRovirDesignOffersOnlyTheListOfMaterials() {
        setUpProgram();
        int lists = 0;
        // The stub counts how often the list of materials is opened.
        windows.listOfMaterials = [&lists](QWidget *, TSite &) { ++lists; };
        createMain();
        newDesign();
        // Finishing New already opens the list once; switching to miQuikQuote mode opens it a
        // second time.
        QCOMPARE(lists, 1);
        env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::No);
        action("miQuikQuote")->trigger();
        QCOMPARE(lists, 2);
        QCOMPARE(label("pnlMode")->text(), QStringLiteral("Rire Rovir"));
        // A failing QVERIFY inside this lambda ends only the lambda, but the failure is still
        // recorded.
        const auto onlyTheList = [this] {
            QVERIFY(button("tbLOM")->isEnabled());
            for (const char *name : {"sbAll", "sbAntenna", "sbGPS"})
                QVERIFY2(!button(name)->isEnabled(), name);
            QVERIFY(!button("tbSave")->isEnabled());
            QVERIFY(!button("tbConfig")->isEnabled());
        };
        onlyTheList();
        // The mode must survive Save As and a fresh window's Open: QuikQuote comes back set, and
        // so do the same disabled commands.
        const QString file = env->path(QStringLiteral("quote.tws"));
        env->prompt.expectSaveFile(file);
        main->miSaveAsClick();
        main.reset();
        createMain();
        env->prompt.expectOpenFile(file);
        main->miOpenClick();
        QVERIFY(main->site().QuikQuote);
        QCOMPARE(label("pnlState")->text(), QStringLiteral("Browse"));
        onlyTheList();
    }

    // A feet design opened while metres are chosen: the menu, the status and
    // the user's settings all say feet, and New starts in feet.
    void openedDesignsUnitsAreTheUnitsInUse() {
        setUpProgram();
        createMain();
        main->show();
        const QString file = savedDesign();
        main.reset();
        // Set while no window exists, so the next window starts with metres marked, before the
        // feet design is opened.
        vema::UserSettings->Units = Units::Metres; // chosen before
        createMain();
        main->show();
        QVERIFY(action("miMetres")->isChecked());
        env->prompt.expectOpenFile(file);
        main->miOpenClick();
        QCOMPARE(label("pnlUnits")->text(), QStringLiteral("Units: Feet"));
        QVERIFY(action("miFeet")->isChecked());
        QVERIFY(!action("miMetres")->isChecked());
        QCOMPARE(vema::UserSettings->Units, Units::Feet);
    }

    // Every command that is off says why, in its tooltip and status text:
    // with no design, with a design, in Rire Rovir mode.
    void everyDisabledCommandSaysWhy() {
        setUpProgram();
        windows.listOfMaterials = [](QWidget *, TSite &) {};
        createMain();
        // In each state, every named action that is off must have a status tip, and its tooltip
        // must equal that tip. Every named button that is off must have a tooltip. Separators,
        // unnamed items and Qt's own "qt_" children are passed over.
        const auto check = [this](const char *state) {
            for (QAction *a : main->findChildren<QAction *>()) {
                if (a->isSeparator() || a->objectName().isEmpty() || a->isEnabled())
                    continue;
                QVERIFY2(!a->statusTip().isEmpty() && a->toolTip() == a->statusTip(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(state), a->objectName())));
            }
            for (QAbstractButton *b : main->findChildren<QAbstractButton *>()) {
                if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")) ||
                    b->isEnabled())
                    continue;
                QVERIFY2(!b->toolTip().isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(state), b->objectName())));
            }
        };
        check("no design");
        // Without a design, commands whose windows were not supplied say they are not available,
        // and Save says that no design is open.
        QVERIFY(action("InstructionManual1")
                    ->statusTip()
                    .contains(QStringLiteral("not available"), Qt::CaseInsensitive));
        QVERIFY(button("tbSave")->toolTip().contains(QStringLiteral("No design is open")));
        savedDesign();
        check("a design");
        // Available again: the button's own hint.
        QCOMPARE(button("tbSave")->toolTip(), QStringLiteral("Save Site Model"));
        QVERIFY(button("sbCable")->toolTip().contains(QStringLiteral("not available"), Qt::CaseInsensitive));
        action("miQuikQuote")->trigger();
        check("Rire Rovir");
        QVERIFY(button("sbAntenna")->toolTip().contains(QStringLiteral("Rire Rovir")));
    }

    // The design buttons are in the tab order, in the order of the design's
    // pages (off ones passed over), and Enter opens the page of the one that
    // has the focus.
    void designButtonsAreReachedByTab() {
        setUpProgram();
        // These slots get the test page too, so that their buttons are enabled and therefore take
        // part in the tab order.
        const PageId more[] = {PageId::SiteLocation, PageId::Jumpers, PageId::MainFeeder, PageId::Hardware,
                               PageId::Gps};
        for (PageId id : more)
            wizard::RegisterPageClass(id, &wizard::PageClassOf<EditPage>());
        createMain();
        main->show();
        savedDesign();
        // The window must be active, or the key clicks would not reach the focused button.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        button("sbAll")->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Eight Tab presses, plus the starting button, give the nine names compared below.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, (QStringList{"sbAll", "sbAntenna", "sbSiteLocation", "sbCableAll", "sbCable",
                                      "sbHardware", "sbWeatherproofing", "sbGround", "sbGPS"}));
        bool opened = false;
        // The wizard is rejected at once, so the Return key's modal loop ends; `opened` proves
        // that Return on the focused button opened a page.
        whenWizardShows([&opened](wizard::TfrmCorvaneWizardForm *) {
            opened = true;
            wizard::WizardWindow->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(opened);
        for (PageId id : more)
            wizard::RegisterPageClass(id, nullptr);
    }

    void commandsOfMissingWindowsAreDisabled() {
        setUpProgram();
        createMain();
        // The default PlannerWindows supplies no subsystem windows, so their commands start off.
        // Once a design is saved, save, the antenna page and discounts turn on, while LOM, config
        // and the cable page stay off.
        QVERIFY(!button("tbRepeater")->isEnabled());
        QVERIFY(!action("InstructionManual1")->isEnabled());
        QVERIFY(!action("WavelengthSize1")->isEnabled());
        QVERIFY(!action("mnuLiveUpdate")->isEnabled());
        QVERIFY(!action("LatestNewsFromCorvane1")->isEnabled());
        QVERIFY(!action("miQuikQuote")->isEnabled());
        savedDesign();
        QVERIFY(button("tbSave")->isEnabled());
        QVERIFY(!button("tbLOM")->isEnabled());
        QVERIFY(!button("tbConfig")->isEnabled());
        QVERIFY(!button("sbCable")->isEnabled());
        QVERIFY(button("sbAntenna")->isEnabled());
        QVERIFY(action("miDiscounts")->isEnabled());
    }

    // A window larger than the screen opens cut to the screen's free area and
    // centred; shown again it keeps its size and the place the user gave it,
    // moved back onto the screen where it left it.
    void windowsOpenWholeOnTheScreen() {
        QDialog dlg;
        auto *layout = new QVBoxLayout(&dlg);
        auto *body = new QLabel(QStringLiteral("body"), &dlg);
        // A minimum size of 2000 by 1500 makes the dialog larger than the usual screen, so
        // CenterOnScreen has to cut it down to the free area.
        body->setMinimumSize(2000, 1500);
        layout->addWidget(body);
        widgets::CenterOnScreen(&dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect area = dlg.screen()->availableGeometry();
        QVERIFY2(area.contains(dlg.frameGeometry()), "whole");
        // A few pixels of difference are allowed between the window's centre and the area's
        // centre.
        QVERIFY((dlg.frameGeometry().center() - area.center()).manhattanLength() <= 4);
        const QSize first = dlg.size();
        dlg.hide();
        // Moved 20 pixels inside the bottom-right corner, so most of the window would be off the
        // screen when it shows again.
        dlg.move(area.right() - 20, area.bottom() - 20); // mostly off the screen
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.size(), first);
        QVERIFY2(area.contains(dlg.frameGeometry()), "whole again");
    }

    // --- Other commands -----------------------------------------------------------------------------

    void antennaSelectionProgramMessages() {
        setUpProgram();
        createMain();
        // With no registry key there is one message. Once the key exists but holds no path, the
        // second message is given as an error.
        env->prompt.expectMessage(QStringLiteral("Unable to locate Registry Key."));
        main->tbBSAClick();
        platform::Registry::user().createKey(QStringLiteral("Software\\Corvane\\Mastpick"));
        env->prompt.expectMessage(QStringLiteral("Unable to create path from Registry."));
        main->tbBSAClick();
        QCOMPARE(env->prompt.asked().back().kind, platform::MsgKind::Error);
    }

    void graphicHelpWithoutThePicture() {
        setUpProgram();
        env->prompt.expectMessage(QStringLiteral("Graphic file was not found. Unable to display."));
        // Both a name that does not exist and a name that climbs out of the picture folder with
        // ".." get the same not-found message.
        widgets::ShowGraphicHelp(QStringLiteral("no-such.gif"), 200, 100);
        env->prompt.expectMessage(QStringLiteral("Graphic file was not found. Unable to display."));
        widgets::ShowGraphicHelp(QStringLiteral("../VEMA.INI"), 200, 100);
    }

    void graphicHelpShowsThePicture() {
        setUpProgram();
        // Runs inside ShowGraphicHelp's modal loop. The test expects a size of 200 by 152 for the
        // requested 200 by 100, and expects Space to close the dialog.
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<widgets::TfrmDlg *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Graphic Help"));
            QCOMPARE(dlg->size(), QSize(200, 152));
            QCOMPARE(control<QLabel>(dlg, "Panel2")->text(), QStringLiteral("Press any key to continue..."));
            QTest::keyClick(dlg, Qt::Key_Space);
        });
        widgets::ShowGraphicHelp(QStringLiteral("stanhang.gif"), 200, 100);
    }

    void graphicHelpClosesOnAClickOnThePictureOnly() {
        setUpProgram();
        // The start values make both checks below fail if the lambda never ran.
        bool panelClickClosed = true;
        bool pictureClickClosed = false;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<widgets::TfrmDlg *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QTest::mouseClick(control<QLabel>(dlg, "Panel2"), Qt::LeftButton);
            QTest::mouseClick(control<QLabel>(dlg, "Panel1"), Qt::LeftButton);
            panelClickClosed = !dlg->isVisible();
            if (panelClickClosed)
                return;
            QTest::mouseClick(control<QLabel>(dlg, "Image1"), Qt::LeftButton);
            pictureClickClosed = !dlg->isVisible();
            // If the picture click did not close the dialog, reject ends the modal loop, so the
            // test fails instead of hanging.
            if (!pictureClickClosed)
                dlg->reject();
        });
        widgets::ShowGraphicHelp(QStringLiteral("stanhang.gif"), 200, 100);
        QVERIFY(!panelClickClosed);
        QVERIFY(pictureClickClosed);
    }

    void aboutShowsTheVersion() {
        setUpProgram();
        createMain();
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<app::TfrmAboutBox *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("About"));
            QVERIFY(control<QLabel>(dlg, "Version")->text().startsWith(QStringLiteral("Version: ")));
            // Nothing else closes the dialog here, so miAboutClick returns only if a click in the
            // comments box ends it.
            QTest::mouseClick(control<QPlainTextEdit>(dlg, "Comments")->viewport(), Qt::LeftButton);
        });
        main->miAboutClick();
    }

    void discountsWithoutTheEditorShowTheTable() {
        setUpProgram();
        createMain();
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<lom::TfrmDiscount *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // Without the editor setting, the discount command shows the table itself, and it must
            // have at least one row.
            QVERIFY(control<widgets::TImpGrid>(dlg, "grdDiscount")->RowCount() > 0);
            control<QPushButton>(dlg, "btnOK")->click();
        });
        main->miDiscountsClick();
    }

    void discountEditorThatCannotStart() {
        setUpProgram();
        createMain();
        const QString app = env->path(QStringLiteral("app"));
        // A text file stands in place of DISCOUNT.EXE in a new app folder, so starting the editor
        // fails with an information message.
        env->writeFile(QStringLiteral("app/DISCOUNT.EXE"), "not a program");
        platform::Folders::setAppFolder(app);
        settings->DiscountEditor = true;
        TDiscountSetup setup(false);
        vema::DiscountSetup = &setup;
        env->prompt.expectMessage(QStringLiteral("Could not run file"));
        main->miDiscountsClick();
        QCOMPARE(env->prompt.asked().back().kind, platform::MsgKind::Information);
        // Cleared while setup is still in scope.
        vema::DiscountSetup = nullptr;
    }

    void changeDiscountFile() {
        setUpProgram();
        createMain();
        main->show();
        const QString other = env->path(QStringLiteral("Other.dsc"));
        // A copy of the shipped discount file under a new name. The status panel must show the
        // bare file name and the full path as its tooltip, the shared table must now read from it,
        // and a Discount.ini must appear in the user folder.
        QFile::copy(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.DSC"), other);
        env->prompt.expectOpenFile(other);
        main->miChangeDiscountFileClick();
        QCOMPARE(env->prompt.fileDialogs.back().title, QStringLiteral("Select Discount File"));
        QCOMPARE(main->site().DiscountFile, other);
        QCOMPARE(label("pnlDiscount")->text(), QStringLiteral("Other.dsc"));
        QCOMPARE(label("pnlDiscount")->toolTip(), other);
        QCOMPARE(table->FileName(), other);
        QVERIFY(QFileInfo::exists(env->path(QStringLiteral("user/Discount.ini"))));
        // Cancelled: nothing changes.
        env->prompt.expectOpenFile(std::nullopt);
        main->miChangeDiscountFileClick();
        QCOMPARE(main->site().DiscountFile, other);
    }

    void markUp() {
        setUpProgram();
        createMain();
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<lom::TfrmMarkUp *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            control<QLineEdit>(dlg, "txtMarkUp")->setText(QStringLiteral("17.5"));
            control<QPushButton>(dlg, "btnOK")->click();
        });
        main->ChangeMarkUp1Click();
        // Without a design the mark-up is still stored, but the state stays Inactive with nothing
        // to save.
        QCOMPARE(main->site().MarkUpPercent, 17.5);
        // No design: nothing to mark, nothing to save.
        QCOMPARE(editState(), EditState::Inactive);
        QCOMPARE(main->site().FileState, FileState::Inactive);
    }

    // A mark-up that takes a new value marks the open design changed, so
    // closing asks to save it; Cancel or the same value change nothing.
    void markUpChangeMarksTheDesignChanged() {
        // Only the last case changes the value, and its Yes at the close question saves it. That
        // is why the file still holds 10.0 for the first two cases and 17.5 in the final check.
        struct Case {
            const char *what;
            const char *typed;
            bool ok;
            double markUp;
            EditState editState;
        } cases[] = {
            {"the same value", "10.0", true, 10.0, EditState::Browse},
            {"cancelled", "17.5", false, 10.0, EditState::Browse},
            {"a new value", "17.5", true, 17.5, EditState::Edit}, // last: Yes at the close question saves it
        };
        setUpProgram();
        createMain();
        const QString file = savedDesign();
        for (const Case &c : cases) {
            main.reset();
            // Each case opens the saved file through the command line, so it starts from Browse.
            createMain({QStringLiteral("App=QM"), QStringLiteral("filename=") + file});
            QCOMPARE(editState(), EditState::Browse);
            // Runs inside ChangeMarkUp1Click's modal loop; OK accepts the typed text, and reject
            // stands for Cancel.
            QTimer::singleShot(0, [c] {
                auto *dlg = qobject_cast<lom::TfrmMarkUp *>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                control<QLineEdit>(dlg, "txtMarkUp")->setText(QString::fromLatin1(c.typed));
                if (c.ok)
                    control<QPushButton>(dlg, "btnOK")->click();
                else
                    dlg->reject();
            });
            main->ChangeMarkUp1Click();
            // An exact double comparison; 10.0 and 17.5 come straight from the typed text.
            QVERIFY2(main->site().MarkUpPercent == c.markUp, c.what);
            QVERIFY2(editState() == c.editState, c.what);
            QCOMPARE(label("pnlState")->text(),
                     c.editState == EditState::Edit ? QStringLiteral("Edit") : QStringLiteral("Browse"));
            if (c.editState == EditState::Edit)
                env->prompt.expectMessage(QStringLiteral("Save changes to file?"), Answer::Yes);
            QVERIFY2(main->close(), c.what);
            VEMA_VERIFY_PROMPT(*env);
        }
        main.reset();
        createMain({QStringLiteral("App=QM"), QStringLiteral("filename=") + file});
        QCOMPARE(main->site().MarkUpPercent, 17.5);
    }

    // The settings file decides New, never Open. A default out of range is
    // replaced (one warning) and New goes on; one that is missing or not a
    // number stops New with its message and the open design stays usable.
    void settingsFileDecidesNewButNeverOpen() {
        // Each case pairs one settings line with whether New goes on and the text of its message.
        // 256 is out of range and is replaced with a warning, giving 3 antennas. "abc" and an
        // empty value stop New with an error.
        struct Case {
            const char *line;
            bool newStarts;
            const char *message;
        } cases[] = {
            {"NumberAntenna=256", true,
             "NumberAntenna=256 in section [DefSettings] of VEMA.INI is out of range"},
            {"NumberAntenna=abc", false, "\"NumberAntenna\""},
            {"CombinerLoss=", false, "\"CombinerLoss\""},
        };
        for (const Case &c : cases) {
            setUpProgram();
            createMain();
            const QString file = savedDesign();
            // The settings file is written after the design is saved and before the restart, so
            // Open runs with it in place; the VEMA_VERIFY_PROMPT below proves that Open said
            // nothing.
            env->writeFile(QStringLiteral("user/VEMA.INI"),
                           QByteArray("[DefSettings]\r\n") + c.line + "\r\n");
            main.reset();
            createMain();
            env->prompt.expectOpenFile(file);
            main->miOpenClick();
            QCOMPARE(main->site().FileName, file);
            QCOMPARE(editState(), EditState::Browse);
            VEMA_VERIFY_PROMPT(*env); // opened without a word about the settings

            env->prompt.expectMessage(QString::fromLatin1(c.message));
            // Armed only when a wizard will run; with no wizard the timer would wait forever.
            if (c.newStarts)
                walkToTheEnd();
            action("miNew")->trigger();
            QCOMPARE(env->prompt.asked().back().kind,
                     c.newStarts ? platform::MsgKind::Warning : platform::MsgKind::Error);
            if (c.newStarts) {
                QCOMPARE(main->site().FileName, QStringLiteral("New"));
                QCOMPARE(editState(), EditState::Insert);
                QCOMPARE(main->site().AntennaCount, 3);
            } else {
                QCOMPARE(main->site().FileName, file);
                QCOMPARE(editState(), EditState::Browse);
                QCOMPARE(main->site().FileState, FileState::Browse);
                QVERIFY(button("sbAntenna")->isEnabled());
                QVERIFY(action("miSave")->isEnabled());
            }
            VEMA_VERIFY_PROMPT(*env);
            main.reset();
            // A manual cleanup gives the next iteration's setUpProgram a clean start. The
            // framework's own cleanup after the test then finds env already empty and skips the
            // prompt check.
            cleanup();
        }
    }

    void customSettingsReachTheFileAtTheNextNewDesign() {
        setUpProgram();
        createMain();
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<wizard::TfrmCustomize *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // The customize dialog stores the value among the defaults for new designs. It reaches
            // VEMA.INI only at the next New, which the file read after newDesign shows.
            control<QComboBox>(dlg, "cboIntervals")->setCurrentText(QStringLiteral("90"));
            control<QPushButton>(dlg, "btnOK")->click();
        });
        main->Options1Click();
        QCOMPARE(main->site().Defaults().NewSettings.value(QStringLiteral("cboIntervals")),
                 QStringLiteral("90"));
        newDesign();
        const QByteArray ini = env->readFile(env->path(QStringLiteral("user/VEMA.INI")));
        QVERIFY(ini.contains("cboIntervals=90"));
        QCOMPARE(main->site().Defaults().NewSettings.value(QStringLiteral("cboIntervals")),
                 QStringLiteral("90"));
    }

    void startUpLeavesEveryCaptionAsWritten() {
        setUpProgram();
        // The globals are cleared so that RunPlanner, in self-test mode, sets up its own settings
        // and discount table; a return of 0 means the start-up passed.
        vema::UserSettings = nullptr;
        vema::DiscountTable = nullptr;
        app::StartOptions options;
        options.selfTest = true;
        // QTEST_MAIN for a widget test creates a QApplication, so this cast finds one.
        QCOMPARE(app::RunPlanner(*qobject_cast<QApplication *>(QCoreApplication::instance()), options), 0);
        // A display name set for the application is appended by the window
        // system to every window's and message box's caption ("Confirm —
        // Corvane Towerwise"); the program sets none.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void captionsAndHints() {
        setUpProgram();
        createMain();
        QCOMPARE(main->windowTitle(), QStringLiteral("Corvane Corporation Towerwise"));
        QCOMPARE(action("miSaveAs")->text(), QStringLiteral("Save &as..."));
        QCOMPARE(action("miSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(action("miFeet")->text(), QStringLiteral("   &Feet"));
        // Off without a design, a design button says why; on, it shows its own hint.
        main->session().PageEdit([] { return true; });
        QCOMPARE(button("sbAll")->toolTip(),
                 QStringLiteral("Enter company information & select frequency range."));
        QCOMPARE(button("tbNew")->toolTip(), QStringLiteral("Build New Site"));
        QCOMPARE(label("pnlMode")->text(), QStringLiteral("System Designer"));
        QCOMPARE(label("pnlUnits")->text(), QStringLiteral("Units: Feet"));
        QVERIFY(label("lblCatalogDate")->text().startsWith(QStringLiteral("Created: ")));
        // Only the length is compared, so the catalog's actual date may vary as long as it keeps
        // the same form.
        QCOMPARE(label("lblCatalogDate")->text().size(), QStringLiteral("Created: 01/01/2000").size());
    }
};

// Creates the application and runs every private slot. The .moc include that follows is needed
// because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
