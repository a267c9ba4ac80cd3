#!/bin/sh
# Browser benchmark: builds the browser version (scripts/web.sh, build-web/)
# and measures its page in headless Chromium with SwiftShader, on the cores
# given (all by default; "0,1" for two): the game passes and presented
# frames a second in levels 1 and 21 (10 s each, from the page's ?stats
# lines, with the 3D scales used), the bytes before the first picture and
# the first picture's time on loopback and over an emulated 20 Mbit/s link
# with 30 ms latency. A script, not a test (the same checks run as tests).
# Usage: scripts/bench-web.sh [CORES]   e.g. scripts/bench-web.sh 0,1
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web.sh" --build "$root/build-web" >/dev/null
site="$root/build-web/site"
run() {
  if [ -n "${cores:-}" ]; then
    taskset -c "$cores" /usr/bin/python3 "$root/tests/web/web_page_test.py" "$@" "$site"
  else
    /usr/bin/python3 "$root/tests/web/web_page_test.py" "$@" "$site"
  fi
}
cores=${1:-}
run speed | grep -v '^ok: '
run first-picture | grep -v '^ok: at most'
