#pragma once
// The GoogleTest fixture every domain test starts from: the one temporary
// environment (temp_environment.h), checked at the end of each test for
// questions nobody scripted and answers nobody asked for.
#include "tests/support/print_qt.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>

namespace vema::test {

class TestEnv : public ::testing::Test, public TempEnvironment {
protected:
    void SetUp() override;
    void TearDown() override;

    // Temporary folder of this test, with a trailing "/".
    QString tempPath(const QString &name = {}) const { return path(name); }
    // Writes a file (folders created); returns its path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
};

} // namespace vema::test
