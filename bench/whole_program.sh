#!/bin/sh
# Whole-program figures of tavik beside the floor, a bare Qt window of the
# same size: start-up to first paint, peak memory, and CPU used while idle.
# Medians over several runs; prints both programs' figures and the ratios.
# Usage: whole_program.sh BUILD_DIR [RUNS] [IDLE_SECONDS]
# Runs itself under xvfb-run when there is no display.
set -eu
build=$(cd "$1" && pwd)
runs=${2:-5}
idle=${3:-60}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' sh "$0" "$build" "$runs" "$idle"
fi
tavik=$build/tavik
floor=$build/bench/floor_window
probe=$build/bench/libpaint_probe.so
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds from launch to the first picture sent to the X server; the
# probe ends the program there, so the start is timed with nothing polling.
startup_ms() {
    rm -f "$work/paint"
    start=$(date +%s%N)
    PAINT_PROBE_FILE="$work/paint" LD_PRELOAD="$probe" timeout 10 "$@" >/dev/null 2>&1 || true
    echo $((($(cat "$work/paint") - start) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
}

# Peak resident memory in KiB of three seconds' running.
peak_kib() {
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>&1 &
    timer=$!
    sleep 3
    pkill -TERM -P $timer 2>/dev/null || true
    wait $timer 2>/dev/null || true
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time"
}

# What a running process has used so far: CPU clock ticks (user + system)
# from its stat, and the scheduler's nanoseconds summed over its threads. The
# floor's idle minute is only two or three ticks, too few for a ratio.
cpu_now() {
    echo "$(awk '{ print $14 + $15 }' "/proc/$1/stat")" \
        "$(cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }')"
}
# Adds the seconds between two such readings to NAME's figures of both kinds.
# Usage: note_idle NAME BEFORE AFTER
note_idle() {
    echo "$2 $3" | awk -v hz="$hz" -v ticks="$work/cpu.$1" -v ns="$work/ns.$1" \
        '{ printf "%.3f\n", ($3 - $1) / hz >>ticks; printf "%.4f\n", ($4 - $2) / 1e9 >>ns }'
}

# Starts are short and vary from run to run: three times as many of them,
# taking turns at going first.
start_runs=$((3 * runs))
for i in $(seq "$start_runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        startup_ms "$tavik" >>"$work/start.tavik"
        startup_ms "$floor" paint >>"$work/start.floor"
    else
        startup_ms "$floor" paint >>"$work/start.floor"
        startup_ms "$tavik" >>"$work/start.tavik"
    fi
done
for i in $(seq "$runs"); do
    peak_kib "$tavik" >>"$work/mem.tavik"
    peak_kib "$floor" idle >>"$work/mem.floor"
done

# Idle CPU of tavik, of the floor, and of the floor repainting a clock-sized
# box every second: the least that showing a running clock costs. Counting
# starts once tavik's text cursor has stopped blinking, ten seconds after the
# start, so the minute is the steady idle of all three.
idle_runs=$(( runs < 3 ? runs : 3 ))
hz=$(getconf CLK_TCK)
for i in $(seq "$idle_runs"); do
    "$tavik" >/dev/null 2>&1 &
    a=$!
    "$floor" idle >/dev/null 2>&1 &
    b=$!
    "$floor" repaint >/dev/null 2>&1 &
    c=$!
    sleep 12
    a0=$(cpu_now $a) b0=$(cpu_now $b) c0=$(cpu_now $c)
    sleep "$idle"
    a1=$(cpu_now $a) b1=$(cpu_now $b) c1=$(cpu_now $c)
    kill $a $b $c
    wait $a $b $c 2>/dev/null || true
    note_idle tavik "$a0" "$a1"
    note_idle floor "$b0" "$b1"
    note_idle repaint "$c0" "$c1"
done

# A table row: label, tavik's figures, the floor's figures, goal.
row() {
    t=$(median <"$work/$2")
    f=$(median <"$work/$3")
    echo "$1|$t|$f|$4" | awk -F'|' '{ ratio = ($3 > 0) ? sprintf("%.2f", $2 / $3) : "n/a"
        printf "| %-66s | %10s | %10s | %6s | %-5s |\n", $1, $2, $3, ratio, $4 }'
}
echo "Whole program, medians ($start_runs starts, $runs memory runs, $idle_runs idle runs of $idle s), under Xvfb:"
printf '| %-66s |      tavik |      floor |  ratio | goal  |\n' figure
printf '|%s|------------|------------|--------|-------|\n' "$(printf '%68s' '' | tr ' ' -)"
row "start-up to first paint (ms)" start.tavik start.floor "1.3x"
row "peak memory (KiB)" mem.tavik mem.floor "1.5x"
row "CPU in ${idle} s idle (s)" cpu.tavik cpu.floor "2x"
row "CPU in ${idle} s idle, floor repainting a box (s)" cpu.tavik cpu.repaint "-"
row "CPU in ${idle} s idle, scheduler's count (s)" ns.tavik ns.floor "2x"
row "CPU in ${idle} s idle, floor repainting a box, scheduler's count (s)" ns.tavik ns.repaint "-"
