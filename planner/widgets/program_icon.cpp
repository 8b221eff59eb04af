/*
 * Paints a lattice tower with an antenna and radio arcs using QPainter at any square size. It
 * wraps four sizes of that picture in one icon, whose building is handed to LazyIcon. The other
 * function returns a stock icon from the application style.
 */
#include "planner/widgets/program_icon.h"

#include "planner/widgets/lazy_icon.h"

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

namespace vema::widgets {

// A lattice tower with an antenna and radio waves.
QPixmap towerPicture(int size, const QColor &background) {
    QPixmap pm(size, size);
    pm.fill(background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is written for a 64-pixel square and multiplied by s, so at size 16 s is
    // 0.25 and the apex (32, 14) lands at (8, 3.5).
    const double s = size / 64.0;
    QPen steel(QColor(60, 60, 70), 2.2 * s);
    steel.setCapStyle(Qt::RoundCap);
    p.setPen(steel);
    const QPointF top(32 * s, 14 * s);
    p.drawLine(top, QPointF(18 * s, 60 * s));
    p.drawLine(top, QPointF(46 * s, 60 * s));
    QPen brace(QColor(60, 60, 70), 1.2 * s);
    p.setPen(brace);
    for (int i = 0; i < 4; ++i) {
        const double y1 = 24 + i * 9, y2 = y1 + 9;
        // w is the legs' half-spread at height y: the legs run from x 32 at y 14 out to 32±14 at y
        // 60, so at y 60 w = 46*14/46 = 14, and each brace crosses from one leg at y1 to the other
        // at y2.
        const double w1 = (y1 - 14) * 14 / 46, w2 = (y2 - 14) * 14 / 46;
        p.drawLine(QPointF((32 - w1) * s, y1 * s), QPointF((32 + w2) * s, y2 * s));
        p.drawLine(QPointF((32 + w1) * s, y1 * s), QPointF((32 - w2) * s, y2 * s));
    }
    p.setPen(QPen(QColor(200, 30, 30), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32 * s, 4 * s), QPointF(32 * s, 16 * s));
    QPen wave(QColor(0, 90, 200), 1.8 * s);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const double r = 5 + i * 5;
        const QRectF arc((32 - r) * s, (9 - r) * s, 2 * r * s, 2 * r * s);
        // Angles are in sixteenths of a degree, so each arc starts at -40° and spans 80° on the
        // right, and the second starts at 140° on the left.
        p.drawArc(arc, -40 * 16, 80 * 16);
        p.drawArc(arc, 140 * 16, 80 * 16);
    }
    return pm;
}

QIcon ProgramIcon() {
    return LazyIcon([] {
        QIcon icon;
        // The transparent background lets the icon sit on any surface at each of the four sizes.
        for (int size : {16, 32, 48, 64})
            icon.addPixmap(towerPicture(size, Qt::transparent));
        return icon;
    });
}

QIcon ListOfMaterialsIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
}

} // namespace vema::widgets
