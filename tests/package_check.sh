#!/bin/sh
# Builds the Debian package with dpkg-buildpackage, as `make package` does,
# and inspects it: its control fields, the files it holds against what the
# build tree installs, the hardening of the game, its debug-symbols package,
# and what lintian says of the .changes.
# Usage: package_check.sh BUILD_DIR ICON_SIZE...
set -eu
build=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
check="package check"
. "$top/scripts/lib.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sh "$top/scripts/build_package.sh" "$out" >/dev/null || fail "dpkg-buildpackage failed"
version=$(sh "$top/scripts/changelog_version.sh")
arch=$(dpkg --print-architecture)
deb=$out/tavik_${version}_$arch.deb
dbgsym=$out/tavik-dbgsym_${version}_$arch.deb
changes=$out/tavik_${version}_$arch.changes
for file in "$deb" "$dbgsym" "$changes"; do
    [ -f "$file" ] || fail "dpkg-buildpackage left no $(basename "$file")"
done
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

paths="./usr/games/tavik ./usr/share/applications/org.tavik.tavik.desktop
    ./usr/share/metainfo/org.tavik.tavik.metainfo.xml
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

# The package holds what the build tree installs, manual pages compressed,
# and Debian's copyright and changelog beside it: no file more, none less.
DESTDIR="$out/installed" cmake --install "$build" >/dev/null
(cd "$out/installed" && find . ! -type d) |
    sed 's|^\(\./usr/share/man/.*\)$|\1.gz|' |
    { cat; echo ./usr/share/doc/tavik/copyright; echo ./usr/share/doc/tavik/changelog.gz; } |
    sort >"$out/installed.list"
echo "$contents" | grep -v '^d' | awk '{ print $6 }' | sort >"$out/package.list"
diff -u "$out/installed.list" "$out/package.list" >&2 ||
    fail "the package's files differ from the installed tree's (- installed only, + package only)"

dpkg-deb --extract "$deb" "$out/root"
# The menu entry starts the packaged game.
exec_path=$(sed -n 's/^Exec=//p' "$out/root/usr/share/applications/org.tavik.tavik.desktop")
[ -x "$out/root$exec_path" ] || fail "menu entry Exec=$exec_path is not the packaged game"

docs="$out/root/usr/share/doc/tavik"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$docs/copyright" || fail "copyright: not in the machine-readable format"
grep -qx 'License: Expat' "$docs/copyright" || fail "copyright: licence"
zcat "$docs/changelog.gz" | head -n1 | grep -q "^tavik ($version)" || fail "no changelog.gz of $version"

# Every hardening feature: a position-independent executable, its relocations
# read-only and bound at start, the stack protector and fortified functions.
game="$out/root/usr/games/tavik"
readelf -dW "$game" | grep -q 'FLAGS_1.*\bNOW\b.*\bPIE\b' || fail "the game is not a PIE bound at start"
readelf -lW "$game" | grep -q GNU_RELRO || fail "the game has no read-only relocations"
symbols=$(nm -D --undefined-only "$game")
echo "$symbols" | grep -q ' __stack_chk_fail@' || fail "the game has no stack protector"
echo "$symbols" | grep -q ' __[a-z]*_chk@' || fail "the game has no fortified functions"
# The game is stripped; its symbols are in the debug-symbols package, under
# its build id.
file "$game" | grep -q ', stripped' || fail "the packaged game is not stripped"
build_id=$(readelf -nW "$game" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the game has no build id"
debug_contents=$(dpkg-deb --contents "$dbgsym")
echo "$debug_contents" |
    grep -q " \./usr/lib/debug/\.build-id/$(echo "$build_id" | cut -c1-2)/$(echo "$build_id" | cut -c3-)\.debug\$" ||
    fail "$(basename "$dbgsym") holds no debug symbols for build id $build_id"

sh "$top/scripts/lintian_check.sh" "$changes" >/dev/null || fail "lintian has tags"
echo "$check: $(basename "$deb") and its debug symbols hold the game and its files, and lintian has no tag"
