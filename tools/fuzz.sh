#!/usr/bin/env bash
# Builds the libFuzzer targets (in build-fuzz) and runs each for a given time, a few at a
# time, from the seeds in fuzz/seeds; prints the executions of each. An input that makes a
# target fail is kept in build-fuzz/crashes and the script fails.
# Usage: tools/fuzz.sh [--prebuilt] [seconds per target, default 60] [targets at a time, default 2]
#   --prebuilt: run what build-fuzz holds (exit 77 when it holds nothing), without building.
set -euo pipefail
nrgs_root=$(cd "$(dirname "$0")/.." && pwd)
source "$nrgs_root/tools/deps.sh"
build=${NRGS_FUZZ_DIR:-$nrgs_root/build-fuzz}
prebuilt=0
if [ "${1:-}" = --prebuilt ]; then prebuilt=1; shift; fi
seconds=${1:-60}
at_a_time=${2:-2}
targets=(config_fuzz text_fuzz codec_fuzz dib_fuzz checkstep_fuzz drill_fuzz csv_fuzz records_fuzz
         waiting_fuzz owntext_fuzz)

if [ "$prebuilt" = 1 ]; then
    [ -x "$build/fuzz/${targets[0]}" ] || { echo "no fuzz targets in $build" >&2; exit 77; }
else
    nrgs_build_fuzz "$build" >/dev/null
fi
mkdir -p "$build/logs" "$build/crashes"

run_target() {
    local target=$1 corpus="$build/corpus/$1"
    mkdir -p "$corpus"
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$corpus" "$nrgs_root/fuzz/seeds/$target" \
        >"$build/logs/$target.log" 2>&1
}

failed=0
pids=()
report() {
    local i
    for i in "${!pids[@]}"; do
        local target=${running[$i]} runs
        if ! wait "${pids[$i]}"; then
            failed=1
            echo "$target: FAILED, see $build/logs/$target.log" >&2
            tail -n 30 "$build/logs/$target.log" >&2
        fi
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log")
        echo "$target: ${runs:-0} executions in ${seconds} s"
    done
    pids=()
    running=()
}
running=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
    running+=("$target")
    if [ ${#pids[@]} -ge "$at_a_time" ]; then report; fi
done
report
exit $failed
