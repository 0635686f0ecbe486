#!/bin/sh
# Installs the build into a temporary prefix and checks what lands there:
# the program, the menu entry, the AppStream file and the icons, each
# validated as the desktop tools validate them.
# Usage: install_check.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check: $*" >&2; exit 1; }
[ -x "$prefix/bin/tavik" ] || fail "no executable bin/tavik"
desktop="$prefix/share/applications/org.tavik.Tavik.desktop"
metainfo="$prefix/share/metainfo/org.tavik.Tavik.metainfo.xml"
[ -f "$desktop" ] || fail "no menu entry"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
desktop-file-validate "$desktop" || fail "menu entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2
    fail "metainfo does not validate"
}
grep -qx 'Name=ハノイの塔' "$desktop" || fail "menu entry: Name"
grep -qx 'Name\[en\]=Tower of Hanoi' "$desktop" || fail "menu entry: Name[en]"
grep -qx 'Exec=tavik' "$desktop" || fail "menu entry: Exec"
grep -qx 'Icon=tavik' "$desktop" || fail "menu entry: Icon"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "menu entry: Categories"
for size in 32 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tavik.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $icon is not $size x $size"
done
echo "install check: all files in place and valid"
