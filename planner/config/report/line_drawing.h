#pragma once
// The drawing of a run's line: the antenna, the top jumper, the feeder's
// connectors, the main feeder, the surge arrestor, the bottom jumper and the
// radio as a vertical chain of symbols, each labelled with its text, loss and
// VSWR, and the line's totals at the foot. One painter for the page and the
// report, so screen and paper show the same drawing.
#include "planner/config/performance.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace vema::config {

struct LineElement {
    enum class Kind { Antenna, Jumper, Connector, Feeder, Surge, Radio };
    Kind kind = Kind::Antenna;
    QString name; // "Antenna", "Top jumper", ...
    QString text; // the part's text (and length)
    QString loss; // dB, "%0.3f"; empty when the element has none
    QString vswr;
};

// The elements of the run from the antenna down, the absent ones left out.
std::vector<LineElement> LineElements(const RunFigures &run);
// The totals line at the foot of the drawing.
QString LineTotals(const RunFigures &run, const PowerFigures &power);

// Paints the drawing of `run` into `rect` (any unit: the text size follows
// the rectangle's height).
void PaintLineDrawing(QPainter &painter, const QRectF &rect, const RunFigures &run,
                      const PowerFigures &power);

} // namespace vema::config
