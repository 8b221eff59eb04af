#pragma once
// What every window of the planner shares: hints split into tooltip and
// status text, the application's error box around event handlers, the
// hourglass and painting-freeze pairs, and the window positions of start-up.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

class QAction;
class QPlainTextEdit;

namespace vema::widgets {

// --- Hints --------------------------------------------------------------------
// A hint is split at its first "|": the text before it is the tooltip, the
// text after it the status-line text; a hint without "|" serves as both.
QString GetShortHint(const QString &hint);
QString GetLongHint(const QString &hint);
// Gives `widget` the hint (tooltip, status text, and the whole text in the
// property "Hint").
void SetHint(QWidget *widget, const QString &hint);
QString Hint(const QWidget *widget);

// --- Commands that are not available ------------------------------------------
// A disabled command says why: while `available` is false the control's
// tooltip and status text are `reason`; available again, it gets back its
// own hint (SetHint), or no tooltip of its own.
void SetAvailable(QWidget *widget, bool available, const QString &reason);
void SetAvailable(QAction *action, bool available, const QString &reason);
// The reason of a command whose window this installation does not have.
QString NotInThisInstallation();

// The long hint of the control under the mouse (the nearest ancestor that has
// a hint), updated as the mouse moves over the program's windows.
QString ApplicationHint();
// The one hint handler of the application (the page on show points it at its
// status line). `owner` ends the handler when it is destroyed.
void SetApplicationHintHandler(QObject *owner, std::function<void()> handler);
// Tooltips on an aqua background after 100 ms (installed once).
void InstallHintStyle();

// --- Errors -----------------------------------------------------------------------
// Shows an error's message as the application does: an error box with OK.
void ShowException(const std::exception &e);
void ShowCurrentException();

// Runs `fn`; an error it raises is shown in an error box and goes no further.
// Returns false when an error was shown.
bool Guarded(const std::function<void()> &fn);

// A slot that runs a member function of `object` under Guarded.
template <class T, class R> auto GuardedSlot(T *object, R (T::*fn)()) {
    return [object, fn]() { Guarded([object, fn] { (object->*fn)(); }); };
}

// --- Pairs that must be undone also when an error passes ---------------------------
class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass &) = delete;
    HourGlass &operator=(const HourGlass &) = delete;
    // Back to the normal cursor before the end of the scope (a dialog opens).
    void release();

private:
    bool active_ = true;
};

// No painting of `window` while it lives (a page replaces another).
class FreezePainting {
public:
    explicit FreezePainting(QWidget *window);
    ~FreezePainting();
    FreezePainting(const FreezePainting &) = delete;
    FreezePainting &operator=(const FreezePainting &) = delete;

private:
    QPointer<QWidget> window_;
    bool wasEnabled_ = true;
};

// --- Window positions -----------------------------------------------------------
// `FormPosition`: a window keeps its designed position when the screen is 480
// pixels high and is centred on the screen otherwise. Either way the window
// opens whole on its screen: each time it is shown it is cut to the screen's
// free area where it must (title bar and borders counted), and a later
// showing keeps the place the user gave it, moved back onto the screen.
enum class TFormPosition { Designed, ScreenCenter };
TFormPosition FormPosition();
void ApplyFormPosition(QWidget *window, QPoint designed);
void CenterOnScreen(QWidget *window);

// The maker's support address (status line, wizard header, help window).
QString SupportEmail();

// A read-only text box named `name` showing `text`, with the arrow cursor.
QPlainTextEdit *readOnlyMemo(QWidget *parent, const QString &name, const QString &text);

} // namespace vema::widgets
