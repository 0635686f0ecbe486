#!/bin/sh
# Starts the game on a virtual display, waits until its first full picture
# is on screen (the grey ground drawn, the clocks filled in) and writes the
# window's picture to the given file; in the language of the third argument
# (as LANGUAGE, LC_ALL and LANG give it: en, ja), if given.
# Usage: screenshot.sh TAVIK_BINARY OUTPUT.png [LANGUAGE]   (run on a display)
set -eu
check=screenshot
. "$(dirname "$0")/lib.sh"
binary=$1
output=$2
if [ -n "${3-}" ]; then
    LANGUAGE=$3 LC_ALL=C.UTF-8 "$binary" &
else
    "$binary" &
fi
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
shot=$(mktemp --suffix=.png)
window=""
left=0
top=0
# The window's picture, once the elapsed-time box beside the panel's left
# edge is filled in too.
shoot() {
    [ -n "$window" ] || window=$(shown_window "$game") || return 1
    import -window "$window" "$shot" 2>/dev/null || return 1
    clock=$(convert "$shot" -crop 60x12+16+388 -format '%[fx:maxima.r]' info: 2>/dev/null || echo 0)
    [ "$clock" != "0" ]
}
wait_for_first_picture shoot || fail "the game did not show its first picture in 10 s"
mkdir -p "$(dirname "$output")"
mv "$shot" "$output"
echo "wrote $output"
