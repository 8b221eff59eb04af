#pragma once
// Start-up of the launcher: the splash, the main window, the message loop.
class QApplication;

namespace vema::launcher {

// Runs the launcher until its main window closes; returns the exit code.
// A self-test shows no splash and closes the window at once.
int RunKitbench(QApplication &app, bool selfTest);

} // namespace vema::launcher
