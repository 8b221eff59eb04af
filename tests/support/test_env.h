#pragma once
// What every test starts from: the C locale, a temporary registry store and
// user folder, and a scripted prompt that records any question it was not told about.
#include "common/platform/prompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vema::test {

class TestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Temporary folder of this test, with a trailing "/".
    QString tempPath(const QString &name = {}) const;
    // Writes a file (folders created); returns its path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    static QByteArray readFile(const QString &path);

    platform::ScriptedPrompt prompt;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace vema::test
