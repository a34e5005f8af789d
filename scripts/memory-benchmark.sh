#!/usr/bin/env bash
# Memory benchmark: opens every window, makes 100 copies and clears the desktop, 1000
# times (or ROUNDS), and reports the resident memory before and after. PRESET=asan
# (the default) runs it under AddressSanitizer and LeakSanitizer, PRESET=ci without.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-asan}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target memory_bench
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
"build/$preset/tests/bench/memory_bench" "${ROUNDS:-1000}"
echo "no leak reported"
