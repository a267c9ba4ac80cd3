#!/bin/bash
# Long fuzzing: every fuzz target (fuzz/*.cpp) for 10 million executions (or a
# time limit), each seeded with its committed corpus plus the files of the
# shipped data it reads (models, materials, characters, stances, stance sets,
# choreographies, shaders, levels), copied into a scratch corpus so the
# committed one stays as it is. Prints per target the executions, coverage
# (cov: edges, ft: features) and corpus size reached; crash inputs are kept
# in the output folder. Figures and how to add a crash: docs/reliability.md.
#
#   scripts/fuzz-long.sh [--build DIR] [--runs N] [--seconds S] [--jobs N] [--out DIR] [TARGET...]
#
# The build must have -DCELLBREAKER_FUZZ=ON (clang); the default is build-fuzz.
set -u

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build-fuzz
runs=10000000
seconds=0
jobs=$(nproc)
out=$repo/fuzz-long-out
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -*) echo "usage: $0 [--build DIR] [--runs N] [--seconds S] [--jobs N] [--out DIR] [TARGET...]"; exit 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$repo"/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
run_dir=$build/run
[ -d "$run_dir" ] || run_dir=$repo/data
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The shipped files each target reads, by file name pattern.
seeds_for() {
    case $1 in
    obj | obj_scanner) echo "*.obj" ;;
    mtl) echo "*.mtl" ;;
    skeleton) echo "*.ryc *.qxs" ;;
    stance) echo "*.qxc" ;;
    stance_set) echo "*.qxm" ;;
    choreography) echo "*.qxa" ;;
    level_script) echo "*.lvl" ;;
    text_preprocessor) echo "*.vs *.fs" ;;
    text_tokenizer | text_conversions) echo "*.lvl *.ryc *.qxa *.qxm *.mtl" ;;
    *) echo "" ;;
    esac
}

fuzz_one() {
    local name=$1 binary=$build/fuzz_$1
    local corpus=$out/corpus-$name log=$out/$name.log
    if [ ! -x "$binary" ]; then
        echo "$name: no $binary" > "$out/$name.summary"
        return
    fi
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$repo/fuzz/corpus/$name/"* "$corpus/" 2>/dev/null
    local pattern file n=0
    for pattern in $(seeds_for "$name"); do
        while IFS= read -r -d '' file; do
            n=$((n + 1))
            cp "$file" "$corpus/shipped-$n-$(basename "$file")"
        done < <(find "$run_dir" "$repo/tests" -name "$pattern" -size -64k -print0 2>/dev/null)
    done
    local limit=()
    [ "$seconds" -gt 0 ] && limit=(-max_total_time="$seconds")
    # Leak detection stays on: the readers must not keep what they allocate.
    (cd "$repo/fuzz" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$binary" -runs="$runs" "${limit[@]}" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$out/$name-" "$corpus") > "$log" 2>&1
    local status=$?
    local done_runs stats
    done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    stats=$(grep -E "^#[0-9]+" "$log" | tail -1 | grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+" )
    printf '%-18s status %d  executions %s  %s  shipped seeds %d  %s\n' "$name" "$status" \
        "${done_runs:-?}" "${stats:-?}" "$n" "$(ls "$out/$name-"* 2>/dev/null | tr '\n' ' ')" \
        > "$out/$name.summary"
}

pids=()
for name in "${targets[@]}"; do
    fuzz_one "$name" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
    fi
done
wait
failed=0
for name in "${targets[@]}"; do
    cat "$out/$name.summary"
    grep -q "status 0 " "$out/$name.summary" || failed=1
done
echo "fuzz-long: logs, corpora and crash inputs in $out"
exit $failed
