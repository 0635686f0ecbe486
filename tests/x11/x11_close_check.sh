#!/bin/sh
# The game on X11 in a desktop's session, on a private display and session
# bus with GNOME's or KDE's window manager (mutter or kwin_x11), during a
# 13-disk solve at delay 20000, a move every few tenths of a second:
# - the window answers the window manager's pings (_NET_WM_PING) within a
#   second, so the desktop never takes it for hung (seen under KWin; mutter
#   48 keeps the answers to itself);
# - asked to close 2 s into the solve, as the window manager does
#   (WM_DELETE_WINDOW), the game ends with code 0 within a second;
# - with the X server gone 2 s into a solve, the game ends with code 1
#   within a second, with one line on stderr.
# A mutter without X11 (GNOME 49 and later have no X11 session) skips the
# check with exit code 77.
# Usage: x11_close_check.sh GAME WM_REQUEST mutter|kwin_x11
set -eu
game=$(realpath "$1")
wm_request=$(realpath "$2")
wm=$3
check="x11 close check ($wm)"
here=$(dirname "$(realpath "$0")")
fail() { echo "$check: $*" >&2; exit 1; }
case $wm in
    mutter) wm_command="mutter --x11 --replace" ;;
    kwin_x11) wm_command="kwin_x11 --replace" ;;
    *) fail "no window manager $wm (mutter or kwin_x11)" ;;
esac
if [ "$wm" = mutter ] && ! mutter --help 2>&1 | grep -q -- '--x11'; then
    echo "$check: this release's mutter has no X11 session; skipped"
    exit 77
fi
. "$here/../../scripts/virtual_display.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=""
game_pid=""
stop() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

now() { date +%s.%N; }
seconds_since() { awk "BEGIN { printf \"%.2f\", $(now) - $1 }"; }

# The display, its session bus and its window manager, ready once the root
# window is marked as managed.
start_session() {
    start_virtual_display "$runtime" || fail "Xvfb did not start"
    xvfb_pid=$xvfb_pid
    pids="$pids $xvfb_pid"
    rm -f bus
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" >dbus.log 2>&1 &
    pids="$pids $!"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
    $wm_command >wm.log 2>&1 &
    pids="$pids $!"
    wm_started=$(now)
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || { cat wm.log >&2; fail "$wm did not start within 30 s"; }
        sleep 0.1
    done
    echo "$check: $wm ready after $(seconds_since "$wm_started") s"
}

# Processor time the game has used, in clock ticks.
busy_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Starts the game and a 13-disk solve at delay 20000 (Enter in the delay
# box); returns once the solve is under way, the game's busy wait taking a
# whole core.
start_solve() {
    "$game" >game.out 2>game.err &
    game_pid=$!
    # The game's own window, by its process, once it is mapped with its
    # place on the screen.
    tries=0
    until window=$(xdotool search --onlyvisible --pid "$game_pid" --name 'ハノイの塔' 2>/dev/null | head -n1) &&
        [ -n "$window" ] && xwininfo -id "$window" >geometry 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "no window within 10 s"
        sleep 0.1
    done
    left=$(awk '/Absolute upper-left X/ { print $4 }' geometry)
    top=$(awk '/Absolute upper-left Y/ { print $4 }' geometry)
    # The set-up of the first activation has run by the first clock tick.
    sleep 1.5
    # The player's clicks and keys, as the X server brings them.
    click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; }
    click 348 380
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type 20000
    for _ in 1 2 3 4 5 6; do click 282 384; done
    click 348 380
    xdotool key Return
    solve_started=$(now)
    tries=0
    while :; do
        before=$(busy_ticks)
        sleep 0.5
        [ $(($(busy_ticks) - before)) -lt 20 ] || break
        tries=$((tries + 1))
        [ $tries -le 20 ] || fail "no solve under way within 10 s of Enter in the delay box"
    done
}

# Waits up to $1 tenths of a second for the game's end, from the time $2;
# sets status to its exit code and took to the seconds it took.
wait_for_end() {
    tries=0
    while kill -0 "$game_pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le "$1" ] || fail "$3: the game did not end within $(($1 / 10)) s"
        sleep 0.05
    done
    took=$(seconds_since "$2")
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}

start_session
start_solve
# Pings as the window manager sends them, then the close, 2 s into the solve.
pings=""
for _ in 1 2 3 4 5; do
    # The answer goes to the root window; mutter 48 takes it alone there, so
    # under mutter an answer that does not reach this check fails nothing.
    ms=$("$wm_request" ping "$window" 2>/dev/null) || ms=none
    [ "$ms" != none ] || [ "$wm" = mutter ] || fail "the window did not answer a ping during the solve"
    pings="$pings $ms"
    sleep 0.2
done
sleep "$(awk "BEGIN { s = 2 - ($(now) - $solve_started); print (s > 0) ? s : 0 }")"
"$wm_request" close "$window"
closed=$(now)
wait_for_end 20 "$closed" "closed 2 s into a solve"
[ "$status" -eq 0 ] || fail "closed during a solve, the game ended with code $status"
[ "$(awk "BEGIN { print ($took <= 1) }")" = 1 ] || fail "closed during a solve, the game took $took s to end"
echo "$check: pings answered during the solve in$pings ms; closed 2 s in, ended with code 0 after $took s"

start_solve
sleep 2
kill "$xvfb_pid"
lost=$(now)
wait_for_end 20 "$lost" "the X server gone during a solve"
[ "$status" -eq 1 ] || fail "with the X server gone during a solve, the game ended with code $status"
[ "$(awk "BEGIN { print ($took <= 1) }")" = 1 ] || fail "with the X server gone, the game took $took s to end"
[ "$(wc -l <game.err)" -eq 1 ] || { cat game.err >&2; fail "with the X server gone, the game wrote more than one line"; }
echo "$check: the X server gone 2 s into a solve, ended with code 1 after $took s: $(cat game.err)"
