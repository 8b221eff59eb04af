/*
 * Runs the command-line front end. RunCli answers --help and --version itself, otherwise hands the
 * remaining arguments to the first command whose name matches the first argument, and turns a
 * UsageError into exit status CliUsage and any other std::exception into CliFailed, each reported
 * as one line on err through CliMessageLine. A command parses its arguments with CliArguments and
 * then queries them with value, has and requirePlain, which throw UsageError for RunCli to report.
 * RefuseOutputOverInputs lets a command stop before it writes over one of its own inputs.
 */
#include "common/platform/cli.h"

#include "build_config.h"
#include "common/platform/errors.h"

#include <QFileInfo>
#include <QTextStream>
#include <filesystem>
#include <system_error>

namespace vema {

// Each command's usage text is appended verbatim and in order, so each must end with its own
// newline; the fixed help, version and exit-status lines always come last.
QString CliUsageText(const std::vector<CliCommand> &commands) {
    QString text = QStringLiteral("Usage:\n");
    for (const CliCommand &c : commands)
        text += c.usage;
    text += QStringLiteral("  vema-cli --help      This text.\n"
                           "  vema-cli --version   The program's version.\n"
                           "Exit status: 0 done, 1 failed (one line on standard error says why, no output\n"
                           "file is written), 2 a mistake in the command line.\n");
    return text;
}

// CR, LF and tab collapse to a single space, so "a\r\nb" becomes "a b". Other C0 controls, DEL and
// C1 controls become a visible \xNN. A maxLength of 3 or less turns truncation off; with maxLength
// 10, a 15-character line becomes its first 7 characters plus "...".
QString CliMessageLine(const QString &text, int maxLength) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t') {
            if (!line.endsWith(QLatin1Char(' ')))
                line += QLatin1Char(' ');
        } else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)) {
            // Every escaped value is below 0xa0, so two lowercase hex digits always suffice.
            line += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        } else {
            line += c;
        }
    }
    if (maxLength > 3 && line.size() > maxLength)
        line = line.left(maxLength - 3) + QStringLiteral("...");
    return line;
}

int RunCli(const std::vector<CliCommand> &commands, const QStringList &arguments, QTextStream &out,
           QTextStream &err) {
    // An empty argument list gives an empty command here, which falls through to the "no command
    // given" error.
    const QString command = arguments.value(0);
    try {
        if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
            out << CliUsageText(commands);
            return CliOk;
        }
        if (command == QLatin1String("--version")) {
            out << "vema-cli " << QStringLiteral(VEMA_VERSION_TEXT) << '\n';
            return CliOk;
        }
        // The first command with a matching name wins, and it receives the arguments without its
        // own name.
        for (const CliCommand &c : commands)
            if (c.name == command)
                return c.run(arguments.mid(1), out, err);
        throw UsageError(
            command.isEmpty()
                ? QStringLiteral("no command given (try --help)")
                : QStringLiteral("unknown command %1 (try --help)").arg(CliMessageLine(command, 60)));
    } catch (const UsageError &e) {
        // UsageError is caught before std::exception so that command-line mistakes map to
        // CliUsage; exceptions of any other type are not caught here.
        err << "vema-cli: " << CliMessageLine(e.message()) << '\n';
        return CliUsage;
    } catch (const std::exception &e) {
        err << "vema-cli: " << CliMessageLine(ErrorMessage(e)) << '\n';
        return CliFailed;
    }
}

// An empty output, or an empty input, is skipped. Two paths count as the same file when their
// absolute paths match. When both files exist, they also count as the same if the filesystem
// reports them equivalent (a filesystem error counts as not equivalent) or their canonical paths
// match.
void RefuseOutputOverInputs(const QString &output, const QStringList &inputs) {
    if (output.isEmpty())
        return;
    const QFileInfo out(output);
    for (const QString &input : inputs) {
        if (input.isEmpty())
            continue;
        const QFileInfo in(input);
        bool same = out.absoluteFilePath() == in.absoluteFilePath();
        if (!same && out.exists() && in.exists()) {
            std::error_code ec;
            same = std::filesystem::equivalent(std::filesystem::path(output.toStdString()),
                                               std::filesystem::path(input.toStdString()), ec) &&
                   !ec;
            same = same || out.canonicalFilePath() == in.canonicalFilePath();
        }
        if (same)
            throw UsageError(
                QStringLiteral("the output file \"%1\" is the input file \"%2\"; nothing was written")
                    .arg(output, input));
    }
}

// Arguments not starting with "--" go to plain_ in order. A flag must appear without "="; a valued
// option takes "=value" or the next argument. given_ and values_ stay parallel, and a flag stores
// an empty value. For example, [in.ini, --out, x.txt, --force] gives plain [in.ini], given [--out,
// --force] and values [x.txt, ""].
CliArguments::CliArguments(const QStringList &arguments, const QString &command, const QStringList &valued,
                           const QStringList &flags)
    : command_(command) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (!a.startsWith(QLatin1String("--"))) {
            plain_ << a;
            continue;
        }
        const qsizetype equals = a.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? a : a.left(equals);
        if (flags.contains(name) && equals < 0) {
            given_ << name;
            values_ << QString();
            continue;
        }
        if (!valued.contains(name))
            throw UsageError(
                QStringLiteral("unknown option %1 for %2").arg(CliMessageLine(name, 60), command));
        QString v;
        if (equals >= 0) {
            v = a.mid(equals + 1);
        } else {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(name));
            // The next argument is taken even if it starts with "--", so "--out --force" makes
            // "--force" the value.
            v = arguments.at(++i);
        }
        // A value of only whitespace is refused just like a missing one.
        if (v.trimmed().isEmpty())
            throw UsageError(QStringLiteral("%1 needs a value, not an empty text").arg(name));
        given_ << name;
        values_ << v;
    }
}

// When an option is repeated, lastIndexOf makes its last value win.
QString CliArguments::value(const QString &option) const {
    const qsizetype i = given_.lastIndexOf(option);
    return i < 0 ? QString() : values_.at(i);
}

bool CliArguments::has(const QString &option) const {
    return given_.contains(option);
}

// Requires exactly count plain arguments; otherwise it throws a UsageError of the form "<command>
// takes <what>".
void CliArguments::requirePlain(int count, const QString &what) const {
    if (plain_.size() != count)
        throw UsageError(QStringLiteral("%1 takes %2").arg(command_, what));
}

} // namespace vema
