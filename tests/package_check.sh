#!/bin/sh
# Builds the Debian package of a build and inspects it: its control fields,
# the files it would install, and what lintian says of it.
# Usage: package_check.sh BUILD_DIR ICON_SIZE...
set -eu
build=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$out"/tavik_*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = tavik ] || fail "Package field"
[ "$(field Section)" = games ] || fail "Section field"
# The libraries the binary links, found by dpkg-shlibdeps, and what the game
# opens by name.
for dep in libqt6widgets6 libqt6gui6 libfontconfig1 libc6 libcanberra0 libasound2 \
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core sound-theme-freedesktop; do
    field Depends | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep"
done
field Depends | grep -q qt6-qpa-plugins && fail "Depends names qt6-qpa-plugins"
for rec in qt6-wayland libcanberra-pulse; do
    field Recommends | tr ',' '\n' | grep -q "^ *$rec\$" || fail "Recommends lacks $rec"
done
echo "$info" | sed -n '/^ Description:/,$p' | tail -n +2 | grep -q . || fail "no long description"

paths="./usr/games/tavik ./usr/share/applications/org.tavik.Tavik.desktop
    ./usr/share/metainfo/org.tavik.Tavik.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/tavik.svg ./usr/share/man/man6/tavik.6.gz
    ./usr/share/doc/tavik/copyright ./usr/share/doc/tavik/changelog.gz"
[ $# -gt 0 ] || fail "no icon sizes given"
for size in "$@"; do
    paths="$paths ./usr/share/icons/hicolor/${size}x${size}/apps/tavik.png"
done
for path in $paths; do
    echo "$contents" | grep -q " $path\$" || fail "package lacks $path"
done
echo "$contents" | grep -q ' \./usr/bin/' && fail "package installs into /usr/bin"

# The menu entry starts the packaged game.
dpkg-deb --extract "$deb" "$out/root"
exec_path=$(sed -n 's/^Exec=//p' "$out/root/usr/share/applications/org.tavik.Tavik.desktop")
[ -x "$out/root$exec_path" ] || fail "menu entry Exec=$exec_path is not the packaged game"

# Every error and warning fails; informational tags are shown.
report=$(lintian --allow-root --fail-on error,warning --display-info "$deb" 2>&1) ||
    { echo "$report" >&2; fail "lintian rejects $(basename "$deb")"; }
[ -z "$report" ] || echo "$report"
echo "package check: $(basename "$deb") holds the game and its files, and lintian accepts it"
