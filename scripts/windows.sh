#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian 12 and tests it under Wine.
#
# Qt, the plotting library and nec2c are built from Debian's own source packages (apt-get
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
#   nec       nec2c.exe (NEC-2, for the Formel window) into the cache
#   program   the program and its tests, cross-compiled (build/windows)
#   package   build/windows/funkrechner-<version>-windows.zip and -setup.exe
#   test      the tests, the program and the installer under Wine
#
# FUNKRECHNER_WINDOWS_CACHE overrides the cache folder, JOBS the build jobs (2),
# TARGETS the targets of stage program (default: all, the tests too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The same commit builds the same zip and installer, byte for byte: the linker stamps
# the program with this time, the archives carry it as the files' time. Unless given,
# the commit's; without the history (a source archive), the date of the last release.
: "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l "$root/data/debian/changelog" -S Timestamp)}"
export SOURCE_DATE_EPOCH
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

# Two spots where Qt 6.4 does not build with features off that the program does not
# need. It builds its DirectWrite font engine and font database only with Direct2D,
# yet the Windows print engine and platform plugin use them with DirectWrite alone:
# without Direct2D both keep to GDI fonts, as with DirectWrite off.
fix_qt_source() {
    local file
    for file in printsupport/platform/windows/qprintengine_win.cpp plugins/platforms/windows/qwindowsintegration.cpp; do
        grep -q 'QT_CONFIG(direct2d)' "$1/src/$file" ||
            sed -i -E 's/^#if (QT_CONFIG\(directwrite3?\))$/#if \1 \&\& QT_CONFIG(direct2d)/' "$1/src/$file"
    done
    # The Vista style includes the input dialog's header even where that dialog is off.
    file=$1/src/plugins/styles/windowsvista/qwindowsvistastyle_p_p.h
    grep -q 'QT_CONFIG(inputdialog)' "$file" ||
        sed -i 's/^#include <qinputdialog.h>$/#if QT_CONFIG(inputdialog)\n&\n#endif/' "$file"
}

# Builds Debian's source package $2 at version $3 with CMake for Windows in the cache
# folder work-$1 and installs it into the cache folder $4, unless that holds a
# finished build already; the remaining arguments are the CMake options.
build_package() {
    local name=$1 package=$2 version=$3 prefix=$4
    shift 4
    if [[ -f $prefix/.complete ]]; then
        log "$package $version for Windows: cached in $prefix"
        return
    fi
    local work=$cache/work-$name started=$SECONDS src
    log "$package $version for Windows: building into $prefix (log: $work/build.log)"
    # An interrupted build of the same source goes on where it stopped.
    if [[ $(cat "$work/.version" 2>/dev/null) != "$version" ]]; then
        fetch_source "$package" "$version" "$work"
        echo "$version" >"$work/.version"
    fi
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*")
    [[ $package != qt6-base ]] || fix_qt_source "$src"
    # Configured afresh with exactly these options; what is built already is kept.
    rm -rf "$prefix" "$work/build/CMakeCache.txt"
    # The linker stamps each DLL with SOURCE_DATE_EPOCH, else with the time of the
    # build: the date of the source package's last change, as Debian builds it.
    local epoch
    epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
    (
        export SOURCE_DATE_EPOCH=$epoch
        nice -n 19 cmake -G Ninja -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$prefix" "${common_options[@]}" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" &&
            nice -n 19 cmake --build "$work/build" --parallel "$jobs" &&
            cmake --install "$work/build"
    ) >>"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }
    echo "$((SECONDS - started))" >"$prefix/.build-seconds"
    touch "$prefix/.complete"
    rm -rf "$work"
    log "$package built in $((SECONDS - started)) s"
}

# --- Qt ----------------------------------------------------------------------------
common_options=(-DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release)
# Off what the program does not use: SQL, network, D-Bus, OpenGL, XML, the second
# platform plugin (Direct2D), the dialogs and widgets it never shows, graphics view,
# undo, Markdown and ODF. PrintSupport stays, the plotting library needs it, and
# FreeType, which the offscreen platform of the tests needs on Windows. dynamicgl
# must be off with OpenGL off (Qt 6.4's Windows platform plugin does not compile
# otherwise), tabletevent because Debian's source leaves out the Wintab header.
qt_options=(-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=ON -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF)
for feature in graphicsview scroller colordialog fontdialog filedialog wizard inputdialog progressdialog \
    errormessage calendarwidget datetimeedit toolbox splashscreen lcdnumber dial keysequenceedit columnview \
    fontcombobox syntaxhighlighter undoview undostack undogroup undocommand movie textodfwriter \
    textmarkdownreader textmarkdownwriter printdialog printpreviewdialog printpreviewwidget; do
    qt_options+=("-DFEATURE_$feature=OFF")
done
qt_version=$(host_version qt6-base-dev-tools 2>/dev/null || echo unknown)
# The cache key: the source version and the recipe (options and toolchain).
qt_recipe=$(printf '%s\n' "${common_options[@]}" "${qt_options[@]}" | cat - "$toolchain" | md5sum | cut -c1-8)
qt_prefix=$cache/qt-$qt_version-$qt_recipe

# --- the plotting library of the Verlauf window, against that Qt -------------------
plot_version=$(host_version libqcustomplot2.1-qt6 2>/dev/null ||
    apt-cache policy libqcustomplot2.1-qt6 | sed -n 's/^ *Candidate: //p')
plot_prefix=$cache/qcustomplot-$plot_version-qt-$qt_version-$qt_recipe

# --- NEC-2 of the Formel window: Debian's nec2c as nec2c.exe beside the program ---------
# Plain C without a library; its main.c and misc.c use POSIX sigaction() and times(),
# which MinGW lacks: on Windows signal() and clock() stand in for them.
nec_patch() {
    cat <<'PATCH'
--- a/nec2c.h
+++ b/nec2c.h
@@ -12,7 +12,9 @@
 #include <errno.h>
 #include <time.h>
 #include <sys/types.h>
+#ifndef _WIN32
 #include <sys/times.h>
+#endif
 
 #ifndef	TRUE
 #define	TRUE	1
--- a/main.c
+++ b/main.c
@@ -79,6 +79,13 @@
   /* getopt() variables */
   int option;
 
+#ifdef _WIN32
+  signal( SIGINT,  sig_handler );
+  signal( SIGSEGV, sig_handler );
+  signal( SIGFPE,  sig_handler );
+  signal( SIGTERM, sig_handler );
+  signal( SIGABRT, sig_handler );
+#else
   /*** signal handler related code ***/
   /* new and old actions for sigaction() */
   struct sigaction sa_new, sa_old;
@@ -95,6 +102,7 @@
   sigaction( SIGFPE,  &sa_new, 0 );
   sigaction( SIGTERM, &sa_new, 0 );
   sigaction( SIGABRT, &sa_new, 0 );
+#endif
 
   /*** command line arguments handler ***/
   if( argc == 1 )
--- a/misc.c
+++ b/misc.c
@@ -77,12 +77,16 @@
 /* Returns process time (user+system) BUT in _msec_ */
 void secnds( double *x)
 {
+#ifdef _WIN32
+  *x = 1000.0 * (double)clock() / CLOCKS_PER_SEC;
+#else
   struct tms buffer;
   double clk_tck;
 
   times(&buffer);
   clk_tck = sysconf( _SC_CLK_TCK );
   *x = 1000.0 * (double)(buffer.tms_utime + buffer.tms_stime) / clk_tck;
+#endif
 
   return;
 }
PATCH
}
nec_version=$(host_version nec2c 2>/dev/null ||
    apt-cache showsrc nec2c 2>/dev/null | sed -n 's/^Version: //p' | head -1)
# Statically linked: nothing but Windows' own DLLs beside it. PACKAGE_STRING is what
# the autotools would have put into config.h, for "nec2c -v".
nec_flags=(-O2 -std=gnu99 -static -w "-DPACKAGE_STRING=\"nec2c ${nec_version%%-*}\"")
nec_recipe=$( (nec_patch; printf '%s\n' "${nec_flags[@]}") | md5sum | cut -c1-8)
nec_prefix=$cache/nec2c-$nec_version-$nec_recipe

build_nec() {
    if [[ -f $nec_prefix/.complete ]]; then
        log "nec2c $nec_version for Windows: cached in $nec_prefix"
        return
    fi
    local work=$cache/work-nec2c started=$SECONDS src epoch
    log "nec2c $nec_version for Windows: building into $nec_prefix"
    fetch_source nec2c "$nec_version" "$work"
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'nec2c-*')
    nec_patch | patch -s -p1 -d "$src"
    # The linker and strip stamp the program with the date of the source package's last
    # change; the source folder's name does not go into it.
    epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
    rm -rf "$nec_prefix" && mkdir -p "$nec_prefix"
    (export SOURCE_DATE_EPOCH=$epoch && cd "$src" && nice -n 19 "$triplet-gcc-posix" "${nec_flags[@]}" \
        "-ffile-prefix-map=$src=nec2c" -o "$nec_prefix/nec2c.exe" $(LC_ALL=C ls ./*.c) -lm &&
        "$triplet-strip" --strip-all "$nec_prefix/nec2c.exe") >"$work/build.log" 2>&1 ||
        { tail -30 "$work/build.log"; exit 1; }
    # public domain; its terms go with it
    install -m 644 "$src/debian/copyright" "$nec_prefix/nec2c-copyright.txt"
    touch "$nec_prefix/.complete"
    rm -rf "$work"
    log "nec2c built in $((SECONDS - started)) s"
}

# --- the program ---------------------------------------------------------------------
out=$root/build/windows
tree=$out/tree

program() {
    [[ -f $qt_prefix/.complete ]] || { echo "Qt for Windows is not built yet: stage qt" >&2; exit 1; }
    export FUNKRECHNER_WINDOWS_PREFIX="$qt_prefix;$plot_prefix"
    # Absolute file names for the compiler, which the toolchain's prefix map turns into
    # the same names in any folder; ccache's base_dir would make them relative instead.
    export CCACHE_BASEDIR=
    local started=$SECONDS
    local targets=()
    [[ -z ${TARGETS:-} ]] || read -r -a targets <<<"--target $TARGETS"
    (cd "$root" && cmake --preset windows >/dev/null &&
        nice -n 19 cmake --build --preset windows --parallel "$jobs" "${targets[@]}")
    log "program and tests built in $((SECONDS - started)) s"
}

# --- zip and installer -------------------------------------------------------------
project_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt"; }

# The installer's lists: every staged file put in place, and taken away again by the
# uninstaller, folders last and only when empty.
installer_lists() {
    local stage=$1 dir file rel
    {
        while read -r dir; do
            rel=${dir#"$stage"}
            echo "SetOutPath \"\$INSTDIR${rel//\//\\}\""
            find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/File "&"/'
        done < <(find "$stage" -type d | LC_ALL=C sort)
        echo 'SetOutPath "$INSTDIR"'
    } >"$out/files.nsh"
    {
        while read -r file; do
            rel=${file#"$stage"}
            echo "Delete \"\$INSTDIR${rel//\//\\}\""
        done < <(find "$stage" -type f | LC_ALL=C sort)
        while read -r dir; do
            rel=${dir#"$stage"}
            echo "RMDir \"\$INSTDIR${rel//\//\\}\""
        done < <(find "$stage" -mindepth 1 -type d | LC_ALL=C sort -r)
    } >"$out/unfiles.nsh"
}

package() {
    local version name stage
    version=$(project_version)
    name=funkrechner-$version
    stage=$out/stage/$name
    rm -rf "$out/stage"
    cmake --install "$tree" --prefix "$stage" --strip >/dev/null
    # NEC-2 where the Formel window looks for it: beside the program
    [[ -f $nec_prefix/.complete ]] || { echo "nec2c for Windows is not built yet: stage nec" >&2; exit 1; }
    install -m 755 "$nec_prefix/nec2c.exe" "$stage/nec2c.exe"
    install -m 644 "$nec_prefix/nec2c-copyright.txt" "$stage/nec2c-copyright.txt"
    find "$stage" -name '*.dll' -exec "$triplet-strip" --strip-unneeded {} +
    shipped_libraries_complete "$stage"
    # Every file and folder with the same time; zip keeps it as local time, so in UTC.
    find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    installer_lists "$stage"
    rm -f "$out/$name-windows.zip" "$out/$name-setup.exe"
    # Members in a fixed order, without owner or extra time fields (-X).
    (cd "$out/stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q9X -@ "$out/$name-windows.zip")
    # makensis stores each file's time and compresses the same input the same way; the
    # size for "Apps & Features" is the files' own, not the blocks of this file system.
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$tree/funkrechner.ico" \
        -DFILES="$out/files.nsh" -DUNFILES="$out/unfiles.nsh" \
        -DSIZE_KB="$(du -sk --apparent-size "$stage" | cut -f1)" \
        -DOUTFILE="$out/$name-setup.exe" "$root/data/windows/installer.nsi"
    shipped_without_build_paths "$name"
    log "shipped files:"
    (cd "$stage" && find . -type f -printf '%s %P\n' | sort -k2 | awk '{printf "   %10d  %s\n", $1, $2}')
    ls -l "$out/$name-windows.zip" "$out/$name-setup.exe" | awk '{printf "   %10d  %s\n", $5, $9}'
}

# Every library a shipped executable or DLL imports is shipped beside the program or
# comes with Windows (Wine's own DLLs stand for Windows' here). The end-to-end tests
# start the program without a search path, but a library that only the plot module
# needs would fail no sooner than a Verlauf window opens.
shipped_libraries_complete() {
    local stage=$1 system=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows dll missing=0
    [[ -f $system/kernel32.dll ]] || { echo "Wine's DLLs are not in $system" >&2; exit 1; }
    while read -r dll; do
        # api-ms-win-* and ext-ms-* are API sets: names that Windows' loader maps onto
        # its own DLLs, with no file of that name (Qt's core imports a few of them).
        [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-* ]] && continue
        [[ -e $system/${dll,,} || -n $(find "$stage" -maxdepth 1 -iname "$dll") ]] && continue
        echo "imported, but neither shipped nor part of Windows: $dll" >&2
        missing=1
    done < <(find "$stage" -iname '*.exe' -o -iname '*.dll' | LC_ALL=C sort |
        xargs "$triplet-objdump" -p | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
    ((missing == 0)) || exit 1
}

# Nothing of this machine's folders (the clone, the cache) in any shipped file: the
# zip's files and the installer's, as they come out of them again.
shipped_without_build_paths() {
    local name=$1 unpacked
    unpacked=$(mktemp -d)
    # 7-Zip unpacks the NSIS installer as well as the zip.
    7z x -y "-o$unpacked/zip" "$out/$name-windows.zip" >/dev/null
    7z x -y "-o$unpacked/setup" "$out/$name-setup.exe" >/dev/null
    bash "$root/scripts/no-build-paths.sh" -f "$root" -f "$cache" "$unpacked" || { rm -rf "$unpacked"; exit 1; }
    rm -rf "$unpacked"
}

# --- tests under Wine ------------------------------------------------------------------
wine_environment() {
    export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all
    # No prompts to fetch Wine's .NET and HTML engines: the program needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Where the test executables find Qt, the plotting library and the MinGW run-time.
    local dirs=("$qt_prefix/bin" "$plot_prefix/bin") dll
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        dirs+=("$(dirname "$(realpath "$("$triplet-g++-posix" -print-file-name=$dll)")")")
    done
    WINEPATH=$(printf 'Z:%s;' "${dirs[@]}")
    export WINEPATH=${WINEPATH%;}
    # Qt's offscreen platform reads its fonts from one folder, on Windows too.
    export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
}

# A Wine prefix of its own, made once: Windows has Arial, Wine has not; Liberation
# Sans has Arial's metrics, so the texts fit as on Windows. Windows' font of menus,
# window titles and dialogs is Tahoma, which a fresh prefix lacks too (Debian's Wine
# does not load its own fonts): Wine's Tahoma from fonts-wine goes into the prefix's
# font folder, on every run, so that an older prefix gets it as well.
wine_prefix() {
    if [[ ! -f $WINEPREFIX/.funkrechner ]]; then
        log "making a Wine prefix for the tests in $WINEPREFIX"
        rm -rf "$WINEPREFIX"
        DISPLAY="" wineboot --init >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null
        wineserver --wait
        touch "$WINEPREFIX/.funkrechner"
    fi
    install -m 644 -t "$WINEPREFIX/drive_c/windows/Fonts" /usr/share/wine/fonts/tahoma{,bd}.ttf
}

test_windows() {
    wine_environment
    wine_prefix
    # Qt's German texts where the tests' Qt looks for them; the shipped program has
    # them beside it (qt.conf).
    install -D -m 644 /usr/share/qt6/translations/qtbase_de.qm "$qt_prefix/translations/qtbase_de.qm"
    # NEC-2 beside the Formel tests, where the program has it beside itself
    [[ ! -f $nec_prefix/.complete ]] || install -m 755 "$nec_prefix/nec2c.exe" "$tree/tests/shell/nec2c.exe"
    local started=$SECONDS
    # A display for the tests on Windows' own platform and for the program itself.
    (cd "$root" && xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --preset windows)
    log "tests under Wine in $((SECONDS - started)) s"
}

main() {
    local stages=("${@:-setup qt plot nec program package test}")
    read -r -a stages <<<"${stages[*]}"
    for stage in "${stages[@]}"; do
        case $stage in
        setup) setup ;;
        qt) build_package qt qt6-base "$qt_version" "$qt_prefix" "${qt_options[@]}" ;;
        plot) build_package plot qcustomplot "$plot_version" "$plot_prefix" -DUSE_QT_VERSION=6 \
            -DCMAKE_PREFIX_PATH="$qt_prefix" ;;
        nec) build_nec ;;
        program) program ;;
        package) package ;;
        test) test_windows ;;
        *) echo "windows.sh: unknown stage '$stage'" >&2; exit 2 ;;
        esac
    done
}

main "$@"
