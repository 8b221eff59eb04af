#pragma once
// What every window test starts from: temporary program, user and registry
// folders, and a scripted prompt that records any question it was not told
// about. Use one per test function (init/cleanup).
#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace vema::test {

class WindowTestEnv {
public:
    WindowTestEnv() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path(QStringLiteral("app")));
        QDir().mkpath(path(QStringLiteral("user")));
        platform::Folders::setAppFolder(path(QStringLiteral("app")));
        platform::Folders::setUserFolder(path(QStringLiteral("user")));
        platform::Registry::setUserFile(path(QStringLiteral("registry.ini")));
        platform::setPrompt(&prompt);
    }
    ~WindowTestEnv() { platform::setPrompt(nullptr); }

    // Call at the end of a test: every scripted answer was used and nothing else was asked.
    bool finish(QString *why = nullptr) const {
        QString text;
        if (!prompt.unexpected().isEmpty())
            text = QStringLiteral("unexpected question: ") + prompt.unexpected().join(QStringLiteral(" / "));
        else if (!prompt.allAnswered())
            text = QStringLiteral("a scripted answer was never asked for");
        if (why)
            *why = text;
        return text.isEmpty();
    }

    QString path(const QString &name = {}) const { return dir_->path() + QLatin1Char('/') + name; }
    QString appPath(const QString &name = {}) const { return path(QStringLiteral("app/") + name); }

    QString writeFile(const QString &relative, const QByteArray &content) const {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return p;
    }
    static QByteArray readFile(const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    platform::ScriptedPrompt prompt;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace vema::test

// Fails the test when the prompt saw a question it was not told about, or an
// answer was left unused.
#define VEMA_VERIFY_PROMPT(env)                                                                              \
    do {                                                                                                     \
        QString why_;                                                                                        \
        QVERIFY2((env).finish(&why_), qPrintable(why_));                                                     \
    } while (false)
