#pragma once
// The planner's command line: vema [AppTag] [key=file]. The quotation program
// starts the planner as "vema App=QM filename=<design file>" to open that design.
#include <QString>
#include <QStringList>

namespace vema {

struct CommandLine {
    QString AppTag;                   // first argument, "" when none
    QString CommandLineFile;          // text after the first "=" of the second argument
    bool FileFromCommandLine = false; // at least one argument
    bool ShowStartDialog = true;      // no argument, or no file named

    // `arguments` without the program name.
    static CommandLine Parse(const QStringList &arguments);
    // "App=QM" with a file that exists: the design is opened at start-up.
    bool OpensFileAtStart() const;
};

} // namespace vema
