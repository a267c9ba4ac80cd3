#!/bin/sh
# Installs what is missing, builds the test configuration (clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer targets)
# and runs every test under a virtual X server with SDL's dummy audio driver.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-test"
# The browser build's tests (tests/web) need emscripten and chromium too.
"$root/scripts/install-deps.sh" "$root/scripts/packages.txt" "$root/scripts/packages-web.txt"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCELLBREAKER_SANITIZE=ON -DCELLBREAKER_FUZZ=ON -DCELLBREAKER_TESTS=ON
cmake --build "$build"
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy
cd "$build"
# -noreset: Xvfb would otherwise reset whenever its last client leaves, and a
# test process connecting during that reset cannot open its window.
xvfb-run -a -s '-screen 0 1024x768x24 -noreset' ctest --output-on-failure -j "$jobs" "$@"
