#!/bin/sh
# Campaign frame benchmark: builds an optimised cellbreaker-replay (in
# build-bench-frame, as bench-frame.sh does), plays every campaign level's
# solution replay (data/Data/Solutions/LevelNN.replay) drawn, with LLVMpipe limited
# to two threads, twice: with the 3D at scale 1 and at the automatic scale
# the game uses. It prints per level the median and 99th percentile of
# update + render per frame for both, the scale the automatic run settled on
# (the median of its frames) and the triangles drawn per frame (median and
# most), then names the level with the highest median of each run. Every
# median should stay under the 16.7 ms frame period on a quiet machine. A
# script, not a test.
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
# Prints the replay runner's figures of one level at one scale: median, p99,
# scale median, triangles median and most (empty when the replay did not run).
figures() {
  run "$build/cellbreaker-replay" --quiet --render-scale "$2" "$root/data/Data/Solutions/$1.replay" \
    2>/dev/null | awk '/^update\+render/ {m = $4; p = $6} /^render scale/ {s = $4}
      /^triangles/ {tm = $5; tx = $7} END {if (m != "") print m, p, s, tm, tx}'
}
printf '%-8s %10s %8s %10s %8s %6s %10s %10s\n' level "median ms" "p99 ms" "auto med" "auto p99" \
  scale "tris med" "tris max"
worst="" worstMedian=0 worstAuto="" worstAutoMedian=0
for level in "$@"; do
  full=$(figures "$level" 1)
  auto=$(figures "$level" auto)
  if [ -z "$full" ] || [ -z "$auto" ]; then
    echo "$level: the replay did not run"
    continue
  fi
  read -r median p99 _ trisMedian trisMax <<EOF
$full
EOF
  read -r autoMedian autoP99 scale _ <<EOF
$auto
EOF
  printf '%-8s %10s %8s %10s %8s %6s %10s %10s\n' "$level" "$median" "$p99" "$autoMedian" \
    "$autoP99" "$scale" "$trisMedian" "$trisMax"
  if awk -v a="$median" -v b="$worstMedian" 'BEGIN {exit !(a > b)}'; then
    worst=$level worstMedian=$median
  fi
  if awk -v a="$autoMedian" -v b="$worstAutoMedian" 'BEGIN {exit !(a > b)}'; then
    worstAuto=$level worstAutoMedian=$autoMedian
  fi
done
echo "worst level at scale 1: $worst (median $worstMedian ms)"
echo "worst level at the automatic scale: $worstAuto (median $worstAutoMedian ms)"
