// The planner.
#include "build_config.h"
#include "common/platform/folders.h"
#include "common/platform/qt/qt_prompt.h"
#include "planner/core/catalog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <clocale>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Numbers in files never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("vema"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane Towerwise"));
    QApplication::setApplicationVersion(QStringLiteral(VEMA_VERSION_TEXT));

    vema::platform::QtPrompt prompt;
    vema::platform::setPrompt(&prompt);

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    vema::Catalogs catalogs;
    catalogs.LoadCatalogs();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvane Corporation Towerwise"));
    window.resize(800, 560);
    window.statusBar()->showMessage(QStringLiteral("Inactive"));
    auto *label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("%1 parts in the catalog").arg(catalogs.LomLines.size()));
    window.setCentralWidget(label);
    window.show();

    if (selfTest) {
        std::printf("vema %s: %d catalog parts, %d antennas, %d bands\n", VEMA_VERSION_TEXT,
                    catalogs.LomLines.size(), catalogs.AntennaLines.size(), catalogs.FreqLines.size());
        QTimer::singleShot(0, &window, &QWidget::close);
    }
    return app.exec();
}
