#!/bin/sh
# Runs the game natively on Wayland, in a headless weston of its own: it must
# start with nothing on stderr, show a client area of 510 x 410 with the
# night scene in the compositor's screenshot, and end with code 0 when the
# compositor closes its window.
# Usage: wayland_check.sh GAME CLOSE_WINDOWS_MODULE
set -eu
game=$(realpath "$1")
module=$(realpath "$2")
fail() { echo "wayland check: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is not installed"

# A private runtime folder holds the compositor's socket, its log and the
# screenshots; the compositor and the game end with the check.
runtime=$(mktemp -d)
weston_pid=""
game_pid=""
stop() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null && wait "$weston_pid"; } || true
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY WAYLAND_DISPLAY
cd "$runtime"

# A black desktop without the shell's panel, so that only the game's window
# shows in a screenshot. --debug lets weston-screenshooter take one.
printf '[shell]\nbackground-color=0xff000000\nbackground-image=\npanel-position=none\n' >weston.ini
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket=tavik-check --idle-time=0 --config="$runtime/weston.ini" --debug \
    --modules="$module" >weston.log 2>&1 &
weston_pid=$!
tries=0
until [ -S tavik-check ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] && kill -0 "$weston_pid" 2>/dev/null || { cat weston.log >&2; fail "weston did not start"; }
    sleep 0.1
done
export WAYLAND_DISPLAY=tavik-check

QT_QPA_PLATFORM=wayland "$game" >game.out 2>game.err &
game_pid=$!

# The first full picture comes with the first tick of the animation, about a
# second after the start: until then the client area is all navy.
navy='rgb(0,0,128)'
tries=0
area=""
while :; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || fail "no full picture of the game within 10 s${area:+ (client area $area)}"
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended at the start"; }
    sleep 0.2
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || continue
    shot=$(ls wayland-screenshot-*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] || continue
    # The client area is where the navy is: the sky reaches its top and its
    # sides, and the canvas shows navy in the last column beside the panel.
    area=$(convert "$shot" -alpha off -fill black +opaque "$navy" -format '%@' info: 2>/dev/null || true)
    case "$area" in *x*+*+*) ;; *) continue ;; esac
    left=${area#*+}
    top=${left#*+}
    left=${left%%+*}
    pixel() { convert "$shot" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:; }
    # A ground pixel left of the first notch, and one of the bottom disk.
    [ "$(pixel 250 300)" = "srgb(128,128,128)" ] || continue
    break
done

[ "${area%%+*}" = "510x410" ] || fail "the client area is ${area%%+*}, not 510x410"
[ "$(pixel 1 1)" = "srgb(0,0,128)" ] || fail "no navy sky in the top left corner"
for spot in "30 300" "250 300" "480 300"; do
    [ "$(pixel $spot)" = "srgb(128,128,128)" ] || fail "no grey ground at $spot"
done
for spot in "85 182" "85 262" "40 278"; do
    [ "$(pixel $spot)" = "srgb(192,192,192)" ] || fail "no silver disk at $spot"
done
[ ! -s game.err ] || { cat game.err >&2; fail "the game wrote to stderr"; }

# The compositor closes the window, as its close button would.
kill -USR2 "$weston_pid"
tries=0
while kill -0 "$game_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "the game did not end within 10 s of its window being closed"
    sleep 0.1
done
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with code $status"
[ ! -s game.err ] || { cat game.err >&2; fail "the game wrote to stderr"; }
echo "wayland check: client area $area, night scene shown, closed with code 0"
