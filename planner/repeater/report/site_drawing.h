#pragma once
// The drawing of a repeater site: the base station, the donor link, the donor
// antenna, the donor cable, the repeater, the null cable, the null antenna,
// the mobile link and the mobile, left to right, each labelled with its gain
// or loss, and the two budgets' totals beneath. One painter for the system
// page and the summary report, so screen and paper show the same drawing.
#include "planner/repeater/link_budget.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace vema::repeater {

struct SiteElement {
    enum class Kind { BaseStation, Link, Antenna, Cable, Repeater, Mobile };
    Kind kind = Kind::Link;
    QString name;   // "Base station", "Donor link", ...
    QString detail; // part number, length or distance
    QString figure; // "+15.00 dBi", "-108.18 dB", "40 dBm EIRP"
};

// The elements of `design` with the gains of `budget`.
std::vector<SiteElement> SiteElements(const TRepeaterDesign &design, const LinkBudget &budget);
// The two totals: "Downlink: 40 dBm EIRP at the base, -105 dBm at the mobile"
// and "Uplink: 27 dBm EIRP at the mobile, -103 dBm at the base station".
QStringList SiteTotals(const TRepeaterDesign &design, const LinkBudget &budget);

// Paints the drawing into `rect` (any unit: the text size follows the
// rectangle's height).
void PaintRepeaterSite(QPainter &painter, const QRectF &rect, const std::vector<SiteElement> &elements,
                       const QStringList &totals);

} // namespace vema::repeater
