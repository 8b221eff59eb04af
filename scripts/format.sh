#!/usr/bin/env bash
# Formats every C++ source of the project with the pinned clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 clang-format-14 --style=file -i
