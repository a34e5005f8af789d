#!/usr/bin/env bash
# Memory benchmark: opens every window, makes 100 copies and clears the desktop, 1000
# times (or ROUNDS), and reports the resident memory before and after: once in the
# normal build, for the figures, and once under AddressSanitizer and LeakSanitizer,
# which report any leak when the program ends. (Under AddressSanitizer the resident
# memory grows by its quarantine of freed blocks; only the normal build's figures
# say anything about the program.)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-1000}"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
for preset in ci asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target memory_bench >/dev/null
    echo "== $preset build, $rounds rounds"
    "build/$preset/tests/bench/memory_bench" "$rounds"
done
echo "LeakSanitizer reported no leak"
