#!/usr/bin/env bash
# Renders the main window with every window of the menu, the groups laid out, a
# cascade of copies and the start banner to PNG files, on the offscreen platform:
# once with the default colours, once more into dark/ with a dark theme's palette.
#
#     bash scripts/screenshots.sh [folder]        (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/screenshots}
preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target funkrechner_screenshots >/dev/null
# A 1280 x 1024 screen, so that the groups have the room they are laid out for.
config=$(mktemp)
trap 'rm -f "$config"' EXIT
cat >"$config" <<'JSON'
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 } ] }
JSON
QT_QPA_PLATFORM="offscreen:configfile=$config" "build/$preset/tools/funkrechner_screenshots" "$folder"
QT_QPA_PLATFORM="offscreen:configfile=$config" "build/$preset/tools/funkrechner_screenshots" --dark "$folder/dark"
