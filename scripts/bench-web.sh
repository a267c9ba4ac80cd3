#!/bin/sh
# Browser benchmark: builds the browser version (scripts/web.sh, build-web/)
# and measures its page in headless Chromium with SwiftShader, on the cores
# given (all by default; "0,1" for two): the game passes and presented
# frames a second in levels 1 and 21 (10 s each, from the page's ?stats
# lines, with the 3D scales used) against the targets of a 7-core machine
# (57 passes, 15 presented frames), the bytes before the first picture by
# file and the first picture's time on loopback and over an emulated
# 20 Mbit/s link with 30 ms latency. A script, not a test: the tests check
# only what holds on any machine.
# Usage: scripts/bench-web.sh [CORES] [--site DIR]   e.g. scripts/bench-web.sh 0-6
# --site measures a site already built (such as build-test/web/site).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cores=""
site=""
while [ $# -gt 0 ]; do
  case "$1" in
    --site) [ $# -ge 2 ] || { echo "usage: scripts/bench-web.sh [CORES] [--site DIR]" >&2; exit 2; }
      site=$(cd "$2" && pwd); shift ;;
    *) cores="$1" ;;
  esac
  shift
done
if [ -z "$site" ]; then
  "$root/scripts/web.sh" --build "$root/build-web" >/dev/null
  site="$root/build-web/site"
fi
run() {
  if [ -n "$cores" ]; then
    taskset -c "$cores" /usr/bin/python3 "$root/tests/web/web_page_test.py" "$@"
  else
    /usr/bin/python3 "$root/tests/web/web_page_test.py" "$@"
  fi
}
echo "cores: ${cores:-all}"
# The figures and the targets' verdicts (the promise any machine keeps is
# the test's); the status says whether every target was met.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
run speed "$site" targets >"$out" || status=1
grep -v '^ok: \(the page\|Enter\|F6\|level [0-9]*: [0-9]* stats\)' "$out" || true
run first-picture "$site" targets >"$out" || status=1
grep -v '^ok: at most\|^ok: .*asked for' "$out" || true
exit $status
