#!/bin/sh
# Plays the game natively on Wayland, in a headless weston of its own, with
# the test hand's pointer and keyboard: a pick and a place show in the
# compositor's screenshot; the error box is a window of the main window's
# own, and Enter closes it even after a click on the main window; a close
# from the compositor 2 s into a long solve ends the game at once
# with code 0; and with the compositor gone during a solve, the game ends
# at once with code 1 and one line (each within prompt_end).
# Usage: play_check.sh GAME TEST_HAND_MODULE
set -eu
check="play check"
game=$(realpath "$1")
module=$(realpath "$2")
. "$(dirname "$(realpath "$0")")/compositor.sh"

# Evdev key codes and pointer buttons.
key_enter=28
key_backspace=14
key_end=107
key_x=45
key_0=11
key_2=3
left_button=272
right_button=273

# Replaces the delay box's text with the keys given.
type_delay() {
    click 348 380
    hand key $key_end >/dev/null
    for _ in 1 2 3 4 5 6; do hand key $key_backspace >/dev/null; done
    for k in "$@"; do hand key "$k" >/dev/null; done
}

start_weston
start_game
wait_for_picture

# A left click on tower 1's top disk picks it (red); a right click on
# column 3 puts it down there (silver on the base line).
click 85 186 $left_button
wait_for_pixel 85 186 "$red" "the picked disk"
click 425 200 $right_button
wait_for_pixel 425 282 "$silver" "the placed disk"
[ "$(pixel 85 186)" = "$navy" ] || fail "tower 1 still shows its top disk after the place"

# Auto with "x" in the delay box brings the error box: a window whose parent
# is the main window. A click on the main window takes the keyboard there, as
# mutter and KWin do (weston itself keeps it with the box); Enter still
# closes the box.
# Waits, up to 10 s, until the error box is open ($1 yes) or closed ($1 no).
wait_for_box() { within 10 0.1 box_is "$1" || fail "$2"; }
box_is() {
    shown=no
    hand windows | grep -q '^tavik	' && shown=yes
    [ "$shown" = "$1" ]
}
type_delay $key_x
click 454 345
wait_for_box yes "no error box within 10 s of Auto with 'x' in the delay box"
box=$(hand windows | grep '^tavik	')
main=$(hand windows | grep "^$title	")
echo "$check: error box $(echo "$box" | cut -f3), main window $(echo "$main" | cut -f3)"
[ "$(echo "$box" | cut -f2)" = "$title" ] || fail "the error box's parent is '$(echo "$box" | cut -f2)', not the main window"
click 255 100 $left_button
hand focus "$title" >/dev/null
hand windows | grep -q "^$title	.*	focused\$" || fail "the main window did not get the keyboard"
hand key $key_enter >/dev/null
wait_for_box no "Enter after a click on the main window did not close the error box"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the error box"
no_stderr "the game wrote to stderr around its error box"

# A long delay, a move every few tenths of a second, and with "13" 13
# disks; Enter in the delay box starts the solve.
long_solve() {
    type_delay $key_2 $key_0 $key_0 $key_0 $key_0
    if [ "$1" = 13 ]; then
        for _ in 1 2 3 4 5 6; do click 282 384 $left_button; done
        wait_for_pixel 85 90 "$silver" "the top disk of 13"
    fi
    hand key $key_enter >/dev/null
    solve_started=$(now)
    wait_for_pixel 425 282 "$silver" "the first move of the solve"
    sleep_until 2 "$solve_started"
}

# The compositor closes the window 2 s into a 13-disk solve: the game ends
# at once, with code 0.
long_solve 13
hand close >/dev/null
closed=$(now)
wait_for_end "$prompt_end"
took=$(seconds_since "$closed")
[ "$status" -eq 0 ] || fail "closed during a solve, the game ended with code $status"
echo "$check: closed 2 s into a solve, ended with code 0 after $took s"

# The compositor gone 2 s into a solve: the game ends at once, with
# code 1 and one line on stderr.
start_game
wait_for_picture
long_solve 7
kill "$weston_pid"
lost=$(now)
wait_for_end "$prompt_end"
took=$(seconds_since "$lost")
[ "$status" -eq 1 ] || fail "with the compositor gone during a solve, the game ended with code $status"
one_line_on_stderr "with the compositor gone, the game wrote more than one line"
echo "$check: the compositor gone 2 s into a solve, ended with code 1 after $took s: $(cat game.err)"
