#!/usr/bin/env bash
# Builds what is shipped a second time, from a copy of the sources in another folder
# (a longer path) and without the compiler cache, which would hand back the objects
# of the first build; then compares it byte for byte with the first build, which
# must exist already (bash scripts/package.sh, bash scripts/windows.sh). Only what
# ships is built the second time: the package's program, plot module and files; the
# Windows program, its plot module, the zip and the installer.
#
#     bash scripts/reproducible.sh [linux] [windows]     (default: both)
#
# On a difference it names the files inside that differ (diffoscope explains them,
# when installed) and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
: "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH CCACHE_DISABLE=1

second=$(mktemp -d "${TMPDIR:-/tmp}/funkrechner-second-build.XXXXXX")
trap 'rm -rf "$second"' EXIT
copy=$second/a/somewhat/longer/path/funkrechner
mkdir -p "$copy"
# The sources as they are now, committed or not, without the build trees.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$copy"

log() { printf '== %s\n' "$*"; }

# Unpacks archive $1 into folder $2 (a .deb, a zip, an NSIS installer).
unpack() {
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -R "$1" "$2" ;;
    *) 7z x -y "-o$2" "$1" >/dev/null ;;
    esac
}

# Compares the archives $1 and $2; on a difference, says which files inside differ.
same() {
    if cmp -s "$1" "$2"; then
        printf '   identical: %s  %s\n' "$(sha256sum "$1" | cut -c1-64)" "$(basename "$1")"
        return 0
    fi
    echo "DIFFERENT: $1 and $2"
    unpack "$1" "$second/first" && unpack "$2" "$second/again"
    diff -r -q "$second/first" "$second/again" || true
    if command -v diffoscope >/dev/null; then
        timeout 600 diffoscope --text - "$1" "$2" | head -200 || true
    fi
    rm -rf "$second/first" "$second/again"
    return 1
}

linux() {
    local first started=$SECONDS
    first=$(ls "$root"/build/package/*.deb)
    log "the Debian package again, in $copy"
    (cd "$copy" && bash scripts/package.sh >"$second/package.log" 2>&1) || { tail -30 "$second/package.log"; exit 1; }
    log "built again in $((SECONDS - started)) s"
    same "$first" "$copy/build/package/$(basename "$first")"
}

windows() {
    local file status=0 started=$SECONDS version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build/windows/tree/CMakeCache.txt")
    log "the Windows program, zip and installer again, in $copy"
    (cd "$copy" && TARGETS="funkrechner funkrechner_plot" bash scripts/windows.sh program package \
        >"$second/windows.log" 2>&1) || { tail -30 "$second/windows.log"; exit 1; }
    log "built again in $((SECONDS - started)) s"
    for file in "$root/build/windows/funkrechner-$version-windows.zip" "$root/build/windows/funkrechner-$version-setup.exe"; do
        same "$file" "$copy/build/windows/$(basename "$file")" || status=1
    done
    return "$status"
}

parts=("$@")
((${#parts[@]})) || parts=(linux windows)
status=0
for part in "${parts[@]}"; do
    case $part in
    linux) linux || status=1 ;;
    windows) windows || status=1 ;;
    *) echo "reproducible.sh: unknown part '$part' (linux, windows)" >&2; exit 2 ;;
    esac
done
((status == 0)) && log "the second build is identical to the first" || log "the builds differ"
exit "$status"
