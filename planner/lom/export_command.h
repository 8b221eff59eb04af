#pragma once
// vema-cli export DESIGN.tws OUTPUT [--discount-file FILE.dsc] [--customer-numbers]:
// the design's list of materials as the list-of-materials window saves it.
#include "common/platform/cli.h"
#include "planner/core/site.h"

namespace vema {

QString ExportUsage();
int RunExport(const QStringList &arguments, QTextStream &out, QTextStream &err, const SiteEnvironment &env);

} // namespace vema
