#!/bin/sh
# Regenerates the pictures in docs/screenshots: the replay runner plays the
# showcase replays of tests/showcase through the real game (Release build in
# build-show, or $BUILD_DIR), the pictures are checked as the tests check them
# and then halved into docs/screenshots. Needs Xvfb (or a display) and
# python3-pil; run from anywhere.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-show}
showcase=$root/tests/showcase
python=/usr/bin/python3
# No sound card needed: SDL_mixer plays into its dummy driver.
export SDL_AUDIODRIVER=dummy

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target cellbreaker-replay run_data

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
echo "$showcase/enemies.lvl" > "$shots/enemies-levels.txt"
echo "$showcase/blocks.lvl" > "$shots/blocks-levels.txt"

# Under Xvfb every run gets the same 24-bit screen, whatever the desktop has.
if command -v xvfb-run > /dev/null; then
  run() { xvfb-run -a -s '-screen 0 1024x768x24' "$@"; }
else
  run() { "$@"; }
fi

play() {
  replay=$1
  shift
  (cd "$build/run" && run "$python" "$showcase/run_replay.py" \
    "$build/cellbreaker-replay" "$showcase/$replay" "$shots" "$@")
}

play menus.replay --distinct
play blocks.replay --level-list "$shots/blocks-levels.txt" \
  --colours level-blocks=red,yellow,green,blue --distinct
play enemies.replay --level-list "$shots/enemies-levels.txt" \
  --colours enemies=red,yellow,green,purple --distinct

# What the game tells the player: the goal's banner and the ending, from the
# first and the last level's solutions (checked as the test checks them).
(cd "$build/run" && run "$python" "$root/tests/game/render/feedback_screens.py" \
  "$build/cellbreaker-replay" "$root/data/Data/Solutions" "$shots")

"$python" "$showcase/shrink.py" "$shots" "$root/docs/screenshots" \
  menu-start.png menu-main.png menu-level-select.png menu-settings.png \
  menu-difficulty.png menu-controls.png menu-volume.png menu-volume-all.png \
  menu-credits.png menu-pause.png menu-pause-settings.png \
  level-first.png level-blocks.png player.png enemies.png enemies-fight.png \
  level-complete.png ending.png
