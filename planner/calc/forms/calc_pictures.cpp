/*
 * Paints the calculator's explanatory pictures. TCalcSketch draws one of three fixed sketches
 * chosen by its Kind, each scaled to the widget: two panels stacked on a pole, two panels side by
 * side on a boom, or a sine wave with a λ dimension. TDowntiltView keeps an antenna height,
 * beamwidth and downtilt and recomputes the Downtilt coverage on each SetCoverage. It then
 * repaints a side view with the beam wedge, the main lobe and both 3 dB edges meeting the ground
 * or leaving over the horizon, the radio horizon, a legend and a ground scale. The ground is in
 * miles to the span from GroundSpanMiles; the height is not to scale.
 */
#include "planner/calc/forms/calc_pictures.h"

#include "common/platform/formats.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vema::calc {

namespace {

const QColor Ink(40, 40, 40);
const QColor LowerColor(0, 110, 0);
const QColor MainColor(200, 30, 30);
const QColor UpperColor(30, 60, 200);

// A panel antenna seen from the side, centred on `c`.
void drawPanel(QPainter &p, QPointF c, double w, double h) {
    p.setBrush(QColor(225, 225, 225));
    p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), 3, 3);
}

// A line with arrow heads at both ends and `text` beside its middle.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &text) {
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length line gets no arrow heads and no text, since dividing by its length would fail.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // u is the unit vector from a to b and n is perpendicular to it. Each head has its tip at one
    // end and its base 7 pixels inward, 3.5 pixels to each side.
    for (const auto &[tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
        QPolygonF head;
        head << tip << tip + dir * 7 + n * 3.5 << tip + dir * 7 - n * 3.5;
        p.setBrush(p.pen().color());
        p.drawPolygon(head);
    }
    // The text is centred 12 pixels off the middle on the n side, in a 40 by 18 box.
    const QPointF mid = (a + b) / 2 + n * 12;
    p.drawText(QRectF(mid.x() - 20, mid.y() - 9, 40, 18), Qt::AlignCenter, text);
}

// 1, 2 or 5 times a power of ten, the smallest not below `x`.
double niceStep(double x) {
    // Zero, negative numbers and NaN give 1.
    if (!(x > 0))
        return 1;
    // Example: x = 0.46 gives power 0.1; 0.1 and 0.2 are too small, so 0.5 is returned. The 1e-9
    // slack lets x = 0.2 return 0.2 despite rounding in the power.
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= x * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

} // namespace

TCalcSketch::TCalcSketch(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind) {
    setMinimumSize(150, 130);
}

void TCalcSketch::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Ink, 1.2));
    const double w = width(), h = height();
    switch (kind_) {
    case Kind::VerticalPair: {
        const double x = w * 0.42;
        p.drawLine(QPointF(x + 14, 8), QPointF(x + 14, h - 8)); // the pole
        drawPanel(p, QPointF(x, h * 0.26), 14, h * 0.3);
        drawPanel(p, QPointF(x, h * 0.74), 14, h * 0.3);
        p.setPen(QPen(MainColor, 1.2));
        dimension(p, QPointF(x - 30, h * 0.41), QPointF(x - 30, h * 0.59), QStringLiteral("d"));
        break;
    }
    case Kind::HorizontalPair: {
        const double y = h * 0.5;
        p.drawLine(QPointF(10, y + 26), QPointF(w - 10, y + 26)); // the boom
        drawPanel(p, QPointF(w * 0.25, y), 14, h * 0.34);
        drawPanel(p, QPointF(w * 0.75, y), 14, h * 0.34);
        p.setPen(QPen(MainColor, 1.2));
        dimension(p, QPointF(w * 0.25 + 10, y - h * 0.3), QPointF(w * 0.75 - 10, y - h * 0.3),
                  QStringLiteral("d"));
        break;
    }
    case Kind::Wave: {
        const double y = h * 0.55, amp = h * 0.25, x0 = 12, x1 = w - 12;
        QPainterPath wave;
        for (int i = 0; i <= 120; ++i) {
            const double x = x0 + (x1 - x0) * i / 120.0;
            const double v = y - amp * std::sin(2 * std::numbers::pi * 1.5 * i / 120.0);
            if (i == 0)
                wave.moveTo(x, v);
            else
                wave.lineTo(x, v);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        p.setPen(QPen(MainColor, 1.2));
        // The wave covers 1.5 periods, so crests fall at 1/6 and 5/6 of the width, one wavelength
        // apart; the λ dimension spans them.
        const double crest1 = x0 + (x1 - x0) / 6.0, crest2 = crest1 + (x1 - x0) / 1.5;
        dimension(p, QPointF(crest1, y - amp - 10), QPointF(crest2, y - amp - 10), QString(QChar(0x03BB)));
        break;
    }
    }
}

TDowntiltView::TDowntiltView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgDowntilt"));
    // Coverage is computed from the members' starting values, so the view can paint before
    // SetCoverage is called.
    coverage_ = Downtilt(haat_, beamwidth_, downtilt_);
}

void TDowntiltView::SetCoverage(double haatFeet, double beamwidth, double downtilt) {
    haat_ = haatFeet;
    beamwidth_ = beamwidth;
    downtilt_ = downtilt;
    coverage_ = Downtilt(haat_, beamwidth_, downtilt_);
    update();
}

double TDowntiltView::GroundSpanMiles() const {
    // Takes the farthest ground point of the edges, skipping missing ones. Example: lower 0.5,
    // main 1.2, upper missing gives 1.2, times 1.3 is 1.56. The step is niceStep(1.56 × 1.15 / 5 =
    // 0.3588) = 0.5, and the span is ceil(1.794 / 0.5) × 0.5 = 2.0 miles.
    double farthest = coverage_.lower3dB.value_or(0);
    for (const auto &d : {coverage_.mainLobe, coverage_.upper3dB})
        if (d)
            farthest = std::max(farthest, *d);
    // An edge that never meets the ground: the view reaches farther out.
    if (!coverage_.upper3dB)
        farthest *= coverage_.mainLobe ? 1.3 : 2.0;
    // With no edge on the ground farthest stays 0, so it falls back to 1 mile and the scale keeps
    // a positive span.
    if (!(farthest > 0))
        farthest = 1;
    const double step = niceStep(farthest * 1.15 / 5);
    // Adds 15% room beyond the farthest point and rounds up to whole steps of about a fifth of it,
    // so the last scale mark ends at the span.
    return std::ceil(farthest * 1.15 / step) * step;
}

void TDowntiltView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // Rows from the top: the legend (and the horizon when it lies beyond the
    // view), the labels of edges leaving upwards, the antenna; under the
    // ground three rows of distances and the scale.
    const QFontMetrics fm(font());
    const double line = fm.height();
    const double left = 46, right = width() - 14;
    // The antenna sits at the left margin below the legend row and the row of upward labels; four
    // text lines under the ground hold the distance labels and the scale.
    const double ax = left, ay = 4 + 2 * line + 20;
    const double groundY = height() - 4 * line - 8;
    const double top = 4 + line + 4;
    const double span = GroundSpanMiles();
    // Pixels per mile along the ground.
    const double sx = (right - ax) / span;
    const auto groundX = [&](double miles) { return ax + miles * sx; };

    // The lit ground and the beam between its 3 dB edges.
    const double lowerX = groundX(coverage_.lower3dB.value_or(0));
    // Without an upper edge on the ground, the lit strip runs to the right margin.
    const double upperX = coverage_.upper3dB ? groundX(*coverage_.upper3dB) : right;
    QPolygonF beam;
    beam << QPointF(ax, ay) << QPointF(lowerX, groundY) << QPointF(upperX, groundY);
    // The wedge closes at the right margin, 16 pixels above the antenna when the upper edge points
    // above level (downtilt under half the beamwidth, e.g. 1 and 15), else level with it. This
    // matches the dashed edge drawn later.
    if (!coverage_.upper3dB)
        beam << QPointF(right, downtilt_ - beamwidth_ / 2 < 0 ? ay - 16 : ay);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60, 70));
    p.drawPolygon(beam);
    p.setBrush(QColor(255, 170, 0, 160));
    p.drawRect(QRectF(lowerX, groundY, upperX - lowerX, 5));

    // Ground, scale and the antenna on its mast.
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(left - 30, groundY), QPointF(right, groundY));
    const double step = niceStep(span / 5);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The half-step slack keeps the last mark at the span despite accumulated floating-point
    // error.
    for (double m = 0; m <= span + step / 2; m += step) {
        const double x = groundX(m);
        p.drawLine(QPointF(x, groundY), QPointF(x, groundY - 4));
    }
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(ax, groundY), QPointF(ax, ay));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(ax - 3, ay - 8, 6, 16));
    p.setPen(Ink);
    p.drawText(QRectF(2, (ay + groundY) / 2 - line, ax - 6, 2 * line), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 ft").arg(fmt::general(haat_)));

    // The three edges and where they meet the ground, each label on its own row.
    struct Edge {
        std::optional<double> miles;
        double angle;
        QColor color;
        QString name;
    };
    // Each edge's angle is the downtilt plus or minus half the beamwidth. Its index in this array
    // is the row of its distance label, so labels of nearby edges do not overlap.
    const Edge edges[] = {
        {coverage_.lower3dB, downtilt_ + beamwidth_ / 2, LowerColor, QStringLiteral("Lower 3 dB")},
        {coverage_.mainLobe, downtilt_, MainColor, QStringLiteral("Main lobe")},
        {coverage_.upper3dB, downtilt_ - beamwidth_ / 2, UpperColor, QStringLiteral("Upper 3 dB")}};
    double legendX = ax + 12;
    int row = 0;
    for (const Edge &e : edges) {
        p.setPen(QPen(e.color, 1.6, e.miles ? Qt::SolidLine : Qt::DashLine));
        QString label;
        if (e.miles) {
            const double x = groundX(*e.miles);
            p.drawLine(QPointF(ax, ay), QPointF(x, groundY));
            label = QStringLiteral("%1 mi").arg(fmt::fixed(*e.miles, 2));
            const double textWidth = fm.horizontalAdvance(label) + 4;
            // Centres the label under its point but keeps it inside the widget, 2 pixels from
            // either side.
            const double tx = std::max(2.0, std::min(x - textWidth / 2, width() - textWidth - 2));
            // The tick drops to its label's row: row 0 for the lower edge, 1 for the main lobe, 2
            // for the upper edge.
            p.drawLine(QPointF(x, groundY), QPointF(x, groundY + 4 + row * line));
            p.drawText(QRectF(tx, groundY + 4 + row * line, textWidth, line), Qt::AlignCenter, label);
        } else {
            // A negative angle points above level, so the edge rises to the right margin and is
            // labelled above its end; otherwise it runs level and is labelled below.
            const double endY = e.angle < 0 ? ay - 16 : ay;
            p.drawLine(QPointF(ax, ay), QPointF(right, endY));
            label = e.name + QStringLiteral(": over the horizon");
            const double textWidth = fm.horizontalAdvance(label) + 4;
            const double ty = e.angle < 0 ? endY - line - 1 : endY + 2;
            p.drawText(QRectF(right - textWidth, ty, textWidth, line), Qt::AlignRight, label);
        }
        // Legend along the top.
        p.setPen(QPen(e.color, 2));
        p.drawLine(QPointF(legendX, 4 + line / 2), QPointF(legendX + 16, 4 + line / 2));
        p.setPen(Ink);
        const double nameWidth = fm.horizontalAdvance(e.name) + 4;
        p.drawText(QRectF(legendX + 20, 4, nameWidth, line), Qt::AlignLeft, e.name);
        // Each legend entry takes a 16-pixel swatch, its name and a 14-pixel gap.
        legendX += 20 + nameWidth + 14;
        ++row;
    }

    // The radio horizon: a mark on the ground, or an arrow at the edge when it lies beyond.
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    const QString horizon = QStringLiteral("Radio horizon %1 mi").arg(fmt::fixed(coverage_.radioHorizon, 2));
    const double hw = fm.horizontalAdvance(horizon) + 4;
    // Within the span, the horizon is a dotted line up to the top rows with its text to the left.
    // Beyond the span, only the text with an arrow is drawn, at the right of the legend row.
    if (coverage_.radioHorizon <= span) {
        const double x = groundX(coverage_.radioHorizon);
        p.drawLine(QPointF(x, groundY), QPointF(x, top));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(std::max(2.0, x - hw - 2), top, hw, line), Qt::AlignRight, horizon);
    } else {
        const QString beyond = horizon + QStringLiteral(" ") + QChar(0x2192);
        const double bw = fm.horizontalAdvance(beyond) + 4;
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(width() - bw - 4, 4, bw, line), Qt::AlignRight, beyond);
    }
    // The scale of the ground line.
    p.drawText(
        QRectF(2, height() - line - 2, width() - 4, line), Qt::AlignRight,
        QStringLiteral("ground to scale: %1 mi between marks; height not to scale").arg(fmt::general(step)));
}

} // namespace vema::calc
