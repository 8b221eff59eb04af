/*
 * Turns the program's arguments into a CommandLine: a lone existing file opens as a design;
 * otherwise the first argument is the tag and the second, after any "=", is the file, which
 * OpensFileAtStart then checks.
 */
#include "planner/core/command_line.h"

#include <QFileInfo>

namespace vema {

CommandLine CommandLine::Parse(const QStringList &arguments) {
    CommandLine c;
    // The desktop's form: the design is opened; the planner was not started
    // by the quotation program.
    if (arguments.size() == 1) {
        const QFileInfo file(arguments.at(0));
        if (file.isFile()) {
            c.DesignFile = file.absoluteFilePath();
            c.ShowStartDialog = false;
            return c;
        }
        // A lone missing name ending in ".tws" without "=" is recorded; it still becomes AppTag
        // below.
        const QString &only = arguments.at(0);
        if (!only.contains(QLatin1Char('=')) && only.endsWith(QLatin1String(".tws"), Qt::CaseInsensitive) &&
            !file.exists())
            c.MissingDesignFile = file.absoluteFilePath();
    }
    if (!arguments.isEmpty()) {
        c.FileFromCommandLine = true;
        c.AppTag = arguments.at(0);
        if (arguments.size() > 1) {
            const QString &second = arguments.at(1);
            const qsizetype eq = second.indexOf(QLatin1Char('='));
            // For example, "File=D.tws" gives "D.tws", and a second argument without "=" is kept
            // whole.
            c.CommandLineFile = eq < 0 ? second : second.mid(eq + 1);
        }
    }
    c.ShowStartDialog = arguments.isEmpty() || c.CommandLineFile.isEmpty();
    return c;
}

bool CommandLine::OpensFileAtStart() const {
    // The tag must match exactly, and the file must exist when this is called.
    return AppTag == QLatin1String("App=QM") && !CommandLineFile.isEmpty() &&
           QFileInfo(CommandLineFile).isFile();
}

} // namespace vema
