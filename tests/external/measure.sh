#!/usr/bin/env bash
# The real program's --measure and --cut-list on a cup of radius 40 and height
# 100 with straight walls: the figures, the cut list, a refusal.
#   measure.sh ORVANEL FIXTURES_DIR
set -euo pipefail
orvanel=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "measure: $*" >&2; exit 1; }
cup=$fixtures/cylinder_cup.lum

got=$("$orvanel" --measure "$cup" --wall 5 --base 10 --density 0.7 --shrinkage 12)
want="height_mm: 100.00
max_diameter_mm: 80.00
rim_diameter_mm: 80.00
outer_volume_ml: 502.65
capacity_ml: 346.36
material_ml: 156.29
weight_g: 109.4
throwing_height_mm: 113.64
throwing_max_diameter_mm: 90.91"
[ "$got" = "$want" ] || fail "--measure printed
$got"

# Half a millimetre a unit halves every length.
half=$("$orvanel" --measure "$cup" --unit-size 0.5)
grep -qx "outer_volume_ml: 62.83" <<<"$half" || fail "--unit-size 0.5: $half"
[ ! -e "$work/config" ] && [ ! -e "$work/home" ] || fail "the batch mode wrote settings"

# The stored unit size applies when the command line gives none.
mkdir -p "$work/config/Orvanel"
printf '[Dimensions]\nUnitSize=2\n' >"$work/config/Orvanel/Orvanel.conf"
stored=$("$orvanel" --measure "$cup")
grep -qx "height_mm: 200.00" <<<"$stored" || fail "the stored unit size: $stored"
rm -r "$work/config"

csv=$("$orvanel" --cut-list "$cup" --ring-height 10 --wall 5 --base 10)
[ "$(sed -n 1p <<<"$csv")" = "ring,bottom_mm,top_mm,outer_diameter_mm,inner_diameter_mm,segments,miter_deg,outer_length_mm,inner_length_mm,width_mm,board_length_mm" ] ||
    fail "the header: $(sed -n 1p <<<"$csv")"
[ "$(sed -n 2p <<<"$csv")" = "1,0.00,10.00,86.00,0.00,12,15.00,23.04,0.00,43.00,138.26" ] ||
    fail "the base ring: $(sed -n 2p <<<"$csv")"
[ "$(sed -n 3p <<<"$csv")" = "2,10.00,20.00,86.00,64.00,12,15.00,23.04,16.56,12.09,237.65" ] ||
    fail "the second ring: $(sed -n 3p <<<"$csv")"
[ "$(wc -l <<<"$csv")" -eq 11 ] || fail "$(wc -l <<<"$csv") lines for ten rings"

status=0
"$orvanel" --cut-list "$cup" --ring-height 10 --segments 2 >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "two segments: exit status $status"
[ ! -s "$work/out" ] || fail "a refused cut list printed $(cat "$work/out")"
[ "$(cat "$work/err")" = "Enter an integer between 3 and 100." ] || fail "message: $(cat "$work/err")"
[ ! -e "$work/config" ] && [ ! -e "$work/home" ] || fail "the batch mode wrote settings"
echo "measures and cut list of the cylinder cup as computed by hand"
