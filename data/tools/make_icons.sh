#!/bin/sh
# Renders the programs' icons (data/icons/hicolor/scalable/apps/*.svg) to the
# PNG sizes of the hicolor icon theme:
#
#   data/tools/make_icons.sh
#
# Needs rsvg-convert (Debian package librsvg2-bin); RSVG overrides the program.
# The PNGs are committed, so building never needs it. Run it again after a
# change of an SVG.
set -eu

RSVG=${RSVG:-rsvg-convert}
ICONS=$(dirname "$0")/../icons/hicolor
for svg in "$ICONS"/scalable/apps/*.svg; do
    name=$(basename "$svg" .svg)
    for n in 16 24 32 48 64 128 256; do
        mkdir -p "$ICONS/${n}x${n}/apps"
        "$RSVG" --width "$n" --height "$n" --format png --output "$ICONS/${n}x${n}/apps/$name.png" "$svg"
    done
done
