#!/usr/bin/env bash
# The installer under Wine, silently (/S), for the current user into a folder of its
# own: it installs exactly the shipped files, a start-menu entry and the entry in
# "Apps & Features"; the installed program starts and computes; the uninstaller
# then leaves no file, no entry and no shortcut behind.
#
#     run_wine_installer.sh SETUP.exe SHIPPED_FOLDER VERSION
set -euo pipefail
setup=$1
shipped=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
require wine wineserver "$setup" "$shipped"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target=$work/Funkrechner
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Funkrechner'
shortcut="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Funkrechner.lnk"
shortcut=$(winepath -u "$shortcut" 2>/dev/null)

fail() {
    echo "$1"
    exit 1
}

# /D= comes last and unquoted, as NSIS wants it.
wine "$setup" /S /CurrentUser "/D=$(winepath -w "$target")"
wineserver --wait
echo "installed into $target"

diff <(cd "$shipped" && find . -type f | sort) <(cd "$target" && find . -type f ! -name uninstall.exe | sort) ||
    fail "the installed files differ from the shipped ones"
[[ -f $target/uninstall.exe ]] || fail "no uninstaller"
[[ -f $shortcut ]] || fail "no start-menu entry ($shortcut)"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in "DisplayVersion    REG_SZ    $version" "Publisher    REG_SZ    Funkrechner" \
    'UninstallString    REG_SZ    "' 'DisplayIcon    REG_SZ    '; do
    grep -qF "$value" <<<"$entry" || fail "the Apps & Features entry lacks '$value': $entry"
done
echo "start-menu entry and Apps & Features entry: present"

bash "$here/run_wine_program.sh" "$target/funkrechner.exe"

wine "$target/uninstall.exe" /S /CurrentUser
wineserver --wait # the uninstaller runs on from a copy of itself
left=$(find "$target" 2>/dev/null || true)
[[ -z $left ]] || fail "the uninstaller left behind: $left"
[[ ! -e $shortcut ]] || fail "the start-menu entry is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps & Features entry is still there"
echo "uninstalled: no file, no entry, no shortcut left"
