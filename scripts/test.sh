#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; the last line sums up.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh || exit 1
scripts/build.sh || exit 1
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
../scripts/ctest-summary.sh ctest.log
exit "$status"
