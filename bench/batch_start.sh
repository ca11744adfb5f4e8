#!/usr/bin/env bash
# Times `orvanel --info` of a small profile, the whole process, over many runs
# with hyperfine, and counts the shared libraries the batch mode loads.
#   bench/batch_start.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY
profile=$(cd "$(dirname "$0")/.." && pwd)/examples/vase.lum

hyperfine -N --style none --warmup 20 --runs 300 --export-csv "$work/info.csv" \
    "$build/orvanel --info $profile" >/dev/null
libraries=$(LD_DEBUG=libs "$build/orvanel" --info "$profile" 2>&1 >/dev/null |
            grep -c 'calling init:' || true)
awk -F, -v libs="$libraries" 'NR == 2 {
    printf "orvanel --info of a small profile: mean %.2f ms, median %.2f ms, " \
           "user + system %.2f ms, %d shared libraries\n", $2 * 1000, $4 * 1000,
           ($5 + $6) * 1000, libs
}' "$work/info.csv"
