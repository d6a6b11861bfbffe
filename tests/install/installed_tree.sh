#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into an empty folder: every file a desktop needs, valid, icons at their sizes,
# and a program that runs from there.
set -euo pipefail
BUILD=$1
VERSION=$2
# The print module's file as installed, and the way the program finds it from its own folder.
MODULE=$3
MODULE_FROM_BIN=$4
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
install_begin

cmake --install "$BUILD" --prefix "$WORK/root" >"$WORK/install.log" || fail "install: $(cat "$WORK/install.log")"
cd "$WORK/root"

SIZES="16 22 24 32 48 64 128 256"
expected=(bin/lumvik share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml share/man/man1/lumvik.1.gz
  share/icons/hicolor/scalable/apps/$ID.svg share/doc/lumvik/copyright share/doc/lumvik/changelog.Debian.gz
  share/mime/packages/$ID.xml share/lintian/overrides/lumvik "$MODULE" "$(dirname "$MODULE")/lumvik-datescan")
for s in $SIZES; do expected+=("share/icons/hicolor/${s}x${s}/apps/$ID.png"); done
[ "$(find . -type f | sed 's|^\./||' | sort)" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "installed files differ: $(find . -type f | sort)"
[ -x bin/lumvik ] || fail "the program is not executable"
[ -x "$(dirname "$MODULE")/lumvik-datescan" ] || fail "the date scan's program is not executable"
[ -f "bin/$MODULE_FROM_BIN/$(basename "$MODULE")" ] || fail "the program does not look for its print module at $MODULE"

desktop-file-validate share/applications/$ID.desktop || fail "desktop file"
grep -qx "Icon=$ID" share/applications/$ID.desktop || fail "desktop file names another icon"
grep -qx 'Categories=Utility;' share/applications/$ID.desktop || fail "desktop file category"
grep -q '^Keywords=.' share/applications/$ID.desktop || fail "desktop file has no keywords"
appstreamcli validate --no-net share/metainfo/$ID.metainfo.xml || fail "metainfo"
grep -q "<release version=\"$VERSION\"" share/metainfo/$ID.metainfo.xml || fail "metainfo release is not $VERSION"
# One licence, named alike wherever it is named (the About window's line is pinned by tst_extras).
grep -qx "  <project_license>GPL-3.0-or-later</project_license>" share/metainfo/$ID.metainfo.xml || fail "metainfo licence"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' share/doc/lumvik/copyright &&
  [ "$(grep -c '^License: GPL-3.0-or-later$' share/doc/lumvik/copyright)" = 2 ] || fail "copyright file: $(cat share/doc/lumvik/copyright)"

for s in $SIZES; do
  f=share/icons/hicolor/${s}x${s}/apps/$ID.png
  file "$f" | grep -q "PNG image data, $s x $s, 8-bit/color RGBA" || fail "$f: $(file "$f")"
done
grep -q 'viewBox="0 0 256 256"' share/icons/hicolor/scalable/apps/$ID.svg || fail "SVG icon has no view box"
grep -q '<path' share/icons/hicolor/scalable/apps/$ID.svg || fail "SVG icon holds no drawing"
grep -q '<image' share/icons/hicolor/scalable/apps/$ID.svg && fail "SVG icon is a bitmap inside"

gzip -dc share/man/man1/lumvik.1.gz >"$WORK/lumvik.1"
# The release date has one source: the manual page and the metainfo give the same.
RELEASED=$(sed -n 's/.*<release version="'"$VERSION"'" date="\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\)".*/\1/p' share/metainfo/$ID.metainfo.xml)
[ -n "$RELEASED" ] || fail "metainfo has no release date for $VERSION"
grep -q '^\.TH LUMVIK 1 "'"$RELEASED"'" "Lumvik '"$VERSION"'"' "$WORK/lumvik.1" || fail "manual page header: $(head -n 1 "$WORK/lumvik.1")"
grep -q 'XDG_DATA_HOME' "$WORK/lumvik.1" || fail "manual page does not say where notes go"
for f in Lumvik.log Dabbit.conf Lumvik/recovery/; do
  sed -n '/^\.SH FILES/,/^\.SH /p' "$WORK/lumvik.1" | grep -qF "$f" || fail "manual page FILES do not name $f"
done
grep -q '^\.SH SEE ALSO' "$WORK/lumvik.1" || fail "manual page has no SEE ALSO"
grep -Eq '<url type="homepage">https?://[^<]+</url>' share/metainfo/$ID.metainfo.xml || fail "metainfo has no homepage"
grep -Eq '<image type="source" width="640" height="360">https?://[^<]+\.png</image>' share/metainfo/$ID.metainfo.xml ||
  fail "metainfo has no screenshot"
SHOT="$(dirname "${BASH_SOURCE[0]}")/../../packaging/screenshot.png"
file "$SHOT" | grep -q 'PNG image data, 640 x 360,' || fail "the screenshot is not the size the metainfo gives: $(file "$SHOT")"
SHOT_DE="$(dirname "${BASH_SOURCE[0]}")/../../packaging/screenshot-de.png"
file "$SHOT_DE" | grep -q 'PNG image data, 960 x 448,' ||
  fail "the German screenshot is not the size the metainfo gives: $(file "$SHOT_DE")"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$WORK/lumvik.1" 2>"$WORK/man.err" >/dev/null || fail "man: $(cat "$WORK/man.err")"
fi

[ "$(no_display bin/lumvik --version)" = "Lumvik $VERSION" ] || fail "installed program: $(no_display bin/lumvik --version 2>&1)"
echo "installed tree: all checks passed"
