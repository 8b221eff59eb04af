#pragma once
// The one environment every test starts from, under GoogleTest and QtTest
// alike: the C locale; a temporary folder with the program folder "app/",
// the user folder "user/" and the registry store "registry.ini"; a scripted
// prompt that records any question it was not told about. One lives at a time.
#include "common/platform/prompt.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vema::test {

class TempEnvironment {
public:
    TempEnvironment();
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment &) = delete;
    TempEnvironment &operator=(const TempEnvironment &) = delete;

    // The environment alive now, or nullptr.
    static TempEnvironment *current();

    bool isValid() const { return dir_.isValid(); }
    // `name` inside the temporary folder ("" gives the folder with a trailing "/").
    QString path(const QString &name = {}) const;
    QString appPath(const QString &name = {}) const { return path(QStringLiteral("app/") + name); }
    QString userPath(const QString &name = {}) const { return path(QStringLiteral("user/") + name); }

    // Writes a file (folders created); returns its path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    // The file's bytes, or empty when it cannot be read.
    static QByteArray readFile(const QString &path);

    // What went wrong with the questions: one that was not scripted, or a
    // scripted answer that was never asked for; "" when all is well.
    QString promptProblems() const;
    // Call at the end of a test: true when promptProblems() is "" (else `why` gets it).
    bool finish(QString *why = nullptr) const;

    platform::ScriptedPrompt prompt;

private:
    QTemporaryDir dir_;
};

} // namespace vema::test
