# Sourced by the ladomira window scripts: a private Xvfb display in a scratch directory
# ($work), and the clean-up of the display, the program ($app_pid) and the directory.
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
