// The launcher of the maker's planning tools.
#include "build_config.h"
#include "common/platform/qt/qt_prompt.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <clocale>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("kitbench"));
    QApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));

    vema::platform::QtPrompt prompt;
    vema::platform::setPrompt(&prompt);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" Kitbench Desktop"));
    window.resize(640, 420);
    window.show();
    if (app.arguments().contains(QStringLiteral("--self-test")))
        QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
