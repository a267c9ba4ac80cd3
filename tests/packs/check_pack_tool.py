#!/usr/bin/python3
"""A level pack as an author and a player meet it, on real files and programs.

The level tool checks the fixture pack and proves its solutions (from another
folder, with the pack named relative to it); a copy with its levels in
another order still proves, so a solution does not depend on its place;
a copy with a solution that falls short, a level with a warning and a level
without a solution fails, naming each; a list that reaches outside its
folder is no pack for the tool nor for the game, which says so before it
opens a window.

    check_pack_tool.py LEVEL_TOOL GAME PACK
(run from the game's run directory)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

tool, game, fixture = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
problems = []


def run(command, cwd=None, env=None):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace", cwd=cwd, env=env)
    return done.returncode, done.stdout


def expect(name, status, out, want_status, lines):
    if status != want_status:
        problems.append("%s: exit status %d, not %d" % (name, status, want_status))
    for pattern in lines:
        if not re.search(pattern, out, re.M):
            problems.append("%s: no line matching %r" % (name, pattern))
    if problems:
        print(out)


scratch = tempfile.mkdtemp(prefix="cellbreaker-packs-")
try:
    shutil.copytree(fixture, os.path.join(scratch, "tiny"))
    status, out = run([tool, "--pack", "tiny"], cwd=scratch)
    expect("the fixture pack", status, out, 0, [
        r'^level 1 entry="First Walk.txt"$', r'^  solution proved: .*/First Walk\.replay$',
        r'^level 2 entry="Second.txt"$', r'^  solution proved: .*/Second\.replay$',
        r'^verdict levels=2 with_warnings=0 without_solution=0 proved=2 failed=0$'])

    moved = os.path.join(scratch, "moved")
    shutil.copytree(fixture, moved)
    with open(os.path.join(moved, "Level List.txt"), "w") as f:
        f.write("Second.txt\nFirst Walk.txt\n")
    status, out = run([tool, "--pack", moved])
    expect("the pack in another order", status, out, 0, [
        r'^level 1 entry="Second.txt"$', r'plays level 2 \(First Walk.txt\)',
        r'proved=2 failed=0$'])

    broken = os.path.join(scratch, "broken")
    shutil.copytree(fixture, broken)
    with open(os.path.join(broken, "Level List.txt"), "a") as f:
        f.write("Levels\\No Goal.txt\n")
    os.makedirs(os.path.join(broken, "Levels"))
    with open(os.path.join(broken, "Levels", "No Goal.txt"), "w") as f:
        f.write("Level: No Goal\nCreate_Player 5 5 0\n")
    solution = os.path.join(broken, "Solutions", "First Walk.replay")
    with open(solution) as f:
        text = f.read()
    with open(solution, "w") as f:  # the player stops halfway
        f.write(text.replace("44 up up", "14 up up").replace("frames 50", "frames 30"))
    status, out = run([tool, "--pack", broken])
    expect("the broken pack", status, out, 1, [
        r'^  solution failed: .*/First Walk\.replay does not hold',
        r'^  solution proved: .*/Second\.replay$',
        r'^level 3 entry="Levels\\No Goal.txt"$', r'^  warning no goal block',
        r'^  solution missing: .*/Solutions/No Goal\.replay$',
        r'^verdict levels=3 with_warnings=1 without_solution=1 proved=1 failed=1$'])

    outside = os.path.join(scratch, "outside")
    shutil.copytree(fixture, outside)
    with open(os.path.join(outside, "Level List.txt"), "w") as f:
        f.write("First Walk.txt\n..\\tiny\\Second.txt\n")
    status, out = run([tool, "--pack", outside])
    expect("the pack reaching outside", status, out, 2, [r'^error .*reach outside the pack'])

    # The game: no display here, so even a good pack ends at the window, but
    # only after the pack was taken; a bad one is refused before that.
    quiet = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    quiet.pop("DISPLAY", None)
    status, out = run([game, "--pack", outside], env=quiet)
    expect("the game given the pack reaching outside", status, out, 1, [
        r'reach outside the pack', r'^cannot play the level pack .*outside$'])
    if "INITIALIZED" in out:
        problems.append("the game started up with a pack it cannot play")
    status, out = run([game, "--pack", moved], env=quiet)
    expect("the game given a good pack", status, out, 1, [r'^LEVEL PACK .*moved: 2 levels$'])
finally:
    shutil.rmtree(scratch, ignore_errors=True)

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
