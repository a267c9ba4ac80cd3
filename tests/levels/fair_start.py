#!/usr/bin/python3
"""Every level of the campaign starts fair, checked on the real game.

One replay per seed plays the whole list: a new game, then each level left
alone (no key at all) for its first 360 passes (six seconds), then F6 to the
next. Through those passes the level must still be the one started, in play,
and the player's health full (4): no enemy may hurt a player who has not
moved yet. The seeds differ so that an enemy's patrol cannot make it pass by
luck.

On the first frame of each level, and again when its title card has gone,
the level probe projects every enemy through the camera of that frame: the centre and the top of its box must lie
inside the window, below the band of the level's title card and above the
help strip, and no block may stand between the eye and its middle,
so the level's threats are in view when play begins and not under an
overlay or behind a wall.

    fair_start.py RUNNER PROBE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading

PASSES = 360          # passes each level is left alone
PERIOD = PASSES + 2   # frames from one level's start to the next's
SEEDS = (1, 2)
FULL_HEALTH = 4
# Enemy kinds (RYObjectKind): blob, Zealot, charging Zealot, Anubis, creeper,
# Colossus. Pets, elevators and shooters do no harm on their own.
THREATS = {5: "blob", 10: "Zealot", 11: "Zealot", 12: "Anubis", 14: "creeper",
           17: "Colossus"}
# Normalised screen coordinates: the title card's plate lies above TITLE_BOTTOM
# (it is at most as wide as the window), the help strip below HELP_TOP.
TITLE_BOTTOM = 0.62
HELP_TOP = -0.5
SIDE = 0.97
BLOCKS = range(100, 108)  # block kinds (RYObjectKind), the goal included
GRAZE = 0.5               # a line that only grazes a block's edge still sees past it
LOOKS = (0, 125)          # frames after a level's start the view is checked: the title card's time


def level_count():
    return len([l for l in open("Data/Level List.txt") if l.strip()])


def level_start(index):
    """The frame of a level's first pass: a new game starts level 0 on frame
    2, F6 each next one PERIOD frames later."""
    return 2 + index * PERIOD


def replay(seed, count, folder):
    lines = ["seed %d" % seed, "frames %d" % level_start(count),
             "1 down return", "1 up return", "2 down return", "2 up return"]
    for index in range(1, count):
        lines += ["%d down f6" % level_start(index), "%d up f6" % (level_start(index) + 1)]
    path = os.path.join(folder, "fair-start-%d.replay" % seed)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def run(command):
    """Runs a tool; a busy X server now and then refuses the window (status 2
    before the first frame), which is tried again."""
    for _ in range(8):
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, errors="replace")
        if done.returncode != 2:
            break
    return done


def check_idle(runner, path, count, problems):
    out = run([runner, "--no-render", "--quiet", "--state", path]).stdout
    states = {}
    for line in out.splitlines():
        w = line.split()
        if len(w) > 7 and w[0] == "frame" and w[2] == "level":
            states[int(w[1])] = (int(w[3]), int(w[5]), int(w[7]))
    for index in range(count):
        start = level_start(index)
        for frame in range(start, start + PASSES):
            state = states.get(frame)
            if state is None:
                problems.append("%s: the game stopped before frame %d" % (path, frame))
                return
            level, menu, health = state
            if level != index or menu != 0 or health != FULL_HEALTH:
                problems.append("%s: level %d, pass %d: level %d, menu %d, health %d" % (
                    path, index + 1, frame - start + 1, level, menu, health))
                break


def crosses(start, end, centre, half):
    """Whether the segment from start to end passes through the box."""
    low, high = 0.0, 1.0
    for axis in range(3):
        d = end[axis] - start[axis]
        a, b = centre[axis] - half[axis] + GRAZE, centre[axis] + half[axis] - GRAZE
        if abs(d) < 1e-9:
            if not a <= start[axis] <= b:
                return False
            continue
        t1, t2 = (a - start[axis]) / d, (b - start[axis]) / d
        low, high = max(low, min(t1, t2)), min(high, max(t1, t2))
        if low > high:
            return False
    return True


def check_view(probe, path, count, problems):
    frames = [level_start(index) + look for index in range(count) for look in LOOKS]
    out = run([probe, path, ",".join(str(f) for f in frames)]).stdout
    seen = {f: 0 for f in frames}
    eyes, blocks, threats = {}, {}, []
    for line in out.splitlines():
        w = line.split()
        if len(w) == 6 and w[0] == "frame" and w[2] == "eye":
            eyes[int(w[1])] = tuple(float(v) for v in w[3:6])
        if len(w) < 26 or w[0] != "frame" or w[2] != "object":
            continue
        if int(w[5]) in BLOCKS:
            blocks.setdefault(int(w[1]), []).append(
                (tuple(float(v) for v in w[11:14]), tuple(float(v) for v in w[23:26])))
        elif int(w[5]) in THREATS:
            threats.append(w)
    for w in threats:
        frame = int(w[1])
        index = frames.index(frame) // len(LOOKS)
        what = "level %d, pass %d: the %s at cell %s,%s,%s" % (
            index + 1, frame - level_start(index) + 1, THREATS[int(w[5])], w[7], w[8], w[9])
        seen[frame] += 1
        rest = " ".join(w[16:])
        if "behind" in rest:
            problems.append("%s is behind the camera" % what)
            continue
        x, y, top_x, top_y = (float(v) for v in (w[17], w[18], w[20], w[21]))
        if not (abs(x) < SIDE and abs(top_x) < SIDE and y > HELP_TOP and top_y < TITLE_BOTTOM):
            problems.append("%s shows at %.2f,%.2f (top %.2f,%.2f): off screen or under the "
                            "title or the help strip" % (what, x, y, top_x, top_y))
        # Its middle, in the probe's script order (height last): a sliver of
        # its top over a wall is not a threat in view.
        middle = tuple(float(v) for v in w[11:14])
        eye = eyes.get(frame)
        hiding = [c for c, h in blocks.get(frame, []) if eye and crosses(eye, middle, c, h)]
        if eye is None:
            problems.append("level %d: the probe gave no eye" % (index + 1))
        elif hiding:
            problems.append("%s is hidden from the camera by the block at %.0f,%.0f,%.0f" % (
                (what,) + hiding[0]))
    if not any(seen.values()):
        problems.append("the probe listed no enemy in any level")


def main():
    runner, probe = sys.argv[1], sys.argv[2]
    count = level_count()
    problems = []
    folder = tempfile.mkdtemp(prefix="cellbreaker-fair-start-")
    paths = [replay(seed, count, folder) for seed in SEEDS]
    jobs = [threading.Thread(target=check_idle, args=(runner, p, count, problems)) for p in paths]
    jobs.append(threading.Thread(target=check_view, args=(probe, paths[0], count, problems)))
    for job in jobs:
        job.start()
    for job in jobs:
        job.join()
    shutil.rmtree(folder)
    for problem in problems:
        print(problem)
    print("%d levels, seeds %s: %d problems" % (count, ", ".join(map(str, SEEDS)), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
