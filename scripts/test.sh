#!/usr/bin/env bash
# Sets up, builds and runs every test. PRESET=ci makes compiler warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-default}"
bash scripts/setup.sh program tests package
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset"
