#!/usr/bin/python3
"""Checks the campaign as a whole, from the game's run directory.

Every entry of Data/Level List.txt must be a level that the level tool reads
without a warning (so it has a player and a goal and stays inside the arena),
with a name of its own; the list must fit the 32 cells of the level select;
every one of the 19 help images must be shown somewhere; and every level must
have a solution replay here that starts that level and checks that its goal
is reached and the next level starts.

    check_campaign.py LEVEL_TOOL SOLUTIONS_DIR
"""
import os
import re
import subprocess
import sys

HELP_IMAGES = ["movement", "blueblocks", "camera", "destroy", "elevators", "shift", "pet",
               "anubis", "beware", "creepers", "goal", "help", "red_blue", "stuck",
               "wraithblade", "x", "z", "c", "ammo"]
LEVEL_SELECT_CELLS = 32


def main():
    tool, solutions = sys.argv[1], sys.argv[2]
    problems = []
    entries = [line.rstrip("\r\n") for line in open("Data/Level List.txt")]
    levels = [e for e in entries if e.strip()]
    if not 20 <= len(levels) <= LEVEL_SELECT_CELLS:
        problems.append("the list names %d levels, not 20 to %d" % (len(levels),
                                                                     LEVEL_SELECT_CELLS))
    names, shown = {}, set()
    for index, entry in enumerate(levels):
        path = entry.replace("\\", "/")
        report = subprocess.run([tool, path], stdout=subprocess.PIPE, text=True)
        out = report.stdout
        if report.returncode != 0:
            warnings = [l for l in out.splitlines() if l.startswith("warning")]
            problems.append("%s: the level tool says %s" % (entry, warnings or out[-200:]))
        name = re.search(r'^level name="(.*)"$', out, re.M)
        name = name.group(1) if name else ""
        if not name.strip():
            problems.append("%s: no level name" % entry)
        elif name in names:
            problems.append("%s: the name %r is taken by %s" % (entry, name, names[name]))
        names[name] = entry
        for sign in re.findall(r"^help name=(\S+)", out, re.M):
            if sign not in HELP_IMAGES:
                problems.append("%s: a help sign shows %r, which is no help image" % (entry,
                                                                                     sign))
            shown.add(sign)

        stem = os.path.splitext(os.path.basename(path))[0]
        replay = os.path.join(solutions, stem + ".replay")
        if not os.path.exists(replay):
            problems.append("%s: no solution replay %s" % (entry, replay))
            continue
        text = open(replay).read()
        skips = len(re.findall(r"^3 down f6$", text, re.M))
        following = min(index + 1, len(levels) - 1)
        if skips != index:
            problems.append("%s: the replay starts level %d, not %d" % (replay, skips, index))
        for check in ("goals 1", "level %d" % following):
            if not re.search(r"^\d+ expect %s$" % check, text, re.M):
                problems.append("%s: the replay does not check %r" % (replay, check))
    for image in HELP_IMAGES:
        if image not in shown:
            problems.append("no level shows the help image %r" % image)
    for problem in problems:
        print(problem)
    print("%d levels, %d help images shown, %d problems" % (len(levels), len(shown),
                                                            len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
