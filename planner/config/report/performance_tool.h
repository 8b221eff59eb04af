#pragma once
// The command-line form of the configuration verification:
//
//   vema-cli performance DESIGN.tws [--run N] [--radio-watts W] [--combiner-loss C] [--pdf FILE]
//
// prints the detail list and then the summary list the configuration report
// receives for run N (1 unless given) with the design's radio output and
// combiner loss (unless given), one entry per line. What the design lacks for
// the run goes to the error stream, one line each. With --pdf the report is
// also written to FILE (painting needs a QGuiApplication; no display).
#include "planner/core/site.h"

#include <QStringList>

class QTextStream;

namespace vema::config {

QString PerformanceUsage();
int RunPerformance(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   const SiteEnvironment &env);

} // namespace vema::config
