#pragma once
// The two printed reports of the repeater designer, through the report layer:
//
// TfrmAmpLOMRpt, "List of Materials for Repeater Site": the site particulars
// in the page header; the groups "Antennas", "Cables", "Connectors &
// Accessories" and "Repeater" as headings, each part a row (part number,
// description, quantity, list, net and total with two decimals; a part of
// quantity 0 is not printed); the sum of the totals at the end; the unit of
// the cable's length in the page footer.
//
// TfrmAmpReport, "Repeater Site System Summary": the site particulars and the
// column heading "Description" in the page header; each budget line a heading
// ("[...]") or a row of its label and value; optionally the drawing of the
// site after the budgets.
#include "common/report/banded_report.h"
#include "planner/repeater/repeater_model.h"
#include "planner/repeater/report/site_drawing.h"

#include <QStringList>

#include <vector>

namespace vema::repeater {

class TfrmAmpLOMRpt {
public:
    // `metric`: the cable's quantity is metres (the page footer says which).
    TfrmAmpLOMRpt(const TLOM &lom, const TAmpFile &info, bool metric);
    const report::BandedReport &Report() const { return report_; }
    // The report's data lines: "[Antennas]", the antennas' part numbers,
    // "[Cables]", ..., "[Repeater]", the repeater's.
    const QStringList &Lines() const { return lines_; }

private:
    QStringList lines_;
    std::vector<QStringList> cells_; // per line: the cells of a part row
    report::BandedReport report_;
};

class TfrmAmpReport {
public:
    TfrmAmpReport(QStringList budgetLines, const TAmpFile &info);
    const report::BandedReport &Report() const { return report_; }
    // Adds the drawing of the site after the budgets.
    void AddSiteDrawing(std::vector<SiteElement> elements, QStringList totals);

private:
    QStringList lines_;
    std::vector<SiteElement> elements_;
    QStringList totals_;
    report::BandedReport report_;
};

} // namespace vema::repeater
