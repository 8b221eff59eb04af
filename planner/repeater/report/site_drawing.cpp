/*
 * Turns a design and its link budget into the nine labelled elements of a repeater site and the
 * two budget-total lines, then paints them side by side over a ground line. SiteElements fixes the
 * left-to-right order: base station, link, antenna, cable, repeater, cable, antenna, link, mobile.
 * PaintRepeaterSite depends on that order, because a link or a cable finds where to draw by
 * looking at the kinds in its neighbouring slots. Every size is a fraction of the rectangle's
 * height or slot width, so one call serves screen and paper alike.
 */
#include "planner/repeater/report/site_drawing.h"

#include "common/platform/formats.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vema::repeater {

namespace {

QString gain(float dbi) {
    // Zero and positive gains get an explicit plus sign; a negative gain gets no added sign.
    return (dbi >= 0 ? QStringLiteral("+") : QString()) + BudgetDecimal(dbi) + QStringLiteral(" dBi");
}
QString loss(float db) {
    // A minus is prefixed to the formatted value, so the figure always reads as a negative dB
    // number.
    return QLatin1Char('-') + BudgetDecimal(db) + QStringLiteral(" dB");
}

} // namespace

std::vector<SiteElement> SiteElements(const TRepeaterDesign &d, const LinkBudget &b) {
    using K = SiteElement::Kind;
    // The metric flag picks both units: cable lengths in m or ft, link distances in km or mi.
    const QString length = d.MetricUnits ? QStringLiteral(" m") : QStringLiteral(" ft");
    const QString distance = d.MetricUnits ? QStringLiteral(" km") : QStringLiteral(" mi");
    // A dual null antenna means two null cables, so that length is shown as "2 x " followed by the
    // single cable's length.
    const bool dual = d.NullAntenna.IsDual();
    const TCable &c = d.RepeaterCable;
    // This order is the drawing's order: painting a Link or Cable reads the kinds at i-1 and i+1,
    // so reordering changes the geometry.
    return {
        {K::BaseStation, QStringLiteral("Base station"), QStringLiteral("EIRP"),
         QString::number(b.Eb) + QStringLiteral(" dBm")},
        {K::Link, QStringLiteral("Donor link"), BudgetDecimal(d.BaseLink.Distance) + distance, loss(b.Lb)},
        {K::Antenna, QStringLiteral("Donor antenna"), d.DonorAntenna.PartNumber, gain(b.Gd)},
        {K::Cable, QStringLiteral("Cable"), QString::number(c.DonorLength) + length, loss(b.Lcd)},
        {K::Repeater, QStringLiteral("Repeater"), d.RepeaterAmp.PartNumber,
         QStringLiteral("%1 / %2 dB").arg(b.DownlinkGain()).arg(b.UplinkGain())},
        {K::Cable, QStringLiteral("Cable"),
         (dual ? QStringLiteral("2 x ") : QString()) + QString::number(c.NullLength) + length, loss(b.Lcn)},
        {K::Antenna, QStringLiteral("Null antenna"), d.NullAntenna.PartNumber, gain(b.Gn)},
        {K::Link, QStringLiteral("Mobile link"), BudgetDecimal(d.MobileLink.Distance) + distance, loss(b.Lm)},
        {K::Mobile, QStringLiteral("Mobile"), QStringLiteral("EIRP"),
         QString::number(b.Em) + QStringLiteral(" dBm")},
    };
}

QStringList SiteTotals(const TRepeaterDesign &, const LinkBudget &b) {
    // Each line gives the EIRP at the sending end, the repeater's gain and output power, then the
    // level received at the far end.
    return {
        QStringLiteral("Downlink: %1 dBm EIRP at the base, repeater gain %2 dB (%3 dBm out), %4 dBm at the "
                       "mobile")
            .arg(b.Eb)
            .arg(b.DownlinkGain())
            .arg(b.DownlinkOutputPower())
            .arg(b.DownlinkReceive()),
        QStringLiteral("Uplink: %1 dBm EIRP at the mobile, repeater gain %2 dB (%3 dBm out), %4 dBm at the "
                       "base station")
            .arg(b.Em)
            .arg(b.UplinkGain())
            .arg(b.UplinkOutputPower())
            .arg(b.UplinkReceive())};
}

void PaintRepeaterSite(QPainter &p, const QRectF &rect, const std::vector<SiteElement> &elements,
                       const QStringList &totals) {
    using K = SiteElement::Kind;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double h = rect.height();
    // Kept at least 1 so the slot width never divides by zero; with no elements the loop is
    // skipped and only the ground line and totals are drawn.
    const int n = std::max<int>(1, static_cast<int>(elements.size()));
    const double slot = rect.width() / n;
    QFont font = p.font();
    // The smaller of 5% of the height and 14% of a slot, but at least 1 pixel; e.g. 900 by 400
    // with nine elements: slot 100, min(20, 14) = 14 px.
    font.setPixelSize(std::max(1, qRound(std::min(h * 0.05, slot * 0.14))));
    font.setBold(false);
    QFont bold = font;
    bold.setBold(true);
    const double lineHeight = QFontMetricsF(font).height();
    // The row of symbols sits on a ground line; labels below, totals at the foot.
    const double symbolTop = rect.top() + h * 0.06;
    const double ground = rect.top() + h * 0.50;
    const double symbolHeight = ground - symbolTop;
    // Pen widths follow the height, with floors so that a small rectangle still shows its lines.
    const QPen pen(QColor(0, 0, 0), std::max(0.5, h * 0.006));
    const QPen linkPen(QColor(0, 90, 160), std::max(0.5, h * 0.006), Qt::DashLine);
    const QPen cablePen(QColor(40, 40, 40), std::max(1.0, h * 0.014));
    p.setPen(pen);
    p.drawLine(QPointF(rect.left(), ground), QPointF(rect.right(), ground));

    // The middle of slot i, e.g. with left 0 and slot 100, slot 2 is centred at 250.
    auto centre = [&](int i) { return rect.left() + slot * (i + 0.5); };
    // Where a link meets an element (an antenna's top) and where a cable
    // meets one (an antenna's foot, the repeater's side).
    const double antennaTop = symbolTop + symbolHeight * 0.12;
    const double cableY = ground - symbolHeight * 0.18;
    // Indices outside the list count as Link, so a link or cable at either end falls to the
    // default cases instead of reading past the vector.
    auto kindAt = [&](int i) { return i >= 0 && i < n ? elements[static_cast<size_t>(i)].kind : K::Link; };
    // A link touches the tower's top, the middle of the phone, or just below an antenna's top.
    auto linkEnd = [&](int i) {
        switch (kindAt(i)) {
        case K::BaseStation:
            return QPointF(centre(i), symbolTop + symbolHeight * 0.08);
        case K::Mobile:
            return QPointF(centre(i), ground - symbolHeight * 0.35);
        default:
            return QPointF(centre(i), antennaTop + symbolHeight * 0.12);
        }
    };
    for (int i = 0; i < n; ++i) {
        const SiteElement &e = elements[static_cast<size_t>(i)];
        const double x = centre(i);
        const double w = slot * 0.5;
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (e.kind) {
        case K::BaseStation: {
            // A lattice tower with an antenna at the top.
            QPainterPath tower;
            tower.moveTo(x - w * 0.45, ground);
            tower.lineTo(x, symbolTop + symbolHeight * 0.1);
            tower.lineTo(x + w * 0.45, ground);
            p.drawPath(tower);
            // Cross-bars at 35%, 60% and 85% of the half-width; a smaller f puts its bar higher
            // and narrower, following the tower's taper.
            for (double f : {0.35, 0.6, 0.85})
                p.drawLine(QPointF(x - w * 0.45 * f, ground - (ground - symbolTop) * (1 - f) * 0.9),
                           QPointF(x + w * 0.45 * f, ground - (ground - symbolTop) * (1 - f) * 0.9));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(x - w * 0.08, symbolTop, w * 0.16, symbolHeight * 0.22));
            break;
        }
        case K::Link: {
            // The radio path between its two ends, waves over its middle.
            const QPointF from = linkEnd(i - 1);
            const QPointF to = linkEnd(i + 1);
            p.setPen(linkPen);
            p.drawLine(from, to);
            p.setPen(QPen(QColor(0, 90, 160), pen.widthF()));
            const QPointF mid = (from + to) / 2;
            // Arcs of radius 10%, 17% and 24% of a slot, centred 2% of the height above the
            // midpoint; Qt angles are in sixteenths of a degree, so each spans 60 to 120 degrees,
            // the top of the circle.
            for (double r : {0.10, 0.17, 0.24})
                p.drawArc(
                    QRectF(mid.x() - slot * r, mid.y() - slot * r - h * 0.02, 2 * slot * r, 2 * slot * r),
                    60 * 16, 60 * 16);
            break;
        }
        case K::Antenna: {
            p.drawLine(QPointF(x, antennaTop + symbolHeight * 0.3), QPointF(x, ground));
            p.setBrush(QColor(230, 230, 230));
            p.drawRect(QRectF(x - w * 0.12, antennaTop, w * 0.24, symbolHeight * 0.35));
            break;
        }
        case K::Cable: {
            // From the antenna's foot to the repeater's side.
            p.setPen(cablePen);
            // The neighbouring repeater decides the direction: the donor cable runs from the
            // antenna on its left to the repeater's left side, and the null cable runs from the
            // repeater's right side to the antenna on its right.
            const bool toRepeater = kindAt(i + 1) == K::Repeater;
            const double antennaX = toRepeater ? centre(i - 1) : centre(i + 1);
            // 0.45w is half the repeater box's 0.9w width, so the cable ends exactly on the box's
            // side.
            const double repeaterX = toRepeater ? centre(i + 1) - w * 0.45 : centre(i - 1) + w * 0.45;
            p.drawLine(QPointF(antennaX, ground - symbolHeight * 0.02), QPointF(antennaX, cableY));
            p.drawLine(QPointF(antennaX, cableY), QPointF(repeaterX, cableY));
            break;
        }
        case K::Repeater: {
            p.setBrush(QColor(255, 255, 220));
            const QRectF box(x - w * 0.45, ground - symbolHeight * 0.45, w * 0.9, symbolHeight * 0.4);
            p.drawRect(box);
            p.setFont(bold);
            p.drawText(box, Qt::AlignCenter, QStringLiteral("RPT"));
            break;
        }
        case K::Mobile: {
            p.setBrush(QColor(230, 230, 230));
            const QRectF phone(x - w * 0.1, ground - symbolHeight * 0.35, w * 0.2, symbolHeight * 0.35);
            p.drawRoundedRect(phone, w * 0.03, w * 0.03);
            break;
        }
        }
        // Labels: the name, the detail and the figure.
        p.setPen(QColor(0, 0, 0));
        // Three label lines below the ground (name in bold, detail, figure), each elided to fit
        // one slot so neighbouring labels never overlap.
        const QRectF label(x - slot * 0.5, ground + lineHeight * 0.3, slot, lineHeight * 3.2);
        p.setFont(bold);
        p.drawText(QRectF(label.left(), label.top(), label.width(), lineHeight),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetricsF(bold).elidedText(e.name, Qt::ElideRight, label.width()));
        p.setFont(font);
        p.drawText(QRectF(label.left(), label.top() + lineHeight, label.width(), lineHeight),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetricsF(font).elidedText(e.detail, Qt::ElideRight, label.width()));
        // Gains (antennas and repeater) are green, losses (links and cables) red, and the EIRP of
        // the base station and mobile black.
        p.setPen(e.kind == K::Antenna || e.kind == K::Repeater ? QColor(0, 110, 0) : QColor(160, 0, 0));
        if (e.kind == K::BaseStation || e.kind == K::Mobile)
            p.setPen(QColor(0, 0, 0));
        p.drawText(QRectF(label.left(), label.top() + 2 * lineHeight, label.width(), lineHeight),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetricsF(font).elidedText(e.figure, Qt::ElideRight, label.width()));
    }
    // The totals of the two budgets.
    p.setPen(QColor(0, 0, 0));
    p.setFont(font);
    // Starts just below the labels, which end at 0.3 + 3.2 = 3.5 line heights under the ground,
    // with 1.2 line heights between totals.
    double y = ground + lineHeight * 4.2;
    for (const QString &t : totals) {
        p.drawText(QRectF(rect.left(), y, rect.width(), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetricsF(font).elidedText(t, Qt::ElideRight, rect.width()));
        y += lineHeight * 1.2;
    }
    // Undoes the font, pens, brush and render hint set here, so the caller's painter is left
    // unchanged.
    p.restore();
}

} // namespace vema::repeater
