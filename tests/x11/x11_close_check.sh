#!/bin/sh
# Closes the game's window on X11 in the middle of a solve, as a window
# manager does (WM_DELETE_WINDOW): nothing reads the request until the solve
# ends, and then the game ends with code 0. Runs on the display it is given
# (the test runs it on a virtual display of its own).
# Usage: x11_close_check.sh GAME CLOSE_WINDOW
set -eu
check="x11 close check"
game=$(realpath "$1")
close_window=$(realpath "$2")
fail() { echo "$check: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no display"

work=$(mktemp -d)
game_pid=""
stop() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM
cd "$work"

# The colour of a client-area pixel in a screenshot of the whole screen.
pixel() {
    import -window root shot.png
    convert shot.png -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:
}
wait_for_pixel() {
    tries=0
    until [ "$(pixel "$1" "$2")" = "$3" ]; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || fail "$4 did not show within 10 s"
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
        sleep 0.2
    done
}

QT_QPA_PLATFORM=xcb "$game" >game.out 2>game.err &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'ハノイの塔' | head -n1)
[ -n "$window" ] || fail "no window"
# Without a window manager the window has no frame: its place is the client
# area's, where the set-up moves it.
tries=0
until xdotool getwindowgeometry "$window" | grep -q 'Position: 80,36'; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || fail "the window did not go to 80,36"
    sleep 0.2
done
left=80
top=36
wait_for_pixel 250 300 'srgb(128,128,128)' "the night scene"

# A delay that makes the 127 moves of 7 disks last a few seconds; Enter in
# the delay box starts the solve; the window is asked to close once the first
# move has shown.
xdotool mousemove --window "$window" 348 380 click 1
xdotool key --window "$window" End BackSpace BackSpace BackSpace BackSpace
xdotool type --window "$window" 5000
xdotool key --window "$window" Return
wait_for_pixel 425 282 'srgb(192,192,192)' "the first move of the solve"
"$close_window" "$window"
closed=$(date +%s.%N)
tries=0
while kill -0 "$game_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "the game did not end within 60 s of its window being closed"
    sleep 0.1
done
ended=$(date +%s.%N)
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "closed during a solve, the game ended with code $status"
echo "$check: closed during a solve, ended with code 0 after $(awk "BEGIN { printf \"%.2f\", $ended - $closed }") s"
