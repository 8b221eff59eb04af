#pragma once
// Starting other programs. Programs always start from a program path and an
// argument list; nothing goes through a shell command string.
#include <QString>
#include <QStringList>

namespace vema::platform {

// Starts `program` with `arguments` in `folder` (the current folder when empty),
// waits without a time limit and returns the exit code, or -1 when the program
// cannot be started. `showNormal` is accepted for the callers' sake; Linux
// programs choose their own window state.
int RunAndWait(const QString &program, const QStringList &arguments, const QString &folder = {},
               bool showNormal = true);

// Starts a program and does not wait. False when it cannot be started.
bool StartDetached(const QString &program, const QStringList &arguments, const QString &folder = {});

// Opens a document, folder or web address with the desktop's handler
// (the shell verb "open"). False when no handler could be started.
bool ShellOpen(const QString &target);

// Tests replace the desktop's opener (normally "xdg-open").
void setShellOpener(const QString &program);

} // namespace vema::platform
