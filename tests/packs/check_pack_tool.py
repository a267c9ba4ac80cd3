#!/usr/bin/python3
"""A level pack as an author and a player meet it, on real files and programs.

The level tool checks the fixture pack and proves its solutions (from another
folder, with the pack named relative to it); a copy with its levels in
another order still proves, so a solution does not depend on its place, and
so do campaign levels with enemies made a pack; a copy with a solution that
falls short, a level with a warning and a level without a solution fails,
naming each; a list that reaches outside its folder is no pack for the tool
nor for the game, which says so before it opens a window.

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


def copy_of_fixture(name, files={}):
    """A copy of the fixture pack under scratch, with files (path: text) written over it."""
    folder = os.path.join(scratch, name)
    shutil.copytree(fixture, folder)
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "w") as f:
            f.write(text)
    return folder


scratch = tempfile.mkdtemp(prefix="cellbreaker-packs-")
try:
    copy_of_fixture("tiny")
    status, out = run([tool, "--pack", "tiny"], cwd=scratch)
    expect("the fixture pack", status, out, 0, [
        r'^level 1 entry="First Walk.txt"$', r'^  solution proved: .*/First Walk\.replay$',
        r'^level 2 entry="Second.txt"$', r'^  solution proved: .*/Second\.replay$',
        r'^verdict levels=2 with_warnings=0 without_solution=0 proved=2 failed=0$'])

    moved = copy_of_fixture("moved", {"Level List.txt": "Second.txt\nFirst Walk.txt\n"})
    status, out = run([tool, "--pack", moved])
    expect("the pack in another order", status, out, 0, [
        r'^level 1 entry="Second.txt"$', r'plays level 2 \(First Walk.txt\)',
        r'proved=2 failed=0$'])

    with open(os.path.join(fixture, "Solutions", "First Walk.replay")) as f:
        halfway = f.read().replace("44 up up", "14 up up").replace("frames 50", "frames 30")
    broken = copy_of_fixture("broken", {
        "Level List.txt": "First Walk.txt\nSecond.txt\nLevels\\No Goal.txt\n",
        "Levels/No Goal.txt": "Level: No Goal\nCreate_Player 5 5 0\n",
        "Solutions/First Walk.replay": halfway,  # the player stops halfway
    })
    status, out = run([tool, "--pack", broken])
    expect("the broken pack", status, out, 1, [
        r'^  solution failed: .*/First Walk\.replay does not hold',
        r'^  solution proved: .*/Second\.replay$',
        r'^level 3 entry="Levels\\No Goal.txt"$', r'^  warning no goal block',
        r'^  solution missing: .*/Solutions/No Goal\.replay$',
        r'^verdict levels=3 with_warnings=1 without_solution=1 proved=1 failed=1$'])

    # Campaign levels with patrolling enemies (whose patrols draw from the
    # play generator) made a pack in another order: their solutions, recorded
    # for their places in the campaign, still finish them.
    campaign = os.path.join(scratch, "campaign")
    os.makedirs(os.path.join(campaign, "Solutions"))
    for level in ["Level16", "Level15", "Level01"]:
        shutil.copy(os.path.join("Data", "Levels", level + ".txt"), campaign)
        shutil.copy(os.path.join("Data", "Solutions", level + ".replay"),
                    os.path.join(campaign, "Solutions"))
    with open(os.path.join(campaign, "Level List.txt"), "w") as f:
        f.write("Level16.txt\nLevel15.txt\nLevel01.txt\n")
    status, out = run([tool, "--pack", campaign])
    expect("campaign levels in another order", status, out, 0, [
        r'plays level 1 \(Level16.txt\)', r'proved=3 failed=0$'])

    outside = copy_of_fixture("outside",
                              {"Level List.txt": "First Walk.txt\n..\\tiny\\Second.txt\n"})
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
