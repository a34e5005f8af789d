#!/usr/bin/env bash
# Start-up benchmark (not a test): the time from starting the program until its main
# window is mapped on an X server, and its peak memory, side by side with a bare Qt
# main window holding a QMdiArea that this script builds itself. The two run
# interleaved; the script prints the medians and the ratios. A second reference adds
# a menu bar like ours to the bare window: any text on screen loads fonts, FreeType
# and HarfBuzz, and that is most of what a bare window without text saves.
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
#include <QMenuBar>
#include <QScreen>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
#ifdef WITH_MENU
    QMenu* choice = window.menuBar()->addMenu("&Auswahl");
    for (int entry = 1; entry <= 28; ++entry) choice->addAction(QString("&Eintrag %1").arg(entry));
    window.menuBar()->addAction("&Desktop_frei");
    window.menuBar()->addAction("&Beenden");
    window.menuBar()->addMenu("&Info")->addAction("&Autor");
#endif
    window.resize(QGuiApplication::primaryScreen()->geometry().size() - QSize(40, 33));
    window.show();
    return app.exec();
}
CPP
flags=$(pkg-config --cflags --libs Qt6Widgets)
g++ -std=c++20 -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $flags
g++ -std=c++20 -O2 -fPIC -DWITH_MENU "$work/bare.cpp" -o "$work/menu" $flags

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

programs=("$binary" "$work/bare" "$work/menu")
labels=("funkrechner" "bare QMdiArea window" "bare window + menu bar")
for program in "${programs[@]}"; do run_once "$program" >/dev/null; done # warm the caches
for ((round = 1; round <= rounds; ++round)); do
    # a different order each round, so that no program always runs after the same one
    for ((k = 0; k < 3; ++k)); do
        i=$(((k + round) % 3))
        run_once "${programs[i]}" >>"$work/result$i"
    done
    printf '.' >&2
done
echo >&2

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
for column in 1 2; do
    unit=$([[ $column == 1 ]] && echo ms || echo kB)
    what=$([[ $column == 1 ]] && echo "start-up until mapped" || echo "peak memory (max RSS)")
    for i in 0 1 2; do value[i]=$(cut -d' ' -f$column "$work/result$i" | median); done
    echo "$what, median of $rounds:"
    for i in 0 1 2; do printf '  %-26s %10s %s\n' "${labels[i]}" "${value[i]}" "$unit"; done
    echo "  ratio to the bare window: $(ratio "${value[0]}" "${value[1]}"), to the bare window with a menu bar: $(ratio "${value[0]}" "${value[2]}")"
done
