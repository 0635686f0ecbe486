#!/bin/sh
# Puts the theme's icons of a build side by side, from the largest to the
# smallest, each labelled with its size: on a light row and a dark row, as
# menus and panels show them.
# Usage: icon_sheet.sh BUILD_DIR OUTPUT.png
set -eu
check="icon sheet"
. "$(dirname "$0")/lib.sh"
build=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=$(ls "$build/icons" | sed -n 's/^\([0-9]*\)x\1$/\1/p' | sort -rn)
[ -n "$sizes" ] || fail "no icons in $build/icons"
for shade in light dark; do
    if [ $shade = light ]; then background='#eeeeee' ink='#202020'; else background='#303030' ink='#eeeeee'; fi
    tiles=""
    for size in $sizes; do
        tile="$work/$shade-$size.png"
        montage -background "$background" -fill "$ink" -font DejaVu-Sans -pointsize 14 \
            -label "$size" "$build/icons/${size}x$size/apps/tavik.png" -geometry +12+10 "$tile"
        tiles="$tiles $tile"
    done
    convert -background "$background" $tiles -gravity south +append "$work/$shade.png"
done
convert "$work/light.png" "$work/dark.png" -append +repage -depth 8 "$output"
echo "wrote $output"
