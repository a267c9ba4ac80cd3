#!/bin/sh
# Builds the browser version of the game into build-web/ (emcc, WebGL, the run
# directory packed as the page's file system) and, with --serve, serves it on
# 127.0.0.1 and prints the address to open. Installs what is missing first.
#
#   scripts/web.sh [--serve] [--port N] [--run-dir DIR] [--build DIR]
#
# --run-dir packs an already assembled run directory (a desktop build's
# build*/run, made from the same sources) instead of assembling one anew.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-web"
serve=0
port=8000
run_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --port) port="$2"; shift ;;
    --run-dir) run_dir=$(cd "$2" && pwd); shift ;;
    --build) build="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--serve] [--port N] [--run-dir DIR] [--build DIR]" >&2; exit 2 ;;
  esac
  shift
done
# The data generators need the desktop list's Python packages and fonts.
"$root/scripts/install-deps.sh" "$root/scripts/packages.txt" "$root/scripts/packages-web.txt"
# emcc's JavaScript optimiser needs Debian's acorn, which a node from outside
# Debian does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCELLBREAKER_WEB_RUN_DIR="$run_dir" >/dev/null
cmake --build "$build"
if [ "$serve" -eq 1 ]; then
  echo "Serving the game at http://127.0.0.1:$port/cellbreaker.html (Ctrl-C stops)"
  cd "$build"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 "$port"
fi
