#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, by group:
#   program   building and running the program (the default); nec2c for the NEC-2 reference
#   tests     the test suite: sanitizers and fuzzing (clang), Xvfb, the accessibility
#             bus, Wayland under a headless compositor, the desktop validators, and
#             LibreOffice Calc without its GUI to import the Verlauf table as a user does
#   package   building the Debian package and checking it with lintian
#   windows   cross-compiling for Windows, its installer, and Wine with Xvfb to test it
#
#     bash scripts/setup.sh [program] [tests] [package] [windows]
set -euo pipefail

declare -A groups=(
    [program]="cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
               libgl-dev fonts-dejavu-core fonts-liberation2 qt6-wayland libqcustomplot-dev nec2c"
    [tests]="xvfb xauth x11-utils clang libclang-rt-14-dev
             python3-pyatspi at-spi2-core dbus-daemon weston
             desktop-file-utils appstream nec2c libreoffice-calc-nogui"
    [package]="dpkg-dev file lintian"
    [windows]="cmake ninja-build ccache perl dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
               g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 librsvg2-bin icoutils nsis zip
               wine wine64 fonts-wine xvfb xauth xdotool x11-utils xclip fonts-liberation2 p7zip-full"
)

packages=()
for group in "${@:-program}"; do
    [[ -n ${groups[$group]:-} ]] || { echo "setup.sh: unknown group '$group' (program, tests, package, windows)" >&2; exit 2; }
    packages+=(${groups[$group]})
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
