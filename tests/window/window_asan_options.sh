# Sourced by the window scripts: the sanitizer options of a program run in a real window.
# The window system's own libraries keep memory to the end (leaks are checked in the
# headless runs) and libSDL2 has a fault of its own (window_asan.supp).
window_asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/window_asan.supp"
