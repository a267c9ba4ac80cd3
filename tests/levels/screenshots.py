#!/usr/bin/python3
"""Takes the pictures of docs/levels/: the opening view of every level of the
campaign, drawn by the real game through cellbreaker-replay and reduced to
400 x 300 (Pillow). Needs an X display (Xvfb will do).

    screenshots.py [--build DIR] [--out DIR] [--frame N]
"""
import os
import subprocess
import sys

from PIL import Image


def main():
    args = dict(zip(sys.argv[1::2], sys.argv[2::2]))
    build = os.path.abspath(args.get("--build", "build-levels"))
    out = os.path.abspath(args.get("--out", "docs/levels"))
    frame = int(args.get("--frame", "40"))  # the help sign's image is fading in by then
    run = os.path.join(build, "run")
    levels = [l.strip() for l in open(os.path.join(run, "Data", "Level List.txt")) if l.strip()]
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11",
               ASAN_OPTIONS="detect_leaks=0")
    for entry in levels:
        stem = os.path.splitext(os.path.basename(entry.replace("\\", "/")))[0]
        shot = os.path.join(build, "screenshot-%s.png" % stem)
        replay = os.path.join(build, "screenshot-%s.replay" % stem)
        # A list of this level alone, so that new game starts it with nothing
        # of an earlier level (such as a help image) still on the screen.
        alone = os.path.join(build, "screenshot-%s.list" % stem)
        with open(alone, "w") as f:
            f.write(entry + "\n")
        with open(replay, "w") as f:
            f.write("seed 1\n1 down return\n1 up return\n2 down return\n2 up return\n")
            f.write("%d screenshot %s\n" % (frame, shot))
        for attempt in range(10):  # a busy X server may refuse the window now and then
            done = subprocess.run([os.path.join(build, "cellbreaker-replay"), "--quiet",
                                   "--level-list", alone, replay], cwd=run, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if done.returncode != 2:
                break
        os.remove(replay)
        os.remove(alone)
        if not os.path.exists(shot):
            print("%s: no screenshot" % entry)
            return 1
        picture = Image.open(shot).convert("RGB").resize((400, 300), Image.LANCZOS)
        # 256 colours keep a picture near 50 kB with no visible loss at this size.
        picture.quantize(colors=256, dither=Image.Dither.NONE).save(
            os.path.join(out, stem + ".png"), optimize=True)
        os.remove(shot)
        print("%s -> %s" % (entry, os.path.join(out, stem + ".png")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
