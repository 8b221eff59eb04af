#pragma once
// vema-cli's repeater command: a repeater site design from an answers file
// (planner/repeater/repeater_answers.h), without windows.
//
//   vema-cli repeater ANSWERS.ini [--lom FILE] [--pdf FILE]
//   vema-cli repeater --keys
//
// Prints the design's 21 budget lines, one per line. --lom writes the
// repeater list of materials (tab-separated, the rows of the list window),
// --pdf the summary report. On any error nothing is written: one line on
// standard error names the section and the key. --pdf needs a
// QGuiApplication (painting; no display).
#include "planner/core/site.h"

#include <QStringList>

class QTextStream;

namespace vema::repeater {

QString RepeaterUsage();
int RunRepeater(const QStringList &arguments, QTextStream &out, QTextStream &err, const SiteEnvironment &env);

} // namespace vema::repeater
