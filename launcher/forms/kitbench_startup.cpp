/*
 * Starts the launcher: sets the window icon and installs a prompt for messages, then builds the
 * main window behind a splash and runs the event loop until that window closes.
 */
#include "launcher/forms/kitbench_startup.h"

#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "common/platform/qt/qt_prompt.h"
#include "launcher/forms/launcher_pictures.h"
#include "launcher/forms/main_form.h"
#include "launcher/forms/splash.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace vema::launcher {

int RunKitbench(QApplication &app, bool selfTest) {
    QApplication::setWindowIcon(KitbenchIcon());
    platform::QtPrompt windowPrompt;
    platform::StderrPrompt unattended;
    // A self-test sends prompts to standard error, so no dialog waits for a click. Both prompts
    // live on this stack, so the guard below clears the global prompt on every return.
    platform::setPrompt(selfTest ? static_cast<platform::Prompt *>(&unattended) : &windowPrompt);
    struct ResetPrompt {
        ~ResetPrompt() { platform::setPrompt(nullptr); }
    } resetPrompt;

    auto splash = std::make_unique<TfSplash>();
    if (!selfTest)
        splash->ShowNow();
    std::unique_ptr<TfrmMainForm> main;
    try {
        main = std::make_unique<TfrmMainForm>();
    } catch (const std::exception &e) {
        // The splash is closed before the error is shown, and the exit code is 1.
        splash.reset();
        platform::prompt().error(ErrorMessage(e));
        return 1;
    }
    // Once the main window exists, message boxes are parented to it.
    windowPrompt.setParent(main.get());
    splash.reset();
    main->show();
    if (selfTest)
        QTimer::singleShot(0, main.get(), &QWidget::close);
    return app.exec();
}

} // namespace vema::launcher
