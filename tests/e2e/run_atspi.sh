#!/usr/bin/env bash
# Starts the program on its own display (x11: Xvfb; wayland: a headless weston), with
# its own D-Bus session bus and accessibility bus, and drives it through AT-SPI.
# Exits 77 (skipped) only when a tool is missing.
#
#     run_atspi.sh BINARY [x11|wayland] [SCRIPT]
#
# SCRIPT is one of the atspi_*.py beside this file, atspi_resonance.py if not given.
set -euo pipefail
binary=$1
kind=${2:-x11}
script=${3:-atspi_resonance.py}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"

require dbus-run-session dbus-daemon /usr/libexec/at-spi-bus-launcher
case $kind in
x11) require Xvfb xauth ;;
wayland) require weston /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ;;
esac
# Debian's pyatspi lives in the system Python, not in any other python3 on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || require python3-pyatspi

work=$(mktemp -d)
trap 'stop_display; rm -rf "$work"' EXIT
start_display "$kind"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The session bus starts the accessibility bus on the first request for it.
dbus-run-session -- /usr/bin/python3 "$here/$script" "$binary"
