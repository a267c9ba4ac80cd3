#!/usr/bin/python3
# Smooth motion: the patrol fixture (Anubis shots, a Zealot, a creeper and the
# player's own blocks) played to frame 800 through the real game, and in every
# frame of play the player's position moves no farther than its velocity takes
# it plus what one contact can push. A body thrown out of a block it is held
# in moves most of a cell in a frame, and back the next: a jitter a player sees.
#
# The velocity a frame allows is the larger of the speed the player had coming
# in (plus one pass of gravity, 0.3) and the speed it leaves with before the
# step's damping of 0.9 (a jump's or a hit's impulse is applied inside the
# frame). A contact pushes the player by its share of the overlap one pass of
# motion made: at most half of a walking enemy's closing speed (about 4.5 a
# pass), a missile's eleventh, an elevator's rise; PUSH_BOUND (5 units, a
# sixth of a cell) covers these with margin.
#
# Usage: smooth_motion.py REPLAY_RUNNER FIXTURE_DIR
import math
import os
import re
import subprocess
import sys
import tempfile

LEVEL = "patrol"
LAST_FRAME = 800
PUSH_BOUND = 5.0
GRAVITY = 0.3
DAMPING = 0.9
TIMEOUT = 300
STATE_LINE = re.compile(r"^frame (\d+) level \d+ menu (\d) .* position (\S+) (\S+) (\S+) "
                        r"velocity (\S+) (\S+) (\S+) goals", re.M)


def length(v):
    return math.sqrt(sum(x * x for x in v))


def main():
    if len(sys.argv) != 3:
        print("usage: smooth_motion.py REPLAY_RUNNER FIXTURE_DIR")
        return 2
    runner, fixtures = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="cellbreaker-motion-") as scratch:
        level_list = os.path.join(scratch, LEVEL + ".list")
        with open(level_list, "w") as f:
            f.write(os.path.join(fixtures, LEVEL + ".lvl"))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        args = [runner, "--no-render", "--quiet", "--state", "--frames", str(LAST_FRAME + 1),
                "--level-list", level_list, os.path.join(fixtures, LEVEL + ".replay")]
        try:
            done = subprocess.run(args, env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            print("FAIL: no end after %d s" % TIMEOUT)
            return 1
    output = done.stdout.decode("utf-8", "replace")
    frames = [(int(m[0]), m[1] == "1", [float(x) for x in m[2:5]], [float(x) for x in m[5:8]])
              for m in STATE_LINE.findall(output)]
    if len(frames) != LAST_FRAME + 1:
        print("FAIL: %d state lines, expected %d" % (len(frames), LAST_FRAME + 1))
        return 1
    failures = []
    played = 0
    for (_, was_menu, p0, v0), (frame, menu, p1, v1) in zip(frames, frames[1:]):
        if was_menu or menu:
            continue  # a level (re)start places the player anew
        played += 1
        allowed = max(length([v0[0], v0[1] - GRAVITY, v0[2]]), length(v1) / DAMPING)
        moved = length([b - a for a, b in zip(p0, p1)])
        if moved > allowed + PUSH_BOUND:
            failures.append("frame %d: moved %.3f from (%.3f %.3f %.3f) to (%.3f %.3f %.3f), "
                            "velocity allows %.3f" % (frame, moved, *p0, *p1, allowed))
    print("smooth motion: %d frames of play in %s, push bound %.1f" % (played, LEVEL, PUSH_BOUND))
    for failure in failures[:20]:
        print("FAIL", failure)
    if len(failures) > 20:
        print("... and %d more" % (len(failures) - 20))
    return 1 if failures or played < LAST_FRAME // 2 else 0


if __name__ == "__main__":
    sys.exit(main())
