#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian 12 and tests it under Wine.
#
# Qt and the plotting library are built from Debian's own source packages (apt-get
# source checks their checksums) with mingw-w64, once per machine, into a cache
# outside the source tree that is reused while the source version and the recipe
# stay the same. Then the program is cross-compiled in Release (preset `windows`),
# packed as a zip and as an NSIS installer, and tested under Wine and Xvfb.
#
#     bash scripts/windows.sh [stage ...]
#
# Stages, in this order (default: all of them):
#   setup     Debian packages and a deb-src entry derived from the machine's own apt sources
#   qt        Qt for Windows into the cache
#   plot      the plotting library for Windows into the cache
#   program   the program and its tests, cross-compiled (build/windows)
#   package   build/windows/funkrechner-<version>-windows.zip and -setup.exe
#   test      the tests, the program and the installer under Wine
#
# FUNKRECHNER_WINDOWS_CACHE overrides the cache folder, JOBS the build jobs (2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${FUNKRECHNER_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/funkrechner-windows}
jobs=${JOBS:-2}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

log() { printf '== %s\n' "$*"; }

# --- setup -------------------------------------------------------------------------
setup() {
    bash "$root/scripts/setup.sh" windows
    ensure_deb_src
}

# apt-get source needs deb-src entries; they are made from the deb entries the
# machine already has, so the sources come from the same mirror and suites.
ensure_deb_src() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base$' && return
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/funkrechner-deb-src.sources >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/funkrechner-deb-src.list >/dev/null
    fi
    log "deb-src entries added; updating the package lists"
    $sudo apt-get update -qq
}

# Source version of the installed host package: the Windows build must match the
# host tools (moc, rcc) and the library the Linux build links.
host_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Unpacks Debian's source package $1 at version $2 into $3 (patches applied).
fetch_source() {
    local package=$1 version=$2 into=$3
    rm -rf "$into" && mkdir -p "$into"
    (cd "$into" && apt-get source -qq "$package=$version" >/dev/null)
}

# --- Qt ----------------------------------------------------------------------------
# Off what the program does not use; printsupport stays, the plotting library needs
# it. dynamicgl must be off with OpenGL off (Qt 6.4's Windows platform plugin does
# not compile otherwise), tabletevent because Debian's source leaves out the Wintab
# header.
qt_options=(-DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=ON -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF)
qt_version=$(host_version qt6-base-dev-tools 2>/dev/null || echo unknown)
recipe=$(printf '%s\n' "${qt_options[@]}" | cat - "$toolchain" | md5sum | cut -c1-8)
qt_prefix=$cache/qt-$qt_version-$recipe

build_qt() {
    if [[ -f $qt_prefix/.complete ]]; then
        log "Qt $qt_version for Windows: cached in $qt_prefix"
        return
    fi
    local work=$cache/work-qt started=$SECONDS
    log "Qt $qt_version for Windows: building into $qt_prefix (log: $work/build.log)"
    fetch_source qt6-base "$qt_version" "$work"
    local src
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    rm -rf "$qt_prefix"
    nice -n 19 cmake -G Ninja -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}" \
        >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }
    nice -n 19 cmake --build "$work/build" --parallel "$jobs" >>"$work/build.log" 2>&1 ||
        { tail -30 "$work/build.log"; exit 1; }
    cmake --install "$work/build" >>"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }
    echo "$((SECONDS - started))" >"$qt_prefix/.build-seconds"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
    log "Qt built in $((SECONDS - started)) s"
}

main() {
    local stages=("${@:-setup qt plot program package test}")
    read -r -a stages <<<"${stages[*]}"
    for stage in "${stages[@]}"; do
        case $stage in
        setup) setup ;;
        qt) build_qt ;;
        *) echo "windows.sh: unknown stage '$stage'" >&2; exit 2 ;;
        esac
    done
}

main "$@"
