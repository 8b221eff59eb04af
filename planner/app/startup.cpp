#include "planner/app/startup.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "common/platform/qt/window_placement.h"
#include "common/platform/registration.h"
#include "common/platform/registry.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/app/splash.h"
#include "planner/core/command_line.h"
#include "planner/core/program_state.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/form_support.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace vema::app {

using namespace widgets;

int RunPlanner(QApplication &app, const StartOptions &options) {
    // A first start of this user: the registry store gets the programs'
    // entries, as the installer's registration would make them. A store that
    // cannot be written is met by the registry check of the main window.
    try {
        platform::seedMissingEntries(platform::Registry::user(), platform::Folders::appFolder());
    } catch (...) {
    }
    // Windows keep their places in the user's copy of VEMA.INI.
    platform::setWindowSettingsFile(QStringLiteral("VEMA.INI"));
    // 1. Settings, the discount check, the discount table.
    TUserSettings settings;
    TDiscounts table;
    std::unique_ptr<TDiscountSetup> setup;
    struct ClearGlobals {
        ~ClearGlobals() {
            vema::UserSettings = nullptr;
            vema::DiscountTable = nullptr;
            vema::DiscountSetup = nullptr;
        }
    } clearGlobals;
    try {
        settings.Load();
        if (!settings.CheckProgramFiles())
            return 1;
        vema::UserSettings = &settings;
        vema::MetricUnits = settings.Units == vema::Units::Metres;
        table.DiscountEditor = settings.DiscountEditor;
        if (settings.DiscountEditor) {
            setup = std::make_unique<TDiscountSetup>(false);
            table.Setup = setup.get();
            vema::DiscountSetup = setup.get();
        } else {
            table.LoadFromFile(StartupDiscountFile());
        }
        vema::DiscountTable = &table;
    } catch (...) {
        ShowCurrentException();
        return 1;
    }

    // 2. The splash, while the catalogs load.
    auto splash = std::make_unique<TfrmSplash>();
    if (!options.selfTest)
        splash->ShowNow();

    // 3.-4. The main window; creating it reads every catalog. The program's
    // title ("Corvane Towerwise") captions its plain messages; it is not made
    // the application's display name, which the window system would append to
    // every caption ("Confirm", "VEMA", "About", the main window's own).
    std::unique_ptr<TfrmMain> main;
    try {
        main = std::make_unique<TfrmMain>(CommandLine::Parse(options.arguments), plannerWindows());
    } catch (...) {
        splash.reset();
        ShowCurrentException();
        return 1;
    }

    // 5. The splash goes.
    {
        FreezePainting freeze(splash.get());
        splash->close();
    }
    splash.reset();

    if (options.selfTest)
        main->SetShowStartDialog(false);
    main->show();
    if (options.selfTest) {
        QTimer::singleShot(0, main.get(), [&main] {
            std::printf("vema: main window \"%s\", state %s\n", qPrintable(main->windowTitle()),
                        qPrintable(main->stateText()));
            main->close();
        });
    }
    const int code = app.exec();
    // Closing the main window frees the design (and writes the user's defaults).
    main.reset();
    Guarded([&settings] { settings.Save(); });
    return code;
}

} // namespace vema::app
