# What the whole-program benchmarks measure of a program they start, in
# the session they have made: the start-up to its first picture, through the
# paint probe ($probe), and its peak memory; and the median of figures.
# Sourced after scripts/lib.sh, with private_runtime run.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds from launch to the first picture sent to the X server; the
# probe ends the program there, so the start is timed with nothing polling.
startup_ms() {
    rm -f "$runtime/paint"
    start=$(date +%s%N)
    PAINT_PROBE_FILE="$runtime/paint" LD_PRELOAD="$probe" timeout 10 "$@" >/dev/null 2>&1 || true
    echo $((($(cat "$runtime/paint") - start) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
}

# Peak resident memory in KiB of three seconds' running.
peak_kib() {
    /usr/bin/time -v -o "$runtime/time" "$@" >/dev/null 2>&1 &
    timer=$!
    sleep 3
    pkill -TERM -P $timer 2>/dev/null || true
    wait $timer 2>/dev/null || true
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$runtime/time"
}

