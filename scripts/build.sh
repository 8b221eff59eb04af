#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
# VEMA_WARNINGS_AS_ERRORS=ON makes every compiler warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
args=()
if [ -n "${VEMA_WARNINGS_AS_ERRORS:-}" ]; then
  args+=("-DVEMA_WARNINGS_AS_ERRORS=${VEMA_WARNINGS_AS_ERRORS}")
fi
if [ ! -f build/build.ninja ] || ((${#args[@]})); then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${args[@]}"
fi
cmake --build build --parallel "$(nproc)"
