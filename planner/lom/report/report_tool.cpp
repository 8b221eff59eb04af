#include "planner/lom/report/report_tool.h"

#include "common/platform/errors.h"
#include "planner/lom/design_tool.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/report/lom_report.h"

#include <QDate>
#include <QFileInfo>

namespace vema::lom {

QString ReportUsage() {
    return QStringLiteral(
        "  vema-cli report DESIGN.tws OUT.pdf [--discount-file FILE.dsc] [--customer-numbers]\n"
        "      Writes the design's printed list of materials as PDF, priced as export prices it.\n");
}

int RunReport(const QStringList &arguments, QTextStream &, QTextStream &, const SiteEnvironment &env) {
    QStringList files;
    QString discountFile;
    bool customerNumbers = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--discount-file")) {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("--discount-file needs a file"));
            discountFile = arguments.at(++i);
        } else if (a == QLatin1String("--customer-numbers")) {
            customerNumbers = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError(QStringLiteral("unknown option %1").arg(a));
        } else {
            files << a;
        }
    }
    if (files.size() != 2)
        throw UsageError(QStringLiteral("report takes a design file and an output file"));
    if (QFileInfo(files[0]).absoluteFilePath() == QFileInfo(files[1]).absoluteFilePath())
        throw UsageError(QStringLiteral("the output file \"%1\" is the design file").arg(files[1]));
    const PricedDesign priced = OpenPricedDesign(files[0], discountFile, env);
    LomRows rows;
    rows.ShowForSite(*priced.site);
    TfrmLOMRpt(*priced.site, !customerNumbers, rows.NoteText(), QDate::currentDate())
        .Report()
        .writePdf(files[1]);
    return 0;
}

} // namespace vema::lom
