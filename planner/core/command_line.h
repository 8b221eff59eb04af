#pragma once
// The planner's command line: vema [AppTag] [key=file]. The quotation program
// starts the planner as "vema App=QM filename=<design file>" to open that design.
// The desktop starts it as "vema <design file>": one argument that names an
// existing file opens that design at start-up, once (later Opens ask as
// usual), and is neither a tag nor a hand-off from the quotation program.
// One argument that names a design file (".tws") that does not exist is said
// to be missing at start-up; the rest is read as before.
#include <QString>
#include <QStringList>

namespace vema {

struct CommandLine {
    QString AppTag;                   // first argument, "" when none
    QString CommandLineFile;          // text after the first "=" of the second argument
    bool FileFromCommandLine = false; // at least one argument (not the desktop form)
    bool ShowStartDialog = true;      // no argument, or no file named
    QString DesignFile;               // the one argument naming an existing file, as an absolute path
    QString MissingDesignFile;        // the one argument naming a ".tws" file that does not exist (absolute)

    // `arguments` without the program name.
    static CommandLine Parse(const QStringList &arguments);
    // "App=QM" with a file that exists: the design is opened at start-up.
    bool OpensFileAtStart() const;
};

} // namespace vema
