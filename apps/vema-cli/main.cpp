// vema-cli: re-price, export, show and verify saved designs without windows.
#include "build_config.h"
#include "planner/config/performance_tool.h"
#include "planner/lom/design_tool.h"

#include <QCoreApplication>
#include <QTextStream>
#include <clocale>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The planner's name: the same shipped data and the same user folder.
    QCoreApplication::setApplicationName(QStringLiteral("vema"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::map<QString, vema::CliCommand> more{
        {QStringLiteral("performance"), {vema::config::PerformanceUsage(), vema::config::RunPerformance}}};
    const int code =
        vema::RunDesignTool(app.arguments().mid(1), out, err, vema::SiteEnvironment::standard(), more);
    out.flush();
    err.flush();
    return code;
}
