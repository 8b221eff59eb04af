// The wizard frame and its page protocol, with small test pages.
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/radio_group.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/qt_test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace vema::wizard;

namespace {

// What the test pages store between visits (the role of the site model).
struct Store {
    // Carried from one page instance to the next: btnNextClick saves the edit's text here and
    // FormShow puts it back, so a freshly made page shows what the last Next stored.
    QString typed;
    // Ordered record of show, close, after next and destroy events; tests compare the whole list
    // or a slice of it.
    QStringList log;
    // Raised in page constructors and lowered in destructors; cleanup requires 0 once the wizard
    // is reset and deferred deletions have run.
    int alive = 0;
    // Only ever raised, so a test can tell a page was rebuilt rather than reused; FailingPage does
    // not count here.
    int created = 0;
    // Optional hook run during FormShow before the base show step; an empty function is skipped.
    std::function<void(TfrmCorvaneWizardForm *)> onShow;
    // Optional hook run after typed is saved but before the base Next step, so a throw here stops
    // the wizard from moving on.
    std::function<void(TfrmCorvaneWizardForm *)> onNext;
};
// One global shared by every test page; init replaces it with Store{} so counts, log and hooks
// never leak from one test into the next.
Store store;

// Page that records its lifecycle in store and carries one line edit whose value travels between
// pages through store.typed.
class TestPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    // The object name is the page's name, which tests read through objectName() to tell which page
    // is current.
    explicit TestPage(QWidget *parent, const QString &name) : TfrmCorvaneWizardForm(parent), name_(name) {
        setObjectName(name);
        edtValue = new QLineEdit(this);
        edtValue->setObjectName(QStringLiteral("edtValue"));
        edtValue->setGeometry(20, 80, 100, 20);
        ++store.alive;
        ++store.created;
        SetTitle(QStringLiteral("Title ") + name);
    }
    // Destruction is logged, so the log shows when released pages are finally deleted (after
    // flushReleased or at teardown).
    ~TestPage() override {
        --store.alive;
        store.log << QStringLiteral("destroy ") + name_;
    }
    // The edit is filled before the base FormShow runs, so a new instance of the same page shows
    // the last stored value.
    void FormShow() override {
        edtValue->setText(store.typed);
        store.log << QStringLiteral("show ") + name_;
        if (store.onShow)
            store.onShow(this);
        TfrmCorvaneWizardForm::FormShow();
    }
    // Logged before the base step; in the walk test each close comes after the previous show and
    // before the next show.
    void FormClose() override {
        store.log << QStringLiteral("close ") + name_;
        TfrmCorvaneWizardForm::FormClose();
    }
    // Order matters: save the typed text, run the hook, then the base Next; a hook that throws
    // leaves the page current.
    void btnNextClick() override {
        store.typed = edtValue->text();
        if (store.onNext)
            store.onNext(this);
        TfrmCorvaneWizardForm::btnNextClick();
        // The page is released, not destroyed: it may still be used here.
        store.log << QStringLiteral("after next ") + name_ + QStringLiteral(" ") + edtValue->text();
    }
    // Public so tests can type into it and read it back directly.
    QLineEdit *edtValue;

private:
    QString name_;
};

// Three separate classes so PageClassOf yields three distinct page classes, named A, B and C.
class PageA : public TestPage {
    Q_OBJECT
public:
    explicit PageA(QWidget *parent) : TestPage(parent, QStringLiteral("A")) {}
};
class PageB : public TestPage {
    Q_OBJECT
public:
    explicit PageB(QWidget *parent) : TestPage(parent, QStringLiteral("B")) {}
};
class PageC : public TestPage {
    Q_OBJECT
public:
    explicit PageC(QWidget *parent) : TestPage(parent, QStringLiteral("C")) {}
};

// A page with a radio button, a radio group and a combo box whose steps count.
class ControlsPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    // Each handler only counts its calls; the radio-and-combo test compares these counters with
    // what code-driven changes raise.
    explicit ControlsPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
        radYes = new QRadioButton(QStringLiteral("Yes"), this);
        radNo = new QRadioButton(QStringLiteral("No"), this);
        radgrp = new vema::widgets::TRadioGroup(QStringLiteral("Group"),
                                                {QStringLiteral("one"), QStringLiteral("two")}, this);
        cbo = new QComboBox(this);
        cbo->addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        // Counts only when radYes becomes checked: checking it again while checked does not count,
        // and checking radNo (which unchecks radYes) does not either.
        OnRadioClick(radYes, [this] { ++radioClicks; });
        // Programmatic setCurrentIndex and setCurrentText leave this at 0; only an activated
        // signal, as a user's pick raises, counts.
        OnComboChange(cbo, [this] { ++comboChanges; });
        // Setting the group to the index it already has raises no second Click.
        connect(radgrp, &vema::widgets::TRadioGroup::Click, this, [this] { ++groupClicks; });
    }
    QRadioButton *radYes;
    QRadioButton *radNo;
    vema::widgets::TRadioGroup *radgrp;
    QComboBox *cbo;
    int radioClicks = 0;
    int groupClicks = 0;
    int comboChanges = 0;
};

// A page that cannot be made (its creation step fails).
class FailingPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    // Counts alive but not created; the destructor balances it, so after a failed creation the
    // flushed count falls back to the one remaining page.
    explicit FailingPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) { ++store.alive; }
    ~FailingPage() override { --store.alive; }
    // The base creation step runs first, then the throw; the wizard is expected to show the error
    // and keep the previous page.
    void FormCreate() override {
        TfrmCorvaneWizardForm::FormCreate();
        throw vema::FileError(QStringLiteral("Cannot open file \"x.gif\"."));
    }
};

// A page whose Next checks a typed number before it writes the design.
class OrderedPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    // Two inputs: a count that must be a whole number and a name that is written as-is.
    explicit OrderedPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
        edtCount = new QLineEdit(this);
        edtName = new QLineEdit(this);
    }
    // count is captured by reference, so the value parsed by the check step is the one the write
    // step stores.
    void btnNextClick() override {
        int count = 0;
        NextInOrder(
            [&] {
                // On a bad number the error prompt is shown and false ends the Next before any
                // write; "3x" leaves CompanyName unchanged.
                if (!vema::fmt::tryToInt(edtCount->text(), count)) {
                    vema::platform::prompt().error(QStringLiteral("Enter a whole number of antennas"));
                    return false;
                }
                return true;
            },
            [&] {
                // Writes to the global design; the test expects these writes and the page added
                // below to be undone if this step throws.
                vema::Site->CompanyName = edtName->text();
                vema::Site->AntennaCount = count;
                vema::Site->FrequencyChanged = true;
                // Adds C after the current screen and updates the Next caption from Finish to
                // Next.
                WizardWindow->AddPage(&PageClassOf<PageC>(), btnNext_, ScreenIndex());
                // Throwing after the writes: the test checks the name, count, FrequencyChanged
                // flag, page count and Finish caption all return to their earlier values.
                if (count == 13)
                    throw vema::CatalogError(QStringLiteral("No hanger for the cable"));
            });
    }
    QLineEdit *edtCount;
    QLineEdit *edtName;
};

// Tests compare page lists by pointer, relying on PageClassOf giving one object per class on every
// call.
const PageClass *A() {
    return &PageClassOf<PageA>();
}
const PageClass *B() {
    return &PageClassOf<PageB>();
}
const PageClass *C() {
    return &PageClassOf<PageC>();
}

// A plain static_cast: only valid while the current page is a TestPage; tests of other page types
// cast to their own class.
TestPage *current() {
    return static_cast<TestPage *>(CurrentPage.data());
}

// A button of a page, found by its name.
QPushButton *button(QWidget *page, const char *name) {
    // Looks the button up by object name, such as "btnNext" or "btnBack", among the page's
    // children.
    return vema::test::child<QPushButton>(page, QString::fromLatin1(name));
}

void flushReleased() {
    // Runs deletions queued as deferred-delete events, so pages the wizard has released are
    // destroyed before store.alive is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class WizardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<vema::test::WindowTestEnv> env;
    // Owned here so cleanup can destroy it at a known point, before the alive and WizardWindow
    // checks.
    std::unique_ptr<TfrmWizard> wizard;

    // Steps 1-3 of the driver protocol; the window is shown without a modal loop.
    void start(const QList<const PageClass *> &pages) {
        // Fresh wizard for each test; pages.first() requires at least one page class, which every
        // caller passes.
        wizard = std::make_unique<TfrmWizard>();
        // Global the pages use to reach the wizard (OrderedPage adds C through it); cleanup
        // expects it to read null after the wizard is destroyed.
        WizardWindow = wizard.get();
        for (const PageClass *p : pages)
            wizard->AddPage(p);
        wizard->StartPage(pages.first());
        wizard->show();
        // QVERIFY returns from start() only, after recording the failure.
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    }

private slots:
    void init() {
        // A new environment per test, so prompt expectations from one test cannot be answered in
        // another.
        env = std::make_unique<vema::test::WindowTestEnv>();
        store = Store{};
    }
    void cleanup() {
        // The wizard goes first and deferred deletions are run before the checks; otherwise
        // released pages would still count as alive.
        wizard.reset();
        flushReleased();
        QVERIFY(WizardWindow.isNull());
        QCOMPARE(store.alive, 0);
        // The environment's prompt check runs before env is released.
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    // With one page, Back is disabled, Next reads Finish with a status tip and no tooltip, and the
    // screen text counts 1 of 1.
    void onePage() {
        start({A()});
        TestPage *page = current();
        QVERIFY(page->isVisible());
        QVERIFY(!button(page, "btnBack")->isEnabled());
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Finish"));
        QCOMPARE(button(page, "btnNext")->toolTip(), QString());
        QCOMPARE(button(page, "btnNext")->statusTip(), QStringLiteral("Finish system design."));
        QCOMPARE(page->ScreenText(), QStringLiteral("Wizard - Screen 1 of 1"));
        QCOMPARE(button(page, "btnCancel")->toolTip(), QStringLiteral("Cancel Site Creation"));
    }

    void nextAndBackWalkTheList() {
        start({A(), B(), C()});
        QCOMPARE(current()->objectName(), QStringLiteral("A"));
        QCOMPARE(button(current(), "btnNext")->text(), QStringLiteral("&Next >"));
        button(current(), "btnNext")->click();
        QCOMPARE(current()->objectName(), QStringLiteral("B"));
        // ScreenIndex counts from 0, while ScreenText counts from 1: index 1 shows "Screen 2 of
        // 3".
        QCOMPARE(current()->ScreenIndex(), 1);
        QVERIFY(button(current(), "btnBack")->isEnabled());
        QCOMPARE(current()->ScreenText(), QStringLiteral("Wizard - Screen 2 of 3"));
        button(current(), "btnNext")->click();
        QCOMPARE(current()->objectName(), QStringLiteral("C"));
        QCOMPARE(button(current(), "btnNext")->text(), QStringLiteral("&Finish"));
        button(current(), "btnBack")->click();
        QCOMPARE(current()->objectName(), QStringLiteral("B"));
        QCOMPARE(current()->ScreenIndex(), 1);
        // After Back from C and a flush only the new B is alive: A, the first B and C were all
        // destroyed.
        flushReleased();
        QCOMPARE(store.alive, 1);
        // The new page is shown while the old one closes; the old one is released afterwards.
        const QStringList expected{
            QStringLiteral("show A"),        QStringLiteral("close A"),   QStringLiteral("show B"),
            QStringLiteral("after next A "), QStringLiteral("close B"),   QStringLiteral("show C"),
            QStringLiteral("after next B "), QStringLiteral("close C"),   QStringLiteral("show B"),
            QStringLiteral("destroy A"),     QStringLiteral("destroy B"), QStringLiteral("destroy C")};
        QCOMPARE(store.log, expected);
    }

    // created reaches 4: A, B, A again on Back, and B again on Next; Back does not run
    // btnNextClick, so B's unsaved text is lost and the new B shows "stored".
    void backThenNextCreatesAFreshPage() {
        start({A(), B()});
        current()->edtValue->setText(QStringLiteral("stored"));
        button(current(), "btnNext")->click();
        TestPage *b = current();
        QCOMPARE(b->edtValue->text(), QStringLiteral("stored"));
        b->edtValue->setText(QStringLiteral("typed, not stored"));
        button(b, "btnBack")->click();
        button(current(), "btnNext")->click();
        flushReleased();
        QCOMPARE(current()->objectName(), QStringLiteral("B"));
        QCOMPARE(current()->edtValue->text(), QStringLiteral("stored"));
        QCOMPARE(store.created, 4);
    }

    // Adding a page while A is shown turns Finish into Next and updates the screen count;
    // InsertPage at 1 places C between A and B.
    void pagesAddedWhileShown() {
        start({A()});
        TestPage *page = current();
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Finish"));
        wizard->AddPage(B(), button(page, "btnNext"), page->ScreenIndex());
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Next >"));
        QCOMPARE(page->ScreenText(), QStringLiteral("Wizard - Screen 1 of 2"));
        wizard->InsertPage(C(), 1, button(page, "btnNext"), page->ScreenIndex());
        QCOMPARE(wizard->Pages(), (QList<const PageClass *>{A(), C(), B()}));
        button(page, "btnNext")->click();
        QCOMPARE(current()->objectName(), QStringLiteral("C"));
    }

    // Adding a class already listed, inserting one already listed, or removing one not listed
    // changes neither the list nor the caption, so the "unchanged" text stays.
    void listEditsOfPresentOrAbsentClasses() {
        start({A(), B()});
        TestPage *page = current();
        button(page, "btnNext")->setText(QStringLiteral("unchanged"));
        wizard->AddPage(A(), button(page, "btnNext"), 0);
        wizard->InsertPage(B(), 0, button(page, "btnNext"), 0);
        wizard->RemovePage(C(), button(page, "btnNext"), 0);
        QCOMPARE(wizard->Pages(), (QList<const PageClass *>{A(), B()}));
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("unchanged"));
        wizard->RemovePage(B(), button(page, "btnNext"), 0);
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Finish"));
        // No button: the list changes, no caption does.
        wizard->AddPage(B());
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Finish"));
        QCOMPARE(wizard->PageCount(), 2);
    }

    // Finish on the last page closes it before the dialog ends with mrOk; entry 0 of the log is
    // "show A", so entries 1 and 2 are checked.
    void finishClosesThePageThenEndsWithOk() {
        start({A()});
        connect(wizard.get(), &QDialog::finished, this,
                [](int r) { store.log << QStringLiteral("finished %1").arg(r); });
        button(current(), "btnNext")->click();
        QVERIFY(CurrentPage.isNull());
        QCOMPARE(wizard->result(), mrOk);
        QCOMPARE(store.log.mid(1, 2), (QStringList{QStringLiteral("close A"), QStringLiteral("finished 1")}));
    }

    // A No answer to the confirmation (Yes/No buttons) leaves the page, the window and the page
    // list untouched.
    void cancelAnsweredNoChangesNothing() {
        start({A(), B()});
        TestPage *page = current();
        env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"),
                                  vema::platform::Answer::No);
        button(page, "btnCancel")->click();
        QCOMPARE(current(), page);
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->PageCount(), 2);
        QCOMPARE(env->prompt.asked().back().kind, vema::platform::MsgKind::Confirmation);
        QCOMPARE(env->prompt.asked().back().buttons, vema::platform::Buttons::YesNo);
    }

    // A Yes answer ends the dialog with mrCancel, clears CurrentPage and hides the window.
    void cancelAnsweredYesEndsWithCancel() {
        start({A(), B()});
        env->prompt.expectMessage(QStringLiteral("Exit & cancel Site Setup changes?"),
                                  vema::platform::Answer::Yes);
        button(current(), "btnCancel")->click();
        QVERIFY(CurrentPage.isNull());
        QCOMPARE(wizard->result(), mrCancel);
        QVERIFY(!wizard->isVisible());
    }

    // No prompt is expected here, so closing from the title bar must cancel without asking.
    void titleBarCloseCancelsWithoutAsking() {
        start({A(), B()});
        wizard->close();
        QCOMPARE(wizard->result(), mrCancel);
        QVERIFY(CurrentPage.isNull());
    }

    // No start(): exec() runs its own modal loop, and the queued timers fire inside it.
    void modalRunReturnsOne() {
        wizard = std::make_unique<TfrmWizard>();
        WizardWindow = wizard.get();
        wizard->AddPage(A());
        wizard->AddPage(B());
        wizard->StartPage(A());
        QTimer::singleShot(0, [] {
            button(current(), "btnNext")->click();
            // The second click is queued from the first, so it reaches B after B has become
            // current; B is the last page, so its Finish ends exec() with mrOk.
            QTimer::singleShot(0, [] { button(current(), "btnNext")->click(); });
        });
        QCOMPARE(wizard->exec(), mrOk);
    }

    // An error thrown from the Next handler is shown as an error prompt with its own message, and
    // the page stays current.
    void errorInAHandlerKeepsThePage() {
        start({A(), B()});
        store.onNext = [](TfrmCorvaneWizardForm *) {
            throw vema::ConversionError(QStringLiteral("'x' is not a valid integer value"));
        };
        env->prompt.expectMessage(QStringLiteral("'x' is not a valid integer value"));
        TestPage *page = current();
        button(page, "btnNext")->click();
        QCOMPARE(current(), page);
        QCOMPARE(env->prompt.asked().back().kind, vema::platform::MsgKind::Error);
    }

    // The second page throws during creation: the user stays on A, A stays visible, and after a
    // flush only A is alive.
    void pageThatCannotBeMadeKeepsTheUserHere() {
        start({A(), &PageClassOf<FailingPage>()});
        TestPage *page = current();
        env->prompt.expectMessage(QStringLiteral("Cannot open file"));
        button(page, "btnNext")->click();
        QCOMPARE(current(), page);
        QVERIFY(page->isVisible());
        flushReleased();
        QCOMPARE(store.alive, 1);
    }

    void nextChecksEverythingBeforeItWrites() {
        // A local design put in the global Site; the end of the test clears the wizard and Site
        // before this object goes out of scope.
        vema::TSite site(nullptr, false);
        vema::Site = &site;
        site.CompanyName = QStringLiteral("Before");
        site.AntennaCount = 2;
        start({&PageClassOf<OrderedPage>()});
        auto *page = static_cast<OrderedPage *>(CurrentPage.data());
        page->edtName->setText(QStringLiteral("After"));
        // Not a whole number, so the check step refuses and the design keeps its old name.
        page->edtCount->setText(QStringLiteral("3x"));
        env->prompt.expectMessage(QStringLiteral("Enter a whole number of antennas"));
        button(page, "btnNext")->click();
        QCOMPARE(site.CompanyName, QStringLiteral("Before"));
        QCOMPARE(CurrentPage.data(), page);

        // A step that fails half-way puts the design and the page list back.
        page->edtCount->setText(QStringLiteral("13"));
        env->prompt.expectMessage(QStringLiteral("No hanger for the cable"));
        button(page, "btnNext")->click();
        QCOMPARE(site.CompanyName, QStringLiteral("Before"));
        QCOMPARE(site.AntennaCount, 2);
        QVERIFY(!site.FrequencyChanged);
        QCOMPARE(wizard->PageCount(), 1);
        QCOMPARE(button(page, "btnNext")->text(), QStringLiteral("&Finish"));
        QCOMPARE(CurrentPage.data(), page);

        // A valid count: both steps run, the design takes the new values, and Next moves on to the
        // added C page.
        page->edtCount->setText(QStringLiteral("4"));
        button(page, "btnNext")->click();
        QCOMPARE(site.CompanyName, QStringLiteral("After"));
        QCOMPARE(site.AntennaCount, 4);
        QCOMPARE(current()->objectName(), QStringLiteral("C"));
        // Pages are destroyed before Site is cleared, and both before the local design is
        // destroyed.
        wizard.reset();
        flushReleased();
        vema::Site = nullptr;
    }

    // Index 5 is beyond a one-page list, so neither a next nor a previous class exists; index -1
    // gives no page either.
    void outOfRangePositionsGiveNoPage() {
        start({A()});
        current()->SetScreenIndex(5);
        QCOMPARE(current()->NextPageClass(), nullptr);
        QCOMPARE(current()->PreviousPageClass(), nullptr);
        current()->SetScreenIndex(0);
        QCOMPARE(wizard->PageAt(-1), nullptr);
    }

    // SetHint splits at "|": the part before goes to the tooltip, the part after to the status
    // tip; a hint without "|" sets both to the same text.
    void hintsSplitIntoTooltipAndStatusLine() {
        start({A()});
        TestPage *page = current();
        vema::widgets::SetHint(page->edtValue, QStringLiteral("Short|Long text of the status line"));
        QCOMPARE(page->edtValue->toolTip(), QStringLiteral("Short"));
        QCOMPARE(page->edtValue->statusTip(), QStringLiteral("Long text of the status line"));
        QTest::mouseMove(page->edtValue);
        // An Enter event is sent directly so the pnlHint update does not depend on where the
        // pointer lands.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(page->edtValue, &enter);
        QCOMPARE(vema::test::child<QLabel>(page, QStringLiteral("pnlHint"))->text(),
                 QStringLiteral("Long text of the status line"));
        vema::widgets::SetHint(button(page, "btnBack"), QStringLiteral("Move back one screen"));
        QCoreApplication::sendEvent(button(page, "btnBack"), &enter);
        QCOMPARE(vema::test::child<QLabel>(page, QStringLiteral("pnlHint"))->text(),
                 QStringLiteral("Move back one screen"));
        QCOMPARE(button(page, "btnBack")->toolTip(), QStringLiteral("Move back one screen"));
    }

    // Return in the edit presses Next on each page; the flush removes the released page before
    // focus is given to the new one.
    void enterPressesNextOnEveryPage() {
        start({A(), B(), C()});
        wizard->activateWindow();
        current()->edtValue->setFocus();
        QTest::keyClick(current()->edtValue, Qt::Key_Return);
        QCOMPARE(current()->objectName(), QStringLiteral("B"));
        flushReleased();
        current()->edtValue->setFocus();
        QTest::keyClick(current()->edtValue, Qt::Key_Return);
        QCOMPARE(current()->objectName(), QStringLiteral("C"));
    }

    // No start() and no show(): StartPage returns the page it made, and the handlers are checked
    // without a window on screen.
    void radioFromCodeClicksComboFromCodeDoesNot() {
        wizard = std::make_unique<TfrmWizard>();
        WizardWindow = wizard.get();
        wizard->AddPage(&PageClassOf<ControlsPage>());
        auto *page = static_cast<ControlsPage *>(wizard->StartPage(&PageClassOf<ControlsPage>()));
        page->radYes->setChecked(true);
        QCOMPARE(page->radioClicks, 1);
        page->radYes->setChecked(true); // no change, no click
        QCOMPARE(page->radioClicks, 1);
        page->radNo->setChecked(true);
        page->radYes->setChecked(true);
        QCOMPARE(page->radioClicks, 2);
        // Two calls with the same index raise one Click, and the index reads back as 1.
        page->radgrp->SetItemIndex(1);
        page->radgrp->SetItemIndex(1);
        QCOMPARE(page->groupClicks, 1);
        QCOMPARE(page->radgrp->ItemIndex(), 1);
        page->cbo->setCurrentIndex(2);
        page->cbo->setCurrentText(QStringLiteral("x"));
        QCOMPARE(page->comboChanges, 0);
        // Emitted by hand to stand for a user's pick; setCurrentIndex and setCurrentText above
        // raise no change.
        emit page->cbo->activated(1); // what a user's pick raises
        QCOMPARE(page->comboChanges, 1);
    }
};

QTEST_MAIN(WizardTest)
#include "wizard_test.moc"
