#!/usr/bin/python3
"""The browser build's tests: a replay in headless Chromium against the desktop runner.

    web_test.py replay WEB_BUILD RUNNER REPLAY
        Plays REPLAY (a file packed with the page, such as
        data/Data/Solutions/Level01.replay) in the page, drawn and with GL errors asked for every
        frame, and with the desktop RUNNER (no drawing). Both must pass the
        replay's checks, print the same state hashes, and the page must show
        no WebGL error.
    web_test.py shots WEB_BUILD RUNNER REPLAY OUT [PAGE_OPTION]
        Plays a replay with screenshot lines in both (the desktop one drawn
        too) and compares each pair of pictures: the menu's within a close
        tolerance, the level's within a looser one (the two GLs shade and
        filter differently). The pictures and their difference images go into
        OUT. PAGE_OPTION "packed-shadow-maps" draws the page as a browser
        without float render targets would: hard shadows instead of soft
        ones, held to a looser tolerance still; "webgl1" as a browser
        without WebGL 2 would. Options join with "&"; "render-scale=S" draws
        the 3D at scale S in both the page and the desktop runner.

    web_test.py names WEB_BUILD
        Replay names that are not plain file names of /replays (a path out
        of it, a hidden file) are refused, and a missing replay is reported.

The desktop runner runs in the current directory (its run directory).
"""
import os
import re
import subprocess
import sys

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_page import explain_desktop_failure, run_page  # noqa: E402

HASH = re.compile(r"^frame \d+ hash [0-9a-f]{16}$")
# Per picture: the largest share of pixels allowed to differ by more than 24
# of 255 in some channel, and the largest mean difference per channel.
TOLERANCES = {"web-start-screen.png": (0.001, 0.5), "web-first-level.png": (0.02, 2.0)}
PACKED_TOLERANCES = {"web-start-screen.png": (0.001, 0.5), "web-first-level.png": (0.02, 3.0)}


def desktop(runner, replay, *options):
    done = subprocess.run([runner, *options, replay], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    if done.returncode != 0:
        explain_desktop_failure(done.stdout)
    return done.returncode, done.stdout.splitlines()


def web(build, name, *options):
    query = "replay=" + name + "".join("&" + option for option in options)
    return query


def report_failures(failures):
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def test_replay(build, runner, replay):
    failures = []
    name = os.path.basename(replay)
    status, lines, errors = run_page(build, web(build, name, "check-gl"), timeout=600,
                                     echo=False)
    print("\n".join(l for l in lines if l.startswith("replay") or HASH.match(l)))
    if status != 0:
        failures.append("the page's replay ended with status %s" % status)
    if "replay: all checks passed" not in lines:
        failures.append("the page did not pass the replay's checks")
    failures += ["WebGL error: " + e for e in errors]
    code, desktop_lines = desktop(runner, replay, "--no-render")
    if code != 0:
        failures.append("the desktop runner ended with status %d" % code)
    ours = [l for l in lines if HASH.match(l)]
    theirs = [l for l in desktop_lines if HASH.match(l)]
    if not ours or ours != theirs:
        for a, b in zip(ours, theirs):
            if a != b:
                failures.append("state hashes part at '%s' (desktop '%s')" % (a, b))
                break
        else:
            failures.append("%d hash lines in the page, %d on the desktop" %
                            (len(ours), len(theirs)))
    return report_failures(failures)


def compare(web_picture, desktop_picture, difference_path, tolerance):
    a = Image.open(web_picture).convert("RGB")
    b = Image.open(desktop_picture).convert("RGB")
    if a.size != b.size:
        return "sizes differ: %s and %s" % (a.size, b.size)
    difference = ImageChops.difference(a, b)
    difference.save(difference_path)
    pixels = a.size[0] * a.size[1]
    channels = difference.split()
    mean = sum(sum(i * n for i, n in enumerate(c.histogram())) for c in channels) / (3 * pixels)
    largest = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    off = sum(largest.histogram()[25:]) / pixels
    print("%s: mean difference %.2f of 255, %.3f%% of pixels off by more than 24" %
          (os.path.basename(web_picture), mean, 100 * off))
    share, mean_limit = tolerance
    if off > share or mean > mean_limit:
        return "%s differs from the desktop's picture beyond %.1f%% / %.1f" % (
            os.path.basename(web_picture), 100 * share, mean_limit)
    return None


def test_shots(build, runner, replay, out, page_option=None):
    failures = []
    os.makedirs(out, exist_ok=True)
    name = os.path.basename(replay)
    options = ["check-gl"] + ([page_option] if page_option else [])
    tolerances = PACKED_TOLERANCES if page_option == "packed-shadow-maps" else TOLERANCES
    status, lines, errors = run_page(build, web(build, name, *options), timeout=300,
                                     shots=out, echo=False)
    print("\n".join(l for l in lines if l.startswith("replay")))
    if status != 0:
        failures.append("the page's replay ended with status %s" % status)
    failures += ["WebGL error: " + e for e in errors]
    # The desktop runner writes its pictures where the replay says, relative to
    # its working directory: a copy of the replay sends them into OUT instead.
    shots = {}
    copy = os.path.join(out, "desktop-" + name)
    with open(replay) as source, open(copy, "w") as target:
        for line in source:
            words = line.split()
            if len(words) == 3 and words[1] == "screenshot":
                shots[words[2]] = os.path.join(out, "desktop-" + words[2])
                line = "%s screenshot %s\n" % (words[0], shots[words[2]])
            target.write(line)
    scale = re.search(r"(?:^|&)render-scale=([^&]+)", page_option or "")
    code, _ = desktop(runner, copy, *(["--render-scale", scale.group(1)] if scale else []))
    if code != 0:
        failures.append("the desktop runner ended with status %d" % code)
    for picture, desktop_picture in shots.items():
        web_picture = os.path.join(out, picture)
        if not os.path.exists(web_picture) or not os.path.exists(desktop_picture):
            failures.append("%s: a picture is missing" % picture)
            continue
        failure = compare(web_picture, desktop_picture,
                          os.path.join(out, "difference-" + picture),
                          tolerances.get(picture, (0.08, 6.0)))
        if failure:
            failures.append(failure)
    return report_failures(failures)


# Names from the page's address that must not reach the file system, and one
# that is well formed but names no replay; each ends the page's run with 2.
BAD_NAMES = [("../Data/Level%20List.txt", "replay: not a replay name"),
             ("%2Fetc%2Fpasswd", "replay: not a replay name"),
             (".hidden", "replay: not a replay name"),
             ("NoSuchLevel.replay", "Could Not Open File: /replays/NoSuchLevel.replay")]


def test_names(build):
    failures = []
    for name, expected in BAD_NAMES:
        status, lines, errors = run_page(build, "replay=" + name, timeout=120, echo=False)
        print("%s: status %s, %s" % (name, status, next((l for l in lines if expected in l),
                                                         "no refusal")))
        if status != 2 or not any(expected in l for l in lines):
            failures.append("%s: expected status 2 and '%s'" % (name, expected))
        failures += ["WebGL error: " + e for e in errors]
    return report_failures(failures)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "names":
        return test_names(sys.argv[2])
    if len(sys.argv) == 5 and sys.argv[1] == "replay":
        return test_replay(*sys.argv[2:])
    if len(sys.argv) in (6, 7) and sys.argv[1] == "shots":
        return test_shots(*sys.argv[2:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
