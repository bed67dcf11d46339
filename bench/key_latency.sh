#!/usr/bin/env bash
# Key-to-pixels latency of ladomira's window, a 640 x 480 screen at a scale, on a private
# Xvfb display large enough for it.
# Usage: key_latency.sh KEY_LATENCY LADOMIRA [SCALE] [PRESSES]
set -euo pipefail
tool=$(realpath "$1")
program=$(realpath "$2")
scale=${3:-2}
presses=${4:-40}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "$((640 * scale + 200))x$((480 * scale + 200))x24" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
cd "$work"
"$tool" --presses "$presses" -- "$program" --size 640x480 --scale "$scale" PARAM
