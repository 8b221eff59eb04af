#pragma once
// The maker's antenna selection program, a separate program the planner
// starts: its folder is the value "Path" of the user's registry key
// "Software\Corvane\Mastpick". The program is taken only as an existing file
// of that folder, given by its absolute path, and started with an argument
// list (never a command line to interpret).
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

namespace vema {

struct AntennaProgram {
    QString program; // absolute path of the program file
    QString folder;  // its folder, the working folder of the run
};

// The program file `fileName` (matched without regard to letter case) of the
// antenna selection program's folder, or the message for the user: "Unable to
// locate Registry Key." without the key, "Unable to create path from
// Registry." without its "Path", "Could not run file" when the folder has no
// such file.
std::variant<AntennaProgram, QString> FindAntennaProgram(const QString &fileName);

// Starts a program with its arguments in a folder, waits for its end and
// returns its exit code (-1 when it cannot be started): platform::RunAndWait,
// or a recording stand-in in tests.
using ProgramRunner =
    std::function<int(const QString &program, const QStringList &arguments, const QString &folder)>;

} // namespace vema
