#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and AddressSanitizer and runs
# each for a bounded time. Not part of the normal test run.
#
#   fuzz/run.sh [SECONDS] [TARGET...]   (default 60 seconds for each target, all targets)
#
# FUZZ_RUNS=N also stops each target after N executions, whichever comes first
# (a long run: FUZZ_RUNS=10000000 fuzz/run.sh 1800).
#
# Needs clang and the Qt 6 Core development files (Debian: clang, qt6-base-dev).
# The build goes to build-fuzz/ beside this folder; each target's corpus grows
# in build-fuzz/corpus/<target>/ from the small seed corpus of fuzz/corpus/.
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/findings/.
# A text format's keywords (sections, keys, separators, markers) are given to
# its target from fuzz/dict/<target>.dict.
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
only="$*"
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=$root/build-fuzz
jobs=2
runs=${FUZZ_RUNS:--1}

CXX=${CXX:-clang++}
command -v "$CXX" >/dev/null || { echo "fuzz: $CXX not found (apt-get install clang)" >&2; exit 1; }
qt_flags=$(pkg-config --cflags Qt6Core)
qt_libs="$(pkg-config --libs Qt6Core) $(pkg-config --libs xlsxwriter) $(pkg-config --libs libcrypto)"

mkdir -p "$out/obj" "$out/generated" "$out/findings"
sed -e 's/@PROJECT_VERSION_MAJOR@/1/g' -e 's/@PROJECT_VERSION_MINOR@/0/g' \
    -e 's/@VEMA_COMMON_FILES_DEFAULT@//' -e 's/@VEMA_SUPPORT_EMAIL@/fuzz@example.invalid/' \
    -e 's#@VEMA_WEB_SERVER@#https://example.invalid#' -e 's#@VEMA_UPDATE_PUBLIC_KEY@#/eGLdFx85stelzM9E1Y9qdbfsAed+fFE88elB/SIzGs=#' \
    "$root/common/platform/build_config.h.in" > "$out/generated/build_config.h"

# libxlsxwriter is loaded by its library name when a workbook is written.
xlsx_so=$(objdump -p "$("$CXX" -print-file-name=libxlsxwriter.so)" | sed -n 's/^ *SONAME *//p')
[ -n "$xlsx_so" ] || { echo "fuzz: no SONAME found for libxlsxwriter" >&2; exit 1; }
flags="-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -I$root -I$out/generated $qt_flags -DVEMA_SHIPPED_DATA=\"$root/data\" -DVEMA_XLSXWRITER_LIBRARY=\"$xlsx_so\""

# The domain code the readers need, compiled once for every target.
sources=$(ls "$root"/common/platform/*.cpp "$root"/planner/core/*.cpp "$root"/planner/lom/*.cpp \
             "$root"/planner/wizard/*.cpp "$root"/common/update/*.cpp "$root"/planner/online/*.cpp \
             "$root"/planner/repeater/*.cpp)
for src in $sources; do
    [ -f "$src" ] || { echo "fuzz: $src is missing" >&2; exit 1; }
done
# Classes that need Qt's meta-object compiler (signals: the sound player) read no input.
readers=""
for src in $sources; do
    grep -q Q_OBJECT "${src%.cpp}.h" 2>/dev/null || readers="$readers $src"
done
sources=$readers
objects=""
stale=""
for src in $sources; do
    obj=$out/obj/$(echo "${src#$root/}" | tr '/' '_').o
    # Compiled again when its source or any header of the tree changed since.
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || \
       [ -n "$(find "$root/common" "$root/planner" -name '*.h' -newer "$obj" | head -n 1)" ]; then
        stale="$stale $src"
    fi
    objects="$objects $obj"
done
# $jobs compilers at a time; a failed one stops the script.
export CXX flags root out
for src in $stale; do echo "$src"; done | xargs -r -n 1 -P "$jobs" sh -c '
    src=$1; obj=$out/obj/$(echo "${src#$root/}" | tr "/" "_").o
    echo "fuzz: compiling ${src#$root/}"
    rm -f "$obj"
    "$CXX" $flags -fsanitize=fuzzer-no-link,address -c "$src" -o "$obj"' sh || \
    { echo "fuzz: compiling failed" >&2; exit 1; }

status=0
for src in "$here"/*_fuzz.cpp; do
    target=$(basename "$src" .cpp)
    if [ -n "$only" ] && ! echo " $only " | grep -q " ${target%_fuzz} "; then
        continue
    fi
    echo "fuzz: building $target"
    "$CXX" $flags -fsanitize=fuzzer,address "$src" $objects $qt_libs -o "$out/$target"
    # The seed corpus of <name>_fuzz is fuzz/corpus/<name>/.
    seeds=$here/corpus/${target%_fuzz}
    corpus=$out/corpus/$target
    mkdir -p "$corpus"
    dict=""
    [ -f "$here/dict/${target%_fuzz}.dict" ] && dict="-dict=$here/dict/${target%_fuzz}.dict"
    echo "fuzz: running $target for $seconds s"
    if ! "$out/$target" -max_total_time="$seconds" -runs="$runs" $dict -print_final_stats=1 \
            -artifact_prefix="$out/findings/$target-" "$corpus" "$seeds" 2>&1 | tee "$out/$target.log" | \
            grep -E '^(stat::|Done|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY)'; then
        :
    fi
    if grep -q -E 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|deadly signal' "$out/$target.log"; then
        echo "fuzz: $target FOUND A PROBLEM (see $out/$target.log and $out/findings/)" >&2
        status=1
    fi
done
exit $status
