#pragma once
// TfrmConfigReport: the configuration report of one run, laid out from the
// detail and summary lists (see ReportDetailLines / ReportSummaryValues):
// a page header with the title, the run ("Run 3 of 12" and its cable, when
// the design has more than one) and the antenna and its gain; the column
// titles above the detail lines of every page that holds some; a group
// heading for each entry that starts with "["; a detail line for every other
// entry (its description wraps); a page footer naming the length unit and the
// page; the totals at the end. Optional sections follow the totals: the
// drawing of the run's line and the table of every run.
#include "common/report/banded_report.h"
#include "planner/config/config_page.h"
#include "planner/config/performance.h"

#include <QStringList>

namespace vema::config {

class TfrmConfigReport {
public:
    TfrmConfigReport(QStringList detailLines, QStringList summaryValues, bool metric);

    const report::BandedReport &Report() const { return report_; }
    const QStringList &DetailLines() const { return detail_; }
    const QStringList &SummaryValues() const { return summary_; }
    // The run the report shows: `run` (from 1) of `runCount`, with the
    // feeder's text. The heading names it when the design has more than one run.
    void SetRun(int run, int runCount, const QString &cable);
    // "Run 3 of 12: <cable>", or "" for a design of one run.
    QString RunHeading() const;
    // Adds the drawing of the run's line after the totals.
    void AddLineDrawing(const RunFigures &run, const PowerFigures &power);
    // Adds the table of every run of the design after the totals.
    void AddAllRuns(std::vector<RunRow> rows);
    // The heading of a detail entry, or nothing: only an entry that starts
    // with "[" is a heading ("[ ]" gives a single blank).
    static std::optional<QString> GroupTitle(const QString &entry);

private:
    QStringList detail_;
    QStringList summary_;
    bool metric_;
    int run_ = 1, runCount_ = 1;
    QString cable_;
    RunFigures drawnRun_;
    PowerFigures drawnPower_;
    std::vector<RunRow> allRuns_;
    report::BandedReport report_;
};

} // namespace vema::config
