#!/bin/sh
# Quitting while the sound server no longer answers, on a private X display
# and session bus with a PulseAudio of the check's own (a null sink): after
# the first sound (Ctrl+1 picks disk 1) the server is, by row,
# - frozen (SIGSTOP), so that the sounds it was playing never finish, or
# - gone (killed);
# then a move (Ctrl+3, a sound more) and Ctrl+Q: the game ends at once
# (prompt_end) with code 0, and says nothing.
# Usage: sound_server_check.sh GAME
set -eu
game=$(realpath "$1")
check="sound server check"
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"

# The rows: what becomes of the server after the first sound, and the signal
# that does it.
rows="frozen:STOP gone:TERM"

private_runtime
# A frozen server takes no signal but SIGCONT until it is thawed.
server=""
trap '[ -z "$server" ] || kill -CONT "$server" 2>/dev/null || true; end_runtime' EXIT
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
start_virtual_display
start_session_bus

socket="$runtime/pulse.sock"
export PULSE_SERVER="unix:$socket"
server_answers() { pactl info >/dev/null 2>&1; }
sound_playing() { [ "$(pactl list short sink-inputs 2>/dev/null | wc -l)" -gt 0 ]; }
placed_window() { game_window "$game_pid" >/dev/null; }

for row in $rows; do
    name=${row%%:*}
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
        --disallow-exit -L module-null-sink \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" >server.log 2>&1 &
    server=$!
    pids="$pids $server"
    wait_for_start "$server" 10 PulseAudio server.log server_answers
    start_game
    within 10 0.1 placed_window || fail "$name: no window within 10 s"
    # The set-up of the first activation has run by the first clock tick.
    sleep 1.5
    xdotool key ctrl+1
    within 5 0.05 sound_playing || fail "$name: no sound played for Ctrl+1"
    kill -"${row#*:}" "$server"
    xdotool key ctrl+3
    sleep 0.5
    xdotool key ctrl+q
    asked=$(now)
    ended_within "$prompt_end" "$game_pid" || fail "$name: the game did not end within $prompt_end s of Ctrl+Q"
    took=$(seconds_since "$asked")
    game_pid=""
    [ "$status" -eq 0 ] || fail "$name: the game ended with code $status"
    no_stderr "$name: the game wrote to stderr"
    echo "$check: the server $name after the first sound, a move, Ctrl+Q: code 0 after $took s"
    kill -CONT "$server" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
done
