#!/usr/bin/env bash
# Prints "<passed> passed, <failed> failed, <skipped> skipped" from a ctest log.
#   scripts/ctest-summary.sh ctest.log [WHAT]    (WHAT, if given, starts the line)
set -uo pipefail
log=$1
line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
failed=$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed.*/\1/')
total=$(echo "$line" | sed -E 's/.*out of ([0-9]+).*/\1/')
skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .*\((Skipped|Disabled)\)$' "$log" || true)
[ -n "$line" ] || { failed=0; total=0; }
echo "${2:+$2: }$((total - failed - skipped)) passed, ${failed} failed, ${skipped} skipped"
