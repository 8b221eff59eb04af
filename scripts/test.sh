#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; the last line sums up.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh || exit 1
scripts/build.sh || exit 1
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' ctest.log | tail -n 1)
failed=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .*\((Skipped|Disabled)\)$' ctest.log || true)
[ -n "$line" ] || { failed=0; total=0; }
passed=$((total - failed - skipped))
echo "${passed} passed, ${failed} failed, ${skipped} skipped"
exit "$status"
