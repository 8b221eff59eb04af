#pragma once
// The planner's start-up, in this order: the registry store's entries of a
// first start, user settings and the discount check, the discount table, the splash, the main window
// (catalogs, command line), the first show, the start dialog; then the message loop, and at the end the user
// settings are written back.
#include <QStringList>

class QApplication;

namespace vema::app {

struct StartOptions {
    QStringList arguments; // the command line without the program name
    bool selfTest = false; // show the main window and close it once painted (no start dialog)
};

// Runs the planner; returns the program's exit code.
int RunPlanner(QApplication &app, const StartOptions &options);

} // namespace vema::app
