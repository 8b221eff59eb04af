#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package of both
# programs: build/vema_<version>_<architecture>.deb. Install it with
#   sudo apt install ./build/vema_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
rm -f vema_*.deb
cpack -G DEB
ls -1 "$PWD"/vema_*.deb
