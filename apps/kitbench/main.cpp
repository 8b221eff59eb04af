// The launcher of the maker's planning tools.
#include "build_config.h"
#include "launcher/forms/kitbench_startup.h"

#include <QApplication>
#include <clocale>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Numbers and dates in files never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("kitbench"));
    QApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));
    return vema::launcher::RunKitbench(app, app.arguments().contains(QStringLiteral("--self-test")));
}
