/*
 * Runs the repeater command: it builds shared repeater data from the site folders, then either
 * lists the answer keys or designs a site from an answers file. The list-of-materials text, the
 * summary PDF and its drawing are all built before any output file is written. The budget lines go
 * to standard output only after the writes succeed. If writing the list fails after the PDF was
 * written, a PDF that did not exist before the run is removed, so a failing run leaves no new file
 * behind.
 */
#include "planner/repeater/report/repeater_tool.h"

#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/link_budget.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/repeater/report/repeater_report.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace vema::repeater {

QString RepeaterUsage() {
    return QStringLiteral(
        "  vema-cli repeater ANSWERS.ini [--lom FILE] [--pdf FILE]\n"
        "      Designs a repeater site from the answers a user would give on each page of the\n"
        "      repeater designer (one [Page] section each, Key=Value lines; a saved repeater design\n"
        "      is one) and prints its 21 budget lines. --lom writes the repeater list of materials\n"
        "      (tab-separated), --pdf the summary report.\n"
        "  vema-cli repeater --keys\n"
        "      Lists every page's section and the keys its answers take.\n");
}

int RunRepeater(const QStringList &arguments, QTextStream &out, QTextStream &, const SiteEnvironment &env) {
    auto data = std::make_shared<const RepeaterData>(env.folders);
    // Only the exact single argument "--keys" takes this path; the keys come from an empty design,
    // so no answers file is read.
    if (arguments == QStringList{QStringLiteral("--keys")}) {
        TRepeaterDesign design(data, false);
        out << RepeaterAnswerKeys(design);
        return 0;
    }
    const CliArguments a(arguments, QStringLiteral("repeater"),
                         {QStringLiteral("--lom"), QStringLiteral("--pdf")});
    a.requirePlain(1, QStringLiteral("one answers file"));
    const QString answersFile = a.plain().at(0);
    const QString lomFile = a.value(QStringLiteral("--lom"));
    const QString pdfFile = a.value(QStringLiteral("--pdf"));
    // An output may never overwrite the answers file, and the PDF may not overwrite the list file
    // either, since both are written by the same run.
    RefuseOutputOverInputs(lomFile, {answersFile});
    RefuseOutputOverInputs(pdfFile, {answersFile, lomFile});

    TRepeaterDesign design = OpenRepeaterDesign(answersFile, data, false);
    // Everything is made before anything is written.
    const QByteArray lom =
        lomFile.isEmpty() ? QByteArray() : AmpLomTabText(design.BuildMaterials()).toLatin1();
    if (!pdfFile.isEmpty()) {
        // Taken before writing so that the cleanup below deletes only a PDF this run created,
        // never one that was already there.
        const bool existed = QFileInfo::exists(pdfFile);
        TfrmAmpReport report(design.RepeaterAmp.BudgetLines, design.SiteInfo);
        const LinkBudget budget = LinkBudget::Chosen(design);
        report.AddSiteDrawing(SiteElements(design, budget), SiteTotals(design, budget));
        report.Report().writePdf(pdfFile);
        if (!lomFile.isEmpty()) {
            try {
                platform::WriteFileAtomically(lomFile, lom);
            } catch (...) {
                if (!existed)
                    QFile::remove(pdfFile);
                throw;
            }
        }
    } else if (!lomFile.isEmpty()) {
        platform::WriteFileAtomically(lomFile, lom);
    }
    // Reached only when every requested file was written; any exception above propagates before
    // anything is printed.
    for (const QString &line : design.RepeaterAmp.BudgetLines)
        out << line << '\n';
    return 0;
}

} // namespace vema::repeater
