#include "planner/repeater/forms/accessory_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace vema::repeater {

TAccessoryPicture::TAccessoryPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgAccessory"));
}

void TAccessoryPicture::SetFrame(int frame) {
    frame_ = std::clamp(frame, 0, FrameCount - 1);
    update();
}

void TAccessoryPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const double w = width();
    const double h = height();
    const QPen line(Qt::black, 1.5);
    p.setPen(line);
    // A length of cable across the picture, the accessory on it.
    auto cable = [&](double y) {
        p.setBrush(QColor(70, 70, 70));
        p.drawRect(QRectF(w * 0.05, y - h * 0.05, w * 0.9, h * 0.1));
    };
    switch (frame_) {
    case 0:
    case 1: {
        // Grounding kit: a clamp on the cable, a wire to a lug (two lugs and
        // a green wire for EARTHWELL).
        cable(h * 0.3);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(w * 0.40, h * 0.2, w * 0.16, h * 0.2));
        p.setPen(QPen(frame_ == 0 ? QColor(0, 0, 0) : QColor(0, 130, 0), 2.5));
        p.drawLine(QPointF(w * 0.48, h * 0.4), QPointF(w * 0.48, h * 0.65));
        p.drawLine(QPointF(w * 0.48, h * 0.65), QPointF(w * 0.7, h * 0.78));
        p.setPen(line);
        p.setBrush(QColor(200, 160, 90));
        p.drawRoundedRect(QRectF(w * 0.68, h * 0.72, w * 0.18, h * 0.12), 3, 3);
        if (frame_ == 1)
            p.drawRoundedRect(QRectF(w * 0.2, h * 0.72, w * 0.18, h * 0.12), 3, 3);
        break;
    }
    case 2: {
        // Arrestor: a body with a connector each side and a ground stud.
        p.setBrush(QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.35), 4, 4);
        p.setBrush(QColor(170, 150, 80));
        p.drawRect(QRectF(w * 0.15, h * 0.4, w * 0.15, h * 0.15));
        p.drawRect(QRectF(w * 0.7, h * 0.4, w * 0.15, h * 0.15));
        p.drawLine(QPointF(w * 0.5, h * 0.65), QPointF(w * 0.5, h * 0.85));
        break;
    }
    case 3:
    case 4: {
        // Hanger hardware: hangers round the cable, on a threaded rod (the
        // 1" kit's rod thicker).
        cable(h * 0.35);
        p.setBrush(Qt::NoBrush);
        for (double x : {0.25, 0.55})
            p.drawEllipse(QRectF(w * x, h * 0.22, w * 0.14, h * 0.26));
        p.setPen(QPen(QColor(90, 90, 90), frame_ == 3 ? 3.0 : 5.0));
        for (double x : {0.32, 0.62})
            p.drawLine(QPointF(w * x, h * 0.48), QPointF(w * x, h * 0.85));
        break;
    }
    default: {
        // Compact angle adapter: an angle member with a clamp.
        QPainterPath angle;
        angle.moveTo(w * 0.2, h * 0.85);
        angle.lineTo(w * 0.2, h * 0.2);
        angle.lineTo(w * 0.35, h * 0.2);
        angle.lineTo(w * 0.35, h * 0.7);
        angle.lineTo(w * 0.8, h * 0.7);
        angle.lineTo(w * 0.8, h * 0.85);
        angle.closeSubpath();
        p.setBrush(QColor(210, 210, 210));
        p.drawPath(angle);
        p.setBrush(QColor(160, 160, 170));
        p.drawRect(QRectF(w * 0.35, h * 0.4, w * 0.3, h * 0.12));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(w * 0.62, h * 0.34, w * 0.14, h * 0.24));
        break;
    }
    }
}

} // namespace vema::repeater
