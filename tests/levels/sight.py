#!/usr/bin/python3
"""What the player sees in the campaign, checked on the real game's pictures.

Replays run through cellbreaker-replay --shots-only with screenshots added at
chosen frames, and each picture is checked where a person would see a fault:
- behind the level 2 wall (an old way of playing it that walks behind the far
  wall) and behind the goal's box in level 15, the player's silhouette tint
  shows around the middle of the screen, where the camera keeps the player;
- where nothing hides the player, no silhouette tint shows at all;
- the top rows of every picture show the sky, not black;
- a blast (level 7's fuse) flashes: its frame is brighter than the one before.

    sight.py RUNNER LEVELS_DIR SOLUTIONS_DIR OUT_DIR

The fixtures are found under LEVELS_DIR, the campaign's solutions (the
game's data) under SOLUTIONS_DIR.
"""
import os
import subprocess
import sys

from PIL import Image

# (replay, frame, the player hidden there): the frames of level 2 are those
# a new player met; in the level 15 ones the player walks into the opened
# goal's box, which stands between the turned camera and the player.
SHOTS = [
    ("fixtures/behind-the-wall.replay", 23, False),
    ("fixtures/behind-the-wall.replay", 215, True),
    ("fixtures/behind-the-wall.replay", 250, True),
    ("fixtures/behind-the-wall.replay", 345, True),
    ("Level15.replay", 11, False),
    ("Level15.replay", 395, True),
    ("Level15.replay", 405, True),
    ("Level01.replay", 200, False),
    ("Level07.replay", 199, False),
    ("Level07.replay", 200, False),
]
# (replay, the frame before a blast, the blast's frame): level 7's fuse is lit
# on frame 200.
BLASTS = [("Level07.replay", 199, 200)]
FLASH = 15  # the blast's frame is brighter by more than this, on average (0..255)
MIDDLE = (250, 150, 550, 450)  # the player stands near the screen's centre
HIDDEN_PIXELS = 200            # a hidden player's silhouette covers more than this
TOP_ROWS = 12


def silhouette(pixel):
    """The player's tint laid over a block: cyan, far from every block and sky colour."""
    r, g, b = pixel
    return b > 100 and g > 0.75 * b and r < 0.4 * b


def main():
    runner, levels, solutions, out = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    failures = 0
    for replay in sorted({s[0] for s in SHOTS}):
        stem = os.path.splitext(os.path.basename(replay))[0]
        text = open(os.path.join(levels if replay.startswith("fixtures/") else solutions,
                                 replay)).read()
        path = os.path.join(out, stem + ".replay")
        with open(path, "w") as f:
            f.write(text + "\n")
            for _, frame, _ in (s for s in SHOTS if s[0] == replay):
                f.write("%d screenshot %s/%s-%d.png\n" % (frame, out, stem, frame))
        for attempt in range(8):  # a busy X server now and then refuses the window
            done = subprocess.run([runner, "--quiet", "--shots-only", path], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  errors="replace")
            if done.returncode != 2:
                break
        if done.returncode != 0:
            print("%s: the replay failed:\n%s" % (replay, done.stdout[-2000:]))
            failures += 1
    for replay, frame, hidden in SHOTS:
        stem = os.path.splitext(os.path.basename(replay))[0]
        shot = "%s/%s-%d.png" % (out, stem, frame)
        if not os.path.exists(shot):
            print("%s frame %d: no screenshot" % (replay, frame))
            failures += 1
            continue
        picture = Image.open(shot).convert("RGB")
        pixels = picture.load()
        tinted = sum(1 for x in range(MIDDLE[0], MIDDLE[2]) for y in range(MIDDLE[1], MIDDLE[3])
                     if silhouette(pixels[x, y]))
        if hidden and tinted < HIDDEN_PIXELS:
            print("%s frame %d: the hidden player shows only %d silhouette pixels"
                  % (replay, frame, tinted))
            failures += 1
        if not hidden and tinted > 0:
            print("%s frame %d: %d silhouette pixels over a player in sight"
                  % (replay, frame, tinted))
            failures += 1
        black = sum(1 for x in range(800) for y in range(TOP_ROWS) if sum(pixels[x, y]) < 24)
        if black > 800 * TOP_ROWS // 50:
            print("%s frame %d: %d black pixels in the top %d rows" % (replay, frame, black,
                                                                       TOP_ROWS))
            failures += 1
        print("%s frame %d: %d silhouette pixels, %d black at the top" % (replay, frame, tinted,
                                                                          black))
    for replay, before, blast in BLASTS:
        stem = os.path.splitext(os.path.basename(replay))[0]
        means = []
        for frame in (before, blast):
            shot = "%s/%s-%d.png" % (out, stem, frame)
            picture = Image.open(shot).convert("L").crop((0, 0, 800, 450))  # above the HUD strip
            means.append(sum(picture.getdata()) / (800.0 * 450.0))
        print("%s: brightness %.1f before the blast, %.1f with it" % (replay, means[0], means[1]))
        if means[1] < means[0] + FLASH:
            print("%s frame %d: the blast does not flash" % (replay, blast))
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
