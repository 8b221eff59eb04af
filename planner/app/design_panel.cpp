/*
 * Draws a scalable sketch of a site and keeps the design buttons at fixed fractions of its size.
 * AddButton records each button's spot by role and places it at once. resizeEvent places every
 * button again, so each stays centred on its spot. paintEvent draws the sky, the ground, a lattice
 * tower with antennas, a feeder run, a shelter and a GPS dome. All sizes are fractions of the
 * current width and height, except a few fixed pixel sizes.
 */
#include "planner/app/design_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace vema::app {

namespace {
// Where each button sits, as fractions of the panel (centre of the button).
QPointF spotOf(const QString &role) {
    static const QMap<QString, QPointF> spots{
        {QStringLiteral("sbAll"), {0.13, 0.08}},
        {QStringLiteral("sbAntenna"), {0.64, 0.08}},
        {QStringLiteral("sbCableAll"), {0.87, 0.08}},
        {QStringLiteral("sbTopJumper"), {0.66, 0.22}},
        {QStringLiteral("sbWeatherproofing"), {0.27, 0.24}},
        {QStringLiteral("sbHardware"), {0.27, 0.40}},
        {QStringLiteral("sbCable"), {0.66, 0.44}},
        {QStringLiteral("sbGround"), {0.27, 0.56}},
        {QStringLiteral("sbBottomJumper"), {0.70, 0.70}},
        {QStringLiteral("sbGPS"), {0.87, 0.55}},
        {QStringLiteral("sbSiteLocation"), {0.13, 0.88}},
    };
    // A role missing from the table places its button at the centre of the panel.
    return spots.value(role, QPointF(0.5, 0.5));
}
} // namespace

TDesignPanel::TDesignPanel(QWidget *parent) : QWidget(parent) {
    setMinimumSize(620, 380);
    setAutoFillBackground(false);
}

void TDesignPanel::AddButton(QPushButton *button, const QString &role) {
    button->setParent(this);
    button->setMinimumWidth(128);
    // Buttons are 26 pixels high and at least 128 wide, or wider when their text needs it.
    button->resize(std::max(128, button->sizeHint().width()), 26);
    spots_[button] = spotOf(role);
    placeButtons();
}

void TDesignPanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void TDesignPanel::placeButtons() {
    for (auto it = spots_.cbegin(); it != spots_.cend(); ++it) {
        QPushButton *b = it.key();
        // Fractions are truncated to pixels. At 620 by 380, sbAll's spot (0.13, 0.08) gives the
        // centre (80, 30), so a 128 by 26 button moves to (16, 17).
        const QPoint c(static_cast<int>(it.value().x() * width()),
                       static_cast<int>(it.value().y() * height()));
        b->move(c.x() - b->width() / 2, c.y() - b->height() / 2);
    }
}

void TDesignPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(196, 222, 245));
    sky.setColorAt(0.8, QColor(236, 244, 250));
    p.fillRect(rect(), sky);
    // The ground starts at 80 % of the height, and the tower legs, feeder and shelter all end on
    // this line.
    const double groundY = 0.80 * H;
    p.fillRect(QRectF(0, groundY, W, H - groundY), QColor(190, 205, 170));
    p.setPen(QPen(QColor(150, 165, 130), 1));
    p.drawLine(QPointF(0, groundY), QPointF(W, groundY));

    // Lattice tower.
    const double cx = 0.46 * W, topY = 0.12 * H;
    const double baseHalf = 0.06 * W;
    QPen steel(QColor(90, 90, 100), 2);
    p.setPen(steel);
    p.drawLine(QPointF(cx, topY), QPointF(cx - baseHalf, groundY));
    p.drawLine(QPointF(cx, topY), QPointF(cx + baseHalf, groundY));
    p.setPen(QPen(QColor(120, 120, 130), 1));
    const int bays = 8;
    for (int i = 0; i < bays; ++i) {
        const double y1 = topY + (groundY - topY) * i / bays, y2 = topY + (groundY - topY) * (i + 1) / bays;
        // The half-width grows linearly from 0 at the top to baseHalf at the ground, so each bay's
        // cross braces follow the tapering legs. The third line is the bay's horizontal at its
        // lower edge.
        const double w1 = baseHalf * (y1 - topY) / (groundY - topY),
                     w2 = baseHalf * (y2 - topY) / (groundY - topY);
        p.drawLine(QPointF(cx - w1, y1), QPointF(cx + w2, y2));
        p.drawLine(QPointF(cx + w1, y1), QPointF(cx - w2, y2));
        p.drawLine(QPointF(cx - w2, y2), QPointF(cx + w2, y2));
    }
    // Antennas on the top platform.
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(235, 235, 235));
    // Three antennas are spaced 2.5 % of the width apart around the tower axis. They are 10 pixels
    // wide at any size, with a height of 9 % of the panel.
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRectF(cx + i * 0.025 * W - 5, topY - 0.07 * H, 10, 0.09 * H), 3, 3);
    // Main feeder down the tower and across to the shelter.
    const double shelterX = 0.80 * W, shelterY = 0.64 * H;
    QPen feeder(QColor(20, 20, 20), 3);
    p.setPen(feeder);
    p.setBrush(Qt::NoBrush);
    QPainterPath run;
    // The feeder starts near the top, bends near the ground and runs along 76 % of the height to
    // the shelter's left wall.
    run.moveTo(cx + 0.025 * W, topY + 0.03 * H);
    run.lineTo(cx + 0.012 * W, 0.72 * H);
    run.quadTo(cx + 0.02 * W, 0.76 * H, cx + 0.07 * W, 0.76 * H);
    run.lineTo(shelterX, 0.76 * H);
    p.drawPath(run);
    // Equipment shelter.
    p.setPen(QPen(QColor(110, 100, 90), 1.5));
    p.setBrush(QColor(225, 215, 195));
    p.drawRect(QRectF(shelterX, shelterY, 0.15 * W, groundY - shelterY));
    p.setBrush(QColor(170, 160, 145));
    // This inner rectangle is the shelter door, drawn from 5 % below the roof line down to the
    // ground.
    p.drawRect(QRectF(shelterX + 0.02 * W, shelterY + 0.05 * H, 0.03 * W, groundY - shelterY - 0.05 * H));
    // GPS antenna on the shelter roof.
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(shelterX + 0.11 * W, shelterY - 0.02 * H), 6, 6);
}

} // namespace vema::app
