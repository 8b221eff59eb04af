#!/usr/bin/env bash
# Makes the user guide's pictures again from the real windows: builds and runs
# the window gallery under the offscreen platform, then copies every picture a
# guide page shows (data/app/guide/pictures/<name>.png, named as the gallery
# names it) from the gallery's output, made smaller where that loses nothing.
# A picture the gallery does not make keeps its committed copy and is listed;
# a committed picture no page shows is removed. Run after a window changes:
#   scripts/guide_pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
guide=data/app/guide
pictures=$guide/pictures

cmake --build build --target window_gallery vema_data
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/user"
QT_QPA_PLATFORM=offscreen VEMA_USER_DIR="$out/user" CORVANE_REGISTRY="$out/user/registry.ini" \
  build/bin/window_gallery "$out/gallery" >/dev/null 2>&1
python3 data/tools/guide_pictures.py "$out/gallery" "$guide"
