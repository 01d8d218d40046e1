#!/usr/bin/env bash
# Builds the Debian package build-package/rotmarch_<version>_amd64.deb and checks it: lintian (no
# errors), desktop-file-validate on its desktop entry, appstreamcli on its AppStream file.
#
# Usage: scripts/package.sh [build folder]
#   With no folder it configures and builds build-package/ itself: an optimised build with Debian's
#   hardening flags and without tests or benchmarks. Given a folder, it packages what that build made
#   (the tests reuse their build this way).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh

OUT=build-package
if [ $# -ge 1 ]; then
    BUILD=$1
    cmake --build "$BUILD"
else
    BUILD=$OUT
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    build_game "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DROTMARCH_BENCH=OFF \
        "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
fi

mkdir -p "$OUT"
rm -f "$OUT"/rotmarch_*.deb
cpack --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 || {
    cat "$OUT/cpack.log"
    exit 1
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
DEB="$OUT/rotmarch_${version}_amd64.deb"
if [ ! -f "$DEB" ]; then
    echo "package: CPack made no $DEB" >&2
    ls "$OUT" >&2
    exit 1
fi
echo "package: $DEB"

# The validators look at the files as packaged.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$DEB" "$unpacked"
failed=0
echo "== lintian"
# As root lintian says so on stderr; that is all it is.
lintian --fail-on error --display-info "$DEB" 2> >(grep -v 'running with root privileges' >&2) || failed=1
echo "== desktop-file-validate"
# Its hints count too: the entry has none today, and one would mean a menu that files the game wrongly.
hints=$(desktop-file-validate "$unpacked"/usr/share/applications/*.desktop 2>&1) || failed=1
[ -z "$hints" ] || {
    echo "$hints"
    failed=1
}
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml || failed=1
if [ "$failed" -ne 0 ]; then
    echo "package: $DEB fails the checks above" >&2
    exit 1
fi
echo "package: $DEB passes lintian, desktop-file-validate and appstreamcli"
