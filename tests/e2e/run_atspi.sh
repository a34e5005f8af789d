#!/usr/bin/env bash
# Starts the program under its own X server, D-Bus session bus and accessibility
# bus, and drives it through AT-SPI. Exits 77 (skipped) only when a tool is missing.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)

missing=()
for tool in Xvfb xauth dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
# Debian's pyatspi lives in the system Python, not in any other python3 on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
    echo "SKIPPED: missing ${missing[*]} (bash scripts/setup.sh tests installs them)"
    exit 77
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A free display: Xvfb picks the number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The session bus starts the accessibility bus on the first request for it.
dbus-run-session -- /usr/bin/python3 "$here/atspi_resonance.py" "$binary"
