#include "planner/widgets/form_support.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "common/platform/qt/window_placement.h"

#include <QPlainTextEdit>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QStyleFactory>
#include <QToolTip>
#include <algorithm>
#include <optional>

namespace vema::widgets {

// --- Hints --------------------------------------------------------------------

QString GetShortHint(const QString &hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString &hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget *widget, const QString &hint) {
    if (!widget)
        return;
    widget->setProperty("Hint", hint);
    widget->setToolTip(GetShortHint(hint));
    widget->setStatusTip(GetLongHint(hint));
}

QString Hint(const QWidget *widget) {
    return widget ? widget->property("Hint").toString() : QString();
}

void SetAvailable(QWidget *widget, bool available, const QString &reason) {
    if (!widget)
        return;
    widget->setEnabled(available);
    if (available) {
        const QString hint = Hint(widget);
        widget->setToolTip(hint.isEmpty() ? QString() : GetShortHint(hint));
        widget->setStatusTip(hint.isEmpty() ? QString() : GetLongHint(hint));
    } else {
        widget->setToolTip(reason);
        widget->setStatusTip(reason);
    }
}

void SetAvailable(QAction *action, bool available, const QString &reason) {
    if (!action)
        return;
    // The action's own tooltip and status text, kept once.
    if (!action->property("ownStatusTip").isValid()) {
        action->setProperty("ownStatusTip", action->statusTip());
        action->setProperty("ownToolTip",
                            action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                                ? QString()
                                : action->toolTip());
    }
    action->setEnabled(available);
    action->setToolTip(available ? action->property("ownToolTip").toString() : reason);
    action->setStatusTip(available ? action->property("ownStatusTip").toString() : reason);
}

QString NotInThisInstallation() {
    return QStringLiteral("Not available in this installation");
}

namespace {

// Follows the mouse over the program's widgets and keeps the long hint of the
// control under it, as the application's hint.
class HintMonitor : public QObject {
public:
    static HintMonitor &instance() {
        static HintMonitor *m = [] {
            auto *monitor = new HintMonitor;
            if (qApp) {
                monitor->setParent(qApp);
                qApp->installEventFilter(monitor);
            }
            return monitor;
        }();
        return *m;
    }

    QString hint;
    QPointer<QObject> owner;
    std::function<void()> handler;

    void setHint(const QString &text) {
        if (text == hint)
            return;
        hint = text;
        if (owner && handler)
            handler();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            if (auto *w = qobject_cast<QWidget *>(watched)) {
                // On leaving, the mouse is over the parent.
                QWidget *from = event->type() == QEvent::Enter ? w : w->parentWidget();
                setHint(hintOf(from));
            }
        }
        return false;
    }

private:
    static QString hintOf(QWidget *w) {
        for (; w; w = w->parentWidget()) {
            const QVariant v = w->property("Hint");
            if (v.isValid() && !v.toString().isEmpty())
                return GetLongHint(v.toString());
            if (w->isWindow())
                break;
        }
        return {};
    }
};

class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 100;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QString ApplicationHint() {
    return HintMonitor::instance().hint;
}

void SetApplicationHintHandler(QObject *owner, std::function<void()> handler) {
    HintMonitor &m = HintMonitor::instance();
    m.owner = owner;
    m.handler = std::move(handler);
}

void InstallHintStyle() {
    if (!qApp || dynamic_cast<HintStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new HintStyle(QStyleFactory::create(QApplication::style()->name())));
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
}

// --- Errors -----------------------------------------------------------------------

void ShowException(const std::exception &e) {
    platform::prompt().error(ErrorMessage(e));
}

void ShowCurrentException() {
    try {
        throw;
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        platform::prompt().error(QStringLiteral("Unknown error"));
    }
}

bool Guarded(const std::function<void()> &fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// --- Pairs ------------------------------------------------------------------------

HourGlass::HourGlass() {
    if (qApp)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourGlass::~HourGlass() {
    release();
}

void HourGlass::release() {
    if (active_ && qApp)
        QApplication::restoreOverrideCursor();
    active_ = false;
}

FreezePainting::FreezePainting(QWidget *window) : window_(window) {
    if (window_) {
        wasEnabled_ = window_->updatesEnabled();
        window_->setUpdatesEnabled(false);
    }
}

FreezePainting::~FreezePainting() {
    if (window_)
        window_->setUpdatesEnabled(wasEnabled_);
}

// --- Window positions ---------------------------------------------------------------

TFormPosition FormPosition() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().height() == 480)
        return TFormPosition::Designed;
    return TFormPosition::ScreenCenter;
}

namespace {

// The room a window's frame (title bar and borders) takes, known once the
// window manager has framed it; before that a usual frame is assumed, and
// none for a window without one.
QMargins frameOf(const QWidget *window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (window->isVisible() && !known.isNull())
        return known;
    return QMargins(6, 30, 6, 6);
}

// Keeps its window whole on the screen: at each showing the window is cut
// to the screen's free area (its minimum size too, where it must) and, the
// first time, placed where it belongs (its designed position on a 480-pixel
// screen, else the centre); later showings keep the place the user gave it,
// moved back onto the screen where it left it.
class ScreenFit : public QObject {
public:
    ScreenFit(QWidget *window, std::optional<QPoint> designed)
        : QObject(window), window_(window), designed_(designed) {
        setObjectName(QStringLiteral("screenFit"));
        window->installEventFilter(this);
    }
    void setDesigned(std::optional<QPoint> designed) { designed_ = designed; }
    // `shown`: the window is being shown (its size is final); before, it is
    // only placed.
    void fit(bool place, bool shown) {
        const QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QMargins frame = frameOf(window_);
        const QSize room(std::max(1, area.width() - frame.left() - frame.right()),
                         std::max(1, area.height() - frame.top() - frame.bottom()));
        QSize size = window_->size();
        if (size.width() > room.width() || size.height() > room.height()) {
            size = size.boundedTo(room);
            window_->setMinimumSize(window_->minimumSize().boundedTo(size));
        }
        // The size it opens with is kept for its later showings (a window
        // shown again is not sized anew to its contents of the moment).
        if (shown)
            window_->resize(size);
        const QSize outer = size.grownBy(frame);
        QRect placed(window_->frameGeometry().topLeft(), outer);
        if (place) {
            if (designed_ && FormPosition() == TFormPosition::Designed)
                placed.moveTopLeft(*designed_);
            else
                placed.moveCenter(area.center());
        }
        // Whole on the screen.
        placed.moveLeft(
            std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        placed.moveTop(
            std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
        window_->move(placed.topLeft());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Show &&
            !static_cast<QShowEvent *>(event)->spontaneous()) {
            // A maximized window fills its screen already; a window given
            // the place it had last keeps it (moved onto the screen only).
            if (!window_->isMaximized() && !window_->isFullScreen())
                fit(!shown_ && !platform::hasRememberedPlace(window_), true);
            shown_ = true;
        }
        return false;
    }

private:
    QWidget *window_;
    std::optional<QPoint> designed_;
    bool shown_ = false;
};

void keepOnScreen(QWidget *window, std::optional<QPoint> designed) {
    auto *fit = window->findChild<ScreenFit *>(QStringLiteral("screenFit"), Qt::FindDirectChildrenOnly);
    if (!fit)
        fit = new ScreenFit(window, designed);
    else
        fit->setDesigned(designed);
    // Placed now as well; showing it places it again, at its final size.
    fit->fit(true, false);
}

} // namespace

void ApplyFormPosition(QWidget *window, QPoint designed) {
    if (window)
        keepOnScreen(window, designed);
}

void CenterOnScreen(QWidget *window) {
    if (window)
        keepOnScreen(window, std::nullopt);
}

QString SupportEmail() {
    return QStringLiteral(VEMA_SUPPORT_EMAIL);
}

QPlainTextEdit *readOnlyMemo(QWidget *parent, const QString &name, const QString &text) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setPlainText(text);
    memo->viewport()->setCursor(Qt::ArrowCursor);
    return memo;
}

} // namespace vema::widgets
