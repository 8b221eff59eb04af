/*
 * Draws the splash window by hand. It is a fixed 420×220 frameless window that stays on top,
 * centred on the primary screen. It is painted with a dark vertical gradient, the launcher icon at
 * 128 pixels, the name and subtitle to its right and the maker's name along the bottom edge.
 */
#include "launcher/forms/splash.h"

#include "launcher/forms/launcher_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace vema::launcher {

TfSplash::TfSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fSplash"));
    setFixedSize(420, 220);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// repaint paints at once instead of queuing; processEvents then lets the window system show it
// while skipping user input, so the splash is visible before the caller continues its start-up.
void TfSplash::ShowNow() {
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfSplash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(45, 58, 74));
    g.setColorAt(1, QColor(24, 32, 42));
    p.fillRect(rect(), g);
    p.drawPixmap(28, 46, KitbenchIcon().pixmap(128, 128));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    p.drawText(QRect(178, 58, width() - 190, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kitbench"));
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.drawText(QRect(178, 104, width() - 190, 50), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("For Telecommunications\nSystem Planning"));
    p.setPen(QColor(200, 215, 235));
    p.drawText(QRect(16, height() - 28, width() - 32, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvane Corporation"));
}

} // namespace vema::launcher
