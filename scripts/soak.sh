#!/bin/bash
# Soak: drives the real game through cellbreaker-replay with random but
# seeded play (tests/reliability/random_replay.py) over every level of the
# run directory's level list (the reliability fixture levels while the
# campaign has none), most frames without drawing and some drawn with a GL
# error check every frame. It fails on a crash, a sanitizer report, a GL
# error, a run that ends early, or resident memory after the warm-up fifth
# of a run of 1000 frames or more growing by more than 1 %. Full run and figures: docs/reliability.md.
#
#   scripts/soak.sh [--build DIR] [--frames N] [--render-frames N] [--seed S] [--jobs N]
#
# Needs an X display (run it under xvfb-run -a -s '-screen 0 1024x768x24').
set -u

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
frames=100000
render_frames=2000
seed=1
jobs=2
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --render-frames) render_frames=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--frames N] [--render-frames N] [--seed S] [--jobs N]"; exit 2 ;;
    esac
done
runner=$build/cellbreaker-replay
run_dir=$build/run
python=/usr/bin/python3
if [ ! -x "$runner" ] || [ ! -d "$run_dir" ]; then
    echo "soak: no cellbreaker-replay or run directory under $build"
    exit 2
fi
scratch=$(mktemp -d /tmp/cellbreaker-soak.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# The levels: one single-level list each, so every level gets its share of
# frames whatever the random play does (the level keys stay in that list).
levels=()
if [ -f "$run_dir/Data/Level List.txt" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        [ -n "$line" ] && levels+=("$line")
    done < "$run_dir/Data/Level List.txt"
fi
if [ ${#levels[@]} -eq 0 ]; then
    echo "soak: no level list in the run directory; playing the reliability fixture levels"
    for level in "$repo"/tests/reliability/fixtures/*.lvl; do levels+=("$level"); done
fi
count=${#levels[@]}

export SDL_AUDIODRIVER=dummy
# Leak detection cannot work with a GL context (docs: platform notes); a small
# quarantine keeps ASan's own holding of freed memory out of the memory figure.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One game run: index, level, frames, drawn (0/1). Leaves its output in
# $scratch/run<index>.out and a verdict line in $scratch/run<index>.verdict.
soak_run() {
    local index=$1 level=$2 n=$3 drawn=$4
    local list=$scratch/list$index.txt replay=$scratch/replay$index.txt out=$scratch/run$index.out
    printf '%s' "$level" > "$list"
    "$python" "$repo/tests/reliability/random_replay.py" --seed $((seed * 1000 + index)) \
        --frames "$n" --game-seed $((seed + index)) "$replay"
    local warm=$((n / 5)) last=$((n - 1))
    local args=(--quiet --check-gl --level-list "$list" --memory-at "$warm,$last")
    [ "$drawn" = 1 ] || args+=(--no-render)
    (cd "$run_dir" && timeout $((600 + n / 20)) "$runner" "${args[@]}" "$replay") > "$out" 2>&1
    local status=$?
    local problems=""
    [ $status -eq 0 ] || problems+=" exit-status-$status"
    grep -q -e "ERROR: AddressSanitizer" -e "runtime error:" -e "Sanitizer" "$out" && problems+=" sanitizer-report"
    grep -q "GL error" "$out" && problems+=" gl-error"
    grep -q "^frames $n\$" "$out" || problems+=" ended-early"
    local before after growth
    before=$(sed -n "s/^memory after frame $warm: \([0-9]*\) kB/\1/p" "$out")
    after=$(sed -n "s/^memory after frame $last: \([0-9]*\) kB/\1/p" "$out")
    growth=$(awk -v a="${before:-0}" -v b="${after:-0}" 'BEGIN { if (a > 0) printf "%.2f", (b - a) * 100 / a; else print "?" }')
    if [ "$drawn" = 0 ] && [ "$n" -ge 1000 ]; then
        # Short runs (the drawn ones, and every run of the test suite's soak
        # over many levels) are too short for a memory trend; long runs decide.
        awk -v g="$growth" 'BEGIN { exit !(g == "?" || g > 1.0) }' && problems+=" memory-growth"
    fi
    printf '%-40s %s %7d frames  memory %s -> %s kB (%s %%)  %s\n' "$(basename "$level")" \
        "$([ "$drawn" = 1 ] && echo drawn || echo plain)" "$n" "${before:-?}" "${after:-?}" \
        "$growth" "${problems:-ok}" > "$scratch/run$index.verdict"
}

start=$(date +%s)
index=0
pids=()
launch() {
    soak_run "$@" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
    fi
}
for level in "${levels[@]}"; do
    index=$((index + 1))
    launch $index "$level" $(( (frames - render_frames) / count )) 0
done
if [ "$render_frames" -gt 0 ]; then
    for level in "${levels[@]}"; do
        index=$((index + 1))
        launch $index "$level" $((render_frames / count)) 1
    done
fi
wait

failed=0
total=0
for ((i = 1; i <= index; i++)); do
    cat "$scratch/run$i.verdict"
    read -r _ _ n _ < "$scratch/run$i.verdict"
    total=$((total + n))
    if ! grep -q ' ok$' "$scratch/run$i.verdict"; then
        failed=1
        echo "---- output of run $i (last lines)"
        grep -v -e "^Stance Set" -e "^Bone" -e "^  [^ ]" "$scratch/run$i.out" | tail -60
    fi
done
echo "soak: $total frames over $count levels in $(($(date +%s) - start)) s: $([ $failed = 0 ] && echo passed || echo FAILED)"
exit $failed
