// The planner.
#include "build_config.h"
#include "common/platform/qt/qt_prompt.h"
#include "planner/app/planner_windows.h"
#include "planner/app/startup.h"

#include <QApplication>
#include <clocale>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Numbers in files never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("vema"));
    QApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));

    vema::app::StartOptions options;
    QStringList args = app.arguments().mid(1);
    options.selfTest = args.removeAll(QStringLiteral("--self-test")) > 0;
    options.arguments = args;

    // The self-test never waits for a user: questions go to standard error,
    // and the save question is answered No, so closing the window ends the
    // run and writes nothing (also with a design named on the command line).
    vema::platform::QtPrompt prompt;
    vema::platform::StderrPrompt unattended(vema::platform::Answer::No);
    if (options.selfTest)
        vema::platform::setPrompt(&unattended);
    else
        vema::platform::setPrompt(&prompt);

    // The pages of the program's wizards.
    vema::app::registerPlannerPages();

    return vema::app::RunPlanner(app, options);
}
