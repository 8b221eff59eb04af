/*
 * Adds GoogleTest checks to TempEnvironment: SetUp stops a test that has no temporary folder,
 * TearDown fails it on prompt problems, and writeFile flags a file that could not be written.
 */
#include "tests/support/test_env.h"

#include <QFileInfo>

namespace vema::test {

void TestEnv::SetUp() {
    ASSERT_TRUE(isValid()) << "no temporary folder";
}

void TestEnv::TearDown() {
    EXPECT_EQ(promptProblems(), QString());
}

QString TestEnv::writeFile(const QString &relative, const QByteArray &content) const {
    const QString p = TempEnvironment::writeFile(relative, content);
    EXPECT_TRUE(QFileInfo::exists(p)) << "cannot write " << p.toStdString();
    return p;
}

} // namespace vema::test
