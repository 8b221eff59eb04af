// vema-cli: the planner's work without windows, one command of the table in
// planner/app/cli_commands.h per run.
#include "build_config.h"
#include "planner/app/cli_commands.h"
#include "planner/app/rules/config_rules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <clocale>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    // The tool's own messages are its output: Qt's diagnostics (the offscreen
    // platform's notes, for one) stay off standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "vema-cli: %s\n", qPrintable(message));
    });
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A report painted to PDF needs fonts: a GUI application on the offscreen
    // platform (no display); every other command a core application.
    const bool painting = vema::app::CliPaints(arguments);
    if (painting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application = painting ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The planner's name: the same shipped data and the same user folder.
    QCoreApplication::setApplicationName(QStringLiteral("vema"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The site design pages' rules, for the design command.
    vema::app::RegisterDesignPageRules();
    const int code = vema::RunCli(vema::app::CliCommands(vema::SiteEnvironment::standard()),
                                  QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
