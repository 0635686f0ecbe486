#!/bin/sh
# The game on X11 in a desktop's session, on a private display and session
# bus with GNOME's or KDE's window manager (mutter or kwin_x11), during a
# 13-disk solve at delay 20000, a move every few tenths of a second:
# - the window answers the window manager's pings (_NET_WM_PING) within a
#   second, so the desktop never takes it for hung (seen under KWin; mutter
#   48 keeps the answers to itself);
# - asked to close 2 s into the solve, as the window manager does
#   (WM_DELETE_WINDOW), the game ends with code 0 at once (prompt_end);
# - with the X server gone 2 s into a solve, and again at rest, the game
#   ends with code 1 at once, with its own one line on stderr;
# - with the session bus gone at rest, with ibus on it and without, the game
#   plays on, says nothing, takes a move by key and ends with Ctrl+Q;
# - a theme the player names is loaded, and the game plays there.
# The desktop is named as its session names it (GNOME, KDE), and the game
# is drawn by Qt alone there: no GTK and no theme plugin in its process.
# A mutter without X11 (GNOME 49 and later have no X11 session) skips the
# check with exit code 77.
# Usage: x11_close_check.sh GAME WM_REQUEST mutter|kwin_x11
set -eu
game=$(realpath "$1")
wm_request=$(realpath "$2")
wm=$3
check="x11 close check ($wm)"
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"
window_manager_command "$wm" || fail "no window manager $wm (mutter or kwin_x11)"
skip_without_x11_session "$wm"

private_runtime
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=xcb
case $wm in
    mutter) export XDG_CURRENT_DESKTOP=GNOME ;;
    *) export XDG_CURRENT_DESKTOP=KDE ;;
esac
unset WAYLAND_DISPLAY

# The display, its session bus and its window manager, ready once the root
# window is marked as managed.
start_session() {
    start_virtual_display
    start_session_bus
    wm_started=$(now)
    start_window_manager "$wm"
    echo "$check: $wm ready after $(seconds_since "$wm_started") s"
}

# Processor time the game has used, in clock ticks.
busy_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Starts the game and a 13-disk solve at delay 20000 (Enter in the delay
# box); returns once the solve is under way, the game's busy wait taking a
# whole core.
start_solve() {
    start_game
    # The game's own window, by its process, once it is mapped with its
    # place on the screen.
    within 10 0.1 placed_window || fail "no window within 10 s"
    only_qt_loaded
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
    ticks=$(busy_ticks)
    within 10 0.5 solving || fail "no solve under way within 10 s of Enter in the delay box"
}
placed_window() { window=$(game_window "$game_pid") && xwininfo -id "$window" >geometry 2>/dev/null; }
# Whether the game has taken a whole core since the last look, half a second
# before.
solving() {
    ticks_before=$ticks
    ticks=$(busy_ticks)
    [ $((ticks - ticks_before)) -ge 20 ]
}

# Waits up to $1 seconds for the game's end, from the time $2; sets status
# to its exit code and took to the seconds it took.
wait_for_end() {
    ended_within "$1" "$game_pid" || fail "$3: the game did not end within $1 s"
    took=$(seconds_since "$2")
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
sleep_until 2 "$solve_started"
"$wm_request" close "$window"
closed=$(now)
wait_for_end "$prompt_end" "$closed" "closed 2 s into a solve"
[ "$status" -eq 0 ] || fail "closed during a solve, the game ended with code $status"
echo "$check: pings answered during the solve in$pings ms; closed 2 s in, ended with code 0 after $took s"

# Ends the X server and waits for the game's end: code 1 at once,
# and the game's line, naming the display, alone on stderr. $1 says when.
lose_display() {
    lost_display=$DISPLAY
    kill "$xvfb_pid"
    lost=$(now)
    wait_for_end "$prompt_end" "$lost" "the X server gone $1"
    [ "$status" -eq 1 ] || fail "with the X server gone $1, the game ended with code $status"
    [ "$(cat game.err)" = "tavik: the display $lost_display (DISPLAY) is gone: its server or compositor has ended" ] ||
        { cat game.err >&2; fail "with the X server gone $1, the game did not say its one line alone"; }
    echo "$check: the X server gone $1, ended with code 1 after $took s: $(cat game.err)"
}

start_solve
sleep 2
lose_display "2 s into a solve"

# Whether tower 1's top disk is drawn red, as a pick draws it.
red_shown() { import -window "$window" picked.png 2>/dev/null &&
    [ "$(convert picked.png -fill black +opaque "$red" -fill white -opaque "$red" -format '%[fx:maxima]' info:)" = 1 ]; }
# ibus, GNOME's input method, on the session bus as a GNOME session runs it,
# ready once it has written its address for its clients.
start_ibus() {
    ibus-daemon --panel=disable --emoji-extension=disable >"$runtime/ibus.log" 2>&1 &
    pids="$pids $!"
    wait_for_start $! 10 ibus-daemon "$runtime/ibus.log" ibus_ready
}
ibus_ready() { find "$HOME/.config/ibus/bus" -type f 2>/dev/null | grep -q .; }
# A session bus of the game's own, with ibus on it where that is started: the
# window manager keeps the session's, so that the game's bus is lost while the
# desktop stands, and the keys still reach the game's window.
start_game_bus() {
    rm -f "$runtime/game-bus"
    dbus-daemon --session --nofork --address="unix:path=$runtime/game-bus" >"$runtime/game-bus.log" 2>&1 &
    game_bus_pid=$!
    pids="$pids $game_bus_pid"
    wait_for_start $! 10 "the game's session bus" "$runtime/game-bus.log" test -S "$runtime/game-bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/game-bus"
}

# With the session bus gone at rest, the game plays on and says nothing,
# without an input method and with ibus, which ends with the bus: a key's
# move after the loss is drawn, and Ctrl+Q ends the game with code 0 within a
# second.
for im in none ibus; do
    start_session
    start_game_bus
    if [ $im = ibus ]; then
        start_ibus
        export QT_IM_MODULE=ibus
    fi
    start_game
    within 10 0.1 placed_window || fail "no window within 10 s"
    sleep 1.5
    kill "$game_bus_pid"
    sleep 2
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "input method $im: with the session bus gone, the game ended"; }
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key ctrl+1
    within 5 0.2 red_shown || fail "input method $im: with the session bus gone, Ctrl+1 drew no disk red"
    xdotool key ctrl+q
    quit=$(now)
    wait_for_end 1 "$quit" "input method $im: Ctrl+Q with the session bus gone"
    [ "$status" -eq 0 ] || fail "input method $im: with the session bus gone, Ctrl+Q ended the game with code $status"
    no_stderr "input method $im: with the session bus gone, the game wrote to stderr"
    echo "$check: input method $im, the session bus gone: the game plays on, says nothing, and Ctrl+Q ends it with code 0 after $took s"
    unset QT_IM_MODULE
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
    kill "$xvfb_pid"
done

start_session
start_game
within 10 0.1 placed_window || fail "no window within 10 s"
sleep 1.5
lose_display "at rest"

# A theme the player names (QT_QPA_PLATFORMTHEME) is still Qt's to load, and
# the game plays there: Ctrl+1 draws tower 1's top disk red, and the frame's
# close ends the game with code 0.
start_session
QT_QPA_PLATFORMTHEME=gtk3 start_game
within 10 0.1 placed_window || fail "no window within 10 s under the player's theme"
grep -q '/platformthemes/libqgtk3' "/proc/$game_pid/maps" ||
    fail "the theme the player named (gtk3) was not loaded"
sleep 1.5
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+1
within 5 0.2 red_shown || fail "under the player's theme, Ctrl+1 drew no disk red"
"$wm_request" close "$window"
closed=$(now)
wait_for_end "$prompt_end" "$closed" "closed under the player's theme"
[ "$status" -eq 0 ] || fail "closed under the player's theme, the game ended with code $status"
echo "$check: under the player's theme gtk3, the game plays and ends with code 0 after $took s"
