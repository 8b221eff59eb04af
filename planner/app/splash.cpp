/*
 * Draws a fixed-size, borderless, always-on-top start-up window entirely in paintEvent: a vertical
 * blue gradient, a tower picture, the program's name, a two-line description and a footer with a
 * loading note. ShowNow shows, raises and repaints it, then handles pending events other than user
 * input, so the window appears at once even while the caller keeps the thread busy loading.
 */
#include "planner/app/splash.h"

#include "planner/app/product_texts.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vema::app {

using namespace widgets;

using widgets::towerPicture;

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(420, 240);
    ApplyFormPosition(this, QPoint(110, 120));
}

void TfrmSplash::ShowNow() {
    show();
    raise();
    // repaint paints synchronously instead of queueing an update, so the picture is on screen
    // before the caller's long work starts.
    repaint();
    // Leaving out user input keeps clicks and keys from being handled before the program is ready
    // for them.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 40, 110));
    g.setColorAt(1, QColor(0, 110, 170));
    p.fillRect(rect(), g);
    p.drawPixmap(24, 40, towerPicture(128, Qt::transparent));
    p.setPen(Qt::white);
    QFont big(QStringLiteral("Arial"), 22, QFont::Bold);
    p.setFont(big);
    p.drawText(QRect(160, 60, width() - 170, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Towerwise"));
    QFont small(QStringLiteral("Arial"), 10);
    p.setFont(small);
    p.drawText(QRect(160, 100, width() - 170, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Antenna system design\nfor base-station sites"));
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRect(16, height() - 30, width() - 32, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Corvane Corporation"));
    // Both footer texts share one rectangle, one aligned left and one right, so they sit at
    // opposite ends of the bottom line.
    p.drawText(QRect(16, height() - 30, width() - 32, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Loading catalogs..."));
}

} // namespace vema::app
