# Shared by the Wayland checks (sourced, not run): a headless weston of the
# check's own in a private runtime folder, with the test hand's seat
# (test_hand.c), the game started in it, screenshots and the client area's
# place, and everything ended with the check.
# The sourcing script sets check, game and module and then calls start_weston.

. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"
command -v weston >/dev/null || fail "weston is not installed"

private_runtime
weston_pid=""
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland
unset DISPLAY WAYLAND_DISPLAY
cd "$runtime"

# A black desktop without the shell's panel, so that only the game's windows
# show in a screenshot. --debug lets weston-screenshooter take one.
start_weston() {
    printf '[shell]\nbackground-color=0xff000000\nbackground-image=\npanel-position=none\n' >weston.ini
    mkfifo hand.fifo
    : >hand.replies
    TAVIK_HAND_FIFO="$runtime/hand.fifo" TAVIK_HAND_REPLIES="$runtime/hand.replies" \
        weston --backend=headless-backend.so --use-pixman --width=$screen_width \
        --height=$screen_height --socket=tavik-check --idle-time=0 \
        --config="$runtime/weston.ini" --debug --modules="$module" >weston.log 2>&1 &
    weston_pid=$!
    pids="$pids $weston_pid"
    wait_for_start "$weston_pid" 10 weston weston.log test -S tavik-check
    export WAYLAND_DISPLAY=tavik-check
}

# One command to the test hand; its answer, without the closing "done", goes
# to stdout.
hand() {
    before=$(wc -l <hand.replies)
    echo "$*" >hand.fifo
    within 5 0.05 hand_done "$before" || fail "the compositor did not answer '$*'"
    tail -n +$((before + 1)) hand.replies | grep -vx done || true
}
hand_done() { tail -n +$(($1 + 1)) hand.replies | grep -qx done; }

# A screenshot of the whole screen; its file name on stdout.
screenshot() {
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || return 1
    ls wayland-screenshot-*.png 2>/dev/null | head -n1
}

# The client area is where the navy is: the sky reaches its top and its
# sides, and the canvas shows navy in the last column beside the panel.
# Sets area (WxH+X+Y), left and top from the screenshot $1.
find_area() {
    area=$(convert "$1" -alpha off -fill black +opaque "$navy" -format '%@' info: 2>/dev/null || true)
    case "$area" in *x*+*+*) ;; *) return 1 ;; esac
    left=${area#*+}
    top=${left#*+}
    left=${left%%+*}
}

# The colour of a client-area pixel in the screenshot $shot, as srgb(r,g,b).
pixel() { pixel_of "$shot" $((left + $1)) $((top + $2)); }

# Waits, up to 10 s, for the first full picture of the game, which comes with
# the first tick of the animation: until then the client area is all navy.
# Leaves its screenshot in shot, and area, left and top set.
wait_for_picture() {
    area=""
    wait_for_first_picture shoot_game ||
        fail "no full picture of the game within 10 s${area:+ (client area $area)}"
}
shoot_game() {
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended at the start"; }
    shot=$(screenshot) && [ -n "$shot" ] && find_area "$shot"
}

# Waits, up to 10 s, until the client-area pixel at $1 $2 shows the colour
# $3; leaves the screenshot in shot.
wait_for_pixel() {
    within 10 0.2 shows_pixel "$1" "$2" "$3" ||
        fail "${4:-the pixel at $1 $2} is $(pixel "$1" "$2"), not $3, after 10 s"
}
shows_pixel() {
    kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended"; }
    shot=$(screenshot) && [ -n "$shot" ] && [ "$(pixel "$1" "$2")" = "$3" ]
}

# A click of the pointer button $3 (272 left, 273 right) at the client-area
# point $1 $2; the pointer then goes to the corner of the screen, so that
# its arrow does not cover what a screenshot is to show.
click() {
    hand move $((left + $1)) $((top + $2)) >/dev/null
    hand press "${3:-272}" >/dev/null
    hand release "${3:-272}" >/dev/null
    hand move $((screen_width - 1)) $((screen_height - 1)) >/dev/null
}

# Waits up to $1 seconds for the game to end; sets status to its exit code.
wait_for_end() {
    ended_within "$1" "$game_pid" || fail "the game did not end within $1 s"
    game_pid=""
}
