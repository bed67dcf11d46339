#!/usr/bin/env bash
# Measures what ladomira costs while it waits at the main menu in a real window under
# Xvfb, over SECONDS (default 5): the share of one core it uses and, where strace is
# installed, the system calls it makes meanwhile (each one a wake-up). A measurement,
# not a test: it prints the figures and always succeeds when it can run.
# Usage: ladomira_idle_cpu.sh LADOMIRA [SECONDS]
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-5}
source "$(dirname "$0")/ladomira_xvfb.sh"

cd "$work"
"$program" PARAM >/dev/null 2>&1 &   # a parameter: straight to the main menu
app_pid=$!
timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" >/dev/null
sleep 1

hz=$(getconf CLK_TCK)
before=$(app_ticks)
if command -v strace >/dev/null; then
    # strace shows each thread's call in progress when it attaches and detaches: those
    # are not counted.
    timeout -s INT "$seconds" strace -f -qq -p "$app_pid" -o "$work/calls.txt" 2>/dev/null || true
    calls=$(grep -cv -e 'resumed>' -e '<unfinished \.\.\.>' -e '<detached \.\.\.>' "$work/calls.txt" || true)
    echo "idle at the main menu: $calls system calls in $seconds s"
else
    sleep "$seconds"
fi
after=$(app_ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle at the main menu: %.2f s of processor time in %d s = %.3f %% of a core\n", t / hz, s, 100 * t / hz / s }'
