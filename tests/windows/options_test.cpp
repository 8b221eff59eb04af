// The "Custom Settings" dialog and the discount windows.
#include "common/platform/folders.h"
#include "common/platform/qt/qt_prompt.h"
#include "planner/core/defaults.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/discount_windows.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/forms/customize.h"
#include "tests/support/qt_test_env.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

using namespace vema;
using wizard::TfrmCustomize;

namespace {

// Every setting key with its tab, and a recommended and a user value of its list.
struct Key {
    // The combo box's object name, which is also its key in both settings sections.
    QString name;
    // The 1-based tab number; tab 6, Congratulations, holds radio buttons and has no keys here.
    int tag;
    // The value written under [DefSettings], which Reset restores.
    QString recommended;
    // The value written under [NewSettings], which FormShow shows.
    QString user;
};

// Yields 22 keys: 6 standard, 4 snap-in, 5 click-on, 5 grabfast, one on tab 5 and one on tab 7.
QList<Key> keys() {
    QList<Key> k;
    for (const char *c : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7", "CXL12"})
        k << Key{QStringLiteral("cboStd") + QLatin1String(c), 1, QStringLiteral("3"), QStringLiteral("5.5")};
    for (const char *c : {"CXL4", "CXL5", "CXL6", "CXL7"})
        k << Key{QStringLiteral("cboSnap") + QLatin1String(c), 2, QStringLiteral("3"), QStringLiteral("6")};
    for (const char *c : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7"})
        k << Key{QStringLiteral("cboCO") + QLatin1String(c), 3, QStringLiteral("4"), QStringLiteral("1.5")};
    for (const char *c : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7"})
        k << Key{QStringLiteral("cboGF") + QLatin1String(c), 4, QStringLiteral("3.5"), QStringLiteral("10")};
    k << Key{QStringLiteral("cboIntervals"), 5, QStringLiteral("200"), QStringLiteral("120")};
    k << Key{QStringLiteral("cboHoisting"), 7, QStringLiteral("150"), QStringLiteral("300")};
    return k;
}

// Builds a settings file with CRLF lines, recommended values and Congrat=N under [DefSettings] and
// user values under [NewSettings]; `extraNew` is appended last, so a key repeated there comes
// after its first line in the section.
QByteArray settingsFile(const QString &newCongrat, const QString &extraNew = {}) {
    QByteArray text = "[Company]\r\nCoName=Corvane\r\n[DefSettings]\r\n";
    for (const Key &k : keys())
        text += (k.name + QLatin1Char('=') + k.recommended + QStringLiteral("\r\n")).toLatin1();
    text += "Congrat=N\r\n[NewSettings]\r\n";
    for (const Key &k : keys())
        text += (k.name + QLatin1Char('=') + k.user + QStringLiteral("\r\n")).toLatin1();
    // A null `newCongrat` leaves Congrat out of [NewSettings].
    if (!newCongrat.isNull())
        text += ("Congrat=" + newCongrat + "\r\n").toLatin1();
    text += extraNew.toLatin1();
    return text;
}

// A control of a window, found by its name.
template <class T> T *control(QWidget &window, const char *name) {
    // The same name lookup as test::child, taking the window by reference.
    return test::child<T>(&window, QString::fromLatin1(name));
}

// Takes a QString name so the names built in keys() can be passed straight in.
QComboBox *combo(TfrmCustomize &dlg, const QString &name) {
    return test::child<QComboBox>(&dlg, name);
}

// Once the next modal dialog is up: records whether its OK button is the
// default one, then presses Enter where the focus is. A dialog that Enter did
// not close is closed as cancelled, so the test goes on.
void pressEnterWhenShown(bool *okIsDefault) {
    *okIsDefault = false;
    // A zero interval checks on every pass of the event loop until a modal dialog shows; the timer
    // then frees itself with deleteLater.
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, okIsDefault] {
        auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // Mnemonic ampersands are stripped so "&OK" counts as an OK button.
        for (QPushButton *b : dlg->findChildren<QPushButton *>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                *okIsDefault = b->isDefault();
        // Return goes to the focus widget if there is one, so it tests where the focus is as the
        // dialog opens, not the dialog itself.
        QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Return);
        // Rejecting a dialog Enter did not close makes exec return and the case fail on its result
        // instead of hanging.
        if (dlg->isVisible())
            dlg->reject();
    });
    timer->start();
}

} // namespace

// Each test gets a fresh environment; tests that need settings build them with load().
class OptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TDefault> defaults;

    // Writes the settings file as the application's copy and gives TDefault a user copy path in
    // the same environment; LoadSettings then fills both sections.
    void load(const QByteArray &ini) {
        const QString path = env->writeFile(QStringLiteral("app/VEMA.INI"), ini);
        defaults = std::make_unique<TDefault>(path, env->path(QStringLiteral("user/VEMA.INI")));
        defaults->LoadSettings();
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        // The shipped pictures.
        platform::Folders::setAppFolder(QStringLiteral(VEMA_SHIPPED_DATA "/app"));
    }
    // The settings object goes first, then the scripted boxes are checked before the environment
    // is dropped.
    void cleanup() {
        defaults.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void listsOfferOnlyTheirValues() {
        QCOMPARE(TfrmCustomize::SpacingChoices().size(), 19);
        QCOMPARE(TfrmCustomize::SpacingChoices().first(), QStringLiteral("1"));
        QCOMPARE(TfrmCustomize::SpacingChoices().at(1), QStringLiteral("1.5"));
        QCOMPARE(TfrmCustomize::SpacingChoices().last(), QStringLiteral("10"));
        QCOMPARE(TfrmCustomize::IntervalChoices().first(), QStringLiteral("50"));
        QCOMPARE(TfrmCustomize::IntervalChoices().last(), QStringLiteral("250"));
        // The hoisting list has 26 entries, ending at 300.
        QCOMPARE(TfrmCustomize::HoistingChoices().size(), 26);
        QCOMPARE(TfrmCustomize::HoistingChoices().last(), QStringLiteral("300"));
    }

    // Every tab, "Hoisting Grips" the last, lies whole in its bar, at the
    // default font and at a larger desktop font.
    void everyTabIsInView_data() {
        // 0 leaves the application font as it is.
        QTest::addColumn<int>("points"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("12 points") << 12;
    }
    void everyTabIsInView() {
        QFETCH(int, points);
        // The font is application-wide, so it is saved and restored after the dialog's scope ends,
        // leaving later rows and tests at the default.
        const QFont before = QApplication::font();
        if (points > 0) {
            QFont larger = before;
            larger.setPointSize(points);
            QApplication::setFont(larger);
        }
        load(settingsFile(QStringLiteral("Y")));
        {
            TfrmCustomize dlg(*defaults);
            dlg.FormShow();
            dlg.show();
            QApplication::processEvents();
            auto *tabs = control<QTabWidget>(dlg, "PageControl1");
            QTabBar *bar = tabs->tabBar();
            QCOMPARE(bar->tabText(bar->count() - 1), QStringLiteral("Hoisting Grips"));
            // Each tab must end inside the bar, and the bar inside the tab widget, so no tab is
            // cut off or scrolled away; the failing tab's text names the failure.
            for (int i = 0; i < bar->count(); ++i)
                QVERIFY2(bar->tabRect(i).right() < bar->width() && bar->geometry().right() < tabs->width(),
                         qPrintable(bar->tabText(i)));
        }
        QApplication::setFont(before);
    }

    void showFillsFromTheUserSettings() {
        load(settingsFile(QStringLiteral("Y")));
        TfrmCustomize dlg(*defaults);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Custom Settings"));
        // FormShow fills every combo box from [NewSettings], so each shows its user value and the
        // first tab is current.
        dlg.FormShow();
        auto *tabs = control<QTabWidget>(dlg, "PageControl1");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Standard Hangers"));
        QCOMPARE(tabs->count(), 7);
        for (const Key &k : keys()) {
            QVERIFY2(combo(dlg, k.name), qPrintable(k.name));
            // Not editable, so only the listed values can be chosen.
            QVERIFY(!combo(dlg, k.name)->isEditable());
            QCOMPARE(combo(dlg, k.name)->currentText(), k.user);
        }
        auto *yes = control<QRadioButton>(dlg, "radCongratYes");
        QVERIFY(yes->isChecked());
        QVERIFY(!control<QRadioButton>(dlg, "radCongratNo")->isChecked());
        QCOMPARE(yes->text(), QStringLiteral("Show Congratulations Sreen"));
        QCOMPARE(control<QPushButton>(dlg, "btnReset")->toolTip(),
                 QStringLiteral("Return to Recommended settings"));
    }

    void resetChangesOnlyTheTabOnShow_data() {
        QTest::addColumn<int>("tab");
        const char *names[] = {"Standard Hangers", "Snap-In Hangers", "Click-On Hangers", "Grabfast Hangers",
                               "Grounding Kits",   "Congratulations", "Hoisting Grips"};
        for (int t = 0; t < 7; ++t)
            QTest::newRow(names[t]) << t;
    }
    // Row t is tab index t, which is tag t + 1; Reset restores the recommended value only for keys
    // with that tag.
    void resetChangesOnlyTheTabOnShow() {
        QFETCH(int, tab);
        load(settingsFile(QStringLiteral("Y")));
        TfrmCustomize dlg(*defaults);
        dlg.FormShow();
        control<QTabWidget>(dlg, "PageControl1")->setCurrentIndex(tab);
        control<QPushButton>(dlg, "btnReset")->click();
        const int tag = tab + 1;
        for (const Key &k : keys())
            QCOMPARE(combo(dlg, k.name)->currentText(), k.tag == tag ? k.recommended : k.user);
        // On tab 6 Reset turns Congratulations to No, the Congrat=N under [DefSettings]; on every
        // other tab it stays Yes.
        QCOMPARE(control<QRadioButton>(dlg, "radCongratNo")->isChecked(), tag == 6);
        QCOMPARE(control<QRadioButton>(dlg, "radCongratYes")->isChecked(), tag != 6);
        // Reset writes nothing until OK.
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboHoisting")), QStringLiteral("300"));
    }

    // OK writes every control back, including untouched ones such as cboGFCXL4, which keeps its
    // user value 10.
    void okStoresEveryControl() {
        load(settingsFile(QStringLiteral("Y")));
        TfrmCustomize dlg(*defaults);
        dlg.FormShow();
        combo(dlg, QStringLiteral("cboIntervals"))->setCurrentText(QStringLiteral("90"));
        combo(dlg, QStringLiteral("cboStdCXL12"))->setCurrentText(QStringLiteral("2.5"));
        control<QRadioButton>(dlg, "radCongratNo")->setChecked(true);
        control<QPushButton>(dlg, "btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboIntervals")), QStringLiteral("90"));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboStdCXL12")), QStringLiteral("2.5"));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("Congrat")), QStringLiteral("N"));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboGFCXL4")), QStringLiteral("10"));
    }

    // A Congrat value that is neither Y nor N checks neither radio button, and OK writes it back
    // unchanged.
    void otherCongratValueLeavesBothClearAndUnchanged() {
        load(settingsFile(QStringLiteral("maybe")));
        TfrmCustomize dlg(*defaults);
        dlg.FormShow();
        QVERIFY(!control<QRadioButton>(dlg, "radCongratYes")->isChecked());
        QVERIFY(!control<QRadioButton>(dlg, "radCongratNo")->isChecked());
        control<QPushButton>(dlg, "btnOK")->click();
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("Congrat")), QStringLiteral("maybe"));
    }

    void valueOutsideTheListIsRefused() {
        // The extra line adds a second cboHoisting entry with a value that is not in the list.
        load(settingsFile(QStringLiteral("Y"), QStringLiteral("cboHoisting=0\r\n")));
        // The first line of a key wins: make the bad value the one in force.
        defaults->NewSettings.setValue(QStringLiteral("cboHoisting"), QStringLiteral("0"));
        TfrmCustomize dlg(*defaults);
        dlg.FormShow();
        // A value outside the list leaves the combo box with no current index.
        QCOMPARE(combo(dlg, QStringLiteral("cboHoisting"))->currentIndex(), -1);
        // OK names the tab that holds the bad value, switches to it, writes nothing and leaves the
        // dialog unaccepted.
        env->prompt.expectMessage(QStringLiteral("\"Hoisting Grips\""));
        control<QPushButton>(dlg, "btnOK")->click();
        auto *tabs = control<QTabWidget>(dlg, "PageControl1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Hoisting Grips"));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboHoisting")), QStringLiteral("0"));
        QCOMPARE(defaults->NewSettings.value(QStringLiteral("cboIntervals")), QStringLiteral("120"));
        QVERIFY(dlg.result() != QDialog::Accepted);
    }

    void missingPictureKeepsTheDialogClosed() {
        // The application folder is pointed at an empty folder in the environment, so the dialog's
        // pictures cannot be found.
        platform::Folders::setAppFolder(env->path(QStringLiteral("app")));
        load(settingsFile(QStringLiteral("Y")));
        TfrmCustomize dlg(*defaults);
        // exec throws before the dialog is shown.
        QVERIFY_THROWS_EXCEPTION(std::exception, dlg.exec());
        QVERIFY(!dlg.isVisible());
    }

    // --- Every dialog with an OK button ----------------------------------------------------

    // OK is the default button: Enter, wherever the focus is as the dialog
    // opens, accepts it.
    void enterPressesOk() {
        // Each case opens a real modal dialog or box and reports whether Enter accepted it with
        // its starting value.
        load(settingsFile(QStringLiteral("Y")));
        TDiscounts table;
        table.Add({QStringLiteral("A"), QStringLiteral("Antennas and mounts"), 30});
        platform::QtPrompt qtBoxes;
        // The boxes are called through the platform::Prompt interface with the Qt implementation
        // behind it.
        platform::Prompt &boxes = qtBoxes;
        using platform::Answer;
        using platform::Buttons;
        using platform::MsgKind;
        struct Case {
            const char *dialog;
            std::function<bool()> openAndAccepted;
        } cases[] = {
            {"Custom Settings",
             [&] {
                 TfrmCustomize dlg(*defaults);
                 return dlg.exec() == QDialog::Accepted;
             }},
            {"Discounts By Category",
             [&] {
                 lom::TfrmDiscount dlg(table);
                 return dlg.exec() == QDialog::Accepted;
             }},
            {"Enter Mark Up Percent",
             [] {
                 lom::TfrmMarkUp dlg(10.0);
                 // A markup still equal to its starting 10 shows Enter accepted the text shown,
                 // not something else.
                 return dlg.exec() == QDialog::Accepted && dlg.MarkUp() == 10.0;
             }},
            {"message box",
             [&] {
                 return boxes.message(MsgKind::Information, QStringLiteral("Done"), Buttons::Ok) ==
                        Answer::Ok;
             }},
            {"OK/Cancel box",
             [&] {
                 return boxes.message(MsgKind::Confirmation, QStringLiteral("Go on?"), Buttons::OkCancel) ==
                        Answer::Ok;
             }},
            {"input box",
             [&] {
                 // Accepting the input box without typing returns its starting text.
                 return boxes.input(QStringLiteral("Part"), QStringLiteral("Part Number:"),
                                    QStringLiteral("CXL5")) == std::optional<QString>(QStringLiteral("CXL5"));
             }},
        };
        // The timer is armed before each case, because the case blocks in exec until the dialog
        // closes.
        for (const Case &c : cases) {
            bool okIsDefault = false;
            pressEnterWhenShown(&okIsDefault);
            QVERIFY2(c.openAndAccepted(), c.dialog);
            QVERIFY2(okIsDefault, c.dialog);
        }
    }

    // --- Discount windows -------------------------------------------------------------

    void discountWindowListsTheTable() {
        TDiscounts table;
        table.Add({QStringLiteral("A"), QStringLiteral("Antennas and mounts"), 30});
        // 33.333 is listed in the grid as given.
        table.Add({QStringLiteral("B"), QStringLiteral("Cable"), 33.333});
        lom::TfrmDiscount dlg(table);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Discounts By Category"));
        widgets::TImpGrid *grid = control<widgets::TImpGrid>(dlg, "grdDiscount");
        QCOMPARE(grid->ColCount(), 3);
        QCOMPARE(grid->RowCount(), 2);
        // Fixed widths of 267, 69 and 59 pixels and a row height of 21.
        QCOMPARE(grid->ColWidths(0), 267);
        QCOMPARE(grid->ColWidths(1), 69);
        QCOMPARE(grid->ColWidths(2), 59);
        QCOMPARE(grid->RowHeights(1), 21);
        // Cells takes the column first: column 0 holds the description, column 1 the code and
        // column 2 the percent.
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("Antennas and mounts"));
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("B"));
        QCOMPARE(grid->Cells(2, 0), QStringLiteral("30"));
        QCOMPARE(grid->Cells(2, 1), QStringLiteral("33.333"));
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Category Description"));
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Percent"));
        QVERIFY(!grid->horizontalHeader()->isHidden());
    }

    // Text that is not a number is refused with a message, leaving the dialog open and the markup
    // at 10; a valid 12.5 is accepted and returned.
    void markUpTakesANumber() {
        lom::TfrmMarkUp dlg(10.0);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Enter Mark Up Percent"));
        auto *txtMarkUp = control<QLineEdit>(dlg, "txtMarkUp");
        auto *btnOK = control<QPushButton>(dlg, "btnOK");
        QCOMPARE(txtMarkUp->text(), QStringLiteral("10"));
        txtMarkUp->setText(QStringLiteral("abc"));
        env->prompt.expectMessage(QStringLiteral("'abc' is not a valid floating point value"));
        btnOK->click();
        QVERIFY(dlg.result() != QDialog::Accepted);
        QCOMPARE(dlg.MarkUp(), 10.0);
        txtMarkUp->setText(QStringLiteral("12.5"));
        btnOK->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.MarkUp(), 12.5);
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
