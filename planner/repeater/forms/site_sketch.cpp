/*
 * Draws a schematic repeater site with QPainter, giving every coordinate as a fraction of the
 * widget's width or height so the picture scales with the widget. On the parameters page the
 * sketch also carries ten small captions. Each caption is placed by its centre fraction from
 * Captions and is moved on every resize so it stays inside the widget.
 */
#include "planner/repeater/forms/site_sketch.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace vema::repeater {

namespace {
// One caption: object name, text, and centre position as fractions of width and height.
struct CaptionSpec {
    const char *name;
    const char *text;
    double x, y;
};
// The captions of the parameters page, where they sit on the sketch.
const CaptionSpec Captions[] = {
    {"lblSketchBaseDistance", "Base To Repeater Site Distance   ", 0.36, 0.06},
    {"lblSketchBaseHeight", "Base Antenna Height", 0.27, 0.62},
    {"lblSketchDonor", "Donor Antenna", 0.55, 0.15},
    {"lblSketchDonorHeight", "Donor Antenna Height ", 0.42, 0.74},
    {"lblSketchKorax1", "Korax #1 ", 0.70, 0.40},
    {"lblSketchKorax2", "Korax #2 ", 0.70, 0.62},
    {"lblSketchNull", "Null Antenna", 0.86, 0.32},
    {"lblSketchMobileDistance", "Repeater Site To Moblie Distance", 0.78, 0.95},
    {"lblSketchNullHeight", "Null Antenna Height ", 0.88, 0.75},
    {"lblSketchRepeater", "Repeater", 0.62, 0.86},
};
} // namespace

TSiteSketch::TSiteSketch(QWidget *parent, bool captions) : QWidget(parent) {
    setObjectName(QStringLiteral("imgSite"));
    // Without captions the list stays empty, and resizeEvent has nothing to move.
    if (!captions)
        return;
    for (const CaptionSpec &c : Captions) {
        auto *l = new QLabel(QLatin1String(c.text), this);
        l->setObjectName(QLatin1String(c.name));
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
        // Mouse events pass through the labels to the sketch beneath them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Sizes each label to its text once; resizeEvent then places it from its sizeHint.
        l->adjustSize();
        captions_.push_back({l, c.x, c.y});
    }
}

void TSiteSketch::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (const Caption &c : captions_) {
        const QSize s = c.label->sizeHint();
        // Centres the label on its fraction and clamps it to lie wholly inside. On a
        // 400-pixel-wide sketch, a 180-wide caption at 0.78 would start at 312 - 90 = 222 and is
        // clamped to 400 - 180 = 220. When a label is wider than the sketch, the upper bound
        // becomes 0 and the label sits at the left edge.
        int x = static_cast<int>(c.x * width() - s.width() / 2.0);
        x = std::clamp(x, 0, std::max(0, width() - s.width()));
        const int y = std::clamp(static_cast<int>(c.y * height() - s.height() / 2.0), 0,
                                 std::max(0, height() - s.height()));
        c.label->setGeometry(x, y, s.width(), s.height());
    }
}

void TSiteSketch::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = width();
    const double h = height();
    p.fillRect(rect(), QColor(245, 248, 255));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The border is shrunk by one pixel so that its right and bottom lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The ground line at 90% of the height is the base for the tower, the mast, the repeater and
    // the mobile.
    const double ground = h * 0.90;
    p.setPen(QPen(QColor(90, 70, 40), 2));
    p.drawLine(QPointF(0, ground), QPointF(w, ground));

    // The base station's tower.
    p.setPen(QPen(Qt::black, 1.5));
    QPainterPath tower;
    tower.moveTo(w * 0.04, ground);
    tower.lineTo(w * 0.08, h * 0.18);
    tower.lineTo(w * 0.12, ground);
    p.drawPath(tower);
    // Cross-braces at 35%, 55% and 75% of the tower's height, each spanning the two legs as they
    // narrow towards the apex at 0.08w.
    for (double f : {0.35, 0.55, 0.75})
        p.drawLine(QPointF(w * (0.04 + 0.04 * f), ground - (ground - h * 0.18) * f),
                   QPointF(w * (0.12 - 0.04 * f), ground - (ground - h * 0.18) * f));
    // This grey brush stays set, so the two antenna boxes drawn on the mast below are filled grey
    // as well.
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(QRectF(w * 0.07, h * 0.12, w * 0.02, h * 0.08));

    // The repeater site's mast with the donor antenna (towards the base) and
    // the null antenna (towards the coverage area).
    const double mast = w * 0.62;
    p.drawLine(QPointF(mast, ground), QPointF(mast, h * 0.22));
    p.drawRect(QRectF(mast - w * 0.035, h * 0.22, w * 0.03, h * 0.09));
    p.drawRect(QRectF(mast + w * 0.01, h * 0.42, w * 0.03, h * 0.09));
    // The repeater at the foot of the mast and the two runs.
    p.setBrush(QColor(255, 255, 210));
    p.drawRect(QRectF(mast - w * 0.05, ground - h * 0.10, w * 0.10, h * 0.08));
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    // The cables run from the bottom of each antenna box (0.31h for the donor, 0.51h for the null)
    // down to the top of the repeater box at ground - 0.10h.
    p.drawLine(QPointF(mast - w * 0.02, h * 0.31), QPointF(mast - w * 0.02, ground - h * 0.10));
    p.drawLine(QPointF(mast + w * 0.025, h * 0.51), QPointF(mast + w * 0.025, ground - h * 0.10));

    // The links: base to the donor antenna, null antenna to the mobile.
    p.setPen(QPen(QColor(0, 90, 160), 1.2, Qt::DashLine));
    // The dashed links start at the top of the base's antenna and at the outer edge of the null
    // antenna.
    p.drawLine(QPointF(w * 0.09, h * 0.14), QPointF(mast - w * 0.035, h * 0.26));
    p.drawLine(QPointF(mast + w * 0.04, h * 0.46), QPointF(w * 0.94, ground - h * 0.08));
    // The mobile.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(220, 220, 220));
    p.drawRoundedRect(QRectF(w * 0.93, ground - h * 0.09, w * 0.025, h * 0.07), 2, 2);
}

} // namespace vema::repeater
