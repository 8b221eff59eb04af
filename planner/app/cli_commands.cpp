/*
 * Builds vema-cli's command table. Each entry pairs a command name with its usage text and a
 * runner that takes the arguments and the output and error streams. Runners that need the site
 * environment are wrapped so that env is bound in. calc runs without env, while news and update
 * get an HTTPS downloader factory instead. CliPaints looks only at the argument list.
 */
#include "planner/app/cli_commands.h"

#include "common/platform/net/https_downloader.h"
#include "common/update/update_tool.h"
#include "planner/app/rules/design_command.h"
#include "planner/calc/calc_command.h"
#include "planner/config/report/performance_tool.h"
#include "planner/lom/export_command.h"
#include "planner/lom/report/report_tool.h"
#include "planner/lom/show_command.h"
#include "planner/online/news_tool.h"
#include "planner/repeater/report/repeater_tool.h"

#include <algorithm>

namespace vema::app {

std::vector<CliCommand> CliCommands(const SiteEnvironment &env) {
    // Each command's run with the environment bound.
    auto with =
        [env](int (*run)(const QStringList &, QTextStream &, QTextStream &, const SiteEnvironment &)) {
            return [env, run](const QStringList &arguments, QTextStream &out, QTextStream &err) {
                return run(arguments, out, err, env);
            };
        };
    return {
        {QStringLiteral("export"), ExportUsage(), with(RunExport)},
        {QStringLiteral("report"), lom::ReportUsage(), with(lom::RunReport)},
        {QStringLiteral("show"), ShowUsage(), with(RunShow)},
        {QStringLiteral("performance"), config::PerformanceUsage(), with(config::RunPerformance)},
        {QStringLiteral("design"), DesignUsage(), with(RunDesign)},
        {QStringLiteral("calc"), calc::CalcUsage(), calc::RunCalc},
        {QStringLiteral("news"), online::NewsUsage(),
         [](const QStringList &arguments, QTextStream &out, QTextStream &err) {
             return online::RunNews(arguments, out, err, platform::net::MakeHttpsDownloader);
         }},
        {QStringLiteral("update"), update::UpdateUsage(),
         [](const QStringList &arguments, QTextStream &out, QTextStream &err) {
             return update::RunUpdate(arguments, out, err, platform::net::MakeHttpsDownloader);
         }},
        {QStringLiteral("repeater"), repeater::RepeaterUsage(), with(repeater::RunRepeater)},
    };
}

bool CliPaints(const QStringList &arguments) {
    // "report" counts only as the first argument, while "--pdf" and "--pdf=..." count anywhere.
    // "show --pdf=a.pdf" gives true, and "show --pdfx" gives false.
    return arguments.value(0) == QLatin1String("report") || arguments.contains(QStringLiteral("--pdf")) ||
           std::any_of(arguments.begin(), arguments.end(),
                       [](const QString &a) { return a.startsWith(QLatin1String("--pdf=")); });
}

} // namespace vema::app
