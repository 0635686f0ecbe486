#!/bin/sh
# The game natively on Wayland in a desktop's own compositor, GNOME's
# (mutter) or KDE's (kwin_wayland), headless, named as its session names it
# (GNOME, KDE), with Qt alone in the game (no GTK, no theme plugin):
# - with the game's session bus gone, the game plays on and says nothing:
#   gone early in its start (a tenth and three tenths of a second after Qt's
#   Wayland client has loaded, while Qt still sets up its own watches on the
#   bus), and gone once the game is at rest;
# - with the compositor gone, the game ends at once (prompt_end) with code 1 and
#   its own one line alone, naming the display, each of several times.
# The compositor has a session bus of its own, which stays.
# Usage: lost_compositor_check.sh GAME mutter|kwin_wayland
set -eu
game=$(realpath "$1")
compositor=$2
check="lost compositor check ($compositor)"
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"
command -v "$compositor" >/dev/null || fail "$compositor is not installed"
# The runs in which the compositor is lost.
runs=6

private_runtime
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=wayland
unset DISPLAY WAYLAND_DISPLAY
case $compositor in
    mutter)
        export XDG_CURRENT_DESKTOP=GNOME
        set -- mutter --wayland --headless --virtual-monitor "${screen_width}x${screen_height}" \
            --no-x11 --wayland-display=tavik-check
        ;;
    kwin_wayland)
        export XDG_CURRENT_DESKTOP=KDE KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
        # Debian's kwin_wayland carries a file capability that a process
        # without it (a container, a sandbox) may not take on: a copy has none.
        cp "$(command -v kwin_wayland)" "$runtime/kwin_wayland"
        set -- "$runtime/kwin_wayland" --virtual --width "$screen_width" --height "$screen_height" \
            --socket tavik-check
        ;;
    *) fail "no compositor $compositor (mutter or kwin_wayland)" ;;
esac

# A session bus at the socket $1, its process into bus_pid, noted in pids.
start_bus() {
    dbus-daemon --session --nofork --address="unix:path=$1" >>dbus.log 2>&1 &
    bus_pid=$!
    pids="$pids $bus_pid"
    wait_for_start $bus_pid 10 "a session bus" dbus.log test -S "$1"
}

# The compositor on a bus of its own, ready once its socket is there.
start_compositor() {
    rm -f tavik-check
    start_bus "$runtime/compositor-bus"
    env -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/compositor-bus" "$@" \
        >compositor.log 2>&1 &
    compositor_pid=$!
    pids="$pids $compositor_pid"
    wait_for_start $compositor_pid 30 "$compositor" compositor.log test -S tavik-check
}

# The game on a bus of its own, up once it has loaded Qt's Wayland client and
# its start is over: it has used no processor time for half a second, as it
# rests between its clocks' ticks. Where EARLY is given, the bus is killed
# EARLY seconds after the client has loaded. A compositor lost while the game
# still starts is another case, which this check does not try.
# Usage: start_game_on_bus [EARLY]
start_game_on_bus() {
    start_bus "$runtime/game-bus"
    game_bus_pid=$bus_pid
    export WAYLAND_DISPLAY=tavik-check DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/game-bus"
    start_game
    within 10 0.01 wayland_client_loaded || { cat game.err >&2; fail "the game did not load Qt's Wayland client"; }
    if [ -n "${1:-}" ]; then
        sleep "$1"
        kill "$game_bus_pid"
    fi
    ticks=$(busy_ticks)
    within 30 0.5 at_rest || fail "the game did not come to rest within 30 s"
}
busy_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
at_rest() {
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "run $run: the game ended at the start"; }
    ticks_before=$ticks
    ticks=$(busy_ticks)
    [ "$ticks" -eq "$ticks_before" ]
}
wayland_client_loaded() {
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended at the start"; }
    grep -q 'libQt6WaylandClient' "/proc/$game_pid/maps"
}

run=0
while [ $run -lt $runs ]; do
    run=$((run + 1))
    start_compositor "$@"
    case $run in
        1) start_game_on_bus 0.1 ;;
        2) start_game_on_bus 0.3 ;;
        3)
            start_game_on_bus
            kill "$game_bus_pid"
            sleep 2
            ;;
        *) start_game_on_bus ;;
    esac
    if [ $run -le 3 ]; then
        kill -0 "$game_pid" 2>/dev/null || fail "run $run: with its session bus gone, the game ended"
        no_stderr "run $run: with its session bus gone, the game wrote to stderr"
        echo "$check: run $run, the session bus gone, the game plays on and says nothing"
    fi
    only_qt_loaded
    kill "$compositor_pid"
    lost=$(now)
    ended_within "$prompt_end" "$game_pid" || fail "run $run: with the compositor gone, the game did not end within $prompt_end s"
    took=$(seconds_since "$lost")
    game_pid=""
    [ "$status" -eq 1 ] || fail "run $run: with the compositor gone, the game ended with code $status"
    [ "$(cat game.err)" = "tavik: the display tavik-check (WAYLAND_DISPLAY) is gone: its server or compositor has ended" ] ||
        { cat game.err >&2; fail "run $run: with the compositor gone, the game did not say its one line alone"; }
    echo "$check: run $run, the compositor gone, ended with code 1 after $took s"
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    pids=""
done
