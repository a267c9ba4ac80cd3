#!/bin/sh
# Campaign frame benchmark: builds an optimised cellbreaker-replay (in
# build-bench-frame, as bench-frame.sh does), plays every campaign level's
# solution replay (data/Data/Solutions/LevelNN.replay) drawn, with LLVMpipe limited
# to two threads, and prints per level the median and 99th percentile of
# update + render per frame and the triangles drawn per frame (median and
# most), then names the level with the highest median. Every median should
# stay under the 16.7 ms frame period on a quiet machine. A script, not a test.
# Usage: scripts/bench-levels.sh [LevelNN ...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-frame"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCELLBREAKER_TESTS=OFF > /dev/null
cmake --build "$build" --target cellbreaker-replay run_data > /dev/null
export LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy
run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s '-screen 0 1024x768x24' "$@"; fi
}
if [ $# -eq 0 ]; then
  set -- $(cd "$root/data/Data/Solutions" && ls Level*.replay | sed 's/\.replay$//')
fi
cd "$build/run"
printf '%-8s %12s %10s %14s %14s\n' level "median ms" "p99 ms" "triangles med" "triangles max"
worst="" worstMedian=0
for level in "$@"; do
  out=$(run "$build/cellbreaker-replay" --quiet "$root/data/Data/Solutions/$level.replay" \
    2>/dev/null | grep -E '^(update\+render|triangles)' || true)
  if [ -z "$out" ]; then
    echo "$level: the replay did not run"
    continue
  fi
  median=$(printf '%s\n' "$out" | awk '/^update\+render/ {print $4}')
  p99=$(printf '%s\n' "$out" | awk '/^update\+render/ {print $6}')
  trisMedian=$(printf '%s\n' "$out" | awk '/^triangles/ {print $5}')
  trisMax=$(printf '%s\n' "$out" | awk '/^triangles/ {print $7}')
  printf '%-8s %12s %10s %14s %14s\n' "$level" "$median" "$p99" "$trisMedian" "$trisMax"
  if awk -v a="$median" -v b="$worstMedian" 'BEGIN {exit !(a > b)}'; then
    worst=$level worstMedian=$median
  fi
done
echo "worst level: $worst (median $worstMedian ms)"
