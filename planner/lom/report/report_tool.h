#pragma once
// vema-cli report DESIGN.tws OUT.pdf [--discount-file FILE.dsc] [--customer-numbers]:
// the printed list of materials of a design as PDF, without windows (painting
// needs a QGuiApplication; no display).
#include "planner/core/site.h"

#include <QStringList>

class QTextStream;

namespace vema::lom {

QString ReportUsage();
int RunReport(const QStringList &arguments, QTextStream &out, QTextStream &err, const SiteEnvironment &env);

} // namespace vema::lom
