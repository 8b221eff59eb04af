#pragma once
// What every window test starts from: the one temporary environment
// (temp_environment.h), one per test function (init/cleanup), and controls
// found by name (find_child.h).
#include "tests/support/find_child.h"
#include "tests/support/temp_environment.h"

#include <QTest>

namespace vema::test {

using WindowTestEnv = TempEnvironment;

} // namespace vema::test

// Fails the test when the prompt saw a question it was not told about, or an
// answer was left unused.
#define VEMA_VERIFY_PROMPT(env)                                                                              \
    do {                                                                                                     \
        QString why_;                                                                                        \
        QVERIFY2((env).finish(&why_), qPrintable(why_));                                                     \
    } while (false)
