/*
 * Supplies the launcher's icons and its welcome picture. Some icons come from resource PNGs at
 * fixed sizes, one from a tool's own file or theme, and the rest are drawn at run time through
 * paintedIcon, which scales a drawing laid out on a 32-unit square to each pixel size. ToolIcon
 * falls back from the file to the theme to the drawn generic icon, so it returns an icon in every
 * case.
 */
#include "launcher/forms/launcher_pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace vema::launcher {

namespace {

// Each size names one resource path; 48, for example, gives :/icons/48x48/apps/kitbench.png.
const int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Gives a transparent square of the requested size and a scale of size/32, so drawing code written
// for 32 units fills it: at 16 pixels one unit is 0.5 pixel, and at 48 it is 1.5.
QPixmap paintedIcon(int size, const std::function<void(QPainter &, double)> &draw) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size / 32.0);
    return pm;
}

} // namespace

QIcon KitbenchIcon() {
    QIcon icon;
    for (int n : iconSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/kitbench.png").arg(n), QSize(n, n));
    return icon;
}

QIcon ToolIcon(const TToolIcon &icon) {
    if (!icon.File.isEmpty()) {
        QImageReader reader(icon.File);
        const QImage image = reader.read();
        // An empty, unreadable or non-image file gives a null image, and the lookup falls through
        // to the theme.
        if (!image.isNull()) {
            QIcon result;
            result.addPixmap(QPixmap::fromImage(image));
            return result;
        }
    }
    if (!icon.ThemeName.isEmpty()) {
        const QIcon themed = QIcon::fromTheme(icon.ThemeName);
        // An unknown theme name gives a null icon, which falls through to the generic picture.
        if (!themed.isNull())
            return themed;
    }
    return GenericToolIcon();
}

QIcon GenericToolIcon() {
    QIcon icon;
    for (int n : {16, 32, 48}) {
        // A grey rounded window with a pale pane and a dark title bar, on the 32-unit grid.
        icon.addPixmap(paintedIcon(n, [](QPainter &p, double s) {
            p.setPen(QPen(QColor(70, 80, 90), 1.2 * s));
            p.setBrush(QColor(150, 160, 172));
            p.drawRoundedRect(QRectF(2 * s, 3 * s, 28 * s, 26 * s), 4 * s, 4 * s);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(245, 247, 250));
            p.drawRect(QRectF(6 * s, 10 * s, 20 * s, 15 * s));
            p.setBrush(QColor(70, 80, 90));
            p.drawRect(QRectF(2.6 * s, 3.6 * s, 26.8 * s, 4 * s));
        }));
    }
    return icon;
}

QIcon WebIcon() {
    QIcon icon;
    for (int n : {16, 24, 32}) {
        // A blue globe crossed by a white meridian ellipse, two axes and two latitude lines.
        icon.addPixmap(paintedIcon(n, [](QPainter &p, double s) {
            const QRectF globe(3 * s, 3 * s, 26 * s, 26 * s);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(47, 143, 220));
            p.drawEllipse(globe);
            p.setPen(QPen(Qt::white, 1.8 * s));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(10 * s, 3 * s, 12 * s, 26 * s));
            p.drawLine(QPointF(16 * s, 3 * s), QPointF(16 * s, 29 * s));
            p.drawLine(QPointF(3 * s, 16 * s), QPointF(29 * s, 16 * s));
            p.drawLine(QPointF(6 * s, 9.5 * s), QPointF(26 * s, 9.5 * s));
            p.drawLine(QPointF(6 * s, 22.5 * s), QPointF(26 * s, 22.5 * s));
        }));
    }
    return icon;
}

QPixmap WelcomePicture(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates are in hundredths of the height, the width included. The bench reaches about
    // 103 units across, so a width below 1.03 times the height clips it, and any extra width stays
    // transparent.
    const double s = height / 100.0;
    // A lattice tower on the left.
    QPen steel(QColor(60, 70, 85), 2.4 * s, Qt::SolidLine, Qt::RoundCap);
    p.setPen(steel);
    const double cx = 22 * s;
    p.drawLine(QPointF(cx, 10 * s), QPointF(cx - 13 * s, 92 * s));
    p.drawLine(QPointF(cx, 10 * s), QPointF(cx + 13 * s, 92 * s));
    p.setPen(QPen(QColor(60, 70, 85), 1.2 * s));
    for (int i = 0; i < 6; ++i) {
        // Braces cross between rows 12 units apart, from 20 down to 92. The half-width at height y
        // follows the legs, which spread 13 units over the 82 below the apex at 10; for example,
        // y=46 gives 36*13/82, about 5.7.
        const double y1 = 20 + i * 12, y2 = y1 + 12;
        const double w1 = (y1 - 10) * 13 / 82, w2 = (y2 - 10) * 13 / 82;
        p.drawLine(QPointF(cx - w1 * s, y1 * s), QPointF(cx + w2 * s, y2 * s));
        p.drawLine(QPointF(cx + w1 * s, y1 * s), QPointF(cx - w2 * s, y2 * s));
    }
    p.setPen(QPen(QColor(220, 50, 40), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, 3 * s), QPointF(cx, 12 * s));
    // Tool tiles on a bench to its right.
    const QColor tiles[] = {QColor(47, 143, 220), QColor(242, 166, 58), QColor(76, 184, 96),
                            QColor(228, 87, 74)};
    const double left = 46 * s, top = 30 * s, tile = 24 * s, gap = 5 * s;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // i%2 picks the column and i/2 the row, giving a 2 by 2 grid; tile 3 sits 29 units right
        // of and below the first.
        const double x = left + (i % 2) * (tile + gap), y = top + (i / 2) * (tile + gap);
        p.setBrush(tiles[i]);
        p.drawRoundedRect(QRectF(x, y, tile, tile), 4 * s, 4 * s);
    }
    p.setBrush(QColor(200, 154, 98));
    // The bench starts 5 units under the lower tiles (at 88 against their bottom at 83) and
    // overhangs them by 4 units on each side.
    p.drawRoundedRect(QRectF(left - 4 * s, top + 2 * tile + 2 * gap, 2 * tile + gap + 8 * s, 6 * s), 2 * s,
                      2 * s);
    return pm;
}

} // namespace vema::launcher
