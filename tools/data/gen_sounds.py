#!/usr/bin/python3
"""Writes every sound effect (numbers 110..167) as 16-bit mono 44100 Hz WAV
into <run dir>/Data/Sounds/<Folder>/<Name>.wav (capital "Data": the game's
effect paths, backslashes there mapped to '/').

Usage: /usr/bin/python3 tools/data/gen_sounds.py <run dir>
Synthesised with numpy from the recipes in audio/effects.py, each with a fixed
seed; then tail-trimmed and matched in loudness (audio/levels.py). 44100 Hz is
the mixer's own rate, so SDL_mixer plays them without resampling.
"""

import os
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

from audio import dsp, effects, levels, stamp, wavfile  # noqa: E402

SOUND_DIR = "Data/Sounds"
TARGET_DB = -16.0  # weighted RMS of the loudest 100 ms


def render(name):
    """The finished samples of one effect file (relative name as in SOUNDS)."""
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    x = dsp.finish(effects.RECIPES[name](rng))
    target = levels.from_db(TARGET_DB + effects.LEVEL_OFFSET.get(name, 0.0))
    return levels.level_effect(x, dsp.RATE, target)


def main(argv):
    if len(argv) != 2:
        print("usage: gen_sounds.py <run dir>")
        return 2
    out_dir = os.path.join(argv[1], *SOUND_DIR.split("/"))
    names = sorted(set(effects.SOUNDS.values()))
    missing = [n for n in names if n not in effects.RECIPES]
    if missing:
        print("gen_sounds.py: no recipe for %s" % ", ".join(missing))
        return 1
    paths = [os.path.join(out_dir, *n.split("/")) for n in names]
    key = stamp.digest(__file__)
    if stamp.fresh(out_dir, key, paths):
        return 0
    for name, path in zip(names, paths):
        wavfile.write(path, render(name), dsp.RATE)
    stamp.write(out_dir, key)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
