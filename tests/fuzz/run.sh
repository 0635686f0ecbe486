#!/bin/sh
# Runs each fuzzer of the build (its fuzzers.txt) for the given seconds on
# its corpus. A crash or a broken rule fails the run; libFuzzer leaves the
# input that did it in the build folder, and the log shows it.
# Usage: run.sh FUZZ_BUILD_DIR SECONDS
set -eu
dir=$1
seconds=$2
here=$(dirname "$0")
check=fuzz
. "$here/../../scripts/lib.sh"
[ -s "$dir/fuzzers.txt" ] || fail "no fuzzers in $dir/fuzzers.txt"
for name in $(cat "$dir/fuzzers.txt"); do
    mkdir -p "$dir/corpus/$name"
    seeds="$here/corpus/$name"
    [ -d "$seeds" ] || seeds=""
    if ! "$dir/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/" "$dir/corpus/$name" $seeds >"$dir/$name.log" 2>&1; then
        cat "$dir/$name.log"
        fail "$name failed; the input is in $dir/ (see above)"
    fi
    echo "$name: $(grep -E '^(Done|stat::number_of_executed_units)' "$dir/$name.log" | tr '\n' ' ')"
done
