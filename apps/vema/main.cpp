// The planner.
#include "build_config.h"
#include "common/platform/qt/qt_prompt.h"
#include "planner/core/forms/startup.h"
#include "planner/wizard/forms/page_class.h"

#include <QApplication>
#include <clocale>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Numbers in files never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("vema"));
    QApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));

    vema::core::StartOptions options;
    QStringList args = app.arguments().mid(1);
    options.selfTest = args.removeAll(QStringLiteral("--self-test")) > 0;
    options.arguments = args;

    // The self-test never waits for a user: questions go to standard error.
    vema::platform::QtPrompt prompt;
    if (!options.selfTest)
        vema::platform::setPrompt(&prompt);

    // The windows of the program's parts.
    vema::wizard::RegisterPlannerPages();

    return vema::core::RunPlanner(app, options);
}
