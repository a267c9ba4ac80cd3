#!/usr/bin/python3
"""Plays a showcase replay with cellbreaker-replay and checks its screenshots.

The replays name their screenshots "screenshots/NAME.png"; this script sends
them to OUT_DIR instead, so neither the run directory nor the source tree
gets written. It runs from the game's run directory, retries a start that
the X server refused (the runner then exits 2 before the first frame), and
after a passing run checks what the pictures show:

    run_replay.py RUNNER REPLAY OUT_DIR [runner options...]
                  [--colours NAME=COLOUR,COLOUR...]... [--distinct]

--colours NAME=...  the screenshot NAME.png holds a patch of each colour
                    (red, yellow, green, blue, purple): at least MIN_PATCH
                    clearly saturated pixels of that hue, about a third of a
                    block seen from the start camera. The HUD's digits and
                    heart stay well below it.
--distinct          every screenshot shows a picture (no flat fill) and no two
                    are the same, so each key of a menu walk led somewhere new.
Any other option is passed to the runner. Exit status: the runner's, or 1
when a picture check fails.
"""
import colorsys
import os
import re
import subprocess
import sys
import time

from PIL import Image

MIN_PATCH = 1200
WIDTH, HEIGHT = 800, 600
# Hue ranges in degrees; purple sits between blue and red.
HUES = {
    "red": [(0, 14), (346, 360)],
    "yellow": [(42, 66)],
    "green": [(95, 150)],
    "blue": [(205, 245)],
    "purple": [(262, 310)],
}


def usage():
    print(__doc__)
    sys.exit(2)


def parse(argv):
    if len(argv) < 4:
        usage()
    runner, replay, out_dir = argv[1], argv[2], argv[3]
    runner_args, colours, distinct = [], {}, False
    rest = argv[4:]
    i = 0
    while i < len(rest):
        if rest[i] == "--colours" and i + 1 < len(rest):
            name, _, wanted = rest[i + 1].partition("=")
            colours[name] = [w for w in wanted.split(",") if w]
            if any(w not in HUES for w in colours[name]):
                usage()
            i += 2
        elif rest[i] == "--distinct":
            distinct = True
            i += 1
        else:
            runner_args.append(rest[i])
            i += 1
    return runner, replay, out_dir, runner_args, colours, distinct


def redirect_shots(replay, out_dir):
    """Writes the replay into out_dir with its screenshots going there too."""
    names = []
    lines = []
    shot = re.compile(r"^(\s*\d+\s+screenshot\s+)screenshots/(\S+)\s*$")
    with open(replay) as source:
        for line in source:
            match = shot.match(line)
            if match:
                names.append(match.group(2))
                line = match.group(1) + os.path.join(out_dir, match.group(2)) + "\n"
            lines.append(line)
    copy = os.path.join(out_dir, os.path.basename(replay))
    with open(copy, "w") as target:
        target.writelines(lines)
    return copy, names


def run(runner, replay, runner_args):
    for _ in range(8):
        done = subprocess.run([runner, "--quiet"] + runner_args + [replay],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace")
        refused = done.returncode == 2 and ("FAILED TO INIT SDL" in done.stdout or
                                            "the game did not start" in done.stdout)
        if not refused:
            break
        time.sleep(0.5)
    # The game's start-up dumps are long; the verdict and the timings are at
    # the end.
    lines = done.stdout.splitlines()
    shown = [l for l in lines if l.startswith("replay") or l.startswith("Could Not")]
    print("\n".join(shown + lines[-5:]))
    return done.returncode


def hue_counts(image):
    counts = dict.fromkeys(HUES, 0)
    # Quantising first keeps this quick: a screenshot has a few thousand
    # distinct colours, not half a million.
    for count, (r, g, b) in image.getcolors(WIDTH * HEIGHT):
        h, s, v = colorsys.rgb_to_hsv(r / 255.0, g / 255.0, b / 255.0)
        if s < 0.45 or v < 0.3:
            continue
        degrees = h * 360.0
        for name, ranges in HUES.items():
            if any(low <= degrees < high for low, high in ranges):
                counts[name] += count
    return counts


def check_pictures(out_dir, names, colours, distinct):
    failures = []
    images = {}
    for name in names:
        path = os.path.join(out_dir, name)
        if not os.path.exists(path):
            failures.append(f"{name}: not written")
            continue
        image = Image.open(path).convert("RGB")
        if image.size != (WIDTH, HEIGHT):
            failures.append(f"{name}: {image.size[0]} x {image.size[1]}, not {WIDTH} x {HEIGHT}")
            continue
        images[name] = image
    for name, wanted in colours.items():
        image = images.get(name + ".png")
        if image is None:
            failures.append(f"{name}.png: no such screenshot in the replay")
            continue
        counts = hue_counts(image)
        for colour in wanted:
            if counts[colour] < MIN_PATCH:
                failures.append(f"{name}.png: {counts[colour]} {colour} pixels, "
                                f"expected at least {MIN_PATCH}")
    if distinct:
        seen = {}
        for name, image in images.items():
            low, high = zip(*image.getextrema())
            if low == high:
                failures.append(f"{name}: one flat colour")
            data = image.tobytes()
            if data in seen:
                failures.append(f"{name}: the same picture as {seen[data]}")
            seen.setdefault(data, name)
    for failure in failures:
        print("screenshot check: " + failure)
    if not failures:
        print(f"screenshot check: {len(images)} pictures as expected")
    return not failures


def main():
    runner, replay, out_dir, runner_args, colours, distinct = parse(sys.argv)
    os.makedirs(out_dir, exist_ok=True)
    copy, names = redirect_shots(replay, out_dir)
    for name in names:
        old = os.path.join(out_dir, name)
        if os.path.exists(old):
            os.remove(old)
    status = run(runner, copy, runner_args)
    if status != 0:
        sys.exit(status)
    if "--no-render" in runner_args:
        return
    if not check_pictures(out_dir, names, colours, distinct):
        sys.exit(1)


main()
