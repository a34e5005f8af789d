#!/usr/bin/env bash
# Start-up benchmark (not a test): the time from starting the program until its main
# window is mapped on an X server, and its peak memory, side by side with a bare Qt
# main window holding a QMdiArea that this script builds itself. The two run
# interleaved; the script prints the medians and the ratios.
#
#     bash scripts/bench-startup.sh [rounds]      (default 15; BINARY=... to pick a build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
preset=${PRESET:-default}
binary=${BINARY:-build/$preset/shell/funkrechner}

for tool in Xvfb xev g++ pkg-config stdbuf /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (x11-utils, xvfb, time, g++)"; exit 1; }
done
if [[ -z ${BINARY:-} ]]; then
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target funkrechner >/dev/null
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The reference: what any Qt program with this kind of main window costs. Same
# outer size as ours (the screen less 600 x 500 twips).
cat >"$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.resize(QGuiApplication::primaryScreen()->geometry().size() - QSize(40, 33));
    window.show();
    return app.exec();
}
CPP
g++ -std=c++20 -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR

# One start: milliseconds until the first top-level window is mapped (seen by an
# X client listening on the root window), and the peak resident memory in kB.
run_once() {
    local program=$1 line started mapped pid
    coproc XEV { exec stdbuf -oL xev -root -event substructure; }
    sleep 0.3 # xev listens before the program starts
    started=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" "$program" >/dev/null 2>&1 &
    local timer=$!
    mapped=""
    while IFS= read -r -t 30 line <&"${XEV[0]}"; do
        if [[ $line == MapNotify* ]]; then mapped=$EPOCHREALTIME; break; fi
    done
    sleep 1 # let it paint and settle (our banner) before reading its memory
    pid=$(pgrep -P "$timer" || true)
    [[ -n $pid ]] && kill "$pid"
    wait "$timer" 2>/dev/null || true
    kill "$XEV_PID" 2>/dev/null || true
    wait "$XEV_PID" 2>/dev/null || true
    [[ -n $mapped ]] || { echo "no window mapped for $program" >&2; return 1; }
    echo "$(awk -v a="$started" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }') $(tail -n1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_once "$work/bare" >/dev/null # warm the caches
run_once "$binary" >/dev/null
: >"$work/ours" && : >"$work/bare.txt"
for ((round = 1; round <= rounds; ++round)); do
    if ((round % 2)); then
        run_once "$binary" >>"$work/ours"; run_once "$work/bare" >>"$work/bare.txt"
    else
        run_once "$work/bare" >>"$work/bare.txt"; run_once "$binary" >>"$work/ours"
    fi
    printf '.' >&2
done
echo >&2

ours_ms=$(cut -d' ' -f1 "$work/ours" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
ours_kb=$(cut -d' ' -f2 "$work/ours" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo "start-up until mapped (median of $rounds):   funkrechner ${ours_ms} ms   bare QMdiArea window ${bare_ms} ms   ratio $(awk -v a="$ours_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')"
echo "peak memory, max RSS (median of $rounds):   funkrechner ${ours_kb} kB   bare QMdiArea window ${bare_kb} kB   ratio $(awk -v a="$ours_kb" -v b="$bare_kb" 'BEGIN { printf "%.2f", a / b }')"
