#pragma once
// The pictures of the calculator's tabs: a sketch of what each isolation and
// the wavelength tab measures, and the downtilt tab's side view of the beam.
#include "planner/calc/rf_formulas.h"

#include <QWidget>

namespace vema::calc {

// A fixed sketch: two antennas one above the other or side by side with the
// distance between them, or one wavelength of a wave.
class TCalcSketch : public QWidget {
    Q_OBJECT
public:
    enum class Kind { VerticalPair, HorizontalPair, Wave };
    explicit TCalcSketch(Kind kind, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {220, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
};

// The side view of a downtilted beam: the antenna at its height, the lower
// 3 dB edge, the main lobe and the upper 3 dB edge meeting the ground at their
// distances (to scale along the ground; the height is drawn larger), the
// ground they light, and the radio horizon. An edge that never meets the
// ground leaves the picture towards the horizon.
class TDowntiltView : public QWidget {
    Q_OBJECT
public:
    explicit TDowntiltView(QWidget *parent = nullptr);
    void SetCoverage(double haatFeet, double beamwidth, double downtilt);
    QSize sizeHint() const override { return {520, 200}; }
    QSize minimumSizeHint() const override { return {300, 180}; }

    // The distance, in miles, the picture's ground line spans.
    double GroundSpanMiles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double haat_ = 100, beamwidth_ = 15, downtilt_ = 1;
    DowntiltCoverage coverage_;
};

} // namespace vema::calc
