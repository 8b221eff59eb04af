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
#include "planner/widgets/lazy_icon.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace vema::app {

using namespace widgets;

namespace {

// Runs `then` once, after the first painting of `window` is done (or when
// `timeoutMs` passed without one).
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, std::function<void()> then, int timeoutMs = 5000)
        : window_(window), then_(std::move(then)) {
        window_->installEventFilter(this);
        QTimer::singleShot(timeoutMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { fire(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void fire() {
        if (fired_)
            return;
        fired_ = true;
        window_->removeEventFilter(this);
        then_();
    }
    QWidget *window_;
    std::function<void()> then_;
    bool fired_ = false;
};

} // namespace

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
    // Standard icons are decoded when first painted.
    QApplication::setStyle(new LazyIconStyle);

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
    // The self-test closes the window once it has been painted (the user has
    // seen it), or after a few seconds on a display that never paints it.
    std::unique_ptr<FirstPaint> firstPaint;
    if (options.selfTest) {
        firstPaint = std::make_unique<FirstPaint>(main.get(), [&main] {
            std::printf("vema: main window \"%s\", state %s\n", qPrintable(main->windowTitle()),
                        qPrintable(main->stateText()));
            main->close();
        });
    }
    const int code = app.exec();
    firstPaint.reset();
    // Closing the main window frees the design (and writes the user's defaults).
    main.reset();
    Guarded([&settings] { settings.Save(); });
    return code;
}

} // namespace vema::app
