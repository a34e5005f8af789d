#!/usr/bin/env bash
# The Windows program under Wine on its own X display (Xvfb), driven as a user
# drives it, with the keyboard: the main window appears under its German title;
# Alt+A opens "Auswahl", R its entry "Resonanzfrequenz"; the worked example is typed
# in and computed, and the result read back through the clipboard; then Alt+B,
# "Beenden", must end the program by itself with status 0.
#
#     run_wine_program.sh PROGRAM.exe
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
require wine Xvfb xdotool xclip "$binary"

work=$(mktemp -d)
program=""
trap '[[ -n $program ]] && kill "$program" 2>/dev/null; stop_display; rm -rf "$work"' EXIT
start_display x11
unset QT_QPA_PLATFORM # Qt's own Windows platform, on Wine's X11 driver

fail() {
    echo "$1"
    echo "--- program output:"
    cat "$work/program.log"
    exit 1
}

# Polls "$@" up to 30 s until it succeeds; its output is kept in $found.
found=""
wait_for() {
    for _ in $(seq 300); do
        found=$("$@" 2>/dev/null) && [[ -n $found ]] && return 0
        sleep 0.1
    done
    return 1
}

# The text of the field that has the keyboard focus.
focused_text() {
    printf '' | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

wine "$binary" >"$work/program.log" 2>&1 &
program=$!

title="Berechnungen für den Elektronik- und Amateurfunkbereich"
wait_for xdotool search --onlyvisible --name "^$title\$" || fail "the main window did not appear"
main=${found%%$'\n'*}
echo "main window: $title"
xdotool windowfocus --sync "$main"
sleep 1 # the start banner opens at the first activation

xdotool key --clearmodifiers alt+a
sleep 0.5
xdotool key r
sleep 1
echo "menu: Auswahl, Resonanzfrequenz"
# The cursor stands in the first field, "Induktivität [uH] :".
xdotool type --delay 50 "10"
xdotool key Tab
xdotool type --delay 50 "100"
