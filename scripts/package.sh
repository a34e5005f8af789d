#!/usr/bin/env bash
# Builds the Debian package: the program alone, in the Release configuration with
# Debian's compiler and linker flags (hardening: fortify, stack protector, relro,
# bindnow, PIE), stripped; then checks it with lintian when lintian is installed
# (bash scripts/test.sh installs it) and fails on any error or warning.
#
#     bash scripts/package.sh        ->  build/package/funkrechner_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program package

# The same commit builds the same package, byte for byte: its time is the commit's
# (unless given). Without the history (a source archive), the date of the package's
# last change.
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l data/debian/changelog -S Timestamp)}"
export SOURCE_DATE_EPOCH
# ccache's base_dir would hand the compiler relative file names, which the prefix map
# of dpkg-buildflags does not touch: they would end up in __FILE__ and in the debug
# information that the build ID is computed from, unlike in a build without ccache.
export CCACHE_BASEDIR=

mkdir -p build/package
# Stripped as Debian strips: without the compiler's .comment notes either.
printf '#!/bin/sh\nexec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"\n' \
    >build/package/strip
chmod +x build/package/strip

eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# Debian's -O2 holds: the Release configuration adds only NDEBUG.
# Installed under /usr, the plot module goes to the multiarch library directory.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DFUNKRECHNER_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_STRIP="$PWD/build/package/strip" >/dev/null
cmake --build build/package --target funkrechner funkrechner_docs
rm -f build/package/*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/*.deb)
echo "built $deb"

# Nothing of this machine's folders in any file of the package.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/data"
dpkg-deb -e "$deb" "$unpacked/control"
bash scripts/no-build-paths.sh -f "$PWD" "$unpacked"

if command -v lintian >/dev/null; then
    lintian --info --display-info --fail-on error,warning "$deb"
    echo "lintian: no error, no warning"
else
    echo "lintian is not installed: package not checked (bash scripts/test.sh installs it)"
fi
