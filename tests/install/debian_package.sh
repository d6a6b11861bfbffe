#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: the package's name, version and dependencies, the files it holds, lintian's
# verdict (no error, no warning), the hardened and stripped program run from the unpacked
# package with its print module where it looks, and note files known by the package's MIME
# data, by name and by their first line.
set -euo pipefail
BUILD=$1
VERSION=$2
DEB_VERSION=$3
# The print module's file as installed, and the way the program finds it from its own folder.
MODULE=usr/$4
MODULE_FROM_BIN=$5
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

# Into a folder of our own, so the test leaves no package in the build folder.
(cd "$BUILD" && cpack -G DEB -B "$WORK/out") >"$WORK/cpack.log" 2>&1 || fail "cpack: $(cat "$WORK/cpack.log")"
DEB=$(ls "$WORK"/out/*.deb)
[ "$(basename "$DEB")" = "lumvik_${DEB_VERSION}_$(dpkg --print-architecture).deb" ] || fail "package file $DEB"

# Every tag is shown, information and overrides (with their reasons) too; an error or a warning
# fails.
lintian --fail-on none --display-info --show-overrides "$DEB" >"$WORK/lintian.log" 2>&1 ||
  fail "lintian did not run: $(cat "$WORK/lintian.log")"
sed 's/^/lintian: /' "$WORK/lintian.log"
grep -q '^[EW]: ' "$WORK/lintian.log" && fail "lintian reports errors or warnings"

dpkg-deb --info "$DEB" >"$WORK/info"
field() { sed -n "s/^ $1: //p" "$WORK/info"; }
[ "$(field Package)" = lumvik ] || fail "package name: $(cat "$WORK/info")"
[ "$(field Version)" = "$DEB_VERSION" ] || fail "package version: $(field Version)"
grep -Eq '^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>$' <<<"$(field Maintainer)" || fail "maintainer: $(field Maintainer)"
# From dpkg-shlibdeps: the Qt libraries the program and its print module link and the C library,
# with versions.
DEPENDS=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -Eq "(^|, )$lib \(>= [^)]+\)" <<<"$DEPENDS" || fail "no versioned dependency on $lib: $DEPENDS"
done
grep -q 'libqt6svg6' <<<"$DEPENDS" && fail "the build-time icon tool leaked into the dependencies: $DEPENDS"
# The wake-up socket is the system's own: the network library would cost every start its load.
grep -q 'libqt6network6' <<<"$DEPENDS" && fail "the program links the network library: $DEPENDS"

dpkg-deb --contents "$DEB" | awk '{print $6}' | sed 's|^\./||' | grep -v '/$' | sort >"$WORK/contents"
for f in usr/bin/lumvik usr/share/applications/$ID.desktop usr/share/metainfo/$ID.metainfo.xml \
  usr/share/man/man1/lumvik.1.gz usr/share/icons/hicolor/scalable/apps/$ID.svg \
  usr/share/icons/hicolor/48x48/apps/$ID.png usr/share/icons/hicolor/256x256/apps/$ID.png \
  usr/share/doc/lumvik/copyright usr/share/doc/lumvik/changelog.Debian.gz usr/share/mime/packages/$ID.xml "$MODULE" \
  "$(dirname "$MODULE")/lumvik-datescan"; do
  grep -qx "$f" "$WORK/contents" || fail "package lacks $f: $(cat "$WORK/contents")"
done

dpkg-deb -x "$DEB" "$WORK/root"
cd "$WORK/root"
[ "$(no_display usr/bin/lumvik --version)" = "Lumvik $VERSION" ] || fail "unpacked program does not run"
file usr/bin/lumvik | grep -q ', stripped$' || fail "the program is not stripped: $(file usr/bin/lumvik)"
file "$MODULE" | grep -q ', stripped$' || fail "the print module is not stripped: $(file "$MODULE")"
DATESCAN="$(dirname "$MODULE")/lumvik-datescan"
[ -x "$DATESCAN" ] && file "$DATESCAN" | grep -q ', stripped$' ||
  fail "the date scan's program is not an executable, stripped: $(file "$DATESCAN")"
[ -f "usr/bin/$MODULE_FROM_BIN/$(basename "$MODULE")" ] || fail "the program does not look for its print module at $MODULE"
# Read into files first: grep -q would stop reading, and pipefail take the writer's broken pipe
# for a failure.
readelf -d -lW usr/bin/lumvik >"$WORK/elf"
nm -D usr/bin/lumvik >"$WORK/symbols"
grep -Eq 'FLAGS.*BIND_NOW' "$WORK/elf" && grep -q GNU_RELRO "$WORK/elf" || fail "the program is not linked with -z relro -z now"
grep -q ' __stack_chk_fail' "$WORK/symbols" || fail "the program has no stack protector"

zcat usr/share/doc/lumvik/changelog.Debian.gz >"$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$DEB_VERSION" ] || fail "changelog version: $(cat "$WORK/changelog")"
RELEASED=$(sed -n 's/.*<release version="'"$VERSION"'" date="\([0-9-]*\)".*/\1/p' usr/share/metainfo/$ID.metainfo.xml)
[ "$(date -u -d "$(dpkg-parsechangelog -l "$WORK/changelog" -S Date)" +%F)" = "$RELEASED" ] ||
  fail "the changelog's date is not the metainfo's release date $RELEASED: $(cat "$WORK/changelog")"

# A file manager offers Lumvik for notes and hands it the files.
grep -qx 'Exec=lumvik %F' usr/share/applications/$ID.desktop || fail "desktop entry: $(grep '^Exec' usr/share/applications/$ID.desktop)"
grep -qx 'MimeType=application/x-lumvik-note;' usr/share/applications/$ID.desktop || fail "desktop entry takes no notes"

# The package's MIME data beside the system's, as once installed: a note is a Lumvik note by its
# name and, named otherwise, by its first line; other programs' .sav files stay theirs.
update-mime-database usr/share/mime
mkdir "$WORK/files"
NOTE='[LUMVIK NOTE]\r\n[HEADER] Shop\r\n[DATESPECIFIC] \r\n[FONTDATA] "Sans" "10" "False" "False"\r\nMilk\r\n'
printf "$NOTE" >"$WORK/files/shop.sav"
printf "$NOTE" >"$WORK/files/shop"
printf '\xef\xbb\xbf'"$NOTE" >"$WORK/files/bom.sav"
printf '$FL2@(#) SPSS DATA FILE' >"$WORK/files/survey.sav"
type_of() { XDG_DATA_HOME="$WORK/none" XDG_DATA_DIRS="$WORK/root/usr/share:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for f in shop.sav shop bom.sav; do
  [ "$(type_of "$WORK/files/$f")" = application/x-lumvik-note ] || fail "$f is $(type_of "$WORK/files/$f")"
done
[ "$(type_of "$WORK/files/survey.sav")" = application/x-spss-sav ] || fail "a statistics file is $(type_of "$WORK/files/survey.sav")"
grep -q '<comment>Lumvik note</comment>' usr/share/mime/packages/$ID.xml || fail "the note type has no name"
echo "Debian package: all checks passed"
