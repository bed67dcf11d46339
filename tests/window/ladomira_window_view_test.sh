#!/usr/bin/env bash
# ladomira in a real window under Xvfb: the window title names the file and marks unsaved
# changes; resizing the window, larger at the main menu and smaller inside a form, lays
# the screen out at the new size; the mouse wheel
# zooms about the pointer; closing the window with unsaved changes asks whether to save,
# and with nothing left to save ends at once. The aircraft and the saved file must equal
# those of a headless run of the same keys; the screen has the new size.
# Usage: ladomira_window_view_test.sh LADOMIRA CLOSE_WINDOW_HELPER
set -euo pipefail
source "$(dirname "$0")/window_asan_options.sh"
program=$(realpath "$1")
closer=$(realpath "$2")
source "$(dirname "$0")/ladomira_xvfb.sh"

fail() { echo "$1"; cat "$work/window/err.txt" 2>/dev/null || true; exit 1; }
mkdir "$work/window" "$work/headless"
cd "$work/window"
start_window --size 640x480 --scale 1 --screenshot screen.png --dump aircraft.json
title() { xdotool getwindowname "$window"; }
# The title once it reads $1 (at most 5 s); fails with what it read instead.
expect_title() {
    for _ in $(seq 50); do [ "$(title)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2: the title reads \"$(title)\""
}

send_key space
wait_idle
expect_title "Ладомира — без имени" "before any change"
send_key 1 1 1 9 Return Escape Escape                     # the span: an unsaved change
wait_idle
expect_title "Ладомира — без имени *" "after a change"

xdotool mousemove --window "$window" 150 100 click 4      # the wheel, away from the user
wait_idle
xdotool windowsize --sync "$window" 800 600
wait_idle
send_key Return                                           # the main menu's next pass
wait_idle

"$closer" "$window"                                       # changed: the leave question
wait_idle
send_key 1 W Return Return                                # save as W, title kept
sleep 0.7                                                 # the confirmation's pause
wait_idle
[ -e W.AER ] || fail "the leave question did not save"
expect_title "Ладомира — W.AER" "after the save"
"$closer" "$window"                                       # nothing to save: ends at once
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "ladomira ended with $status"

cd "$work/headless"
# The same input without the wheel, headless, at the size the window was given.
"$program" --headless --size 800x600 --screenshot screen.png --dump aircraft.json \
    --keys 'Space 1 1 1 "9" Enter Esc Esc Enter Ctrl-Z 1 "W" Enter Enter' >out.txt 2>err.txt

cmp "$work/window/aircraft.json" aircraft.json || { echo "the aircraft differs"; exit 1; }
cmp "$work/window/W.AER" W.AER || { echo "the saved file differs"; exit 1; }
size() { od -An -tu1 -j16 -N8 "$1" | tr -s ' '; }   # width and height of a PNG file
[ "$(size "$work/window/screen.png")" = "$(size screen.png)" ] ||
    { echo "the resized window's screen is not 800 x 600"; exit 1; }
! cmp -s "$work/window/screen.png" screen.png || { echo "the wheel did not zoom"; exit 1; }

# A smaller window taken in the middle of the menus: the next pass of a form lays the
# screen out at the new size, before the program is back at the main menu.
mkdir "$work/smaller"
cd "$work/smaller"
start_window --size 800x600 --scale 1 --screenshot screen.png
send_key space 1                                          # the airframe menu
wait_idle
xdotool windowsize --sync "$window" 700 500
wait_idle
send_key 1                                                # the wing form's pass
wait_idle
"$closer" "$window"                                       # nothing to save: ends at once
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "ladomira ended with $status"; cat err.txt; exit 1; }
"$program" --headless --size 700x500 --screenshot expected.png --keys 'Space 1 1' >/dev/null 2>&1
[ "$(size screen.png)" = "$(size expected.png)" ] || { echo "the shrunk window's screen is not 700 x 500"; exit 1; }
echo "title, resize, wheel and the save question work in the window"
