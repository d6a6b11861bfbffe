#!/usr/bin/env bash
# cpack -G DEB: the package's name, version and dependencies, the files it holds, and the program
# run from the unpacked package.
set -euo pipefail
BUILD=$1
VERSION=$2
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

# Into a folder of our own, so the test leaves no package in the build folder.
(cd "$BUILD" && cpack -G DEB -B "$WORK/out") >"$WORK/cpack.log" 2>&1 || fail "cpack: $(cat "$WORK/cpack.log")"
DEB=$(ls "$WORK"/out/*.deb)
[ "$(basename "$DEB")" = "lumvik_${VERSION}_$(dpkg --print-architecture).deb" ] || fail "package file $DEB"

dpkg-deb --info "$DEB" >"$WORK/info"
field() { sed -n "s/^ $1: //p" "$WORK/info"; }
[ "$(field Package)" = lumvik ] || fail "package name: $(cat "$WORK/info")"
[ "$(field Version)" = "$VERSION" ] || fail "package version: $(field Version)"
# From dpkg-shlibdeps: the Qt libraries the program links and the C library, with versions.
DEPENDS=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6; do
  grep -Eq "(^|, )$lib \(>= [^)]+\)" <<<"$DEPENDS" || fail "no versioned dependency on $lib: $DEPENDS"
done
grep -q 'libqt6svg6' <<<"$DEPENDS" && fail "the build-time icon tool leaked into the dependencies: $DEPENDS"

dpkg-deb --contents "$DEB" | awk '{print $6}' | sed 's|^\./||' | grep -v '/$' | sort >"$WORK/contents"
for f in usr/bin/lumvik usr/share/applications/$ID.desktop usr/share/metainfo/$ID.metainfo.xml \
  usr/share/man/man1/lumvik.1.gz usr/share/icons/hicolor/scalable/apps/$ID.svg \
  usr/share/icons/hicolor/48x48/apps/$ID.png usr/share/icons/hicolor/256x256/apps/$ID.png \
  usr/share/doc/lumvik/copyright; do
  grep -qx "$f" "$WORK/contents" || fail "package lacks $f: $(cat "$WORK/contents")"
done

dpkg-deb -x "$DEB" "$WORK/root"
[ "$(no_display "$WORK/root/usr/bin/lumvik" --version)" = "Lumvik $VERSION" ] || fail "unpacked program does not run"
echo "Debian package: all checks passed"
