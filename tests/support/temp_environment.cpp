/*
 * Sets up and takes down the process-wide test environment. The constructor fixes the C locale,
 * makes "app/" and "user/" in a fresh QTemporaryDir, points the platform folders and the registry
 * store at them, installs the scripted prompt and records itself as current. The destructor undoes
 * the hooks only while it is still current. The path helpers join names onto the temporary folder,
 * and promptProblems and finish turn the prompt's record into a text that is empty when all went
 * well.
 */
#include "tests/support/temp_environment.h"

#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <clocale>

namespace vema::test {

namespace {
// The environment alive now; the constructor sets it, and the destructor clears it only while it
// still points at that object.
TempEnvironment *current_ = nullptr;
}

TempEnvironment::TempEnvironment() {
    // The C locale makes C library number and text formatting the same on every machine the tests
    // run on.
    std::setlocale(LC_ALL, "C");
    // appPath() is path("app/"), so these make "<temp>/app/" and "<temp>/user/" before the
    // platform is told to use them.
    QDir().mkpath(appPath());
    QDir().mkpath(userPath());
    platform::Folders::setAppFolder(appPath());
    platform::Folders::setUserFolder(userPath());
    // The registry store is a file in this test's own temporary folder, so entries written by
    // other tests are not seen.
    platform::Registry::setUserFile(path(QStringLiteral("registry.ini")));
    platform::setPrompt(&prompt);
    current_ = this;
}

// A newer environment that replaced this one keeps its prompt.
TempEnvironment::~TempEnvironment() {
    if (current_ != this)
        return;
    // Resets the platform::testing write hooks a test may have set (a count of 0, an empty
    // callback), together with the prompt.
    platform::testing::FailWrites(0);
    platform::testing::OnWriteStep({});
    platform::setPrompt(nullptr);
    current_ = nullptr;
}

TempEnvironment *TempEnvironment::current() {
    return current_;
}

// Plain joining: path("") gives "<temp>/" and path("app/x") gives "<temp>/app/x".
QString TempEnvironment::path(const QString &name) const {
    return dir_.path() + QLatin1Char('/') + name;
}

// Parent folders are made first. When the open fails, the path is still returned and the file
// simply does not exist.
QString TempEnvironment::writeFile(const QString &relative, const QByteArray &content) const {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return p;
}

// A missing file and an empty file both give an empty array.
QByteArray TempEnvironment::readFile(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both problems can show at once, e.g. "unexpected question: A / B; a scripted answer was never
// asked for".
QString TempEnvironment::promptProblems() const {
    QStringList problems;
    if (!prompt.unexpected().isEmpty())
        problems << QStringLiteral("unexpected question: ") + prompt.unexpected().join(QStringLiteral(" / "));
    if (!prompt.allAnswered())
        problems << QStringLiteral("a scripted answer was never asked for");
    return problems.join(QStringLiteral("; "));
}

// `why` is written even when the text is empty, so a caller's old text is cleared on success.
bool TempEnvironment::finish(QString *why) const {
    const QString text = promptProblems();
    if (why)
        *why = text;
    return text.isEmpty();
}

} // namespace vema::test
