#!/usr/bin/python3
"""What the game tells the player, seen in its own screenshots: the replay
runner plays the first and the last level's solutions and a walk through the
menus, and the pictures are checked where a player would look.

- a level's title (its number and name) over its first second, gone later;
- the "Level complete" banner right after a goal;
- the ending over the last level once its solution has reached the goal;
- the goal's light at the start of the second level, before the player has
  moved: its beacon, or its glow on the screen's edge when it is out of view;
- on the level select, locked cells dimmer than reached ones and the cells
  beyond the level list darker still, and the highlighted level's name under
  the grid;
- the pause screen over the paused level, dimmed;
- the difficulty in use marked, and the mark moving with the choice; the
  settings screen naming it beside its Difficulty item, a new choice at once;
- the volume bars changing with a preset, and the three preset screens
  named apart.

    feedback_screens.py RUNNER SOLUTIONS_DIR OUT_DIR
"""
import os
import subprocess
import sys
import time

from PIL import Image

W, H = 800, 600


def box(x0, y0, x1, y1):
    """Pixel box (left, top, right, bottom) of a rectangle in device coordinates."""
    return (int((x0 + 1) * W / 2), int((1 - y1) * H / 2), int((x1 + 1) * W / 2),
            int((1 - y0) * H / 2))


def count(image, area, test):
    return sum(n for n, c in image.crop(area).getcolors(W * H) if test(c))


def mean_light(image, area):
    pixels = list(image.crop(area).getdata())
    return sum(r + g + b for r, g, b in pixels) / (3.0 * len(pixels))


def white(c):
    return min(c) > 225


def sky(c):  # the light blue of the level's number
    return c[2] > 220 and c[0] < 170 and 150 < c[1] < 215


def gold(c):
    return c[0] > 200 and c[1] > 140 and c[2] < 110


def orange(c):
    return c[0] > 200 and 120 < c[1] < 210 and c[2] < 90


def solution(levels_dir, name):
    """A solution replay without its frame count, so more frames can follow."""
    with open(os.path.join(levels_dir, name)) as f:
        return [l for l in f if not l.startswith("frames")]


def play(runner, out_dir, name, lines, render_from=0):
    path = os.path.join(out_dir, name + ".replay")
    with open(path, "w") as f:
        f.writelines(l if l.endswith("\n") else l + "\n" for l in lines)
    args = [runner, "--quiet", "--render-from", str(render_from), path]
    for _ in range(8):
        done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace")
        if not (done.returncode == 2 and "did not start" in done.stdout):
            break
        time.sleep(0.5)
    verdict = [l for l in done.stdout.splitlines() if l.startswith("replay")]
    print(name + ": " + " / ".join(verdict))
    return done.returncode == 0


def shot(out_dir, name):
    return Image.open(os.path.join(out_dir, name)).convert("RGB")


def main():
    runner, levels_dir, out_dir = sys.argv[1:4]  # the solutions
    os.makedirs(out_dir, exist_ok=True)
    failures = []

    def expect(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def at(frame, name):
        return "%d screenshot %s" % (frame, os.path.join(out_dir, name))

    # The first level: its title over the first second, then the banner at its goal.
    first = solution(levels_dir, "Level01.replay") + [
        "frames 380", at(40, "title.png"), at(200, "no-title.png"), at(375, "level-complete.png")]
    if play(runner, out_dir, "first", first):
        title, later, banner = (shot(out_dir, n) for n in ("title.png", "no-title.png",
                                                            "level-complete.png"))
        top = box(-0.45, 0.62, 0.45, 0.96)
        expect(count(title, top, sky) > 200 and count(later, top, sky) < 20,
               "the level's number stands at the top in the first second, and goes")
        # Beside the middle, where the goal's beacon rises in white light.
        sides = [box(-0.45, 0.62, -0.08, 0.96), box(0.08, 0.62, 0.45, 0.96)]
        expect(sum(count(title, a, white) for a in sides) >
               2 * sum(count(later, a, white) for a in sides), "with the level's name in white")
        middle = box(-0.6, 0.36, 0.6, 0.6)
        expect(count(banner, middle, gold) > 1500 and count(later, middle, gold) < 100,
               "the gold banner shows right after the goal")
        expect(count(banner, top, sky) > 200, "over the next level's title")
    else:
        failures.append("the first level's solution with screenshots failed")

    # The second level as the player first sees it, the title gone: the
    # goal's warm light somewhere in the view (the HUD's corners and the help
    # strip left out: they have warm colours of their own).
    second = solution(levels_dir, "Level02.replay")
    second = [l for l in second if not l.strip() or l.startswith(("#", "seed"))
              or int(l.split()[0]) <= 3] + ["frames 150", at(140, "second-start.png")]
    if play(runner, out_dir, "second", second):
        start = shot(out_dir, "second-start.png")
        view = box(-0.68, -0.45, 0.55, 1.0)
        beacon = lambda c: (c[0] > 150 and c[0] - c[2] > 50) or min(c) > 235
        expect(count(start, view, beacon) > 1000,
               "the goal's light shows from the second level's start")
    else:
        failures.append("the second level's start with a screenshot failed")

    # The last level: the ending once its goal is reached; a key ends it.
    last = solution(levels_dir, "Level21.replay")
    goal = max(int(l.split()[0]) for l in last if "expect goals" in l)
    last += ["frames %d" % (goal + 40), at(goal + 12, "ending.png"),
             "%d down space" % (goal + 20), "%d up space" % (goal + 21),
             at(goal + 30, "after-ending.png"), "%d expect playing" % (goal + 30),
             "%d expect level 20" % (goal + 30)]
    if play(runner, out_dir, "last", last, render_from=goal - 20):
        ending, after = shot(out_dir, "ending.png"), shot(out_dir, "after-ending.png")
        heading = box(-0.7, 0.38, 0.7, 0.64)
        expect(count(ending, heading, gold) > 2000, "the ending's gold congratulations")
        expect(mean_light(ending, box(-0.85, -0.7, 0.85, 0.3)) <
               0.6 * mean_light(after, box(-0.85, -0.7, 0.85, 0.3)),
               "the ending darkens the level behind it")
        expect(count(after, heading, gold) < 200, "a key ends the ending")
    else:
        failures.append("the last level's solution with screenshots failed")

    # The menus, with levels 1 to 3 reached.
    keys = []
    frame = [2]

    def press(*names):
        for name in names:
            keys.extend(["%d down %s" % (frame[0], name), "%d up %s" % (frame[0] + 1, name)])
            frame[0] += 3

    def picture(name):
        keys.append(at(frame[0], name))
        frame[0] += 1

    press("return", "return", "f6", "f6")
    frame[0] += 140  # the title gone
    picture("before-pause.png")
    press("escape")
    picture("pause.png")
    press("up", "return")  # the main menu
    press("down", "return")
    picture("select.png")
    press("up", "return", "down", "down", "return")  # back, settings
    picture("settings-easy.png")
    press("return")  # difficulty
    picture("difficulty-easy.png")
    press("down", "down", "return")  # hard: the settings screen comes back
    picture("settings-hard.png")
    press("return")  # the difficulty screen again
    picture("difficulty-hard.png")
    press("up", "return", "down", "return", "return")  # back; settings: volume, all volumes
    picture("volume-all.png")
    press("return")
    picture("volume-all-low.png")
    press("up", "return", "down", "return")
    picture("volume-music.png")
    press("up", "return", "down", "down", "return")
    picture("volume-effects.png")
    keys.append("%d expect menu" % frame[0])
    if play(runner, out_dir, "menus", ["seed 1"] + keys):
        select = shot(out_dir, "select.png")

        def cell(k):  # the level select's cell k, as the game lays it out
            c, r = k // 8, k % 8
            return box(-0.9 + 0.45 * c, 0.6 - 0.19 * r, -0.5 + 0.45 * c, 0.75 - 0.19 * r)

        reached = min(mean_light(select, cell(k)) for k in (1, 2))
        locked = max(mean_light(select, cell(k)) for k in (3, 10, 20))
        beyond = max(mean_light(select, cell(k)) for k in (21, 28, 31))
        expect(reached > 1.3 * locked, "locked cells dimmer than reached ones (%.0f, %.0f)" %
               (reached, locked))
        expect(locked > beyond, "cells beyond the list darker still (%.0f, %.0f)" %
               (locked, beyond))
        expect(count(select, cell(3), gold) > 30, "a locked cell shows its lock")
        warm = lambda c: c[0] > 150 and c[1] > 110 and c[0] - c[2] > 60
        expect(count(select, box(-0.6, -1.0, 0.6, -0.915), warm) > 100,
               "the highlighted level's name under the grid")

        # Beside the pause screen's panel (the left edge, the band's rows left
        # out) the level of before, at a little under half its light.
        before_pause, pause = shot(out_dir, "before-pause.png"), shot(out_dir, "pause.png")
        strips = [box(-1.0, -1.0, -0.73, 0.12), box(-1.0, 0.55, -0.73, 1.0)]
        ratio = sum(mean_light(pause, a) for a in strips) / max(
            1.0, sum(mean_light(before_pause, a) for a in strips))
        lights = sorted(sum(c) for c in pause.crop(strips[0]).getdata())
        expect(0.35 < ratio < 0.55 and lights[-len(lights) // 20] - lights[len(lights) // 20] > 40,
               "the pause screen shows the level dimmed (%.2f of its light)" % ratio)

        easy, hard = shot(out_dir, "difficulty-easy.png"), shot(out_dir, "difficulty-hard.png")
        beside_easy = box(-0.6, -0.1, -0.45, 0.1)
        beside_hard = box(-0.6, -0.3, -0.45, -0.1)
        expect(count(easy, beside_easy, gold) > 150 and count(easy, beside_hard, gold) < 20,
               "the difficulty in use (easy) is marked")
        expect(count(hard, beside_hard, gold) > 150 and count(hard, beside_easy, gold) < 20,
               "the mark moves to the difficulty chosen")
        # Beside the settings screen's Difficulty item: the mark and the name.
        set_easy, set_hard = shot(out_dir, "settings-easy.png"), shot(out_dir, "settings-hard.png")
        setting = box(0.44, 0.25, 0.9, 0.40)
        light = lambda c: min(c) > 170  # the name, under the band's glow
        expect(count(set_easy, setting, gold) > 100 and count(set_easy, setting, light) > 100,
               "the settings screen shows the difficulty in use")
        expect(set_easy.crop(setting).tobytes() != set_hard.crop(setting).tobytes(),
               "the settings screen shows a new difficulty as soon as it is chosen")

        before, low = shot(out_dir, "volume-all.png"), shot(out_dir, "volume-all-low.png")
        music_bar = box(-0.3, -0.6, 0.42, -0.51)
        effects_bar = box(-0.3, -0.75, 0.42, -0.66)
        expect(count(before, music_bar, orange) > 3 * count(low, music_bar, orange) > 0,
               "the music bar falls from 128 to 30 with the low preset")
        expect(count(before, effects_bar, orange) > count(low, effects_bar, orange) > 0,
               "the effects bar falls from 38 to 30")
        names = box(-0.9, 0.45, 0.9, 0.62)
        headings = [shot(out_dir, n).crop(names).tobytes()
                    for n in ("volume-all.png", "volume-music.png", "volume-effects.png")]
        expect(len(set(headings)) == 3, "each preset screen shows its own name")
    else:
        failures.append("the menu walk failed")

    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
