#!/bin/sh
# Quitting while the sound server no longer answers, on a private X display
# and session bus with a sound server of the check's own (a null sink): after
# the first sound (Ctrl+1 picks disk 1), by row,
# - PulseAudio is frozen (SIGSTOP), so that the sounds it was playing never
#   finish, or
# - PulseAudio is gone (killed), or
# - PipeWire's session manager (WirePlumber) is gone, as GNOME's and KDE's
#   sessions run PipeWire, so that a new sound is never linked to the sink
#   and never finishes;
# then a move (Ctrl+3, a sound more) and Ctrl+Q: the game ends at once
# (prompt_end) with code 0, and says nothing.
# Usage: sound_server_check.sh GAME
set -eu
game=$(realpath "$1")
check="sound server check"
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"

# The rows: what becomes of the server after the first sound, the server,
# and the signal that does it, to the server itself or to its session
# manager.
rows="frozen:pulseaudio:STOP gone:pulseaudio:TERM manager-gone:pipewire:TERM"

private_runtime
# A frozen server takes no signal but SIGCONT until it is thawed.
server=""
trap '[ -z "$server" ] || kill -CONT "$server" 2>/dev/null || true; end_runtime' EXIT
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
start_virtual_display
start_session_bus

# Both servers answer where PipeWire's PulseAudio server listens by default.
mkdir -p "$runtime/pulse"
socket="$runtime/pulse/native"
export PULSE_SERVER="unix:$socket"
server_answers() { pactl info >/dev/null 2>&1; }
# start_server pulseaudio|pipewire: the server, with a null sink, its
# process (for PipeWire, its session manager's) in server, all its processes
# in server_pids and in pids.
start_server() {
    server_pids=""
    case $1 in
        pulseaudio)
            pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
                --disallow-exit -L module-null-sink \
                -L "module-native-protocol-unix socket=$socket auth-anonymous=1" >server.log 2>&1 &
            server=$!
            server_pids=$!
            wait_for_start "$server" 10 PulseAudio server.log server_answers
            ;;
        pipewire)
            pipewire >server.log 2>&1 &
            server_pids=$!
            wait_for_start $! 10 PipeWire server.log test -S "$runtime/pipewire-0"
            wireplumber >manager.log 2>&1 &
            server=$!
            pipewire-pulse >pulse.log 2>&1 &
            server_pids="$server_pids $server $!"
            wait_for_start $! 10 "PipeWire's PulseAudio server" pulse.log server_answers
            pactl load-module module-null-sink sink_name=tavik-null >/dev/null
            # The session manager makes the sink the default once it has
            # seen it; a sound before that has nowhere to go.
            within 10 0.1 null_sink_is_default || fail "PipeWire's session manager took no sink"
            ;;
    esac
    pids="$pids $server_pids"
}
# end_server: every process of the row's server, thawed first.
end_server() {
    kill -CONT "$server" 2>/dev/null || true
    for pid in $server_pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $server_pids; do wait "$pid" 2>/dev/null || true; done
    server=""
}
null_sink_is_default() { [ "$(pactl get-default-sink 2>/dev/null)" = tavik-null ]; }
# A sound's stream, however short, as the server tells of it.
sound_played() { grep -q "'new' on sink-input" events; }
placed_window() { game_window "$game_pid" >/dev/null; }

for row in $rows; do
    name=${row%%:*}
    kind=${row#*:}
    signal=${kind#*:}
    kind=${kind%:*}
    start_server "$kind"
    # What the server tells of its streams, from before the game's start.
    pactl subscribe >events 2>/dev/null &
    server_pids="$server_pids $!"
    pids="$pids $!"
    start_game
    within 10 0.1 placed_window || fail "$name: no window within 10 s"
    # The set-up of the first activation has run by the first clock tick.
    sleep 1.5
    xdotool key ctrl+1
    within 5 0.05 sound_played || fail "$name: no sound played for Ctrl+1"
    kill -"$signal" "$server"
    xdotool key ctrl+3
    sleep 0.5
    xdotool key ctrl+q
    asked=$(now)
    ended_within "$prompt_end" "$game_pid" || fail "$name: the game did not end within $prompt_end s of Ctrl+Q"
    took=$(seconds_since "$asked")
    game_pid=""
    [ "$status" -eq 0 ] || fail "$name: the game ended with code $status"
    no_stderr "$name: the game wrote to stderr"
    echo "$check: $kind $name after the first sound, a move, Ctrl+Q: code 0 after $took s"
    end_server
done
