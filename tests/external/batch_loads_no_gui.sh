#!/usr/bin/env bash
# The program's batch forms load no library of the window (GTK, GDK, wx,
# OpenGL), as the dynamic loader reports; the window form, on the X server of
# run-under-xvfb, becomes the window program in the same process and opens
# the profile; and with no window program beside it the batch mode works all
# the same while the window form fails with a message.
#   batch_loads_no_gui.sh ORVANEL PROFILE.lum
set -euo pipefail
orvanel=$1
profile=$2
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "batch_loads_no_gui: $*" >&2; exit 1; }
gui='lib(gtk|gdk|wx_|GL|GLU|GLX|EGL|epoxy)'

# The libraries a command line loads, one path a line.
loaded() {  # PROGRAM ARGS...
    rm -f "$work"/ld.*
    env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" "$@" \
        >/dev/null 2>&1 || fail "$* exited $?"
    sed -n 's/.*calling init: //p' "$work"/ld.*
}

# The check can see a window library: the window program links them all.
loaded "$(dirname "$orvanel")/orvanel-window" --version | grep -qE "/$gui" ||
    fail "the loader's report names no window library of orvanel-window"

forms=("--help" "--version" "--info $profile" "--export-stl $work/out.stl $profile"
       "--export-svg $work/out.svg $profile" "--export-template $work/out.pdf $profile")
for form in "${forms[@]}"; do
    # shellcheck disable=SC2086  # each form is a whole command line
    libraries=$(loaded "$orvanel" $form)
    [ -n "$libraries" ] || fail "'$form': the loader reported nothing"
    if grep -E "/$gui" <<<"$libraries"; then fail "'$form' loaded the libraries above"; fi
done

"$orvanel" "$profile" &
pid=$!
title="$(basename "$profile") - Orvanel"
timeout 60 xdotool search --sync --pid "$pid" --name "^$title\$" >/dev/null ||
    fail "no window titled '$title' of process $pid"
[ "$(basename "$(readlink "/proc/$pid/exe")")" = orvanel-window ] ||
    fail "process $pid runs $(readlink "/proc/$pid/exe")"
kill "$pid"
wait "$pid" 2>/dev/null || true

mkdir "$work/alone"
cp "$orvanel" "$work/alone/orvanel"
"$work/alone/orvanel" --info "$profile" >/dev/null || fail "--info needs the window program"
status=0
"$work/alone/orvanel" "$profile" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 127 ] || fail "without the window program the window form exited $status"
grep -q "^orvanel: cannot start the window program $work/alone/orvanel-window$" "$work/err" ||
    fail "message: $(cat "$work/err")"
echo "batch forms load no window library; the window form opens the window"
