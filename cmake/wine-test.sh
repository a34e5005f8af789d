#!/usr/bin/env bash
# Runs a test executable of the Windows build under Wine (the build's emulator).
#
# Wine keeps Linux's QT_ variables away from Windows programs and hands on those
# named WINEQT_ instead, so the variables a test sets are passed on under that name.
# QtTest's log to standard output is lost under Wine unless that is a terminal, so
# the test writes its log to a file, which is printed when it ends.
set -uo pipefail
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_')
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
status=0
wine "$@" -o "Z:$log,txt" || status=$?
cat "$log"
exit "$status"
