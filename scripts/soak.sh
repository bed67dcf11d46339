#!/usr/bin/env bash
# The long soak under the address and undefined-behaviour sanitizers: random keys and
# clicks through every menu and form of the headless program, with a seed of your choice.
#   scripts/soak.sh [seed, default 1] [keys, default 100000]
# The actions go to $BUILD_SAN/soak-<seed>.keys as they are given, so a failure can be
# replayed.
set -euo pipefail
cd "$(dirname "$0")/.."
SEED=${1:-1}
KEYS=${2:-100000}
BUILD_SAN=${BUILD_SAN:-build-san}
JOBS=${JOBS:-$(nproc)}
if [ ! -f "$BUILD_SAN/build.ninja" ]; then
  cmake -S . -B "$BUILD_SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLADOMIRA_SANITIZE=ON -DLADOMIRA_BENCH=OFF
fi
cmake --build "$BUILD_SAN" -j "$JOBS" --target ladomira-soak
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$BUILD_SAN/tests/hardening/ladomira-soak" --seed "$SEED" --keys "$KEYS" \
  --script "$BUILD_SAN/soak-$SEED.keys"
