#!/usr/bin/env bash
# The Windows program as shipped, under Wine on its own X display (Xvfb), driven as
# a user drives it: the main window appears under its German title; Alt+A opens
# "Auswahl" and Enter its entry "Resonanzfrequenz"; the worked example is typed in
# and computed with Enter, and the result field's text, copied, must be " .159";
# then Alt+B, "Beenden", must end the program by itself with status 0.
# Given the zip, it runs the program unpacked from it.
#
#     run_wine_program.sh PROGRAM.exe|ZIP
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
require wine Xvfb xdotool xclip "$binary"
# Nothing but the program's own folder and Windows' to find its libraries in: a
# library missing from what is shipped must fail here.
unset WINEPATH

work=$(mktemp -d)
program=""
trap '[[ -n $program ]] && kill "$program" 2>/dev/null; stop_display; rm -rf "$work"' EXIT
if [[ $binary == *.zip ]]; then
    require 7z
    7z x -y "-o$work/unzipped" "$binary" >/dev/null
    binary=$(find "$work/unzipped" -name funkrechner.exe)
fi
start_display x11
unset QT_QPA_PLATFORM # Qt's own Windows platform, on Wine's X11 driver
# A Wine session still running (an installer just now) keeps the display it started
# on, and with it the clipboard: the program gets a session of its own on this one.
wineserver --kill 2>/dev/null || true
wineserver --wait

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

# The menu opens on its first entry, "Resonanzfrequenz" (three entries share the R).
xdotool key --clearmodifiers alt+a
sleep 0.5
xdotool key Return
sleep 1
echo "menu: Auswahl, Resonanzfrequenz"
# The cursor stands in the first field, "Induktivität [uH] :"; Enter computes.
xdotool type --delay 50 "10"
xdotool key Tab
xdotool type --delay 50 "100"
xdotool key Return
sleep 1
xdotool search --onlyvisible --name "^$title\$" >/dev/null || fail "the main window went away while computing"
# The result field "Frequenz [MHz] :" takes the focus by click only. The window opens
# at the top left of the desktop, and its layout is fixed at Wine's 96 dpi: the
# field's middle lies 169, 123 pixels from the main window's corner. Its text, copied,
# comes through the clipboard that Wine shares with the X display.
xdotool mousemove --window "$main" 169 123 click 1
sleep 0.3
xdotool key ctrl+a ctrl+c
wait_for xclip -o -selection clipboard || fail "nothing was copied from the result field"
[[ $found == " .159" ]] || fail "the result field shows '$found', not ' .159'"
echo "worked example computed: Frequenz [MHz] :$found"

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
