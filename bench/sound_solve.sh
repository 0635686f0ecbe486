#!/bin/sh
# The shown 13-disk solve with a sound server against the same without one:
# starts a sound server of its own (start_sound_server: PulseAudio's daemon,
# or PipeWire's PulseAudio server where the machine has PipeWire's audio; a
# null sink, its socket in a private runtime folder), times the solve both
# ways, and counts the sound streams that the solve opens and how many of
# them play at once.
# Usage: sound_solve.sh BUILD_DIR
# Runs itself on a virtual display of its own when there is no display.
set -eu
check=sound_solve
scripts="$(dirname "$0")/../scripts"
. "$scripts/lib.sh"
build=$(cd "$1" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec sh "$scripts/on_virtual_display.sh" sh "$0" "$build"
fi
bench=$build/bench/bench_play
private_runtime
mkdir -m 700 "$runtime/run"
export XDG_RUNTIME_DIR="$runtime/run" HOME="$runtime"

# The median time of the shown solve in milliseconds, with the sound server
# at the given address.
solve_ms() {
    PULSE_SERVER=$1 "$bench" --benchmark_filter='^BM_Solve13_Shown/' --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /BM_Solve13_Shown/ { print $3 }'
}

# Without a server the sound library finds none and plays nothing.
without=$(solve_ms "unix:$runtime/none")

start_sound_server
pactl subscribe >"$runtime/events" 2>/dev/null &
watcher=$!
pids="$watcher $pids"
with=$(solve_ms "$PULSE_SERVER")
# The last sound of the last solve ends within a second.
sleep 1.5
kill "$watcher"
wait "$watcher" 2>/dev/null || true

awk -v without="$without" -v with="$with" -v server="with $sound_server_name, null sink (ms)" '
    /on sink-input/ && /new/ { opened++; now++; if (now > most) most = now }
    /on sink-input/ && /remove/ { now-- }
    END {
        printf "The shown 13-disk solve at delay 0, median of 9, with and without a sound server:\n"
        printf "| figure                                        |    value | goal  |\n"
        printf "|-----------------------------------------------|----------|-------|\n"
        printf "| without a sound server (ms)                   | %8.1f |       |\n", without
        printf "| %-45s | %8.1f |       |\n", server, with
        printf "| with against without                          | %7.2fx | 1.2x  |\n", with / without
        printf "| sound streams opened in 9 solves              | %8d |       |\n", opened
        printf "| most sound streams playing at once            | %8d | 1     |\n", most
    }' "$runtime/events"
