#pragma once
// The window tests' environment lives in tests/support/qt_test_env.h.
#include "tests/support/qt_test_env.h"
