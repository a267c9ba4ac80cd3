#!/bin/sh
# Regenerates the level editor's pictures in docs/screenshots: a session of
# key presses (tests/showcase/editor_pictures.py) builds a level in the real
# cellbreaker-editor from a new file, test-plays it to its goal, keeps the
# run, saves it and adds it to a new pack, taking its screenshots on the way;
# they are halved into docs/screenshots. Release build in build-show (or
# $BUILD_DIR); needs Xvfb (or a display) and python3-pil; run from anywhere.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-show}
python=/usr/bin/python3
export SDL_AUDIODRIVER=dummy

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target cellbreaker-editor run_data

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/levels" "$work/shots"
"$python" "$root/tests/showcase/editor_pictures.py" "$work/shots" > "$work/pictures.events"

if command -v xvfb-run > /dev/null; then
  run() { xvfb-run -a -s '-screen 0 1024x768x24' "$@"; }
else
  run() { "$@"; }
fi
(cd "$work/levels" && run "$build/cellbreaker-editor" --pack "My Pack" \
  --events "$work/pictures.events" "long-hall.txt")
# The session must have got where its pictures say.
grep -q '^Level: The Long Hall$' "$work/levels/My Pack/long-hall.txt"
[ -f "$work/levels/My Pack/Solutions/long-hall.replay" ]

"$python" "$root/tests/showcase/shrink.py" "$work/shots" "$root/docs/screenshots" \
  editor-build.png editor-level.png editor-play.png editor-pack.png
