#!/usr/bin/env bash
# Installs what is missing, builds, registers both programs in the per-user
# registry store and starts the planner on the shipped data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build/bin/vema-register
exec build/bin/vema "$@"
