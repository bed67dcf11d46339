#!/usr/bin/env bash
# Measures the processor time ladomira uses while it waits at the main menu in a real
# window under Xvfb: prints the share of one core over SECONDS (default 5). A
# measurement, not a test: it prints the figure and always succeeds when it can run.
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
sleep "$seconds"
after=$(app_ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle at the main menu: %.2f s of processor time in %d s = %.2f %% of a core\n", t / hz, s, 100 * t / hz / s }'
