#!/usr/bin/env bash
# ladomira in a real window under Xvfb, driven with real key and mouse events: a mouse
# click on a menu item, a form entry typed with the keyboard, PgUp and "b" on the
# drawing, the mouse wheel and a drag with the middle button, then two window closes (the first leads to the leave question, the second
# ends the program). The last screen and the aircraft must equal those of a headless
# run of the same input, and the program must end cleanly with code 0.
# Usage: ladomira_window_test.sh LADOMIRA CLOSE_WINDOW_HELPER
set -euo pipefail
source "$(dirname "$0")/window_asan_options.sh"
program=$(realpath "$1")
closer=$(realpath "$2")
source "$(dirname "$0")/ladomira_xvfb.sh"

mkdir "$work/window" "$work/headless"
cd "$work/window"
start_window --size 640x480 --scale 1 --screenshot screen.png --dump aircraft.json
send_key space                                             # past the help screen
xdotool mousemove --window "$window" 50 443 click 1; wait_idle   # item 1 "Планер"
send_key 1                                                 # wing form
send_key 1                                                 # span
send_key 9 Return
send_key Escape
send_key Escape
send_key Prior
send_key b
wait_idle
xdotool mousemove --window "$window" 200 100; wait_idle
xdotool click 4; wait_idle                                 # the wheel: zoom about the pointer
xdotool mousedown 2 mousemove --window "$window" 260 140 mouseup 2; wait_idle   # a middle drag
"$closer" "$window"                                        # like Ctrl-Z: the leave question
wait_idle
"$closer" "$window"                                        # ends through the shutdown steps
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "ladomira ended with $status"; cat err.txt; exit 1; }

cd "$work/headless"
"$program" --headless --screenshot screen.png --dump aircraft.json \
    --keys 'Space click 50 443 1 1 "9" Enter Esc Esc PgUp b move 200 100 Ctrl-PgUp drag-middle 260 140 Ctrl-Z' >out.txt 2>err.txt

cmp "$work/window/aircraft.json" "$work/headless/aircraft.json" ||
    { echo "the aircraft differs"; diff "$work/window/aircraft.json" aircraft.json | head; exit 1; }
grep -q '"wingSpan": 9,' aircraft.json ||
    { echo "the span typed in the window was not stored"; grep wingSpan aircraft.json; exit 1; }
cmp "$work/window/screen.png" "$work/headless/screen.png" ||
    { echo "the window's last screen differs from the headless one"; exit 1; }
[ ! -e "$work/window/BUF.TMP" ] || { echo "the paging file was left behind"; exit 1; }
echo "window and headless runs agree"
