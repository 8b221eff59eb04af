#pragma once
// Windows keep their size and position from one opening to the next, and
// from one run to the next in the program's per-user settings file (section
// [Windows], one key per window: "left,top,width,height", with ",max" when the
// window was maximized). A remembered place is restored only onto a screen
// that exists; a window whose place lies on no screen keeps the position it
// was given, with the remembered size cut to the screen. A place that cannot
// be stored is only kept for the run.
#include <QString>

class QWidget;

namespace vema::platform {

// The per-user settings file that keeps the places (a file of the program
// folder, e.g. "VEMA.INI": the user's copy is written). Empty (the default):
// places are kept for the run only. Setting it starts afresh from the file
// (what the run remembered so far is dropped).
void setWindowSettingsFile(const QString &name);

// Gives `window` its remembered place now (call once the window has its
// designed size and position) and remembers its place each time it is
// closed or hidden. `key` names the window (default: its object name).
void rememberPlacement(QWidget *window, const QString &key = {});

// True when rememberPlacement gave `window` a remembered place: it opens
// there, not at its designed place.
bool hasRememberedPlace(const QWidget *window);

} // namespace vema::platform
