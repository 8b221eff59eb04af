#include "tests/support/test_env.h"

#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <clocale>

namespace vema::test {

void TestEnv::SetUp() {
    std::setlocale(LC_ALL, "C");
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    QDir().mkpath(tempPath(QStringLiteral("app")));
    QDir().mkpath(tempPath(QStringLiteral("user")));
    platform::Folders::setAppFolder(tempPath(QStringLiteral("app")));
    platform::Folders::setUserFolder(tempPath(QStringLiteral("user")));
    platform::Registry::setUserFile(tempPath(QStringLiteral("registry.ini")));
    platform::setPrompt(&prompt);
}

void TestEnv::TearDown() {
    platform::testing::FailWrites(0);
    platform::setPrompt(nullptr);
    EXPECT_TRUE(prompt.unexpected().isEmpty())
        << "unexpected question: " << prompt.unexpected().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(prompt.allAnswered()) << "a scripted answer was never asked for";
}

QString TestEnv::tempPath(const QString &name) const {
    return dir_->path() + QLatin1Char('/') + name;
}

QString TestEnv::writeFile(const QString &relative, const QByteArray &content) const {
    const QString path = tempPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

QByteArray TestEnv::readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace vema::test
