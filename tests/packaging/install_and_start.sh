#!/bin/sh
# Installs the build into a staging folder as a distribution package would
# (prefix /usr, DESTDIR), checks the installed layout, and starts the game
# through its launcher from other directories, as a player would: it must get
# through the whole start-up without a missing file and quit cleanly when
# asked to (SDL turns SIGTERM into the window's quit event).
# Usage: install_and_start.sh <cmake> <build dir> <level pack>; needs an X display.
set -u

cmake=$1
build=$2
pack=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/cellbreaker-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
root=$work/root
status=0

fail() {
    echo "FAIL: $*"
    status=1
}

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
}

for file in bin/cellbreaker bin/cellbreaker-editor bin/cellbreaker-level libexec/cellbreaker/cellbreaker; do
    [ -x "$root/usr/$file" ] || fail "not installed as an executable: /usr/$file"
done
for file in share/applications/cellbreaker.desktop \
    share/metainfo/io.github.cellbreaker.cellbreaker.metainfo.xml \
    share/man/man6/cellbreaker.6 share/cellbreaker/QXLibrary/GLSL/qx_default_render.vs \
    "share/cellbreaker/Data/Level List.txt"; do
    [ -f "$root/usr/$file" ] || fail "not installed: /usr/$file"
done
# Each icon must be the size its folder says (the PNG header's width and height).
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/cellbreaker.png
    if [ -f "$icon" ]; then
        dimensions=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
        [ "$dimensions" = "${size}x${size}" ] || fail "$icon is $dimensions"
    else
        fail "not installed: $icon"
    fi
done

# The level tool works on an installed level from anywhere (status 2 means
# it could not read the file).
level=$(head -n 1 "$root/usr/share/cellbreaker/Data/Level List.txt" | tr '\\' '/' | tr -d '\r')
(cd / && "$root/usr/bin/cellbreaker-level" "$root/usr/share/cellbreaker/$level" >"$work/level.txt" 2>&1)
[ $? -lt 2 ] || fail "cellbreaker-level cannot read the installed $level: $(cat "$work/level.txt")"

[ -n "${DISPLAY:-}" ] || {
    echo "FAIL: no X display (run the tests under xvfb-run)"
    exit 1
}

# The installed editor finds the installed data from anywhere and saves a new
# level where it was started (F2 on frame 3, then the window's quit).
mkdir -p "$work/author"
printf '3 down f2\n3 up f2\n5 quit\nframes 7\n' >"$work/author/save.events"
(cd "$work/author" && "$root/usr/bin/cellbreaker-editor" --events save.events "My Level.txt") \
    >"$work/editor.txt" 2>&1 || fail "the installed editor did not run: $(tail -n 5 "$work/editor.txt")"
grep -q '^Level: My Level$' "$work/author/My Level.txt" 2>/dev/null ||
    fail "the installed editor did not save a new level: $(tail -n 5 "$work/editor.txt")"

# run_once <output file> <directory> <command...>: runs the game until its
# start-up is over and a few frames have run, then asks it to quit; returns
# its status. Standard error goes to <output file>.err.
run_once() {
    output=$1
    directory=$2
    shift 2
    (cd "$directory" && exec "$@") >"$output" 2>"$output.err" &
    pid=$!
    tries=0
    until grep -q "INITIALIZED FIRST SCENE" "$output" || [ $tries -ge 240 ]; do
        kill -0 $pid 2>/dev/null || break
        sleep 0.25
        tries=$((tries + 1))
    done
    sleep 1
    kill -TERM $pid 2>/dev/null
    # A game that ignores the quit request is a failure, not a hang of the suite.
    (sleep 15 && kill -KILL $pid 2>/dev/null) &
    watchdog=$!
    wait $pid
    result=$?
    kill $watchdog 2>/dev/null
    return $result
}

# start: run_once, again when the window could not be opened. Xvfb resets
# itself when its last client leaves, and a game that connects just then is
# refused; that says nothing about the installation.
start() {
    attempt=1
    while :; do
        run_once "$@"
        result=$?
        grep -q "FAILED TO INIT SDL" "$1" && [ $attempt -lt 4 ] || return $result
        attempt=$((attempt + 1))
        sleep 1
    done
}

# expect_clean_start <output file> <exit status>
expect_clean_start() {
    [ "$2" -eq 0 ] || fail "the game exited with status $2 (see below)"
    head -n 1 "$1" | grep -qx "HELLO WORLD" || fail "the first line is not HELLO WORLD"
    grep -q "INITIALIZED FIRST SCENE" "$1" || fail "the start-up did not finish"
    if grep -E "MISSING DATA FILE|Could Not Open File|cannot load image|Unable to load WAV" "$1"; then
        fail "files were missing"
    fi
    [ $status -eq 0 ] || { tail -n 40 "$1"; cat "$1.err"; }
}

start "$work/from-root.txt" / "$root/usr/bin/cellbreaker"
expect_clean_start "$work/from-root.txt" $?

# Through a symbolic link to the launcher (as /usr/games links often are),
# recording to a file named relative to the player's own directory.
mkdir -p "$work/links" "$work/player"
ln -s "$root/usr/bin/cellbreaker" "$work/links/cellbreaker"
start "$work/recording.txt" "$work/player" "$work/links/cellbreaker" --record game.replay
expect_clean_start "$work/recording.txt" $?
[ -s "$work/player/game.replay" ] || fail "--record game.replay wrote nothing into the player's directory"

# A level pack named relative to the player's directory, while recording:
# the game takes the pack's levels, and the installed level tool finds the
# installed replay runner and data to prove the pack's solutions.
cp -R "$pack" "$work/player/my pack"
start "$work/pack.txt" "$work/player" "$work/links/cellbreaker" --pack "my pack" --record pack.replay
expect_clean_start "$work/pack.txt" $?
grep -qx "LEVEL PACK $work/player/my pack: 2 levels" "$work/pack.txt" ||
    fail "the game did not take the pack named relative to the player's directory"
[ -s "$work/player/pack.replay" ] || fail "--record pack.replay with --pack wrote nothing"
(cd "$work/player" && "$root/usr/bin/cellbreaker-level" --pack "my pack" >"$work/pack-check.txt" 2>&1) ||
    fail "the installed cellbreaker-level did not prove the pack: $(cat "$work/pack-check.txt")"

[ $status -eq 0 ] && echo "installed, started from / and through a link, played a pack, quit cleanly"
exit $status
