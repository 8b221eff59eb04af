#!/usr/bin/env bash
# Builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the test suite
# there. The first report of either stops the test that made it, so a report
# is a failed test. Installs what is missing, like scripts/test.sh.
#
#   scripts/sanitize.sh              every test
#   scripts/sanitize.sh --unit       builds and runs only the tests labelled
#                                    "unit" and "data" (no window; what CI runs)
#   scripts/sanitize.sh -L windows   any ctest arguments select the tests
set -uo pipefail
cd "$(dirname "$0")/.."
target=all
if [ "${1:-}" = --unit ]; then
  shift
  target=unit_tests
  set -- -L '^(unit|data)$' "$@"
fi
scripts/deps.sh || exit 1
args=(-DVEMA_SANITIZE=ON -DVEMA_BUILD_BENCH=OFF)
if [ -n "${VEMA_WARNINGS_AS_ERRORS:-}" ]; then
  args+=("-DVEMA_WARNINGS_AS_ERRORS=${VEMA_WARNINGS_AS_ERRORS}")
fi
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${args[@]}" >/dev/null || exit 1
cmake --build build-sanitize --parallel "$(nproc)" --target "$target" || exit 1
# Known leaks of the system libraries the windows use (font configuration,
# the offscreen platform's display connection) are not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd build-sanitize
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "$@" 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
../scripts/ctest-summary.sh ctest.log sanitized
exit "$status"
