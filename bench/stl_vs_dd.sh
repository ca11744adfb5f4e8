#!/usr/bin/env bash
# Times the STL export of a closed 100-point profile at 200 sections and 40
# steps, the whole process, beside dd writing as many bytes to the same folder
# and flushing them to disk, in one hyperfine run, and prints the ratio.
#   bench/stl_vs_dd.sh BUILD_DIR [FOLDER]
set -euo pipefail
build=$1
work=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/orvanel-stl.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY

"$build/bench/orvanel_bench_inputs" 100 40 200 "$work/ring100.lum" /dev/null
"$build/orvanel" --export-stl "$work/out.stl" "$work/ring100.lum" --sections 200 --steps 40
bytes=$(stat -c %s "$work/out.stl")
triangles=$(od -An -tu4 -j80 -N4 "$work/out.stl" | tr -d ' ')

# Each run starts without the file, as a first export does.
hyperfine -N --style none --warmup 2 --runs 15 --export-csv "$work/stl.csv" \
    --prepare "rm -f $work/out.stl $work/dd.bin" \
    "$build/orvanel --export-stl $work/out.stl $work/ring100.lum --sections 200 --steps 40" \
    "dd if=/dev/zero of=$work/dd.bin bs=1M count=$bytes iflag=count_bytes conv=fsync status=none" \
    >/dev/null
awk -F, -v n="$triangles" -v bytes="$bytes" '
    NR == 2 { ours = $2; ourCpu = $5 + $6 } NR == 3 { dd = $2; ddCpu = $5 + $6 }
    END {
        printf "STL export of %d triangles (%d bytes): orvanel %.1f ms, dd %.1f ms, ratio %.2f; " \
               "user + system: %.1f ms, %.1f ms\n", n, bytes, ours * 1000, dd * 1000, ours / dd,
               ourCpu * 1000, ddCpu * 1000
    }' "$work/stl.csv"
