/*
 * Runs the report command. It parses the list command's arguments, opens the design with its
 * discount table, builds the list rows to get the note text, and writes the printed list to the
 * output file as PDF.
 */
#include "planner/lom/report/report_tool.h"

#include "common/platform/errors.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/priced_design.h"
#include "planner/lom/report/lom_report.h"

#include <QDate>

namespace vema::lom {

QString ReportUsage() {
    return QStringLiteral(
        "  vema-cli report DESIGN.tws OUT.pdf [--discount-file FILE.dsc] [--customer-numbers]\n"
        "      Writes the design's printed list of materials as PDF, priced as export prices it.\n");
}

int RunReport(const QStringList &arguments, QTextStream &, QTextStream &, const SiteEnvironment &env) {
    const ListCommand c = ParseListCommand(arguments, QStringLiteral("report"));
    const PricedDesign priced = OpenPricedDesign(c.design, c.discountFile, env);
    LomRows rows;
    rows.ShowForSite(*priced.site);
    // Customer numbers turn off maker part numbers. The form is a temporary that lives until
    // writePdf returns, and its paint callbacks need that because they refer back to it.
    TfrmLOMRpt(*priced.site, !c.customerNumbers, rows.NoteText(), QDate::currentDate())
        .Report()
        .writePdf(c.output);
    return 0;
}

} // namespace vema::lom
