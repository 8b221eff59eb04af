/*
 * Runs other programs through QProcess, always from a program path and an argument list.
 * RunAndWait blocks until the child ends. StartDetached returns at once. ShellOpen hands one
 * target to the desktop opener, whose name lives in a function-local static that setShellOpener
 * replaces.
 */
#include "common/platform/process.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vema::platform {

namespace {
// A function-local static holds the opener's name, so setShellOpener writes the same string that
// ShellOpen reads.
QString &opener() {
    static QString program = QStringLiteral("xdg-open");
    return program;
}
} // namespace

int RunAndWait(const QString &program, const QStringList &arguments, const QString &folder, bool) {
    if (program.isEmpty())
        return -1;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    // Forwarded channels send the child's output straight to this process's own stdout and stderr,
    // so nothing has to be read while waiting.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    if (!p.waitForStarted(-1))
        return -1;
    p.waitForFinished(-1);
    // A crashed or killed child gives -1, the same as one that never started.
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

bool StartDetached(const QString &program, const QStringList &arguments, const QString &folder) {
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, folder.isEmpty() ? QDir::currentPath() : folder);
}

bool ShellOpen(const QString &target) {
    if (target.isEmpty())
        return false;
    // findExecutable searches PATH for the opener's name; an absolute path given to setShellOpener
    // is checked as it stands.
    const QString program = QStandardPaths::findExecutable(opener());
    if (program.isEmpty())
        return false;
    // A local file is handed over as a file: URL so a name starting with "-"
    // can never be taken for an option.
    QString arg = target;
    const QUrl url(target);
    if (url.scheme().isEmpty() || url.scheme().size() == 1)
        arg = QUrl::fromLocalFile(QDir().absoluteFilePath(target)).toString(QUrl::FullyEncoded);
    return QProcess::startDetached(program, {arg});
}

void setShellOpener(const QString &program) {
    opener() = program;
}

} // namespace vema::platform
