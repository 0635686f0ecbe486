#!/bin/sh
# Builds the Debian package of a build and inspects it: its control fields
# and the files it would install.
# Usage: package_check.sh BUILD_DIR
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack failed"
deb=$(ls "$out"/tavik_*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
echo "$info" | grep -q '^ Package: tavik$' || fail "Package field"
echo "$info" | grep -q '^ Section: games$' || fail "Section field"
for dep in libqt6widgets6 libcanberra0 libasound2 qt6-qpa-plugins fonts-ipafont-mincho \
    fonts-ipafont-gothic sound-theme-freedesktop; do
    echo "$info" | grep '^ Depends:' | grep -q "$dep" || fail "Depends lacks $dep"
done
for path in ./usr/bin/tavik ./usr/share/applications/org.tavik.Tavik.desktop \
    ./usr/share/metainfo/org.tavik.Tavik.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/tavik.png \
    ./usr/share/icons/hicolor/256x256/apps/tavik.png; do
    echo "$contents" | grep -q " $path\$" || fail "package lacks $path"
done
echo "package check: $(basename "$deb") holds the game and its desktop files"
