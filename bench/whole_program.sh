#!/bin/sh
# Whole-program figures of tavik beside two floors: the bare floor, a bare Qt
# window of the same size, and the panel floor, the same window showing the
# game's panel texts in its fonts with a clock box rewritten and a moon-sized
# box repainted every second. Start-up to first paint, peak memory, CPU used
# while idle, and the wakeups of an idle second. Medians over several runs;
# prints each program's figures, the ratios to both floors, and the goals,
# which are set against the panel floor.
# The programs run as a player runs them, in a desktop session of the
# script's own: a virtual display, a session bus and a window manager, GNOME's
# (mutter) or KDE's (kwin_x11).
# Usage: whole_program.sh BUILD_DIR [RUNS] [IDLE_SECONDS] [mutter|kwin_x11]
set -eu
check=whole_program.sh
. "$(dirname "$0")/../scripts/lib.sh"
. "$(dirname "$0")/measure.sh"
build=$(cd "$1" && pwd)
runs=${2:-5}
idle=${3:-60}
wm=${4:-mutter}
if ! window_manager_command "$wm"; then
    echo "$check: no window manager $wm (mutter or kwin_x11)" >&2
    exit 2
fi
if [ -z "${TAVIK_BENCH_SESSION_BUS:-}" ]; then
    exec env TAVIK_BENCH_SESSION_BUS=1 dbus-run-session -- sh "$0" "$build" "$runs" "$idle" "$wm"
fi
tavik=$build/tavik
floor=$build/bench/floor_window
probe=$build/bench/libpaint_probe.so
private_runtime
export XDG_RUNTIME_DIR="$runtime"

# The virtual display, on the first free display number, and the window
# manager, ready once it has marked the root window as managed.
start_virtual_display
start_window_manager "$wm"

# What a running process has used so far, into FILE: its CPU clock ticks
# (user + system, ended threads included) from its stat on the first line,
# then for each thread its id, the scheduler's nanoseconds and its wakeups,
# the voluntary context switches. The bare floor's idle minute is only two or
# three ticks, too few for a ratio.
# Fails if the process has ended.
# Usage: cpu_now PID FILE
cpu_now() {
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null >"$2" || return 1
    for task in /proc/"$1"/task/*; do
        echo "${task##*/}" "$(awk '{ print $1 }' "$task/schedstat")" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
    done 2>/dev/null >>"$2"
    [ -d "/proc/$1" ]
}
# Adds what NAME used between two such readings to its figures: CPU seconds
# of both kinds, and wakeups per second. The threads are matched by id, so a
# thread that starts within the minute counts from its start; one that ends
# within it (Qt ends an idle pooled thread after half a minute) is left out,
# its last wakeup with it, rather than taking its earlier count off the sum;
# so is a thread that ends while it is being read.
# Usage: note_idle NAME BEFORE AFTER
note_idle() {
    awk -v hz="$hz" -v idle="$idle" -v ticks="$runtime/cpu.$1" -v ns="$runtime/ns.$1" \
        -v wakes="$runtime/wake.$1" '
        FNR == 1 { tick[FILENAME == ARGV[1]] = $1; next }
        NF < 3 { next }
        FILENAME == ARGV[1] { ns0[$1] = $2; wake0[$1] = $3; next }
        { n += $2 - ns0[$1]; w += $3 - wake0[$1] }
        END { printf "%.3f\n", (tick[0] - tick[1]) / hz >>ticks
              printf "%.4f\n", n / 1e9 >>ns; printf "%.2f\n", w / idle >>wakes }' "$2" "$3"
}

# Starts are short and vary from run to run: three times as many of them,
# the three programs taking turns at going first.
start_runs=$((3 * runs))
start_tavik() { startup_ms "$tavik" >>"$runtime/start.tavik"; }
start_bare() { startup_ms "$floor" paint >>"$runtime/start.bare"; }
start_panel() { startup_ms "$floor" panel-paint >>"$runtime/start.panel"; }
for i in $(seq "$start_runs"); do
    case $((i % 3)) in
    1) start_tavik; start_bare; start_panel ;;
    2) start_bare; start_panel; start_tavik ;;
    0) start_panel; start_tavik; start_bare ;;
    esac
done
for i in $(seq "$runs"); do
    peak_kib "$tavik" >>"$runtime/mem.tavik"
    peak_kib "$floor" idle >>"$runtime/mem.bare"
    peak_kib "$floor" panel >>"$runtime/mem.panel"
done

# Idle CPU and wakeups of the three programs, running side by side. Counting
# starts once tavik's text cursor has stopped blinking, ten seconds after the
# start, so the minute is the steady idle of all three.
idle_runs=$(( runs < 3 ? runs : 3 ))
hz=$(getconf CLK_TCK)
for i in $(seq "$idle_runs"); do
    "$tavik" >/dev/null 2>&1 &
    a=$!
    "$floor" idle >/dev/null 2>&1 &
    b=$!
    "$floor" panel >/dev/null 2>&1 &
    c=$!
    sleep 12
    # On a shared machine a program may be ended from outside; that run's
    # figures are then left out.
    if cpu_now $a "$runtime/a0" && cpu_now $b "$runtime/b0" && cpu_now $c "$runtime/c0" &&
        sleep "$idle" && cpu_now $a "$runtime/a1" && cpu_now $b "$runtime/b1" && cpu_now $c "$runtime/c1"; then
        note_idle tavik "$runtime/a0" "$runtime/a1"
        note_idle bare "$runtime/b0" "$runtime/b1"
        note_idle panel "$runtime/c0" "$runtime/c1"
    else
        echo "$check: a program ended during idle run $i; its figures are left out" >&2
    fi
    kill $a $b $c 2>/dev/null || true
    wait $a $b $c 2>/dev/null || true
done

# A table row: label, the figures' file name (tavik, bare and panel beside
# it), and the goal as the largest ratio to the panel floor ("-": none).
row() {
    for program in tavik bare panel; do
        if [ ! -s "$runtime/$2.$program" ]; then
            printf '| %-40s | no figures (every run was left out) |\n' "$1"
            return
        fi
    done
    t=$(median <"$runtime/$2.tavik")
    b=$(median <"$runtime/$2.bare")
    p=$(median <"$runtime/$2.panel")
    echo "$1|$t|$b|$p|$3" | awk -F'|' '
        function ratio(x, y) { return (y > 0) ? sprintf("%.2f", x / y) : "n/a" }
        { r = ratio($2, $4)
          goal = ($5 == "-") ? "-" : sprintf("<= %.1fx", $5)
          # Judged on the figures themselves, not on the rounded ratio.
          met = ($5 == "-" || r == "n/a") ? "-" : ($2 <= $5 * $4) ? "met" : "MISSED"
          printf "| %-40s | %9s | %9s | %5s | %9s | %5s | %-7s | %-6s |\n",
              $1, $2, $3, ratio($2, $3), $4, r, goal, met }'
}
idle_kept=$(cat "$runtime/ns.tavik" 2>/dev/null | wc -l)
echo "Whole program, medians ($start_runs starts, $runs memory runs, $idle_kept of $idle_runs idle runs of $idle s), under Xvfb with $wm and a session bus:"
printf '| %-40s | %9s | %9s | %5s | %9s | %5s | %-7s | %-6s |\n' \
    figure tavik "bare" "ratio" "panel" "ratio" "goal" ""
printf '|%s|-----------|-----------|-------|-----------|-------|---------|--------|\n' \
    "$(printf '%42s' '' | tr ' ' -)"
row "start-up to first paint (ms)" start 1.1
row "peak memory (KiB)" mem 1.1
row "CPU in ${idle} s idle, scheduler's count (s)" ns 1.2
row "CPU in ${idle} s idle, clock ticks (s)" cpu -
row "wakeups of an idle second" wake 1.0
echo "Goals are against the panel floor; ratio: tavik's figure over the floor's."
