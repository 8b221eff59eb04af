// vema-cli: re-price, export, print, show and verify saved designs without windows.
#include "build_config.h"
#include "planner/app/rules/config_rules.h"
#include "planner/app/rules/design_command.h"
#include "planner/calc/calc_command.h"
#include "planner/config/report/performance_tool.h"
#include "planner/lom/design_tool.h"
#include "planner/lom/report/report_tool.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char *argv[]) {
    // The tool's own messages are its output: Qt's diagnostics (the offscreen
    // platform's notes, for one) stay off standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "vema-cli: %s\n", qPrintable(message));
    });
    // A report painted to PDF needs fonts: a GUI application on the offscreen
    // platform (no display); every other command a core application.
    bool painting = argc > 1 && std::string_view(argv[1]) == "report";
    for (int i = 1; i < argc; ++i)
        painting = painting || std::string_view(argv[i]) == "--pdf";
    if (painting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application = painting ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    std::setlocale(LC_NUMERIC, "C");
    // The planner's name: the same shipped data and the same user folder.
    QCoreApplication::setApplicationName(QStringLiteral("vema"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The site design pages' rules, for the design command.
    vema::app::RegisterDesignPageRules();
    const std::map<QString, vema::CliCommand> more{
        {QStringLiteral("performance"), {vema::config::PerformanceUsage(), vema::config::RunPerformance}},
        {QStringLiteral("report"), {vema::lom::ReportUsage(), vema::lom::RunReport}},
        {QStringLiteral("design"), {vema::app::DesignUsage(), vema::app::RunDesign}},
        {QStringLiteral("calc"),
         {vema::calc::CalcUsage(),
          [](const QStringList &arguments, QTextStream &out, QTextStream &err,
             const vema::SiteEnvironment &) { return vema::calc::RunCalc(arguments, out, err); }}}};
    const int code =
        vema::RunDesignTool(app.arguments().mid(1), out, err, vema::SiteEnvironment::standard(), more);
    out.flush();
    err.flush();
    return code;
}
