#!/bin/sh
# Runs the game natively on Wayland, in a headless weston of its own: it must
# start with nothing on stderr, show a client area of 510 x 410 with the
# night scene in the compositor's screenshot, and end with code 0 when the
# compositor closes its window.
# Usage: wayland_check.sh GAME TEST_HAND_MODULE
set -eu
check="wayland check"
game=$(realpath "$1")
module=$(realpath "$2")
. "$(dirname "$(realpath "$0")")/compositor.sh"

start_weston
start_game
wait_for_picture

[ "${area%%+*}" = "510x410" ] || fail "the client area is ${area%%+*}, not 510x410"
[ "$(pixel 1 1)" = "$navy" ] || fail "no navy sky in the top left corner"
for spot in "30 300" "250 300" "480 300"; do
    [ "$(pixel $spot)" = "$grey" ] || fail "no grey ground at $spot"
done
for spot in "85 182" "85 262" "40 278"; do
    [ "$(pixel $spot)" = "$silver" ] || fail "no silver disk at $spot"
done
no_stderr "the game wrote to stderr"

# The compositor closes the window, as its close button would.
hand close >/dev/null
wait_for_end 10
[ "$status" -eq 0 ] || fail "the game ended with code $status"
no_stderr "the game wrote to stderr"
echo "$check: client area $area, night scene shown, closed with code 0"
