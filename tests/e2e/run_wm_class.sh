#!/usr/bin/env bash
# On X11 the desktop finds a window's launcher entry by the window's WM_CLASS: the
# class of the real program's main window must be the entry's StartupWMClass.
#
#     run_wm_class.sh BINARY DESKTOP_FILE
set -euo pipefail
binary=$1
desktop=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
require Xvfb xwininfo

work=$(mktemp -d)
program=""
trap '[[ -n $program ]] && kill "$program" 2>/dev/null; stop_display; rm -rf "$work"' EXIT
start_display x11

"$binary" 2>"$work/program.log" &
program=$!
# xwininfo lists each window as: 0x400007 "title": ("instance" "class")  geometry
line=""
for _ in $(seq 100); do
    line=$(xwininfo -root -tree | grep -F '"Berechnungen f' || true)
    [[ -n $line ]] && break
    sleep 0.1
done
[[ -n $line ]] || { echo "the main window did not appear"; cat "$work/program.log"; exit 1; }

class=$(sed -nE 's/.*\("[^"]*" "([^"]*)"\).*/\1/p' <<<"$line")
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "window: $line"
echo "WM_CLASS class '$class', StartupWMClass '$expected'"
[[ -n $expected && $class == "$expected" ]]
