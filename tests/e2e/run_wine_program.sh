#!/usr/bin/env bash
# The Windows program as shipped, under Wine on its own X display (Xvfb), driven as
# a user drives it, with the keyboard: the main window appears under its German
# title; Alt+A opens "Auswahl", R its entry "Resonanzfrequenz", the worked example is
# typed in and computed with Enter; then Alt+B, "Beenden", must end the program by
# itself with status 0. (What the fields show is read by test_shell on Windows' own
# platform; under Wine nothing outside the program can read a Qt field.)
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

wine "$binary" >"$work/program.log" 2>&1 &
program=$!

title="Berechnungen für den Elektronik- und Amateurfunkbereich"
wait_for xdotool search --onlyvisible --name "^$title\$" || fail "the main window did not appear"
main=${found%%$'\n'*}
echo "main window: $title"
timeout 10 xdotool windowfocus "$main" || fail "the main window took no focus"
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
xdotool key Return
sleep 1
xdotool search --onlyvisible --name "^$title\$" >/dev/null || fail "the main window went away while computing"
echo "worked example typed and computed"

xdotool key --clearmodifiers alt+b
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "Beenden did not end the program"
status=0
wait "$program" || status=$?
program=""
((status == 0)) || fail "the program ended with status $status"
echo "Beenden: the program ended with status 0"
