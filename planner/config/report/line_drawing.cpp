/*
 * Turns a run's figures into a list of drawable elements and paints them as a vertical chain.
 * `LineElements` reads the mechanical, loss and VSWR rows of `RunFigures`; it drops jumpers,
 * connectors, the feeder and the surge arrestor whose mechanical text is empty, but always keeps
 * the antenna and the radio. `PaintLineDrawing` splits the rectangle into equal slots, one per
 * element, above a foot that holds `LineTotals`. The text size follows the rectangle's height, and
 * the painter's state is saved and restored around the drawing.
 */
#include "planner/config/report/line_drawing.h"

#include "common/platform/formats.h"
#include "common/report/banded_report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vema::config {

namespace {

using Kind = LineElement::Kind;

// The sum of the losses of `rows` that hold numbers, "%0.3f".
QString lossOf(const RunFigures &r, std::initializer_list<int> rows) {
    double sum = 0;
    // Rows whose text is not a number, such as an empty one, add nothing: "0.050", "" and "1.2"
    // give "1.250".
    for (int row : rows) {
        double v = 0;
        if (fmt::tryToFloat(r.loss[row].trimmed(), v))
            sum += v;
    }
    return fmt::fixed(sum, 3);
}

QString joined(const QString &text, const QString &length) {
    // "text, length" when a length is given, e.g. a cable's name followed by ", 3.0"; otherwise
    // the text alone.
    return length.isEmpty() ? text : text + QStringLiteral(", ") + length;
}

// Each symbol is centred on `cx` and on the slot's middle and scaled by `size`, with a pen of
// size/24 but never under 0.5. The connecting strokes run to the slot's top and bottom so
// neighbouring slots join into one continuous line.
void paintSymbol(QPainter &p, Kind kind, const QRectF &slot, double cx, double size) {
    const double cy = slot.center().y();
    p.setPen(QPen(Qt::black, std::max(0.5, size / 24)));
    switch (kind) {
    case Kind::Antenna: {
        // A radiator: a downward triangle on a short mast.
        const double top = cy - size / 2;
        // The triangle's top edge sits half a symbol above the centre and its point 0.6 of a
        // symbol lower; the mast runs from that top edge to the bottom of the slot.
        const QPointF tri[] = {{cx - size / 2, top}, {cx + size / 2, top}, {cx, top + size * 0.6}};
        p.setBrush(QColor(230, 236, 250));
        p.drawPolygon(tri, 3);
        p.drawLine(QPointF(cx, top), QPointF(cx, slot.bottom()));
        break;
    }
    case Kind::Jumper: {
        // A flexible cable: a wave down the slot.
        QPainterPath path(QPointF(cx, slot.top()));
        const double amp = size / 4;
        const int waves = 3;
        // Three S-curves, each a third of the slot high, start and end on `cx` so the wave meets
        // its neighbours; the brush is cleared so the path is not filled with the previous colour.
        const double step = slot.height() / waves;
        for (int i = 0; i < waves; ++i) {
            const double y = slot.top() + i * step;
            path.cubicTo(QPointF(cx + amp, y + step / 3), QPointF(cx - amp, y + 2 * step / 3),
                         QPointF(cx, y + step));
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    case Kind::Connector:
        p.drawLine(QPointF(cx, slot.top()), QPointF(cx, slot.bottom()));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(cx - size / 4, cy - size / 6, size / 2, size / 3));
        break;
    case Kind::Feeder:
        p.setBrush(QColor(200, 200, 200));
        // The grey bar fills the middle 90% of the slot, and short stubs cover the 5% at each end.
        p.drawRect(QRectF(cx - size / 6, slot.top() + slot.height() * 0.05, size / 3, slot.height() * 0.9));
        p.drawLine(QPointF(cx, slot.top()), QPointF(cx, slot.top() + slot.height() * 0.05));
        p.drawLine(QPointF(cx, slot.bottom() - slot.height() * 0.05), QPointF(cx, slot.bottom()));
        break;
    case Kind::Surge: {
        p.drawLine(QPointF(cx, slot.top()), QPointF(cx, slot.bottom()));
        // The box is size/1.25 wide and size/1.5 high, centred; the four bolt points zigzag inside
        // it.
        const QRectF box(cx - size / 2.5, cy - size / 3, size / 1.25, size / 1.5);
        p.setBrush(QColor(255, 244, 214));
        p.drawRect(box);
        // A lightning stroke across the box.
        const QPointF bolt[] = {{box.center().x() + box.width() * 0.15, box.top() + box.height() * 0.1},
                                {box.center().x() - box.width() * 0.15, box.center().y()},
                                {box.center().x() + box.width() * 0.15, box.center().y()},
                                {box.center().x() - box.width() * 0.15, box.bottom() - box.height() * 0.1}};
        p.drawPolyline(bolt, 4);
        break;
    }
    case Kind::Radio: {
        // The stroke only comes down from the top: the radio is the last element, so nothing hangs
        // below its box.
        p.drawLine(QPointF(cx, slot.top()), QPointF(cx, cy - size / 3));
        const QRectF box(cx - size / 2, cy - size / 3, size, size / 1.5);
        p.setBrush(QColor(225, 240, 225));
        p.drawRect(box);
        break;
    }
    }
}

} // namespace

// The result always starts with the antenna and ends with the radio, giving two to eight elements
// in the order antenna, top jumper, top connector, main feeder, bottom connector, surge arrestor,
// bottom jumper, radio.
std::vector<LineElement> LineElements(const RunFigures &r) {
    std::vector<LineElement> e;
    e.push_back({Kind::Antenna, QStringLiteral("Antenna"), r.mechanical[RowAntenna], {}, r.vswr[RowAntenna]});
    auto jumper = [&](const char *name, int title, int first, int length, int second) {
        if (r.mechanical[title].isEmpty())
            return;
        // A jumper is present when its title row has text; its loss adds both of its connectors to
        // its length, and its VSWR comes from the length row.
        e.push_back({Kind::Jumper, QString::fromLatin1(name),
                     joined(r.mechanical[title], r.mechanical[length]), lossOf(r, {first, length, second}),
                     r.vswr[length]});
    };
    auto connector = [&](const char *name, int row) {
        if (!r.mechanical[row].isEmpty())
            e.push_back({Kind::Connector, QString::fromLatin1(name), r.mechanical[row], r.loss[row], {}});
    };
    jumper("Top jumper", RowTopJumper, RowTopJumperAntennaConnector, RowTopJumperLength,
           RowTopJumperFeederConnector);
    connector("Top connector", RowTopConnector);
    if (!r.mechanical[RowMainFeeder].isEmpty())
        e.push_back({Kind::Feeder, QStringLiteral("Main feeder"),
                     joined(r.mechanical[RowMainFeeder], r.mechanical[RowFeederLength]),
                     r.loss[RowFeederLength], r.vswr[RowFeederLength]});
    connector("Bottom connector", RowBottomConnector);
    if (!r.mechanical[RowSurge].isEmpty())
        e.push_back({Kind::Surge, QStringLiteral("Surge arrestor"), r.mechanical[RowSurge], r.loss[RowSurge],
                     r.vswr[RowSurge]});
    jumper("Bottom jumper", RowBottomJumper, RowBottomJumperFeederConnector, RowBottomJumperLength,
           RowBottomJumperRadioConnector);
    e.push_back({Kind::Radio, QStringLiteral("Radio input"), r.mechanical[RowRadioInput], {}, {}});
    return e;
}

QString LineTotals(const RunFigures &r, const PowerFigures &p) {
    // Empty run or power texts print as "-"; the line loss is a number and is always formatted.
    auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    return QStringLiteral("Line loss %1 dB   Insertion loss %2 dB   System VSWR %3   Return loss %4 dB   "
                          "EIRP %5 dBm")
        .arg(fmt::fixed(r.lineLoss, 3), orDash(p.insertionLoss), orDash(r.systemVswr), orDash(r.returnLoss),
             orDash(p.eirpDbm));
}

void PaintLineDrawing(QPainter &p, const QRectF &rect, const RunFigures &run, const PowerFigures &power) {
    const std::vector<LineElement> elements = LineElements(run);
    const int n = static_cast<int>(elements.size());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // About three text rows per element plus four for the foot, clamped to 7 to 10 points: a
    // 420-high rect with 8 elements gives 15, so 10; a 150-high one gives about 5.4, so 7.
    const double textSize = std::clamp(rect.height() / (n * 3.0 + 4), 7.0, 10.0);
    const QFont body = report::ReportFont(textSize);
    const QFont bold = report::ReportFont(textSize, true);
    const double line = QFontMetricsF(body).height();

    // The totals take the foot (they wrap when the width is short).
    const QString totals = LineTotals(run, power);
    const double footHeight = report::TextHeight(bold, totals, rect.width()) + line / 2;
    const QRectF chain(rect.left(), rect.top(), rect.width(), std::max(0.0, rect.height() - footHeight));
    // `n` is at least two because the antenna and radio are always present; the check still keeps
    // an empty list from dividing by zero.
    const double slotHeight = n > 0 ? chain.height() / n : 0;
    // The smallest of 80% of a slot, 12% of the width and four text lines: 45-point slots on a 500
    // width give 36, unless four lines are shorter.
    const double symbolSize = std::min({slotHeight * 0.8, rect.width() * 0.12, 4 * line});
    // Keeping the centre at least one symbol size from the left gives the half-width symbol room;
    // the text starts one symbol size to the right of the centre.
    const double cx = rect.left() + std::max(symbolSize, rect.width() * 0.08);
    const double textLeft = cx + symbolSize;
    const double textWidth = std::max(0.0, rect.right() - textLeft);

    for (int i = 0; i < n; ++i) {
        const LineElement &e = elements[static_cast<size_t>(i)];
        const QRectF slot(chain.left(), chain.top() + i * slotHeight, chain.width(), slotHeight);
        paintSymbol(p, e.kind, slot, cx, symbolSize);

        QStringList figures;
        if (!e.loss.isEmpty())
            figures << QStringLiteral("loss %1 dB").arg(e.loss);
        if (!e.vswr.isEmpty())
            figures << QStringLiteral("VSWR %1").arg(e.vswr);
        // Centres the text on the slot: one line high when the element has no figures, two lines
        // (name and text, then figures) when it has some.
        const double top = slot.center().y() - (figures.isEmpty() ? line / 2 : line);
        p.setPen(Qt::black);
        p.setFont(bold);
        const QFontMetricsF boldMetrics(bold);
        const QString head = e.name + QStringLiteral(": ");
        p.drawText(QRectF(textLeft, top, textWidth, line), Qt::AlignLeft | Qt::AlignVCenter, head);
        const double headWidth = boldMetrics.horizontalAdvance(head);
        p.setFont(body);
        // The part's text follows the bold name at its measured width, elided to what remains; an
        // empty text shows "-".
        const QString text =
            QFontMetricsF(body).elidedText(e.text.isEmpty() ? QStringLiteral("-") : e.text, Qt::ElideRight,
                                           std::max(0.0, textWidth - headWidth));
        p.drawText(QRectF(textLeft + headWidth, top, std::max(0.0, textWidth - headWidth), line),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        if (!figures.isEmpty())
            p.drawText(QRectF(textLeft, top + line, textWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                       figures.join(QStringLiteral("    ")));
    }

    // The rule lies a quarter line under the chain and the wrapped totals start half a line under
    // it, inside the foot sized above.
    p.setPen(Qt::black);
    p.drawLine(QPointF(rect.left(), chain.bottom() + line / 4),
               QPointF(rect.right(), chain.bottom() + line / 4));
    p.setFont(bold);
    p.drawText(QRectF(rect.left(), chain.bottom() + line / 2, rect.width(), footHeight),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, totals);
    p.restore();
}

} // namespace vema::config
