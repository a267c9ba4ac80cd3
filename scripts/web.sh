#!/bin/sh
# Builds the browser version of the game into build-web/ (emcc, WebGL, the run
# directory packed as the page's file system, the music as Ogg files) and
# writes its site, build-web/site/: just what a static host serves. With
# --serve it serves the site on 127.0.0.1 and prints the address to open;
# with --package DIR it copies the site into DIR and zips it as DIR.zip.
# Installs what is missing first.
#
#   scripts/web.sh [--serve] [--package DIR] [--port N] [--run-dir DIR] [--build DIR]
#
# --run-dir packs an already assembled run directory (a desktop build's
# build*/run, made from the same sources) instead of assembling one anew.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-web"
serve=0
package=""
port=8000
run_dir=""
usage="usage: scripts/web.sh [--serve] [--package DIR] [--port N] [--run-dir DIR] [--build DIR]"
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --package) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; package="$2"; shift ;;
    --port) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; port="$2"; shift ;;
    --run-dir) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; run_dir=$(cd "$2" && pwd); shift ;;
    --build) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; build="$2"; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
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
site="$build/site"
if [ -n "$package" ]; then
  mkdir -p "$package"
  package=$(cd "$package" && pwd)
  # DIR gets only the site's files. An older package there is replaced; a
  # folder holding anything else is left alone rather than emptied.
  if [ -n "$(ls -A "$package")" ]; then
    if [ ! -f "$package/index.html" ] || ! ls "$package"/cellbreaker.*.wasm >/dev/null 2>&1; then
      echo "scripts/web.sh: $package is not empty and holds no earlier package; choose another DIR" >&2
      exit 2
    fi
    rm -rf "$package/music"
    rm -f "$package/index.html" "$package/favicon.ico" "$package"/cellbreaker.*.js \
      "$package"/cellbreaker.*.wasm "$package"/cellbreaker.*.data
  fi
  cp -R "$site/." "$package/"
  rm -f "$package.zip"
  (cd "$package" && /usr/bin/python3 -m zipfile -c "$package.zip" .)
  echo "Packaged the site in $package and $package.zip"
fi
if [ "$serve" -eq 1 ]; then
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
