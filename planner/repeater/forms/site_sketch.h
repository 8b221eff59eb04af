#pragma once
// The sketch of a repeater site on the parameters and antenna pages: the base
// station's tower, the repeater site with its donor and null antennas on a
// mast, the two cable runs and a mobile, with the page's captions placed over
// the drawing (labels named lbl<what>).
#include <QWidget>

#include <vector>

class QLabel;

namespace vema::repeater {

class TSiteSketch : public QWidget {
    Q_OBJECT
public:
    // `captions`: with the parameter page's ten captions, else none.
    TSiteSketch(QWidget *parent, bool captions);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Caption {
        QLabel *label;
        double x, y; // centre, as fractions of the sketch
    };
    std::vector<Caption> captions_;
};

} // namespace vema::repeater
