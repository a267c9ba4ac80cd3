#!/bin/sh
# Frame benchmark: builds an optimised cellbreaker-replay (build-bench-frame),
# plays the dense test level (a full floor layer of blocks, two more layers
# half full, a dozen pickups, help signs and enemies) for 20,000 frames with
# LLVMpipe limited to two threads, and prints the runner's figures: median
# and 99th percentile of update and render per frame, their sum, the draw
# calls and triangles per frame and the shadow pass's share of them, then the
# same run's empty frame (clear, HUD, swap) and the ratio of the two 99th
# percentiles (the goal: 2.5 at most), and the resident memory after 2,000
# and 20,000 frames (within 5 % of each other). It plays the level twice:
# with the 3D at scale 1, then at the automatic scale the game uses, with the
# scale it settled on (the median of its frames). A script, not a test.
# Usage: scripts/bench-frame.sh [frames]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-frame"
frames=${1:-20000}
fixtures="$root/tests/game/tools/replay/fixtures"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCELLBREAKER_TESTS=OFF > /dev/null
cmake --build "$build" --target cellbreaker-replay run_data
printf '%s\n' "$fixtures/dense.lvl" > "$build/bench-levels.txt"
cd "$build/run"
args="--quiet --frames $frames --empty-frames 1000 --memory-at 2000,$((frames - 1)) --level-list $build/bench-levels.txt $fixtures/dense.replay"
export LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy
for scale in 1 auto; do
  echo "render scale $scale:"
  if [ -n "${DISPLAY:-}" ]; then
    "$build/cellbreaker-replay" --render-scale $scale $args
  else
    xvfb-run -a -s '-screen 0 1024x768x24' "$build/cellbreaker-replay" --render-scale $scale $args
  fi | grep -E '^(frames|update|render|draw|triangles|shadow|empty|memory|replay)'
done
