#!/bin/sh
# 2D layer benchmark: builds an optimised cellbreaker-replay (build-bench-frame,
# as bench-frame.sh does), plays the first level's first frame and then times
# every element of the HUD pass alone with LLVMpipe limited to two threads:
# the HUD, the level title, the goal's banner, the ending (with the campaign's
# level count), the demonstration note and each menu screen with its marks.
# Prints per element the median and 99th percentile of the frame, the median
# over a bare frame (clear and swap) and the screen draws per frame, then the
# empty frame (clear, HUD, swap). Every element should cost under 1 ms over
# the bare frame on a quiet machine. A script, not a test.
# Usage: scripts/bench-screen.sh [frames per element]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-frame"
frames=${1:-500}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCELLBREAKER_TESTS=OFF > /dev/null
cmake --build "$build" --target cellbreaker-replay run_data > /dev/null
cd "$build/run"
args="--quiet --frames 1 --empty-frames $frames --screen-frames $frames $root/data/Data/Solutions/Level01.replay"
export LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy
if [ -n "${DISPLAY:-}" ]; then
  "$build/cellbreaker-replay" $args
else
  xvfb-run -a -s '-screen 0 1024x768x24' "$build/cellbreaker-replay" $args
fi | grep -E '^(screen|empty)'
