#!/usr/bin/env bash
# The real-window test: the probe runs in an SDL2 window on a private Xvfb display and
# is driven by xdotool with keys (Latin, Cyrillic from a Russian layout, arrows, Ctrl
# and Alt combinations) and mouse clicks; the window's pixels at the end must equal the
# headless framebuffer for the same input given as a key script.
#   run_window_test.sh PROBE WORKDIR
set -euo pipefail
probe=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# A free display number.
display=""
for n in $(seq $((50 + $$ % 200)) 400); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display"; exit 1; }

Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >xvfb.log 2>&1 &
xvfb=$!
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
unset SDL_VIDEODRIVER
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 || xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Display and driver libraries keep some memory to the end; leaks are checked in the
# headless run.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$probe" --window window.png &
probe_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$probe_pid" | head -1)
[ -n "$wid" ] || { echo "the probe window did not appear"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" || true
sleep 0.5

send() { xdotool "$@"; sleep 0.15; }
send mousemove --window "$wid" 1 1
# Latin text, named keys, combinations.
for k in a B 1 bracketleft Return Tab BackSpace Up Down Left Right Prior Next Home End Delete F1 F12 \
         ctrl+Up ctrl+Left alt+Down alt+Right ctrl+z KP_Left; do
  send key --window "$wid" "$k"
done
# Mouse clicks at framebuffer pixels (the window shows them at scale 2).
send mousemove --window "$wid" $((100 * 2 + 1)) $((300 * 2 + 1))
send click 1
send mousemove --window "$wid" $((500 * 2 + 1)) $((50 * 2 + 1))
send click 3
# A Russian layout: the keys of q, w and [ type Cyrillic letters (xdotool finds the
# keys by their Cyrillic symbols); Ctrl with the key of x is still Ctrl-X.
setxkbmap -display "$display" -layout ru
sleep 0.3
for k in Cyrillic_shorti Cyrillic_TSE Cyrillic_ha Cyrillic_zhe ctrl+Cyrillic_che; do
  send key --window "$wid" "$k"
done
setxkbmap -display "$display" -layout us
sleep 0.3
send key --window "$wid" Escape
wait "$probe_pid"
probe_pid=""

script='move 0 0 a B 1 [ Enter Tab Backspace Up Down Left Right PgUp PgDn Home End Del F1 F12
   Ctrl-Up Ctrl-Left Alt-Down Alt-Right Ctrl-Z Left
   click 100 300 click-right 500 50
   й Ц х ж Ctrl-X Esc'
"$probe" --headless headless.png "$script"
# The same script replayed in the window.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$probe" --window replay.png "$script"

status=0
for shown in window replay; do
  if cmp -s "$shown.png" headless.png; then
    echo "$shown and headless screens are identical"
  else
    echo "$shown and headless screens differ: $work/$shown.png $work/headless.png"
    status=1
  fi
done
exit $status
