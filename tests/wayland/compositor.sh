# Shared by the Wayland checks (sourced, not run): a headless weston of the
# check's own in a private runtime folder, with the test hand's seat
# (test_hand.c), the game started in it, screenshots and the client area's
# place, and everything ended with the check.
# The sourcing script sets game and module and then calls start_weston.

fail() { echo "$check: $*" >&2; exit 1; }
command -v weston >/dev/null || fail "weston is not installed"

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

# A black desktop without the shell's panel, so that only the game's windows
# show in a screenshot. --debug lets weston-screenshooter take one.
start_weston() {
    printf '[shell]\nbackground-color=0xff000000\nbackground-image=\npanel-position=none\n' >weston.ini
    mkfifo hand.fifo
    : >hand.replies
    TAVIK_HAND_FIFO="$runtime/hand.fifo" TAVIK_HAND_REPLIES="$runtime/hand.replies" \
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
}

start_game() {
    QT_QPA_PLATFORM=wayland "$game" >game.out 2>game.err &
    game_pid=$!
}

# One command to the test hand; its answer, without the closing "done", goes
# to stdout.
hand() {
    before=$(wc -l <hand.replies)
    echo "$*" >hand.fifo
    tries=0
    until tail -n +$((before + 1)) hand.replies | grep -qx done; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || fail "the compositor did not answer '$*'"
        sleep 0.05
    done
    tail -n +$((before + 1)) hand.replies | grep -vx done || true
}

# A screenshot of the whole screen; its file name on stdout.
shot() {
    rm -f wayland-screenshot-*.png
    weston-screenshooter >/dev/null 2>&1 || return 1
    ls wayland-screenshot-*.png 2>/dev/null | head -n1
}

# The colours of the game's picture, as pixel gives them (and ImageMagick reads
# them).
navy='srgb(0,0,128)'
grey='srgb(128,128,128)'
silver='srgb(192,192,192)'
red='srgb(255,0,0)'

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
pixel() { convert "$shot" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:; }

# Waits, up to 10 s, for the first full picture of the game, which comes with
# the first tick of the animation: until then the client area is all navy.
# Leaves its screenshot in shot, and area, left and top set.
wait_for_picture() {
    tries=0
    area=""
    while :; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || fail "no full picture of the game within 10 s${area:+ (client area $area)}"
        kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended at the start"; }
        sleep 0.2
        shot=$(shot) || continue
        [ -n "$shot" ] && find_area "$shot" || continue
        # A ground pixel left of the first notch.
        [ "$(pixel 250 300)" = "$grey" ] && break
    done
}

# Waits, up to 10 s, until the client-area pixel at $1 $2 shows the colour
# $3; leaves the screenshot in shot.
wait_for_pixel() {
    tries=0
    while :; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || fail "${4:-the pixel at $1 $2} is $(pixel "$1" "$2"), not $3, after 10 s"
        kill -0 "$game_pid" 2>/dev/null || { cat game.err >&2; fail "the game ended"; }
        shot=$(shot) && [ -n "$shot" ] && [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.2
    done
}

# A click of the pointer button $3 (272 left, 273 right) at the client-area
# point $1 $2; the pointer then goes to the corner of the screen, so that
# its arrow does not cover what a screenshot is to show.
click() {
    hand move $((left + $1)) $((top + $2)) >/dev/null
    hand press "${3:-272}" >/dev/null
    hand release "${3:-272}" >/dev/null
    hand move 1023 767 >/dev/null
}

# Waits, up to $1 tenths of a second, for the game to end; sets status to its
# exit code.
wait_for_end() {
    tries=0
    while kill -0 "$game_pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le "$1" ] || fail "the game did not end within $(($1 / 10)) s"
        sleep 0.1
    done
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}
