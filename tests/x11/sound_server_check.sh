#!/bin/sh
# Quitting while the sound server no longer answers, on a private X display
# and session bus with a sound server of the check's own (a null sink): the
# machine's, PulseAudio's daemon or, where the machine has PipeWire's audio
# instead, PipeWire's PulseAudio server (start_sound_server). After the first
# sound (Ctrl+1 picks disk 1), by row,
# - that server is frozen (SIGSTOP), so that the sounds it was playing never
#   finish and the game's connection to it never hears back, or
# - that server is gone (killed), its connection closed, or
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

# The rows: what becomes of the server after the first sound, and the
# process that the signal of the row goes to: the machine's sound server, or
# PipeWire's session manager (with PipeWire started on any machine).
rows="frozen:server:STOP gone:server:TERM manager-gone:manager:TERM"

private_runtime
# A frozen server takes no signal but SIGCONT until it is thawed.
server=""
trap '[ -z "$server" ] || kill -CONT "$server" 2>/dev/null || true; end_runtime' EXIT
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
start_virtual_display
start_session_bus

# end_server: every process of the row's server, thawed first.
end_server() {
    kill -CONT "$server" 2>/dev/null || true
    for pid in $server_pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $server_pids; do wait "$pid" 2>/dev/null || true; done
    server=""
}
# A sound's stream, however short, as the server tells of it.
sound_played() { grep -q "'new' on sink-input" events; }
placed_window() { game_window "$game_pid" >/dev/null; }

for row in $rows; do
    name=${row%%:*}
    target=${row#*:}
    signal=${target#*:}
    target=${target%:*}
    if [ "$target" = manager ]; then
        start_sound_server pipewire
        server=$sound_manager_pid
    else
        start_sound_server
        server=$sound_server_pid
    fi
    server_pids=$sound_server_pids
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
    echo "$check: $sound_server $name after the first sound, a move, Ctrl+Q: code 0 after $took s"
    end_server
done
