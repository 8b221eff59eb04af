#pragma once
// vema-cli's commands and the rules they share. Each command's code lives
// with its subsystem and is listed once in the table of commands
// (planner/app/cli_commands.h); RunCli dispatches by name, prints the usage
// and the version, and turns every error into the one line
// "vema-cli: <message>" on standard error with its exit code.
//
// What every command keeps to: a mistake in its command line raises
// UsageError (exit 2), any other failure Error (exit 1); an output file is
// written only once everything succeeded and never over one of the
// command's inputs (RefuseOutputOverInputs); an option given takes a value
// that is not empty (CliArguments).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTextStream;

namespace vema {

// Exit codes.
enum CliExit { CliOk = 0, CliFailed = 1, CliUsage = 2 };

// A command: its name, its lines of the usage text, and what runs it with
// the arguments after its name. It writes its output to `out` and notes to
// `err`, and raises vema::Error (UsageError for a mistake in the command
// line) on failure.
struct CliCommand {
    QString name;
    QString usage;
    std::function<int(const QStringList &arguments, QTextStream &out, QTextStream &err)> run;
};

// Runs the tool with `arguments` (without the program name): "--help",
// "--version" or a command of `commands` by name.
int RunCli(const std::vector<CliCommand> &commands, const QStringList &arguments, QTextStream &out,
           QTextStream &err);

// The usage text: the commands' lines in the table's order.
QString CliUsageText(const std::vector<CliCommand> &commands);

// A message as one readable line: line breaks become blanks, other control
// characters (terminal escapes, NUL) are shown as "\xNN", and a message longer
// than `maxLength` characters is cut with "...".
QString CliMessageLine(const QString &text, int maxLength = 400);

// Raises UsageError when the file `output` is one of `inputs`: the same path,
// or the same file through a symbolic or hard link. Empty names are passed over.
void RefuseOutputOverInputs(const QString &output, const QStringList &inputs);

// The arguments of one command: its options (each either with a value, as
// "--name VALUE" or "--name=VALUE", or a flag) and its plain arguments in
// order. An unknown option, an option without its value or with an empty
// value raises UsageError naming the command.
class CliArguments {
public:
    CliArguments(const QStringList &arguments, const QString &command, const QStringList &valued,
                 const QStringList &flags = {});

    // The value given to `option` (the last one when given twice); "" when
    // the option was not given.
    QString value(const QString &option) const;
    bool has(const QString &option) const;
    // The plain arguments.
    const QStringList &plain() const { return plain_; }
    // Raises UsageError "<command> takes <what>" unless there are exactly `count` plain arguments.
    void requirePlain(int count, const QString &what) const;

private:
    QString command_;
    QStringList given_;
    QStringList values_;
    QStringList plain_;
};

} // namespace vema
