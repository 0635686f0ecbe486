#!/bin/sh
# Runs each fuzzer for the given seconds on its corpus. A crash or a broken
# rule fails the run; libFuzzer leaves the input that did it in the build
# folder, and the log shows it.
# Usage: run.sh FUZZ_BUILD_DIR SECONDS
set -eu
dir=$1
seconds=$2
here=$(dirname "$0")
for name in fuzz_text_to_int fuzz_events; do
    mkdir -p "$dir/corpus/$name"
    seeds="$here/corpus/$name"
    [ -d "$seeds" ] || seeds=""
    if ! "$dir/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/" "$dir/corpus/$name" $seeds >"$dir/$name.log" 2>&1; then
        cat "$dir/$name.log"
        echo "fuzz: $name failed; the input is in $dir/ (see above)"
        exit 1
    fi
    echo "$name: $(grep -E '^(Done|stat::number_of_executed_units)' "$dir/$name.log" | tr '\n' ' ')"
done
