#!/bin/sh
# Start-up benchmark: builds the optimised game and a bare SDL + OpenGL window
# (bench/startup/bare_window.cpp: the game's window and flags, one cleared
# frame) in build-bench-startup, then starts each of them N times in turn
# under one virtual X server with LLVMpipe limited to two threads. Start to
# first frame runs from this script's clock just before the program is
# started to the end of its first SDL_GL_SwapBuffers, which both programs
# stamp with the wall clock when QX_STARTUP_STAMPS is set. Prints the median
# for each, their ratio (the goal: 2 at most), the game's median phases (the
# stamps between start and first frame) and when everything put off past the
# start screen was loaded. With --level it then starts a new game (Enter,
# Enter, by xdotool) once that is done, or after --level-after seconds, and
# prints the cost of the first frame of play. A script, not a test.
# Usage: scripts/bench-startup.sh [--runs N] [--level] [--level-after S] [--build DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-startup"
runs=11
level=0
level_after=-1
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --level) level=1; shift ;;
    --level-after) level=1; level_after=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--level] [--level-after S] [--build DIR]" >&2; exit 2 ;;
  esac
done
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCELLBREAKER_TESTS=OFF -DCELLBREAKER_BENCH=ON > /dev/null
cmake --build "$build" --target cellbreaker bench_bare_window run_data > /dev/null
if [ "$level" = 1 ] && ! command -v xdotool > /dev/null; then
  echo "--level needs xdotool (apt-get install xdotool)" >&2
  exit 2
fi
export LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy
set -- python3 "$root/scripts/bench_startup.py" "$build" "$runs" "$level" "$level_after"
if [ -n "${DISPLAY:-}" ]; then
  "$@"
else
  xvfb-run -a -s '-screen 0 1024x768x24' "$@"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
