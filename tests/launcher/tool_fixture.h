#pragma once
// Registered tools for the launcher's tests, in the temporary registry store:
//   Alpha  "tools"           an executable with its picture ALPHA.PNG beside it
//   Beta   "Tools"           an executable without a picture
//   Cell   "Cellular, PCS"   extra group "microwave tools"
//   Micro  "microwave tools"
//   Shell  "Tools"           ExeName with shell characters, parameters with quotes
//   Plain  "Hidden"          a file that is not executable: never shown
//   Missing "Ghost"          no such file: not in the list
//   Common Files             a key without an executable
// Every executable is a script that writes its working folder and then each
// of its arguments, one a line, to <temp>/out/<key>.args.
#include "common/platform/registry.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>

namespace vema::test {

inline QString ToolsFolder(const TempEnvironment &env) {
    return env.path(QStringLiteral("tools"));
}

inline QString ArgsFile(const TempEnvironment &env, const QString &key) {
    return env.path(QStringLiteral("out/") + key + QStringLiteral(".args"));
}

// The script file name of the tool "Shell": one file name, whatever a shell
// would make of it.
inline QString ShellToolName() {
    return QStringLiteral("run me; touch pwned $(touch pwned2) `touch pwned3`.sh");
}

struct ToolSpec {
    const char *key, *exeName, *group, *addtlGroups, *caption, *description, *parameters;
    enum class Kind { Script, NotExecutable, Missing } kind;
};

inline void WriteTool(const TempEnvironment &env, const ToolSpec &t) {
    const QString key = QStringLiteral("Software\\Corvane\\") + QString::fromLatin1(t.key);
    const QString exeName = QString::fromUtf8(t.exeName);
    platform::Registry &reg = platform::Registry::user();
    reg.writeValue(key, QStringLiteral("Path"), ToolsFolder(env));
    reg.writeValue(key, QStringLiteral("ExeName"), exeName);
    reg.writeValue(key, QStringLiteral("Parameters"), QString::fromUtf8(t.parameters));
    reg.writeValue(key, QStringLiteral("Description"), QString::fromUtf8(t.description));
    reg.writeValue(key, QStringLiteral("MenuCaption"), QString::fromUtf8(t.caption));
    reg.writeValue(key, QStringLiteral("Group"), QString::fromUtf8(t.group));
    if (*t.addtlGroups)
        reg.writeValue(key, QStringLiteral("AddtlGroups"), QString::fromUtf8(t.addtlGroups));
    if (t.kind == ToolSpec::Kind::Missing)
        return;
    QDir().mkpath(ToolsFolder(env));
    QDir().mkpath(env.path(QStringLiteral("out")));
    const QString out = ArgsFile(env, QString::fromLatin1(t.key));
    const QByteArray script = "#!/bin/sh\n"
                              "out='" +
                              out.toUtf8() +
                              "'\n"
                              "pwd > \"$out.tmp\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                              "mv \"$out.tmp\" \"$out\"\n";
    const QString file = env.writeFile(QStringLiteral("tools/") + exeName, script);
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (t.kind == ToolSpec::Kind::Script)
        perms |= QFile::ExeOwner;
    QFile::setPermissions(file, perms);
}

inline void WriteFixtureTools(const TempEnvironment &env) {
    using K = ToolSpec::Kind;
    const ToolSpec tools[] = {
        {"Alpha", "alpha", "tools", "", "Alpha", "The first tool", "", K::Script},
        {"Beta", "beta", "Tools", "", "beta", "The second tool", "--fast", K::Script},
        {"Cell", "cell", "Cellular, PCS", "microwave tools", "Cell Planner", "Cell sites", "", K::Script},
        {"Micro", "micro", "microwave tools", "", "Microwave Link", "Links", "", K::Script},
        {"Shell", "run me; touch pwned $(touch pwned2) `touch pwned3`.sh", "Tools", "", "Shell Tool",
         "Odd name", "one \"two three\" 'four' $HOME;x", K::Script},
        {"Plain", "plain.txt", "Hidden", "", "Plain", "Not a program", "", K::NotExecutable},
        {"Missing", "missing", "Ghost", "", "Missing", "Gone", "", K::Missing},
    };
    for (const ToolSpec &t : tools)
        WriteTool(env, t);
    env.writeFile(QStringLiteral("tools/ALPHA.PNG"), QByteArray());
    platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                          QStringLiteral("Path"), env.path(QStringLiteral("common")));
}

} // namespace vema::test
