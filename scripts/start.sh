#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program
cmake --preset default >/dev/null
cmake --build --preset default --target funkrechner
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "No display: start it under Xvfb (package xvfb): xvfb-run -a bash scripts/start.sh" >&2
    exit 1
fi
exec build/default/shell/funkrechner "$@"
