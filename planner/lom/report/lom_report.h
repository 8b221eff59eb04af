#pragma once
// TfrmLOMRpt: the printed list of materials. A cover block on page 1 (not in
// Rire Rovir mode) with the design's particulars and special instructions; on
// every page the title "List Of Materials For <site>" and the column titles
// (PartNo, Description, Qty, List, Net, Total); a group heading per category
// and a line per part of non-zero quantity (its description wraps); a page
// footer with the units note and the cable lengths; the total of the net
// extended prices at the end.
#include "common/report/banded_report.h"
#include "planner/lom/lom_rows.h"

#include <QDate>

namespace vema::lom {

class TfrmLOMRpt {
public:
    // `makerNumbers`: maker part numbers, or customer codes; `noteText`: the
    // cable lengths (empty in Rire Rovir mode).
    TfrmLOMRpt(const TSite &site, bool makerNumbers, const QString &noteText, const QDate &today);

    const report::BandedReport &Report() const { return report_; }
    // The cells of a line record: part number, description, quantity, list,
    // net and total as printed.
    static QStringList LineCells(const TLOM &line, bool makerNumbers);

private:
    std::vector<LomReportRecord> records_;
    report::BandedReport report_;
};

} // namespace vema::lom
