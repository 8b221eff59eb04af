#include "planner/widgets/form_support.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/prompt.h"

#include <QPlainTextEdit>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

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

void ApplyFormPosition(QWidget *window, QPoint designed) {
    if (!window)
        return;
    if (FormPosition() == TFormPosition::Designed) {
        window->move(designed);
        return;
    }
    CenterOnScreen(window);
}

void CenterOnScreen(QWidget *window) {
    if (!window)
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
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
