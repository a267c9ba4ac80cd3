#!/usr/bin/python3
"""The course of play as the player sees it, through the replay runner and
the real game: the state lines (--state) say what happened and when, the
screenshots what was on the screen then.

- down: while the death delay runs, "Down! The level starts again" stands in
  the middle of the screen; it is not there before the fatal hit nor after
  the restart, which comes with full health;
- demonstration: its banner at the goal is not the player's "Level
  complete!" (a wider text), and the level stays the same;
- take-over: an arrow in the middle of a demonstration leaves the player
  where the demonstration had it, and it walks by the key from there; the
  demonstration's note goes;
- ending: after the last level's goal the world does not move (the same
  state hash and the same picture a second apart), and a key lets it run;
- help strips: level 2 reached through level 1's goal shows the same bottom
  quarter as level 2 reached by F6 at once (level 1's strip is gone).

    flow_screens.py RUNNER SOLUTIONS_DIR FIXTURES_DIR OUT_DIR
"""
import math
import os
import re
import subprocess
import sys
import time

from PIL import Image, ImageChops

# The screen's geometry and colour tests of the game's other picture checks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "render"))
from feedback_screens import H, W, box, count, gold  # noqa: E402
OPENING = ["seed 1", "1 down return", "1 up return", "2 down return", "2 up return"]
STATE = re.compile(r"^frame (\d+) level (-?\d+) menu (\d) health (-?\d+) .* position "
                   r"(\S+) (\S+) (\S+) velocity .* goals (\d+) hash (\w+)$")


def columns(image, area, test):
    """Left and right pixel column of the pixels that pass test, or None."""
    crop = image.crop(area)
    xs = [x for x in range(crop.width) if any(test(crop.getpixel((x, y)))
                                              for y in range(0, crop.height, 2))]
    return (xs[0], xs[-1]) if xs else None


def coral(c):  # the message of a player down
    return c[0] > 200 and 70 < c[1] < 160 and 60 < c[2] < 150


def note(c):  # the demonstration's note, pale yellow
    return c[0] > 220 and c[1] > 190 and 80 < c[2] < 170


class Run:
    def __init__(self, runner, out_dir, name, lines, options=()):
        path = os.path.join(out_dir, name + ".replay")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        args = [runner, "--quiet", "--state"] + list(options) + [path]
        for _ in range(8):
            done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  text=True, errors="replace")
            if not (done.returncode == 2 and "did not start" in done.stdout):
                break
            time.sleep(0.5)
        self.ok = done.returncode == 0
        self.states = {}
        for line in done.stdout.splitlines():
            m = STATE.match(line)
            if m:
                f = int(m.group(1))
                self.states[f] = dict(level=int(m.group(2)), menu=int(m.group(3)),
                                      health=int(m.group(4)),
                                      position=tuple(float(m.group(i)) for i in (5, 6, 7)),
                                      goals=int(m.group(8)), hash=m.group(9))
        verdict = [l for l in done.stdout.splitlines() if l.startswith("replay")]
        print(name + ": " + (" / ".join(verdict) or "exit %d" % done.returncode))

    def first(self, test):
        """The first frame whose state passes test, or None."""
        return next((f for f in sorted(self.states) if test(self.states[f])), None)


def changed(a, b):
    """Pixels where two pictures differ clearly (more than 24 in a channel)."""
    return sum(n for n, c in ImageChops.difference(a, b).getcolors(W * H) if max(c) > 24)


def distance(a, b):
    return math.hypot(a[0] - b[0], a[2] - b[2])


def solution(solutions_dir, name):
    """A solution replay's seed and keys (its opening included), without its
    frame count and checks."""
    with open(os.path.join(solutions_dir, name)) as f:
        return [l.strip() for l in f if re.match(r"^(seed |\d+ (down|up) )", l)]


def main():
    runner, solutions_dir, fixtures_dir, out_dir = sys.argv[1:5]
    os.makedirs(out_dir, exist_ok=True)
    failures = []

    def expect(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def shot(name):
        return Image.open(os.path.join(out_dir, name)).convert("RGB")

    def at(frame, name):
        return "%d screenshot %s" % (frame, os.path.join(out_dir, name))

    # Down: a level of enemies around an idle player.
    level_list = os.path.join(out_dir, "ambush-levels.txt")
    with open(level_list, "w") as f:
        f.write(os.path.join(fixtures_dir, "ambush.lvl") + "\n")
    ambush = ["--level-list", level_list]
    idle = Run(runner, out_dir, "ambush-idle", OPENING + ["frames 1500"],
               ["--no-render"] + ambush)
    fall = idle.first(lambda s: s["health"] <= 0 and s["menu"] == 0)
    back = fall and next((f for f in sorted(idle.states)
                          if f > fall and idle.states[f]["health"] == 4), None)
    expect(fall is not None and back is not None, "the idle player goes down and the level "
           "restarts (%s, %s)" % (fall, back))
    if fall and back:
        expect(149 <= back - fall <= 153, "after the death delay")
        shots = OPENING + ["frames %d" % (back + 5), at(fall - 2, "before-down.png"),
                           at(fall + 60, "down.png"), at(back + 3, "restarted.png")]
        if Run(runner, out_dir, "ambush", shots, ["--render-from", str(fall - 10)] + ambush).ok:
            middle = box(-0.7, 0.06, 0.7, 0.26)
            before, down, restarted = (shot(n) for n in ("before-down.png", "down.png",
                                                          "restarted.png"))
            expect(count(down, middle, coral) > 800, "the message while the player is down")
            expect(count(before, middle, coral) < 100 and count(restarted, middle, coral) < 100,
                   "no message before the fatal hit nor after the restart")
        else:
            failures.append("the ambush with screenshots failed")

    # The first level: the player's goal, then its demonstration (h at 40).
    first = solution(solutions_dir, "Level01.replay")
    own = Run(runner, out_dir, "first-own", first + ["frames 500"], ["--no-render"])
    goal = own.first(lambda s: s["goals"] == 1)
    expect(goal is not None, "level 1's solution reaches the goal (%s)" % goal)
    h = 40
    demo_keys = OPENING + ["10 down up", "24 up up", "%d down h" % h, "%d up h" % (h + 1)]
    watched = Run(runner, out_dir, "first-watched", demo_keys + ["frames %d" % (h + 700)],
                  ["--no-render"])
    reached = watched.first(lambda s: s["goals"] == 1)
    expect(reached is not None, "the demonstration reaches the goal (%s)" % reached)
    if goal and reached:
        expect(watched.states[reached + 5]["level"] == 0, "and the level stays the same")
        banner = box(-0.9, 0.36, 0.9, 0.6)
        mine = Run(runner, out_dir, "first-own-shot", first + [
            "frames %d" % (goal + 22), at(goal + 20, "level-complete.png")],
            ["--render-from", str(goal - 5)])
        theirs = Run(runner, out_dir, "first-watched-shot", demo_keys + [
            "frames %d" % (reached + 22), at(reached + 20, "demonstration-over.png")],
            ["--render-from", str(reached - 5)])
        if mine.ok and theirs.ok:
            complete, over = shot("level-complete.png"), shot("demonstration-over.png")
            wide = [columns(i, banner, gold) for i in (complete, over)]
            expect(count(over, banner, gold) > 1500, "a banner at the demonstration's goal")
            expect(None not in wide and (wide[1][1] - wide[1][0]) >
                   (wide[0][1] - wide[0][0]) + 40,
                   "its text is not \"Level complete!\" (columns %s, %s)" % tuple(wide))
        else:
            failures.append("the banners' screenshots failed")

        # Take-over: an arrow 150 frames into the demonstration, held 40 frames.
        t = h + 150
        watch = Run(runner, out_dir, "watch", demo_keys + [
            "frames %d" % (t + 45), at(t + 5, "watching.png")], ["--render-from", str(t - 5)])
        take = Run(runner, out_dir, "take-over", demo_keys + [
            "%d down left" % t, "%d up left" % (t + 40), "frames %d" % (t + 45),
            at(t + 5, "taken-over.png"), "%d expect playing" % (t + 40),
            "%d expect level 0" % (t + 40)], ["--render-from", str(t - 5)])
        if watch.ok and take.ok:
            start = watched.states[h + 2]["position"]
            there = watch.states[t - 1]["position"]
            expect(distance(there, start) > 60, "the demonstration has walked away from the "
                   "start (%.0f units)" % distance(there, start))
            expect(distance(take.states[t]["position"], there) < 10,
                   "the player stays where the demonstration had it")
            walked = distance(take.states[t + 40]["position"], take.states[t]["position"])
            expect(walked > 60, "and walks by the key from there (%.0f units)" % walked)
            expect(take.states[t + 40]["hash"] != watch.states[t + 40]["hash"],
                   "the demonstration no longer moves it")
            strip = box(-0.9, -0.48, 0.9, -0.36)
            expect(count(shot("watching.png"), strip, note) > 150 and
                   count(shot("taken-over.png"), strip, note) < 30,
                   "the demonstration's note goes with it")
        else:
            failures.append("the take-over runs failed")

    # The ending: the last level's solution to its goal, then nothing for a while.
    last = solution(solutions_dir, "Level21.replay")
    ends = Run(runner, out_dir, "last-goal", last + ["frames 1500"],
               ["--no-render"])
    end = ends.first(lambda s: s["goals"] == 1)
    expect(end is not None, "the last level's solution reaches the goal (%s)" % end)
    if end:
        a, b, key = end + 30, end + 92, end + 100
        hold = Run(runner, out_dir, "ending", last + [
            "frames %d" % (key + 60), at(a, "ending-a.png"), at(b, "ending-b.png"),
            "%d down space" % key, "%d up space" % (key + 1), at(key + 10, "ending-closed.png"),
            "%d expect playing" % b], ["--render-from", str(end - 5)])
        if hold.ok:
            expect(hold.states[a]["hash"] == hold.states[b]["hash"],
                   "the world holds still under the ending (state hash)")
            # The heart pulses with every drawn frame: the rest must not change.
            heart = box(-1.0, 0.55, -0.55, 1.0)
            pa, pb = shot("ending-a.png"), shot("ending-b.png")
            for image in (pa, pb):
                image.paste((0, 0, 0), heart)
            moved = changed(pa, pb)
            expect(moved < W * H // 200, "and on the screen a second apart (%d pixels "
                   "changed)" % moved)
            heading = box(-0.7, 0.38, 0.7, 0.64)
            expect(count(pa, heading, gold) > 2000 and
                   count(shot("ending-closed.png"), heading, gold) < 200, "a key closes it")
            expect(hold.states[key + 50]["hash"] != hold.states[b]["hash"],
                   "then the level runs")
        else:
            failures.append("the ending run failed")

    # Help strips: level 2 at its 30th frame, through level 1's goal or by F6.
    if goal:
        through = Run(runner, out_dir, "through-goal", first + [
            "frames %d" % (goal + 32), at(goal + 30, "level2-through-goal.png")],
            # A strip fades in over drawn frames: these show one left over.
            ["--render-from", str(goal - 150)])
        # The same passes of level 2 (F6 at 3 starts it before update 3).
        skipped = Run(runner, out_dir, "by-f6", OPENING + [
            "3 down f6", "3 up f6", "frames 34", at(32, "level2-by-f6.png")],
            ["--render-from", "4"])
        if through.ok and skipped.ok:
            bottom = box(-1.0, -1.0, 1.0, -0.5)
            pa = shot("level2-through-goal.png").crop(bottom)
            pb = shot("level2-by-f6.png").crop(bottom)
            differ = changed(pa, pb)
            expect(differ < pa.width * pa.height // 100,
                   "no help strip of level 1 at level 2's start (%d pixels differ)" % differ)
        else:
            failures.append("the level 2 runs failed")

    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
