#!/bin/sh
# Every translation is complete: lrelease finds in each .ts file no
# unfinished and no untranslated text; and each is up to date with the
# sources, so that no text of the game is left out of it: lupdate, with the
# build's options and sources, changes nothing in a copy.
# Usage: translation_check.sh LRELEASE LUPDATE LUPDATE_OPTION_OR_SOURCE...
set -eu
check="translation check"
top="$(dirname "$0")/.."
. "$top/scripts/lib.sh"
lrelease=$1
lupdate=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

found=0
for ts in "$top"/translations/tavik_*.ts; do
    [ -f "$ts" ] || continue
    found=1
    name=$(basename "$ts" .ts)
    "$lrelease" "$ts" -qm "$out/$name.qm" >"$out/$name.log" 2>&1 ||
        { cat "$out/$name.log" >&2; fail "lrelease failed on $name.ts"; }
    grep -q '(\([0-9]*\) finished and 0 unfinished)' "$out/$name.log" ||
        { cat "$out/$name.log" >&2; fail "$name.ts has unfinished texts"; }
    ! grep -q 'untranslated' "$out/$name.log" ||
        { cat "$out/$name.log" >&2; fail "$name.ts has untranslated texts"; }
    cp "$ts" "$out/$name.ts"
    "$lupdate" -silent "$@" -ts "$out/$name.ts" >"$out/$name.update.log" 2>&1 ||
        { cat "$out/$name.update.log" >&2; fail "lupdate failed on $name.ts"; }
    cmp -s "$ts" "$out/$name.ts" ||
        { diff "$ts" "$out/$name.ts" >&2; fail "$name.ts is not up to date: run make translations"; }
done
[ "$found" = 1 ] || fail "no translation in translations/"
