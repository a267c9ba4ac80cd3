#!/bin/bash
# Long fuzzing: every fuzz target (fuzz/*.cpp) for 10 million executions (or
# until a time limit), each seeded with its committed corpus plus the files of
# the shipped data it reads (models, materials, characters, stances, stance
# sets, choreographies, shaders, levels), copied into a scratch corpus so the
# committed one stays as it is. The slower targets run several libFuzzer
# workers on one shared corpus, each doing its share of the executions; at
# most --jobs processes run at once. Prints per target the executions of all
# its workers added up, the coverage of the corpus reached (cov: edges,
# ft: features, from a last pass over it), the corpus size and the crash
# inputs, which are kept in the output folder. Figures and how to add a
# crash: docs/reliability.md.
#
#   scripts/fuzz-long.sh [--build DIR] [--runs N] [--seconds S] [--jobs N]
#                        [--workers N] [--out DIR] [--continue] [TARGET...]
#
# --runs is per target, --seconds the time for the whole run (workers still
# running then stop, and report what they did), --workers overrides the
# per-target worker counts below. --continue carries on a run in --out that
# a time limit cut short: each target keeps its corpus and its workers' logs,
# and new workers do only the executions still missing, so the figures
# printed at the end are those of the whole run. The build must have
# -DCELLBREAKER_FUZZ=ON (clang), best optimised (docs/reliability.md); the
# default is build-fuzz.
set -u

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build-fuzz
runs=10000000
seconds=0
jobs=$(nproc)
workers=0
continuing=0
out=$repo/fuzz-long-out
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --workers) workers=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --continue) continuing=1; shift ;;
    -*) echo "usage: $0 [--build DIR] [--runs N] [--seconds S] [--jobs N] [--workers N] [--out DIR] [--continue] [TARGET...]"; exit 2 ;;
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
start=$(date +%s)
deadline=0
[ "$seconds" -gt 0 ] && deadline=$((start + seconds))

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

# Workers per target, after what an input costs on the optimised sanitizer
# build, so that the workers' shares take roughly the same time: the text
# targets do tens of thousands a second, the readers that build a world or
# play a skeleton under a thousand.
workers_for() {
    [ "$workers" -gt 0 ] && { echo "$workers"; return; }
    case $1 in
    text_conversions | text_path | text_tokenizer | mtl | obj_scanner) echo 1 ;;
    stance) echo 2 ;;
    stance_set | skeleton | obj | text_preprocessor) echo 3 ;;
    level_script) echo 4 ;;
    contact_rules) echo 6 ;;
    choreography) echo 8 ;;
    *) echo 2 ;;
    esac
}
# The order workers start in, round by round (each target gets a worker
# before any gets two), the longest single workers first so the last slots
# go to short ones: a run ends when its longest worker does.
order="stance_set skeleton obj contact_rules stance level_script obj_scanner choreography mtl text_preprocessor text_path text_tokenizer text_conversions"

# The longest input mutated (longer seeds are cut to it). A reader's time
# grows with its input, and libFuzzer lets inputs grow up to this as a run
# goes on. obj_scanner checks each line on its own, so a few lines lose
# nothing; 1 KB holds every shipped and committed level, material, stance
# and stance set whole, and nine shaders of twelve; 2 KB a third of the
# models (the others by their opening lines); 2,304 bytes every shipped
# choreography (each of its entries reads a stance set and its stances, so
# a long one is slow); 4 KB every character.
max_len_for() {
    case $1 in
    obj_scanner) echo 256 ;;
    level_script | mtl | stance | stance_set | text_preprocessor) echo 1024 ;;
    obj) echo 2048 ;;
    choreography) echo 2304 ;;
    *) echo 4096 ;;
    esac
}

prepare() {
    local name=$1 corpus=$out/corpus-$1
    rm -rf "$corpus" "$out/$name".* "$out/$name-"*
    mkdir -p "$corpus"
    cp "$repo/fuzz/corpus/$name/"* "$corpus/" 2>/dev/null
    local pattern file n=0
    # The slashes make find enter a run directory that is a symbolic link.
    for pattern in $(seeds_for "$name"); do
        while IFS= read -r -d '' file; do
            n=$((n + 1))
            cp "$file" "$corpus/shipped-$n-$(basename "$file")"
        done < <(find "$run_dir/" "$repo/tests/" -name "$pattern" -size -64k -print0 2>/dev/null)
    done
    echo "$n" > "$out/$name.seeds"
}

# One worker: its share of the target's executions, on the shared corpus.
work() {
    local name=$1 index=$2 share=$3 binary=$build/fuzz_$1
    local log=$out/$name.worker$index.log limit=()
    if [ "$deadline" -gt 0 ]; then
        local left=$((deadline - $(date +%s)))
        [ "$left" -le 0 ] && { echo "status 0 seconds 0" > "$out/$name.worker$index.time"; return; }
        limit=(-max_total_time="$left")
    fi
    local began=$(date +%s)
    # Leak detection stays on: the readers must not keep what they allocate.
    (cd "$repo/fuzz" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$binary" -runs="$share" "${limit[@]}" -max_len="$(max_len_for "$name")" -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$out/$name-" \
        "$out/corpus-$name") > "$log" 2>&1
    echo "status $? seconds $(($(date +%s) - began))" > "$out/$name.worker$index.time"
}

# The executions all of a target's workers so far have done, and the index
# its next worker gets. A worker killed outright (by the kernel when memory
# runs out) prints no final count; its last status line is a lower bound.
executions_of() {
    local log done_runs total=0
    for log in "$out/$1".worker*.log; do
        [ -e "$log" ] || continue
        done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        [ -n "$done_runs" ] || done_runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
        total=$((total + ${done_runs:-0}))
    done
    echo "$total"
}
next_worker_index() {
    local log index next=0
    for log in "$out/$1".worker*.log; do
        [ -e "$log" ] || continue
        index=${log##*.worker}
        index=${index%.log}
        [ "$index" -ge "$next" ] && next=$((index + 1))
    done
    echo "$next"
}

# The coverage of everything a target's workers kept, measured in one pass.
measure() {
    local name=$1
    (cd "$repo/fuzz" && ASAN_OPTIONS=detect_leaks=1 "$build/fuzz_$name" -runs=0 \
        -max_len="$(max_len_for "$name")" -timeout=10 "$out/corpus-$name") > "$out/$name.final.log" 2>&1
}

running=()
throttle() {
    while [ ${#running[@]} -ge "$jobs" ]; do
        wait -n
        local still=() pid
        for pid in "${running[@]}"; do kill -0 "$pid" 2>/dev/null && still+=("$pid"); done
        running=("${still[@]}")
    done
}

ordered=()
for name in $order; do
    [[ " ${targets[*]} " == *" $name "* ]] && ordered+=("$name")
done
for name in "${targets[@]}"; do
    [[ " $order " == *" $name "* ]] || ordered+=("$name")
done
present=()
for name in "${ordered[@]}"; do
    if [ -x "$build/fuzz_$name" ]; then
        [ "$continuing" -eq 1 ] && [ -d "$out/corpus-$name" ] || prepare "$name"
        present+=("$name")
    else
        echo "$name: no $build/fuzz_$name" > "$out/$name.summary"
    fi
done
# What each target still has to do (all of it, unless continuing), and the
# first index of its new workers.
declare -A missing first_index
for name in "${present[@]}"; do
    missing[$name]=$((runs - $(executions_of "$name")))
    first_index[$name]=$(next_worker_index "$name")
done
start_worker() {
    local name=$1 round=$2 count share
    count=$(workers_for "$name")
    share=$((missing[$name] / count))
    [ "$round" -lt $((missing[$name] % count)) ] && share=$((share + 1))
    [ "$share" -gt 0 ] || return 0
    throttle
    work "$name" $((first_index[$name] + round)) "$share" &
    running+=($!)
}
for ((round = 0; round < 64; ++round)); do
    for name in "${present[@]}"; do
        [ $round -lt "$(workers_for "$name")" ] && start_worker "$name" $round
    done
done
wait
running=()
for name in "${present[@]}"; do
    throttle
    measure "$name" &
    running+=($!)
done
wait

failed=0
for name in "${present[@]}"; do
    total=$(executions_of "$name") status=0 core_seconds=0 count=0
    for log in "$out/$name".worker*.log; do
        [ -e "$log" ] && count=$((count + 1))
    done
    for time in "$out/$name".worker*.time; do
        read -r _ worker_status _ worker_seconds < "$time"
        [ "$worker_status" -ne 0 ] && status=$worker_status
        core_seconds=$((core_seconds + worker_seconds))
    done
    [ "$total" -lt "$runs" ] && [ "$status" -eq 0 ] && status=124 # stopped by the time limit
    stats=$(grep -E "^#[0-9]+" "$out/$name.final.log" | grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+" | tail -1)
    rate=0
    [ "$core_seconds" -gt 0 ] && rate=$((total / core_seconds))
    printf '%-18s status %d  executions %s  workers %d  exec/s per worker %d  %s  shipped seeds %d  %s\n' \
        "$name" "$status" "$total" "$count" "$rate" "${stats:-?}" "$(cat "$out/$name.seeds")" \
        "$(ls "$out/$name-"* 2>/dev/null | tr '\n' ' ')" > "$out/$name.summary"
done
for name in "${targets[@]}"; do
    cat "$out/$name.summary"
    grep -q "status 0 " "$out/$name.summary" || failed=1
done
echo "fuzz-long: $(($(date +%s) - start)) s; logs, corpora and crash inputs in $out"
exit $failed
