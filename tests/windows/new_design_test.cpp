// A whole new design made in the planner with the keyboard alone, from "New"
// to "Finish" on the shipped data, is the design `vema-cli design` makes from
// the same answers: the test reads tests/data/wizard/new_design.ini, gives
// each answer on its page by Tab, typing, arrow keys and space, moves on by
// Enter, saves the design with Save
// As and compares the file with the one the command writes, field by field.
// Also: the wizard window keeps the size the user gave it.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/app/rules/design_command.h"
#include "planner/core/command_line.h"
#include "planner/core/design_session.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/radio_group.h"
#include "planner/wizard/design_answers.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/qt_test_env.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace vema;
using wizard::PageId;

namespace {

// The answers file that both the command run and the keyboard walk read, so the two designs start
// from the same answers; VEMA_TEST_DATA comes from the build.
const QString AnswersFile = QStringLiteral(VEMA_TEST_DATA "/wizard/new_design.ini");

// Runs `step` once the wizard's modal loop shows its first page and the
// wizard is the active window (the one the keyboard types into).
void whenWizardShows(std::function<void()> step) {
    // The timer lives on the heap because this function returns before the modal loop starts; with
    // interval 0 it fires on every pass of whatever event loop is running, including the wizard's
    // own.
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        // Until the wizard and its current page are both on screen, each tick does nothing and the
        // next tick checks again.
        if (!wizard::WizardWindow || !wizard::WizardWindow->isVisible() || !wizard::CurrentPage ||
            !wizard::CurrentPage->isVisible())
            return;
        // Activation does not take effect at once, so after asking for it the tick returns and a
        // later tick checks whether the wizard is now active.
        if (QApplication::activeWindow() != wizard::WizardWindow) {
            wizard::WizardWindow->activateWindow();
            return;
        }
        // Stopped before `step` runs because the step's key presses call processEvents, which
        // would fire this timer again and start a second walk inside the first; deleteLater defers
        // freeing the timer whose lambda is still running.
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

// Trims both ends and turns each run of blanks into one, so "Yes  please " and "Yes please"
// compare equal.
QString blanksOnce(const QString &text) {
    return text.simplified();
}

// Where each answer of the file is given on its page: the control named, or
// for a choice among radio buttons the group that holds them (the value is a
// button's caption); `first` names a control whose tab must be up before
// (the power entries take typing on the other tabs than "Mechanical").
struct Place {
    // Keys may repeat on different pages, such as Grade on both jumper pages, so the page is part
    // of the match.
    PageId page;
    const char *key;
    // Object name looked up with test::child in the form on show; the same name, such as
    // cboLength, can belong to several pages.
    const char *control;
    // When set, this control's tab is brought up instead of the answer's own control's tab.
    const char *first = nullptr;
};
// Leg rows of the LegMount page are not listed here; answerPage handles them by their key.
const Place Places[] = {
    {PageId::SiteFrequency, "CompanyName", "edtCompanyName"},
    {PageId::SiteFrequency, "Author", "edtAuthor"},
    {PageId::SiteFrequency, "SiteName", "edtSiteName"},
    {PageId::SiteFrequency, "SiteNumber", "edtSiteNumber"},
    {PageId::SiteFrequency, "JobNumber", "edtJobNumber"},
    {PageId::SiteFrequency, "ProposalNo", "edtProposalNo"},
    {PageId::SiteFrequency, "ShipTo", "edtShipTo"},
    {PageId::SiteFrequency, "ShipMethod", "edtShipMethod"},
    {PageId::SiteFrequency, "Band", "grpFrequency"},
    {PageId::Antenna, "Connector", "cboConnector"},
    {PageId::Antenna, "Pattern", "cboPattern"},
    {PageId::Antenna, "Polarization", "cboPolarization"},
    {PageId::Antenna, "Antenna", "lstAntennas"},
    {PageId::Antenna, "Mount", "cboMount"},
    {PageId::Antenna, "Weatherproofing", "cboWeatherproofing"},
    {PageId::Antenna, "AntennaCount", "cboNumAntenna"},
    {PageId::SiteLocation, "Location", "grpLocation"},
    {PageId::Jumpers, "Arrangement", "grpComposition"},
    {PageId::Jumpers, "RadioConnector", "radgrpRadioConnect"},
    {PageId::Jumpers, "Units", "radgrpUnitofMeasure"},
    {PageId::TopJumper, "Grade", "cboJumperGrade"},
    {PageId::TopJumper, "Attachment", "cboConnectAttach"},
    {PageId::TopJumper, "RightAngle", "cboRightAngleConnect"},
    {PageId::TopJumper, "Jumper", "lstJumper"},
    {PageId::TopJumper, "Length", "cboLength"},
    {PageId::BottomJumper, "Grade", "cboJumperGrade"},
    {PageId::BottomJumper, "Attachment", "cboConnectAttach"},
    {PageId::BottomJumper, "Jumper", "lstJumper"},
    {PageId::BottomJumper, "Length", "cboLength"},
    {PageId::BottomJumper, "SurgeProtection", "cboSurgeProtection"},
    {PageId::MainFeeder, "Cable", "lstMainFeeder"},
    {PageId::MainFeeder, "VerticalLength", "cboVertLgth"},
    {PageId::MainFeeder, "HorizontalLength", "cboHorzLgth"},
    {PageId::MainFeeder, "TopConnector", "cboTopCnct"},
    {PageId::MainFeeder, "BottomConnector", "cboBottomCnct"},
    {PageId::MainFeeder, "ConnectorAttachment", "radgrpConnectAttach"},
    {PageId::Hardware, "VerticalMount", "cboVMount"},
    {PageId::Hardware, "VerticalAttachment", "cboVCableAttachment"},
    {PageId::Hardware, "VerticalHardware", "cboVHardwareKits"},
    {PageId::Hardware, "HoistingGrip", "cboVHoistingGrip"},
    {PageId::Hardware, "HorizontalMount", "cboHMount"},
    {PageId::Hardware, "HorizontalAttachment", "cboHCableAttachment"},
    {PageId::Hardware, "HorizontalHardware", "cboHHardwareKits"},
    {PageId::Hardware, "GroundingKit", "cboGroundingKitType"},
    {PageId::Hardware, "WireLength", "cboWireLength"},
    {PageId::Hardware, "Lug", "cboLug"},
    {PageId::Hardware, "Weatherproofing", "cboWeatherproofing"},
    {PageId::Hardware, "Boots", "cboBoots"},
    {PageId::Hardware, "Plate", "cboPlate"},
    {PageId::Hardware, "IntegratedEntry", "grpPortguard"},
    {PageId::Hardware, "BootsQuantity", "edtBootsQuantity"},
    {PageId::Hardware, "PlateQuantity", "edtPlateQuantity"},
    {PageId::Hardware, "IntegratedEntryQuantity", "edtQuantity"},
    {PageId::Gps, "GpsSystem", "radgrpGPS"},
    {PageId::Gps, "LightningProtection", "radgrpLighting"},
    {PageId::Gps, "FeederLength", "cboLength"},
    {PageId::Configuration, "RadioOutput", "edtRadioWatt", "grdElectrical"},
    {PageId::Configuration, "CombinerLoss", "edtCombinerLoss", "grdElectrical"},
    {PageId::Congratulations, "DontDisplayAgain", "radCongrat"},
};

// Linear search for the first entry whose page matches and whose key matches exactly (case
// counts); nullptr makes answerPage fail with "the test knows no control".
const Place *placeOf(PageId page, const QString &key) {
    for (const Place &p : Places)
        if (p.page == page && key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

// The user at the keyboard: every key goes to the control that has the
// keyboard focus, as a real keyboard's would. The first thing that does not
// work as a user expects stops the walk with a message.
class Keyboard {
public:
    // Empty while every step has worked; otherwise it holds the first reason the walk stopped,
    // later prefixed by answerPage with the answer's section, key and value.
    QString failure;

    bool failed() const { return !failure.isEmpty(); }
    // Only the first reason is kept, so failures that follow from it do not hide it; it always
    // returns false so callers can write `return fail(...)`.
    bool fail(const QString &why) {
        if (failure.isEmpty())
            failure = why;
        return false;
    }

    static QWidget *focus() { return QApplication::focusWidget(); }
    // A named widget reports its own name; an unnamed one reports its direct parent's name and its
    // own class, such as "grpLocation/QRadioButton". The loop body runs at most once because the
    // name it builds is never empty.
    static QString focusName() {
        QWidget *w = focus();
        if (!w)
            return QStringLiteral("(nothing)");
        QString name = w->objectName();
        for (QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
            name = p->objectName() + QStringLiteral("/") + QLatin1String(w->metaObject()->className());
        return name;
    }

    // The key goes to whichever widget has focus right now, never to a chosen widget, so a key
    // that lands in the wrong place shows up as a failure later.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *w = focus();
        if (!w)
            return fail(QStringLiteral("no control has the keyboard"));
        // Callers pass keys as plain ints from initializer lists, hence the cast.
        QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
        // What the window queued for later runs before the next key, as
        // between a user's keystrokes.
        QCoreApplication::processEvents();
        return true;
    }
    // Each character of `text` is sent as its own key click to the focused widget.
    bool type(const QString &text) {
        QWidget *w = focus();
        if (!w)
            return fail(QStringLiteral("no control has the keyboard to type \"%1\"").arg(text));
        QTest::keyClicks(w, text);
        QCoreApplication::processEvents();
        return true;
    }

    // Focus on a child of `target` counts, such as the line edit inside an editable combo box;
    // null focus never counts.
    static bool holds(const QWidget *target, const QWidget *w) {
        return w && (w == target || target->isAncestorOf(w));
    }

    // Tab (forwards) until `target`, or one of `any`, has the keyboard.
    bool tabTo(QWidget *target, const QList<QWidget *> &any = {}) {
        // Focus goes round the window in a ring, so 120 presses bound the search; with `any`
        // given, focus must also be one of those widgets, as choose needs for a group's radio
        // buttons.
        for (int i = 0; i < 120; ++i) {
            if (holds(target, focus()) && (any.isEmpty() || any.contains(focus())))
                return true;
            if (!press(Qt::Key_Tab))
                return false;
        }
        return fail(QStringLiteral("Tab never reaches %1 (the keyboard went round to %2)")
                        .arg(target->objectName(), focusName()));
    }

    // An item of a list box or list: typed up to its first blank (the list
    // jumps to the first item that starts so; a blank would open the list),
    // then the arrow keys.
    template <class List>
    bool pick(List *list, const QString &text, const std::function<QString()> &current) {
        if (!tabTo(list))
            return false;
        // The part before the first blank: "Type N 50" gives "Type", and text without a blank is
        // used whole.
        const QString lead = text.section(QLatin1Char(' '), 0, 0);
        // An empty lead (empty text, or text starting with a blank) types nothing and leaves the
        // search to the arrow keys.
        if (!lead.isEmpty() && !type(lead))
            return false;
        // Down first, towards the end of the list, then Up back to the start, so the item is found
        // on either side of where typing left the list; a key that changes nothing marks an end,
        // and 400 presses bound each direction.
        for (int key : {Qt::Key_Down, Qt::Key_Up}) {
            for (int i = 0; i < 400 && current() != text; ++i) {
                const QString before = current();
                if (!press(key))
                    return false;
                if (current() == before)
                    break; // the end of the list
            }
        }
        if (current() != text)
            return fail(QStringLiteral("%1 offers no \"%2\" (it shows \"%3\")")
                            .arg(list->objectName(), text, current()));
        return true;
    }
    bool pick(QComboBox *box, const QString &text) {
        // Editable boxes take the whole text by typing, blanks included, since only list-style
        // boxes jump on a typed prefix.
        if (box->isEditable()) {
            // Tab selects the whole text: typing replaces it.
            if (!tabTo(box) || !type(text))
                return false;
            // Whatever the box does with typed text (completion, refusal) shows here as a
            // mismatch.
            if (box->currentText() != text)
                return fail(QStringLiteral("%1 shows \"%2\" after typing \"%3\"")
                                .arg(box->objectName(), box->currentText(), text));
            return true;
        }
        return pick(box, text, [box] { return box->currentText(); });
    }
    bool pick(QListWidget *list, const QString &text) {
        // A list with no current item reads as empty text, which matches only an empty answer.
        return pick(list, text,
                    [list] { return list->currentItem() ? list->currentItem()->text() : QString(); });
    }

    // A line edit: Tab to it (which selects its text) and type over it.
    bool enter(QLineEdit *edit, const QString &text) {
        if (!tabTo(edit))
            return false;
        // Tab has normally selected the text already; if not, and there is text, Ctrl+A selects it
        // so typing replaces rather than appends. An empty edit needs neither.
        if (!edit->hasSelectedText() && !edit->text().isEmpty() && !press(Qt::Key_A, Qt::ControlModifier))
            return false;
        if (!type(text))
            return false;
        // Anything the edit refuses or changes while typing shows up here as a mismatch.
        if (edit->text() != text)
            return fail(QStringLiteral("%1 holds \"%2\" after typing \"%3\"")
                            .arg(edit->objectName(), edit->text(), text));
        return true;
    }

    // A radio button of a group: Tab into the group, the arrow keys towards
    // the button wanted, Space when the arrows moved the keyboard without
    // selecting (they select only from the selected button).
    bool choose(QWidget *group, const QString &caption) {
        // Only buttons visible within the group are candidates for Tab and the arrows; hidden ones
        // are left out.
        QList<QWidget *> buttons;
        QRadioButton *target = nullptr;
        for (QRadioButton *b : group->findChildren<QRadioButton *>()) {
            if (!b->isVisibleTo(group))
                continue;
            buttons << b;
            // The '&' of a mnemonic is dropped before comparing, so "&Yes" matches "Yes"; if
            // several buttons match, the last one found is the target.
            if (blanksOnce(b->text().remove(QLatin1Char('&'))) == blanksOnce(caption))
                target = b;
        }
        // The message lists every button of the group, hidden ones marked, so a wrong or hidden
        // caption can be told apart.
        if (!target) {
            QStringList offered;
            for (QRadioButton *b : group->findChildren<QRadioButton *>())
                offered << b->text() + (b->isVisibleTo(group) ? QString() : QStringLiteral(" (hidden)"));
            return fail(QStringLiteral("%1 has no button \"%2\" (it has %3)")
                            .arg(group->objectName(), caption, offered.join(QStringLiteral(", "))));
        }
        // An already selected button needs no keys, so the group's focus is not touched.
        if (target->isChecked())
            return true;
        // Passing `buttons` makes Tab stop only on a visible radio button of the group, not on
        // another child of it.
        if (!tabTo(group, buttons))
            return false;
        // Each step presses the arrow towards the target along the larger offset between the two
        // centres: a target 30 px below and 5 px to the right gives Down. At most 40 steps.
        for (int i = 0; i < 40 && focus() != target; ++i) {
            QWidget *at = focus();
            const QPoint d =
                target->mapToGlobal(target->rect().center()) - at->mapToGlobal(at->rect().center());
            const int key = std::abs(d.y()) > std::abs(d.x()) ? (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                                                              : (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
            if (!press(key))
                return false;
            // An arrow that leaves focus where it was, or moves it out of the group's visible
            // buttons, cannot reach the target, so the walk stops rather than wandering.
            if (focus() == at || !buttons.contains(focus()))
                return fail(QStringLiteral("the arrow keys do not reach \"%1\" of %2 (the keyboard is on %3)")
                                .arg(caption, group->objectName(), focusName()));
        }
        // Space only when the arrows left the target focused but unselected.
        if (!target->isChecked() && !press(Qt::Key_Space))
            return false;
        if (!target->isChecked())
            return fail(QStringLiteral("\"%1\" of %2 is not selected").arg(caption, group->objectName()));
        return true;
    }

    // The tab page that holds `control` brought up: Tab to the tabs, then the
    // arrow keys.
    bool bringUpTab(QWidget *control) {
        QTabWidget *tabs = nullptr;
        QWidget *page = nullptr;
        // A widget counts as a tab page when its grandparent is a QTabWidget that lists it,
        // because the page sits in the tab widget's inner stack; the climb stops at the first such
        // page.
        for (QWidget *w = control; w && !tabs; w = w->parentWidget()) {
            if (auto *t = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                       : nullptr);
                t && t->indexOf(w) >= 0) {
                tabs = t;
                page = w;
            }
        }
        // A control on no tab needs nothing brought up.
        if (!tabs)
            return true;
        if (tabs->currentWidget() == page)
            return true;
        if (!tabTo(tabs->tabBar()))
            return false;
        // Direction from the indexes: page 2 while tab 0 shows gives Right, pressed twice; at most
        // `count()` presses.
        const int key = tabs->indexOf(page) > tabs->currentIndex() ? Qt::Key_Right : Qt::Key_Left;
        for (int i = 0; i < tabs->count() && tabs->currentWidget() != page; ++i)
            if (!press(key))
                return false;
        if (tabs->currentWidget() != page)
            return fail(QStringLiteral("the arrow keys on the tabs do not bring up the tab of %1")
                            .arg(control->objectName()));
        return true;
    }

    // Next: Enter, which the wizard's Next button takes wherever the
    // keyboard is on a page (but on another button).
    bool next() {
        // Focus on any widget other than a push button is acceptable; focus on a push button other
        // than btnNext stops the walk before Enter is sent.
        if (auto *button = qobject_cast<QPushButton *>(focus());
            button && button->objectName() != QLatin1String("btnNext"))
            return fail(QStringLiteral("Enter would press %1, not Next").arg(button->objectName()));
        return press(Qt::Key_Return);
    }
};

// Gives the answers of `page`'s section on the page on show.
bool answerPage(Keyboard &keys, wizard::TfrmCorvaneWizardForm *form, PageId page,
                const wizard::AnswerSection &section) {
    // Answers are given in the order the file lists them within the section.
    for (const wizard::AnswerLine &a : section.answers) {
        // Prefix for any failure, such as "[Antenna] Mount=...: ", so the message names the answer
        // that failed.
        const QString where = QStringLiteral("[%1] %2=%3: ").arg(section.name, a.key, a.value);
        // Prepends the answer's place to the reason Keyboard kept and returns false to end the
        // page.
        auto failed = [&] {
            keys.failure = where + keys.failure;
            return false;
        };
        // A key "Leg3" with value "2.5|40" gives row "3": "2.5" goes into edtDia3 and "40" into
        // edtLgth3. A value without '|' leaves the length empty.
        if (page == PageId::LegMount && a.key.startsWith(QLatin1String("Leg"))) {
            const QString row = a.key.mid(3);
            const QStringList parts = a.value.split(QLatin1Char('|'));
            if (!keys.enter(test::child<QLineEdit>(form, QStringLiteral("edtDia") + row), parts.value(0)) ||
                !keys.enter(test::child<QLineEdit>(form, QStringLiteral("edtLgth") + row), parts.value(1)))
                return failed();
            continue;
        }
        const Place *place = placeOf(page, a.key);
        if (!place) {
            keys.fail(QStringLiteral("the test knows no control for this answer"));
            return failed();
        }
        QWidget *control = test::child<QWidget>(form, QLatin1String(place->control));
        // Tabs are brought up before the control is reached, since Tab does not reach controls on
        // a hidden tab.
        if (!keys.bringUpTab(place->first ? test::child<QWidget>(form, QLatin1String(place->first))
                                          : control))
            return failed();
        bool done = false;
        // A lone radio button stands for a Y/N answer: already in the wanted state means done,
        // otherwise Tab to it and Space.
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // A lone check: Space sets it.
            done = radio->isChecked() == (a.value == QLatin1String("Y")) ||
                   (keys.tabTo(radio) && keys.press(Qt::Key_Space));
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            done = keys.enter(edit, a.value);
        } else if (auto *box = qobject_cast<QComboBox *>(control)) {
            done = keys.pick(box, a.value);
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            done = keys.pick(list, a.value);
        } else {
            // Any other control is taken as a group of radio buttons; "Y" and "N" become the
            // captions "Yes" and "No", and other values are used as captions.
            const QString caption = a.value == QLatin1String("Y")   ? QStringLiteral("Yes")
                                    : a.value == QLatin1String("N") ? QStringLiteral("No")
                                                                    : a.value;
            done = keys.choose(control, caption);
        }
        if (!done)
            return failed();
    }
    return true;
}

// "Name: a / b" for each stored field that differs, the design date aside.
QStringList differences(const SiteFileData &window, const SiteFileData &command) {
    // Collects one line per differing field; an empty list means the two files agree on every
    // compared field.
    QStringList found;
    // Formats a value for the message: strings quoted, currency by its raw number, enums by their
    // int, anything else as a number.
    auto text = [](const auto &v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            return QLatin1Char('"') + v + QLatin1Char('"');
        else if constexpr (std::is_same_v<T, fmt::Currency>)
            return QString::number(v.raw);
        else if constexpr (std::is_enum_v<T>)
            return QString::number(static_cast<int>(v));
        else
            return QString::number(v);
    };
    // Only operator== is used, so any compared type needs just that and a form `text` accepts.
    auto same = [&](const QString &name, const auto &a, const auto &b) {
        if (!(a == b))
            found << QStringLiteral("%1: window %2, command %3").arg(name, text(a), text(b));
    };
    same(QStringLiteral("file version"), window.Version, command.Version);
    same(QStringLiteral("number of parts"), window.PartCountHint, command.PartCountHint);
    const SiteFields &a = window.Fields;
    const SiteFields &b = command.Fields;
// The macro turns the field name into the message label, so each name is written only once.
#define VEMA_SAME_FIELD(f) same(QStringLiteral(#f), a.f, b.f)
    VEMA_SAME_FIELD(CompanyName);
    VEMA_SAME_FIELD(Author);
    VEMA_SAME_FIELD(SiteName);
    VEMA_SAME_FIELD(SiteNumber);
    VEMA_SAME_FIELD(JobNumber);
    VEMA_SAME_FIELD(ProposalNo);
    VEMA_SAME_FIELD(ShipTo);
    VEMA_SAME_FIELD(ShipMethod);
    VEMA_SAME_FIELD(LowFrequency);
    VEMA_SAME_FIELD(HighFrequency);
    VEMA_SAME_FIELD(FrequencyBand);
    VEMA_SAME_FIELD(Polarization);
    VEMA_SAME_FIELD(AntennaCount);
    VEMA_SAME_FIELD(OtherMakerAntenna);
    VEMA_SAME_FIELD(SiteLocation);
    VEMA_SAME_FIELD(RadioConnector);
    VEMA_SAME_FIELD(AntennaConnectorCode);
    VEMA_SAME_FIELD(TopJumperConnector);
    VEMA_SAME_FIELD(BottomJumperConnector);
    VEMA_SAME_FIELD(JumperUsed);
    VEMA_SAME_FIELD(AntennaConnector);
    VEMA_SAME_FIELD(AntennaPattern);
    VEMA_SAME_FIELD(AntennaMount);
    VEMA_SAME_FIELD(AntennaWeatherproofing);
    VEMA_SAME_FIELD(TopJumperGrade);
    VEMA_SAME_FIELD(BottomJumperGrade);
    VEMA_SAME_FIELD(TopConnectAttach);
    VEMA_SAME_FIELD(BottomConnectAttach);
    VEMA_SAME_FIELD(RightAngleConnect);
    VEMA_SAME_FIELD(SurgeProtection);
    VEMA_SAME_FIELD(LinesCustomized);
    VEMA_SAME_FIELD(Units);
    VEMA_SAME_FIELD(QuikQuote);
    VEMA_SAME_FIELD(DiscountFile);
    VEMA_SAME_FIELD(SpareFlag);
    VEMA_SAME_FIELD(RoundLegMount);
    VEMA_SAME_FIELD(WeatherproofingKit);
    VEMA_SAME_FIELD(CableBoot);
    VEMA_SAME_FIELD(CableBootQuantity);
    VEMA_SAME_FIELD(EntrancePlate);
    VEMA_SAME_FIELD(EntrancePlateQuantity);
    VEMA_SAME_FIELD(IntegratedEntry);
    VEMA_SAME_FIELD(IntegratedEntryQuantity);
    VEMA_SAME_FIELD(RadioOutput);
    VEMA_SAME_FIELD(CombinerLoss);
    VEMA_SAME_FIELD(MarkUpPercent);
#undef VEMA_SAME_FIELD
    // Compared element by element over a's size, each labelled by its index, such as
    // "Hardware[2]".
    for (size_t i = 0; i < a.Hardware.size(); ++i)
        same(QStringLiteral("Hardware[%1]").arg(i), a.Hardware[i], b.Hardware[i]);
    for (size_t i = 0; i < a.SpecialInstructions.size(); ++i)
        same(QStringLiteral("SpecialInstructions[%1]").arg(i), a.SpecialInstructions[i],
             b.SpecialInstructions[i]);
    // Spare bytes compared as hex text, so a difference shows the bytes of both sides.
    same(QStringLiteral("spare bytes"),
         QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(a.SpareBytes.data()),
                                        static_cast<qsizetype>(a.SpareBytes.size()))
                                 .toHex()),
         QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(b.SpareBytes.data()),
                                        static_cast<qsizetype>(b.SpareBytes.size()))
                                 .toHex()));

    // The count is compared on its own; the loop then pairs parts only up to the shorter list, so
    // extra parts show up only in the count.
    same(QStringLiteral("part records"), window.Parts.size(), command.Parts.size());
    for (size_t i = 0; i < std::min(window.Parts.size(), command.Parts.size()); ++i) {
        const TPart &p = window.Parts[i];
        const TPart &q = command.Parts[i];
        // Label such as "part 3 (PN) ", one-based, with the window part's number.
        const QString at = QStringLiteral("part %1 (%2) ").arg(i + 1).arg(p.PartNumber);
#define VEMA_SAME_PART(f) same(at + QStringLiteral(#f), p.f, q.f)
        VEMA_SAME_PART(PartNumber);
        VEMA_SAME_PART(Description);
        VEMA_SAME_PART(Category);
        VEMA_SAME_PART(Quantity);
        VEMA_SAME_PART(HorizontalLength);
        VEMA_SAME_PART(VerticalLength);
        VEMA_SAME_PART(FactoryAttachment);
        VEMA_SAME_PART(LengthPriced);
        VEMA_SAME_PART(ListPrice);
        VEMA_SAME_PART(CableSize);
        VEMA_SAME_PART(LengthLabel);
        VEMA_SAME_PART(DescriptionSuffix);
        VEMA_SAME_PART(CustomerPrice);
        VEMA_SAME_PART(Column10);
        VEMA_SAME_PART(Column11);
#undef VEMA_SAME_PART
    }
    return found;
}

SiteFileData readDesign(const QString &file, const QString &versionText) {
    // Both files are parsed with the same version text, taken from the window's site, so both are
    // read the same way.
    return ParseSiteFile(ReadSiteFileBytes(file), SiteFileVersion(versionText), file);
}

} // namespace

// Two tests: a keyboard-only walk through the wizard compared with the command's file, and the
// wizard's remembered size.
class NewDesignTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    // Owned here while the globals point at them; cleanup clears the globals before freeing these.
    std::unique_ptr<TUserSettings> settings;
    std::unique_ptr<TDiscounts> table;

    // The shipped data as the program folder, feet, the discount file the
    // program starts with; everything written goes to the test's folder.
    void setUpProgram() {
        // Program folder and registry values are set before the settings load and the discount
        // table is read, so those see the shipped data.
        platform::Folders::setAppFolder(QStringLiteral(VEMA_SHIPPED_DATA "/app"));
        platform::Registry &reg = platform::Registry::user();
        reg.writeValue(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path"),
                       QStringLiteral(VEMA_SHIPPED_DATA "/common"));
        reg.writeValue(QStringLiteral("Control Panel\\International"), QStringLiteral("iMeasure"),
                       QStringLiteral("1"));
        settings = std::make_unique<TUserSettings>();
        settings->Load();
        table = std::make_unique<TDiscounts>();
        // The discount table is loaded from StartupDiscountFile() before the globals are pointed
        // at it.
        table->LoadFromFile(StartupDiscountFile());
        vema::UserSettings = settings.get();
        vema::DiscountTable = table.get();
        // Called last, after the global settings and discount table are set.
        app::registerPlannerPages();
    }

private slots:
    // Each test gets a fresh environment, and with it its own folder for written files.
    void init() { env = std::make_unique<test::WindowTestEnv>(); }
    void cleanup() {
        // Globals are cleared before their objects are freed, so no global points at freed memory.
        vema::UserSettings = nullptr;
        vema::DiscountTable = nullptr;
        settings.reset();
        table.reset();
        VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void keyboardDesignEqualsTheAnswersFileDesign() {
        setUpProgram();
        const wizard::DesignAnswers answers = wizard::ReadDesignAnswers(AnswersFile);

        // The command's design first, as `vema-cli design ANSWERS OUT` makes it.
        const QString commandFile = env->path(QStringLiteral("command.tws"));
        {
            QString out, err;
            QTextStream o(&out), e(&err);
            int code = -1;
            // An exception from the command fails the test with its text instead of ending the
            // run.
            try {
                code = app::RunDesign({AnswersFile, commandFile}, o, e, SiteEnvironment::standard());
            } catch (const std::exception &x) {
                QFAIL(x.what());
            }
            // Flushed so `err` holds everything the command wrote before it is shown on failure.
            e.flush();
            QVERIFY2(code == 0, qPrintable(err));
        }

        // Built with an empty command line.
        app::TfrmMain main(CommandLine::Parse({}), app::PlannerWindows{});
        main.SetShowStartDialog(false);
        Keyboard keys;
        QList<PageId> walked;
        // Set up before miNewClick because that call does not return until the wizard closes; the
        // timer runs the walk inside the wizard's modal loop.
        whenWizardShows([&] {
            // The pages the walk recognises; a page outside this list ends the walk.
            const PageId ids[] = {PageId::SiteFrequency, PageId::Antenna,       PageId::SiteLocation,
                                  PageId::Jumpers,       PageId::TopJumper,     PageId::BottomJumper,
                                  PageId::MainFeeder,    PageId::Hardware,      PageId::LegMount,
                                  PageId::Gps,           PageId::Configuration, PageId::Congratulations};
            // Runs until the wizard closes (after the last page's Next) or a step fails.
            while (wizard::WizardWindow && wizard::WizardWindow->isVisible() && wizard::CurrentPage &&
                   !keys.failed()) {
                wizard::TfrmCorvaneWizardForm *form = wizard::CurrentPage.data();
                // The page is identified by the class registered for its screen index, compared
                // with each id's class; the last match in `ids` wins.
                const wizard::PageClass *cls = wizard::WizardWindow->PageAt(form->ScreenIndex());
                std::optional<PageId> page;
                for (PageId id : ids)
                    if (cls && wizard::FindPageClass(id) == cls)
                        page = id;
                if (!page) {
                    keys.fail(QStringLiteral("a page of no site design section: %1").arg(form->objectName()));
                    break;
                }
                // Each page may come only once; a repeat means Next went back or round.
                if (walked.contains(*page)) {
                    keys.fail(QStringLiteral("[%1] comes twice").arg(wizard::PageSectionName(*page)));
                    break;
                }
                walked << *page;
                // A page must open with focus inside it, or no key would reach its controls.
                if (!Keyboard::holds(form, Keyboard::focus())) {
                    keys.fail(QStringLiteral("[%1]: the page opens without the keyboard on it (%2 has it)")
                                  .arg(wizard::PageSectionName(*page), Keyboard::focusName()));
                    break;
                }
                // A page with no section in the answers file is passed with Next alone.
                if (const wizard::AnswerSection *section = answers.section(*page))
                    if (!answerPage(keys, form, *page, *section))
                        break;
                // The prompt count before Next tells whether Next raised a prompt, whose text then
                // explains why the page stayed.
                const int asked = static_cast<int>(env->prompt.asked().size());
                if (!keys.next())
                    break;
                // Deletions queued with deleteLater are done now, before CurrentPage is compared
                // with this page's form.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // The same page after Enter means Next refused; the message gives the newest
                // prompt's text if one was asked, else where focus is.
                if (wizard::CurrentPage == form) {
                    const auto &all = env->prompt.asked();
                    keys.fail(QStringLiteral("[%1]: Next stays on the page%2")
                                  .arg(wizard::PageSectionName(*page),
                                       static_cast<int>(all.size()) > asked
                                           ? QStringLiteral(": ") + all.back().text
                                           : QStringLiteral(" (focus on %1)").arg(Keyboard::focusName())));
                }
            }
            // A failed walk closes the wizard as the title bar does.
            if (keys.failed() && wizard::WizardWindow)
                wizard::WizardWindow->reject();
        });
        // Returns only when the wizard has closed, by finishing or by the reject above.
        main.miNewClick();
        QVERIFY2(!keys.failed(), qPrintable(keys.failure));
        QCOMPARE(main.session().editState(), EditState::Insert);
        // Every section of the answers file must have been walked; a section for a page the wizard
        // skipped fails here.
        for (const wizard::AnswerSection &s : answers.sections)
            QVERIFY2(walked.contains(s.page), qPrintable(s.name + QStringLiteral(" was not walked")));

        const QString windowFile = env->path(QStringLiteral("window.tws"));
        // The prompt answers the Save As dialog with this path.
        env->prompt.expectSaveFile(windowFile);
        test::child<QAction>(&main, QStringLiteral("miSaveAs"))->trigger();
        // The site takes the saved name, which shows that Save As wrote the file.
        QCOMPARE(main.site().FileName, windowFile);

        // The design date is the day each was made: the only field that may differ.
        const QString version = main.site().VersionText;
        // Read back from disk, so what is compared is what Save As wrote.
        const SiteFileData window = readDesign(windowFile, version);
        const QStringList found = differences(window, readDesign(commandFile, version));
        // The choices reached the design: six runs on round legs with both
        // jumpers, a DIN radio connector and GPS.
        QCOMPARE(window.Fields.AntennaCount, 6);
        QVERIFY(window.Fields.RoundLegMount);
        QCOMPARE(window.Fields.JumperUsed, JumperUse::TopAndBottom);
        QCOMPARE(window.Fields.RadioOutput, 20);
        QVERIFY(std::any_of(window.Parts.begin(), window.Parts.end(),
                            [](const TPart &p) { return p.Category == Cat::GpsKit; }));
        // Last, so the direct checks above report first.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Three wizards, each made after the one before has been destroyed, show that the size is kept
    // between them.
    void wizardWindowKeepsItsSize() {
        const QSize designed(568, 447);
        {
            wizard::TfrmWizard first;
            first.show();
            // A first wizard opens at its designed size.
            QCOMPARE(first.size(), designed);
            first.resize(700, 520);
            // Closed by reject, and the next wizard still takes the new size.
            first.reject();
        }
        {
            wizard::TfrmWizard second;
            // The kept size is there at construction, before show.
            QCOMPARE(second.size(), QSize(700, 520));
            second.show();
            second.resize(600, 460);
            // Hiding, not only rejecting, also keeps the size.
            second.hide();
        }
        wizard::TfrmWizard third;
        QCOMPARE(third.size(), QSize(600, 460));
        // The designed size stays the minimum, so resizing never goes below it.
        QCOMPARE(third.minimumSize(), designed);
    }
};

QTEST_MAIN(NewDesignTest)
#include "new_design_test.moc"
