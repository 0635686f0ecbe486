# What the checks, benchmarks and scripts share; sourced, not run, with `.`.
# The sourcing script sets check, the name its messages start with.

# Says what failed, after the script's name, and ends the script.
fail() { echo "$check: $*" >&2; exit 1; }

# within SECONDS STEP COMMAND [ARGUMENT...]: runs COMMAND every STEP seconds
# until it succeeds; returns 1 when it has not after SECONDS seconds of
# waiting between the tries (the tries' own time is not counted). COMMAND may
# itself wait with within: the count of tries is kept in this call's own
# arguments.
within() {
    within_tries=$(awk -v seconds="$1" -v step="$2" 'BEGIN { print int(seconds / step + 0.5) }')
    shift
    set -- "$within_tries" "$@"
    until within_try "$@"; do
        [ "$1" -gt 0 ] || return 1
        sleep "$2"
        within_tries=$(($1 - 1))
        shift
        set -- "$within_tries" "$@"
    done
}
within_try() {
    shift 2
    "$@"
}

# ended_within SECONDS PID: waits up to SECONDS seconds for the process PID,
# a child of this shell, to end, and sets status to its exit code; returns 1
# if it still runs.
ended_within() {
    within "$1" 0.05 ended "$2" || return 1
    status=0
    wait "$2" || status=$?
}
ended() { ! kill -0 "$1" 2>/dev/null; }
# The seconds a check gives the game to end once it is closed or has lost
# its display or sound server. It takes a fraction of a second; this bound,
# far above that, tells a prompt end from one that hangs or waits for a
# solve (minutes), and lets a loaded machine's slowness pass. The checks
# print the time it took.
prompt_end=5

# The time now, in seconds; the seconds since such a time, to the hundredth.
now() { date +%s.%N; }
seconds_since() { awk "BEGIN { printf \"%.2f\", $(now) - $1 }"; }
# sleep_until SECONDS START: sleeps until SECONDS seconds after the time
# START, unless they have passed.
sleep_until() { sleep "$(awk "BEGIN { s = $1 - ($(now) - $2); print (s > 0) ? s : 0 }")"; }

# private_runtime: a private folder, runtime, for the sockets, logs and files
# of what the script starts; at the script's end, or on a signal, the game
# (game_pid) and every process noted in pids are ended, the latter waited
# for, and the folder is removed.
private_runtime() {
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    pids=""
    game_pid=""
    trap end_runtime EXIT
    trap 'exit 1' HUP INT TERM
}
end_runtime() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}

# The screen of every display the scripts start: the virtual X display and
# the headless compositor.
screen_width=1024
screen_height=768

# wait_for_start PID SECONDS NAME LOG COMMAND [ARGUMENT...]: waits up to
# SECONDS, every tenth of a second, until COMMAND succeeds, which says that
# NAME, just started as PID, is ready; if NAME ends before or the time runs
# out, prints its LOG and fails.
wait_for_start() {
    within "$2" 0.1 starting "$@" || start_failed "$3" "$4" "not ready within $2 s"
}
starting() {
    kill -0 "$1" 2>/dev/null || start_failed "$3" "$4" "it ended first"
    shift 4
    "$@"
}
start_failed() { cat "$2" >&2; fail "$1 did not start ($3)"; }

# start_virtual_display: starts Xvfb on the first free display number, which
# Xvfb itself picks and writes to runtime/display (private_runtime), so that
# parallel runs never share one; its log is runtime/xvfb.log, its process
# xvfb_pid, noted in pids. It exports DISPLAY once the display is ready,
# within 10 s.
start_virtual_display() {
    # A number left from an earlier display of the script would be read
    # before Xvfb's own replaces it. Without -noreset the server starts
    # anew whenever its last client leaves, and refuses connections
    # meanwhile: a look at the root window (xprop) that ends while the window
    # manager or the game is connecting would make that one fail to open the
    # display.
    rm -f "$runtime/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
        3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids="$pids $xvfb_pid"
    wait_for_start $xvfb_pid 10 Xvfb "$runtime/xvfb.log" test -s "$runtime/display"
    DISPLAY=":$(cat "$runtime/display")"
    export DISPLAY
}

# start_session_bus: a session bus of the script's own, its socket
# runtime/bus and its log runtime/dbus.log, its process session_bus_pid, noted
# in pids and exported once it listens, within 10 s.
start_session_bus() {
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" >"$runtime/dbus.log" 2>&1 &
    session_bus_pid=$!
    pids="$pids $session_bus_pid"
    wait_for_start $! 10 "the session bus" "$runtime/dbus.log" test -S "$runtime/bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
}

# start_accessibility_bus: the accessibility bus, as the desktop starts it,
# by its launcher ($launcher, the caller's), noted in pids, its log
# launcher.log in the current folder, within 10 s.
start_accessibility_bus() {
    "$launcher" --launch-immediately >launcher.log 2>&1 &
    pids="$pids $!"
    within 10 0.1 accessibility_bus_owned ||
        { cat launcher.log >&2; fail "the accessibility bus did not start"; }
}
accessibility_bus_owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true
}

# The sound server that start_sound_server starts for the checks: PulseAudio's
# own daemon where it is installed; where the machine has PipeWire's audio
# instead (pipewire-audio, as GNOME's and KDE's desktops of Debian 12 and 13
# have it, which PulseAudio's daemon cannot be installed beside), PipeWire's
# PulseAudio server. packages.txt asks for one of the two.
sound_server_kind() {
    if command -v pulseaudio >/dev/null || ! command -v pipewire-pulse >/dev/null; then
        echo pulseaudio
    else
        echo pipewire
    fi
}
# start_sound_server [pipewire]: a sound server of the script's own with a
# null sink as its default sink: the machine's (sound_server_kind) or, where
# asked, PipeWire with its session manager (WirePlumber) and its PulseAudio
# server. Either speaks PulseAudio's protocol on XDG_RUNTIME_DIR/pulse/native,
# where PipeWire's listens by default, exported as PULSE_SERVER once it
# answers, within 30 s. The kind started is sound_server (pulseaudio or
# pipewire), its name sound_server_name; the process that speaks the protocol
# (pulseaudio or pipewire-pulse) sound_server_pid, PipeWire's session manager
# sound_manager_pid, all its processes sound_server_pids, noted in pids; their
# logs runtime/sound*.log. PipeWire's starts a session bus (start_session_bus)
# where the script has none.
start_sound_server() {
    sound_server=${1:-$(sound_server_kind)}
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    sound_manager_pid=""
    case $sound_server in
        pulseaudio)
            command -v pulseaudio >/dev/null || fail "pulseaudio is not installed"
            sound_server_name=PulseAudio
            pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
                --disallow-exit -L module-null-sink \
                -L "module-native-protocol-unix socket=${PULSE_SERVER#unix:} auth-anonymous=1" \
                >"$runtime/sound.log" 2>&1 &
            sound_server_pid=$!
            sound_server_pids=$!
            pids="$pids $!"
            wait_for_start $! 30 "$sound_server_name" "$runtime/sound.log" sound_server_answers
            ;;
        pipewire)
            for tool in pipewire wireplumber pipewire-pulse; do
                command -v "$tool" >/dev/null || fail "$tool is not installed"
            done
            sound_server_name=PipeWire
            # WirePlumber ends at once without a session bus: the script's
            # own, started here where it has none.
            [ -n "${session_bus_pid:-}" ] || start_session_bus
            pipewire >"$runtime/sound.log" 2>&1 &
            sound_server_pids=$!
            pids="$pids $!"
            wait_for_start $! 30 "$sound_server_name" "$runtime/sound.log" \
                test -S "$XDG_RUNTIME_DIR/pipewire-0"
            wireplumber >"$runtime/sound-manager.log" 2>&1 &
            sound_manager_pid=$!
            pipewire-pulse >"$runtime/sound-pulse.log" 2>&1 &
            sound_server_pid=$!
            sound_server_pids="$sound_server_pids $sound_manager_pid $sound_server_pid"
            pids="$pids $sound_manager_pid $sound_server_pid"
            wait_for_start $! 30 "PipeWire's PulseAudio server" "$runtime/sound-pulse.log" \
                sound_server_answers
            pactl load-module module-null-sink sink_name=tavik-null >/dev/null
            # The session manager makes the sink the default once it has
            # seen it; a sound before that has nowhere to go.
            within 30 0.1 null_sink_is_default ||
                { cat "$runtime/sound-manager.log" >&2; fail "PipeWire's session manager took no sink"; }
            ;;
        *) fail "no sound server $sound_server" ;;
    esac
}
sound_server_answers() { pactl info >/dev/null 2>&1; }
null_sink_is_default() { [ "$(pactl get-default-sink 2>/dev/null)" = tavik-null ]; }

# The command line of the window manager of GNOME's or KDE's X11 session,
# named mutter or kwin_x11, into wm_command; 1 for another name.
window_manager_command() {
    case $1 in
        mutter) wm_command="mutter --x11 --replace" ;;
        kwin_x11) wm_command="kwin_x11 --replace" ;;
        *) return 1 ;;
    esac
}
# Ends the script with exit code 77, skipped, where the window manager WM
# can run no X11 session: GNOME 49 and later have none, and their mutter no
# --x11.
skip_without_x11_session() {
    [ "$1" != mutter ] || mutter --help 2>&1 | grep -q -- '--x11' && return
    echo "$check: this release's mutter has no X11 session; skipped"
    exit 77
}

# start_window_manager WM: starts wm_command on the display, its log in
# runtime/wm.log, noted in pids, and waits up to 30 s until it has marked the
# root window as managed.
start_window_manager() {
    $wm_command >"$runtime/wm.log" 2>&1 &
    pids="$pids $!"
    wait_for_start $! 30 "$1" "$runtime/wm.log" managed
}
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_game: starts the game, $game, in the current folder, its output in
# game.out and game.err, its process game_pid.
start_game() {
    "$game" >game.out 2>game.err &
    game_pid=$!
}
# only_qt_loaded: fails unless the game is drawn by Qt alone: no GTK and no
# platform theme plugin of the desktop in the game's process, whichever
# desktop XDG_CURRENT_DESKTOP names.
only_qt_loaded() {
    if grep -E -o 'libgtk-[0-9]|libgdk-[0-9]|/platformthemes/[^ ]*' "/proc/$game_pid/maps" >loaded.toolkit; then
        fail "the game loaded another toolkit's parts: $(sort -u loaded.toolkit | tr '\n' ' ')"
    fi
}
# no_stderr MESSAGE: fails with MESSAGE, after what the game wrote on
# stderr, if it wrote anything there; one_line_on_stderr MESSAGE, if it wrote
# other than one line.
no_stderr() { [ ! -s game.err ] || { cat game.err >&2; fail "$1"; }; }
one_line_on_stderr() { [ "$(wc -l <game.err)" -eq 1 ] || { cat game.err >&2; fail "$1"; }; }

# The game's window title, in the game's own language: read where the front
# end's words are written (shell/window/words.cpp), in the tree that holds the
# running script.
words_file() {
    words_tree=$(dirname "$(realpath "$0")")
    until [ -f "$words_tree/shell/window/words.cpp" ]; do
        [ "$words_tree" != / ] || return 1
        words_tree=$(dirname "$words_tree")
    done
    echo "$words_tree/shell/window/words.cpp"
}
title=$(awk '/^QString Words::title\(\) \{$/ { getline; sub(/^ *return tr\("/, ""); sub(/"\);$/, ""); print }' \
    "$(words_file)")
[ -n "$title" ] || fail "no window title in the front end's words"

# The id of the shown window of the game running as PID, once it has one:
# of the game's own class, for GNOME 48's window manager gives the frame it
# draws around the window the window's title and process id.
game_window() {
    own=$(xdotool search --onlyvisible --pid "$1" --classname '^tavik$' 2>/dev/null) || return 1
    xdotool search --onlyvisible --pid "$1" --name "^$title\$" 2>/dev/null | grep -x -F "$own" |
        head -n1 | grep .
}

# The id of a shown window of the program running as PID, whatever its
# title (the game's in another language), once it has one; not a frame
# around it (above).
shown_window() {
    xdotool search --onlyvisible --pid "$1" --classname '^tavik$' 2>/dev/null | head -n1 | grep .
}

# The colours of the game's picture, as ImageMagick gives them.
navy='srgb(0,0,128)'
grey='srgb(128,128,128)'
silver='srgb(192,192,192)'
red='srgb(255,0,0)'

# The colour of the pixel at X Y of the picture FILE.
pixel_of() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# wait_for_first_picture SHOOT: runs SHOOT, which takes a picture of the
# screen into the file shot and sets left and top to the client area's place
# in it, every 0.2 s until the picture is the game's first full one, the grey
# ground drawn left of its first notch; returns 1 if it is not within 10 s.
wait_for_first_picture() { within 10 0.2 shows_first_picture "$1"; }
shows_first_picture() {
    "$1" && [ "$(pixel_of "$shot" $((left + 250)) $((top + 300)) 2>/dev/null)" = "$grey" ]
}
