#!/usr/bin/env bash
# Memory benchmark: opens every window, makes 100 copies and clears the desktop, 1000
# times (or ROUNDS), and reports the resident memory before and after, in the
# Release build. Then the same under AddressSanitizer and LeakSanitizer, LEAK_ROUNDS times
# (100 by default; a leak shows in every round), which report any leak when the
# program ends. Under AddressSanitizer the resident memory grows by its quarantine of
# freed blocks: only the normal build's figures say anything about the program.
# Every 100 rounds it prints the resident memory and the heap in use (what malloc has
# handed out and not got back); FUNKRECHNER_MALLOC_TRIM=1 returns the allocator's free
# pages before each report, which separates fragmentation from memory still held.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-1000}"
leakRounds="${LEAK_ROUNDS:-100}"
bash scripts/setup.sh program tests
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
run() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --target memory_bench >/dev/null
    echo "== $1 build, $2 rounds"
    "build/$1/tests/bench/memory_bench" "$2"
}
run bench "$rounds"
run asan "$leakRounds"
echo "LeakSanitizer reported no leak"
