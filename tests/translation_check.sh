#!/bin/sh
# Every translation is complete: lrelease finds in each .ts file no
# unfinished and no untranslated text.
# Usage: translation_check.sh LRELEASE
set -eu
check="translation check"
top="$(dirname "$0")/.."
. "$top/scripts/lib.sh"
lrelease=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

found=0
for ts in "$top"/translations/tavik_*.ts; do
    [ -f "$ts" ] || continue
    found=1
    name=$(basename "$ts" .ts)
    "$lrelease" "$ts" -qm "$out/$name.qm" >"$out/$name.log" 2>&1 || { cat "$out/$name.log" >&2; fail "lrelease failed on $name.ts"; }
    grep -q '(\([0-9]*\) finished and 0 unfinished)' "$out/$name.log" ||
        { cat "$out/$name.log" >&2; fail "$name.ts has unfinished texts"; }
    ! grep -q 'untranslated' "$out/$name.log" ||
        { cat "$out/$name.log" >&2; fail "$name.ts has untranslated texts"; }
done
[ "$found" = 1 ] || fail "no translation in translations/"
