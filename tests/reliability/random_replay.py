#!/usr/bin/python3
# Writes a replay of random but seeded play for the soak: keys pressed and
# released at random, weighted toward movement, jumps and firing, with the
# camera, volume and level keys now and then and a pause that goes through
# the pause menu and back. The same seed always gives the same replay.
#
# Usage: random_replay.py --seed S --frames N [--game-seed G] OUT
#
# The opening Enter presses leave the start screen and start a new game. No
# key ever reaches the main menu's quit item or Escape outside a level, so
# the run lasts all its frames.
import argparse
import random

# (SDL 1.2 key name, weight): held keys are released by the same draw.
KEYS = [("up", 10), ("down", 6), ("left", 8), ("right", 8), ("space", 8),
        ("z", 5), ("c", 5), ("x", 5), ("left shift", 2), ("a", 1), ("d", 1),
        ("w", 1), ("s", 1), ("=", 1), ("-", 1), ("0", 1), ("9", 1), ("m", 1), ("n", 1)]
LEVEL_KEYS = ["f12", "f5", "f6"]  # restart, previous, next level
EVENTS_PER_FRAME = 0.15


def write_replay(seed, frames, game_seed, out):
    rng = random.Random(seed)
    names = [k for k, _ in KEYS]
    weights = [w for _, w in KEYS]
    lines = ["# Random soak play, generator seed %d" % seed, "seed %d" % game_seed,
             "frames %d" % frames,
             "1 down return", "2 up return", "4 down return", "5 up return"]
    held = set()
    frame = 10
    while frame < frames - 20:
        roll = rng.random()
        if roll < 0.002:
            # A pause: Escape, maybe a step down to "restart level", then Enter
            # on resume or restart, or Escape again; both lead back to play.
            for key in sorted(held):
                lines.append("%d up %s" % (frame, key))
            held.clear()
            lines.append("%d down escape" % frame)
            lines.append("%d up escape" % (frame + 1))
            frame += 3 + rng.randrange(10)
            if rng.random() < 0.5:
                lines.append("%d down down" % frame)
                lines.append("%d up down" % (frame + 1))
                frame += 3
            closing = "return" if rng.random() < 0.7 else "escape"
            lines.append("%d down %s" % (frame, closing))
            lines.append("%d up %s" % (frame + 1, closing))
            frame += 3
            continue
        if roll < 0.0025:
            key = rng.choice(LEVEL_KEYS)
            lines.append("%d down %s" % (frame, key))
            lines.append("%d up %s" % (frame + 1, key))
        elif roll < 0.0025 + EVENTS_PER_FRAME:
            key = rng.choices(names, weights)[0]
            if key in held:
                held.discard(key)
                lines.append("%d up %s" % (frame, key))
            else:
                held.add(key)
                lines.append("%d down %s" % (frame, key))
        frame += 1
    for key in sorted(held):
        lines.append("%d up %s" % (frame, key))
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--frames", type=int, required=True)
    parser.add_argument("--game-seed", type=int, default=1)
    parser.add_argument("out")
    options = parser.parse_args()
    write_replay(options.seed, options.frames, options.game_seed, options.out)


if __name__ == "__main__":
    main()
