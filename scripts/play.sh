#!/bin/sh
# Installs what is missing, builds the game (optimised) and starts it in its
# run directory, which is where it finds all its data.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCELLBREAKER_TESTS=OFF
cmake --build "$root/build"
cd "$root/build/run"
exec ../cellbreaker "$@"
