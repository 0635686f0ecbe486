#!/bin/sh
# Installs a build into a temporary prefix and checks what lands there: the
# game, its menu entry, AppStream file, icons and manual page, each validated
# as the desktop and Debian tools validate them. The Debian package adds its
# copyright and changelog (tests/package_check.sh).
# Usage: install_check.sh BUILD_DIR ICON_SIZE...
set -eu
check="install check"
scripts="$(dirname "$0")/../scripts"
. "$scripts/lib.sh"
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

game="$prefix/games/tavik"
[ -x "$game" ] || fail "no executable games/tavik"
[ ! -e "$prefix/bin/tavik" ] || fail "the game is also in bin/"
[ "$("$game" --version)" = "tavik $(sh "$scripts/changelog_version.sh")" ] ||
    fail "--version does not give the changelog's version"

desktop="$prefix/share/applications/org.tavik.tavik.desktop"
metainfo="$prefix/share/metainfo/org.tavik.tavik.metainfo.xml"
[ -f "$desktop" ] || fail "no menu entry"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
desktop-file-validate "$desktop" || fail "menu entry does not validate"
# Pedantic, with no remark at all, not even a pedantic one, but for a note
# let pass by name for its reason. AppStream 1.0 and later warn that no home
# page is given: the game has none, and a made-up address would show as a
# dead link in a software centre, so that warning is made a note there.
# AppStream before 1.0 (Debian 12's 0.16) does not know that warning, nor the
# developer element that 1.0 puts in place of developer_name: there its one
# note on that element is let pass.
case "$(appstreamcli --version)" in
    *"version: 0."*)
        override=""
        known_note='^I: org\.tavik\.tavik:[0-9]*: unknown-tag developer$' ;;
    *)
        override=--override=url-homepage-missing=info
        known_note='^I: org\.tavik\.tavik:~: url-homepage-missing$' ;;
esac
report=$(appstreamcli validate --pedantic --no-net $override "$metainfo" 2>&1) ||
    { echo "$report" >&2; fail "metainfo does not validate"; }
echo "$report" | grep -v "$known_note" | grep -q '^[EWIP]:' &&
    { echo "$report" >&2; fail "metainfo: appstreamcli has remarks"; }
# The plain keys in English, as the desktop takes them; the game's own
# Japanese beside them.
grep -qx 'Name=Tower of Hanoi' "$desktop" || fail "menu entry: Name"
grep -qx 'Name\[ja\]=ハノイの塔' "$desktop" || fail "menu entry: Name[ja]"
for key in GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" && grep -q "^$key\[ja\]=" "$desktop" ||
        fail "menu entry: $key is not in English and in Japanese"
done
# Every language that the game speaks, in the metainfo; and each but
# English, the entries' own, with its name, summary and description there
# and its name, generic name, comment and keywords in the menu entry.
for lang in ja $(ls "$(dirname "$0")/../translations" | sed -n 's/^tavik_\(.*\)\.ts$/\1/p'); do
    grep -q "<lang percentage=\"100\">$lang</lang>" "$metainfo" || fail "metainfo: no language $lang"
    [ "$lang" != en ] || continue
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" ||
            fail "metainfo: no $element in $lang"
    done
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$desktop" || fail "menu entry: no $key in $lang"
    done
done
# The entry names the game by its full path under the configured prefix.
grep -Eqx 'Exec=/(.+/)?games/tavik' "$desktop" || fail "menu entry: Exec is not a games/tavik path"
grep -qx 'Icon=tavik' "$desktop" || fail "menu entry: Icon"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "menu entry: Categories"
grep -q '<launchable type="desktop-id">org.tavik.tavik.desktop</launchable>' "$metainfo" ||
    fail "metainfo: launchable is not the menu entry"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo: project_license"

icons="$prefix/share/icons/hicolor"
file "$icons/scalable/apps/tavik.svg" | grep -q 'SVG Scalable Vector Graphics image' ||
    fail "no scalable icon"
[ $# -gt 0 ] || fail "no icon sizes given"
for size in "$@"; do
    icon="$icons/${size}x${size}/apps/tavik.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $icon is not $size x $size"
done

page="$prefix/share/man/man6/tavik.6"
[ -f "$page" ] || fail "no manual page man6/tavik.6"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "manual page: groff warns"; }
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -l "$page")
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS'; do
    echo "$rendered" | grep -qx "$section" || fail "manual page: no $section section"
done

echo "$check: all files in place and valid"
