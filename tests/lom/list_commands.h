#pragma once
// The list commands of vema-cli (export, show) on the catalogs of `env`, as
// the tool's table runs them.
#include "common/platform/cli.h"
#include "planner/lom/export_command.h"
#include "planner/lom/show_command.h"

#include <vector>

namespace vema::test {

inline std::vector<CliCommand> ListCommands(const SiteEnvironment &env) {
    return {{QStringLiteral("export"), ExportUsage(),
             [env](const QStringList &a, QTextStream &o, QTextStream &e) { return RunExport(a, o, e, env); }},
            {QStringLiteral("show"), ShowUsage(),
             [env](const QStringList &a, QTextStream &o, QTextStream &e) { return RunShow(a, o, e, env); }}};
}

} // namespace vema::test
