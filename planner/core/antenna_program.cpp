/*
 * Finds the antenna selection program: it reads a folder path from the "Path" value of a user
 * registry key, resolves the named file in that folder, and returns the file's absolute path with
 * the folder. Otherwise it returns a message for the user that says which step failed.
 */
#include "planner/core/antenna_program.h"

#include "common/platform/folders.h"
#include "common/platform/registry.h"

#include <QFileInfo>

namespace vema {

std::variant<AntennaProgram, QString> FindAntennaProgram(const QString &fileName) {
    const QString key = QStringLiteral("Software\\Corvane\\Mastpick");
    const platform::Registry &reg = platform::Registry::user();
    if (!reg.keyExists(key))
        return QStringLiteral("Unable to locate Registry Key.");
    const std::optional<QString> path = reg.readValue(key, QStringLiteral("Path"));
    if (!path || path->isEmpty())
        return QStringLiteral("Unable to create path from Registry.");
    const QString program = platform::Folders::resolveExisting(*path, fileName);
    const QFileInfo info(program);
    // An empty, relative or non-file result is refused, so only an existing file is returned.
    if (program.isEmpty() || !info.isAbsolute() || !info.isFile())
        return QStringLiteral("Could not run file");
    return AntennaProgram{info.absoluteFilePath(), *path};
}

} // namespace vema
