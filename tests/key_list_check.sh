#!/bin/sh
# The playing keys as the README and the manual page list them are the keys
# that the game lists in its answer to --help, which it makes from the list
# it binds them from: every key there is named in both, in bold, and neither
# names another.
# Usage: key_list_check.sh GAME
set -eu
check="key list check"
top="$(dirname "$0")/.."
. "$top/scripts/lib.sh"
game=$1

keys=$(LANGUAGE=C "$game" --help | awk '/^Keys in the window/ { keys = 1; next } keys && /^  [^ ]/ { print $1 }')
[ -n "$keys" ] || fail "--help lists no keys"

# The keys that a text names: Ctrl with a digit or letter, and Esc.
named() { grep -o 'Ctrl+[0-9A-Z]\|\bEsc\b' "$1" | sort -u; }
for key in $keys; do
    grep -q "\*\*$key\*\*" "$top/README.md" || fail "the README does not name $key in bold"
    grep -q "^\.BR\? .*$key" "$top/docs/tavik.6" || fail "the manual page does not name $key in bold"
done
for file in README.md docs/tavik.6; do
    for key in $(named "$top/$file"); do
        echo "$keys" | grep -qx "$key" || fail "$file names $key, which the game does not bind"
    done
done
