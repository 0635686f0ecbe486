#!/bin/sh
# Starts the game on a virtual display, waits until its first full picture
# is on screen (the grey ground drawn, the clocks filled in) and writes the
# window's picture to the given file.
# Usage: screenshot.sh TAVIK_BINARY OUTPUT.png   (run on a display)
set -eu
binary=$1
output=$2
"$binary" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
shot=$(mktemp --suffix=.png)
window=""
tries=0
while [ $tries -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.1
    [ -n "$window" ] || window=$(xdotool search --name 'ハノイの塔' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] || continue
    import -window "$window" "$shot" 2>/dev/null || continue
    # A ground pixel, and the elapsed-time box beside the panel's left edge.
    ground=$(convert "$shot" -format '%[pixel:p{250,300}]' info: 2>/dev/null || true)
    clock=$(convert "$shot" -crop 60x12+16+388 -format '%[fx:maxima.r]' info: 2>/dev/null || echo 0)
    if [ "$ground" = "srgb(128,128,128)" ] && [ "$clock" != "0" ]; then
        mkdir -p "$(dirname "$output")"
        mv "$shot" "$output"
        echo "wrote $output"
        exit 0
    fi
done
echo "screenshot: the game did not show its first picture in 10 s" >&2
exit 1
