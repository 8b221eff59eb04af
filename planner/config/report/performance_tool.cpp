/*
 * Runs the command-line "performance" tool: it parses the arguments, reads one design into a site,
 * checks the requested run and any radio output and combiner loss given, then computes the run's
 * figures and power and prints the report's detail list followed by its summary list. Values not
 * given on the command line come from the design itself, and every value is checked against the
 * limits TPerformance reports before use. With --pdf the report is painted to that file before
 * anything is printed, so an error while writing leaves standard output empty.
 */
#include "planner/config/report/performance_tool.h"

#include "common/platform/cli.h"
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/config/performance.h"
#include "planner/config/report/config_report.h"
#include "planner/core/site_file.h"

#include <QTextStream>

namespace vema::config {

// Returns the usage lines for this command, each ending in a newline.
QString PerformanceUsage() {
    return QStringLiteral(
        "  vema-cli performance DESIGN.tws [--run N] [--radio-watts W] [--combiner-loss C] [--pdf FILE]\n"
        "      Prints the configuration report's detail list and then its summary list for run N\n"
        "      (1 unless given), with the design's radio output (1 to 999 watts) and combiner loss\n"
        "      (0 to 9.99 dB) unless given; one entry per line. --pdf also writes the report as PDF.\n");
}

int RunPerformance(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   const SiteEnvironment &env) {
    // The four names listed here are the options that take a value; requirePlain then asks for one
    // plain argument, the design file.
    const CliArguments a(arguments, QStringLiteral("performance"),
                         {QStringLiteral("--run"), QStringLiteral("--radio-watts"),
                          QStringLiteral("--combiner-loss"), QStringLiteral("--pdf")});
    a.requirePlain(1, QStringLiteral("one design file"));
    const QString design = a.plain().at(0);
    const QString runText = a.value(QStringLiteral("--run"));
    const QString wattsText = a.value(QStringLiteral("--radio-watts"));
    const QString lossText = a.value(QStringLiteral("--combiner-loss"));
    const QString pdf = a.value(QStringLiteral("--pdf"));
    // Checked before the design is read, so a --pdf path that names the design file is refused
    // before any work is done.
    RefuseOutputOverInputs(pdf, {design});

    TSite site(nullptr, false, env);
    ReadDesignFile(site, design);
    const TPerformance performance(site);

    // Runs are numbered from 1 for the user and indexed from 0 by TPerformance::Run. For example,
    // a design with 3 runs accepts --run 1 to 3, and --run 3 reads index 2.
    int run = 1;
    if (!runText.isEmpty() && !fmt::tryToInt(runText, run))
        throw UsageError(QStringLiteral("--run takes a whole number, not \"%1\"").arg(runText));
    if (run < 1 || run > performance.RunCount())
        throw Error(
            QStringLiteral("The design has no run %1 (it has %2)").arg(run).arg(performance.RunCount()));

    // The entries as the page shows them: the watts a whole number, the loss in general format.
    double watts = site.RadioOutput;
    // Text that does not parse is a usage error; a value that parses but lies outside the allowed
    // range is caught by RadioOutputError below.
    if (!wattsText.isEmpty() && !fmt::tryToFloat(wattsText, watts))
        throw UsageError(QStringLiteral("--radio-watts takes a number, not \"%1\"").arg(wattsText));
    double combinerLoss = site.CombinerLoss;
    if (!lossText.isEmpty() && !fmt::tryToFloat(lossText, combinerLoss))
        throw UsageError(QStringLiteral("--combiner-loss takes a number, not \"%1\"").arg(lossText));
    // Each check returns a message only for an unacceptable value, and the thrown error puts the
    // value in general format in front of that message.
    if (const auto e = TPerformance::RadioOutputError(watts))
        throw Error(QStringLiteral("Radio output %1 W: %2").arg(fmt::general(watts), *e));
    if (const auto e = TPerformance::CombinerLossError(combinerLoss))
        throw Error(QStringLiteral("Combiner loss %1 dB: %2").arg(fmt::general(combinerLoss), *e));

    const RunFigures figures = performance.Run(run - 1);
    // Entries the design lacks for the run are reported on err, one line each with the run number,
    // but they do not stop the report.
    for (const QString &m : figures.missing)
        err << "vema-cli: run " << run << ": " << m << '\n';
    const PowerFigures power = TPerformance::Power(figures, watts, combinerLoss);
    const QStringList detail = ReportDetailLines(figures);
    // The summary shows the watts exactly as typed when --radio-watts was given, so "50.0" stays
    // "50.0"; otherwise it shows the design's value in general format. The loss is always
    // reformatted.
    const QStringList summary = ReportSummaryValues(
        figures, power, wattsText.isEmpty() ? fmt::general(watts) : wattsText, fmt::general(combinerLoss));
    // The file first: on an error nothing is printed.
    if (!pdf.isEmpty()) {
        // The last argument is true only for a metric design.
        TfrmConfigReport report(detail, summary, site.Units == Units::Metres);
        report.SetRun(run, performance.RunCount(), figures.mechanical[RowMainFeeder]);
        report.Report().writePdf(pdf);
    }
    // The detail lines come first and the summary lines after them, one entry per line.
    for (const QString &l : detail)
        out << l << '\n';
    for (const QString &l : summary)
        out << l << '\n';
    return 0;
}

} // namespace vema::config
