# Sourced by the ladomira window scripts: a private Xvfb display in a scratch directory
# ($work), the start of the program in a window ($app_pid, $window), and the clean-up of
# the display, the program and the directory.
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# Processor ticks the program has used so far.
app_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
# Waits (at most 10 s) until the program has used no processor time for 0.2 s: it has
# taken in everything sent so far and waits for the next input.
wait_idle() {
    local before after
    for _ in $(seq 50); do
        before=$(app_ticks)
        sleep 0.2
        after=$(app_ticks)
        [ "$before" = "$after" ] && return 0
    done
}

# Starts the program with the arguments given (output to out.txt and err.txt in the
# current directory) under the window tests' sanitizer options, focuses its window and
# waits until it is idle. Callers set $program and source window_asan_options.sh.
start_window() {
    ASAN_OPTIONS="$window_asan_options" "$program" "$@" >out.txt 2>err.txt &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
    xdotool windowfocus --sync "$window"
    wait_idle
}

# Real key events (XTEST) to the focused window, one at a time.
send_key() { xdotool key "$@"; sleep 0.15; }
