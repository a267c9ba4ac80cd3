#!/usr/bin/python3
"""Halves screenshots for the documentation: 800 x 600 -> 400 x 300.

A full-size PNG of a lit 3D scene or a menu runs to 150-300 KB; halved and
stored as an optimised PNG it stays well under 150 KB and still reads in the
README. A busy picture that still comes out over the limit is stored with a
palette of 256 colours instead, which at this size shows no loss. Names are
file names inside SOURCE_DIR; each is written under the same name into
TARGET_DIR.

    shrink.py SOURCE_DIR TARGET_DIR NAME.png...
"""
import os
import sys

from PIL import Image

LIMIT = 150 * 1024

if len(sys.argv) < 4:
    print(__doc__)
    sys.exit(2)
source, target = sys.argv[1], sys.argv[2]
os.makedirs(target, exist_ok=True)
too_big = []
for name in sys.argv[3:]:
    image = Image.open(os.path.join(source, name)).convert("RGB")
    small = image.resize((image.width // 2, image.height // 2), Image.LANCZOS)
    path = os.path.join(target, name)
    small.save(path, optimize=True)
    if os.path.getsize(path) > LIMIT:
        small.quantize(colors=256, dither=Image.Dither.NONE).save(path, optimize=True)
    size = os.path.getsize(path)
    print(f"{path}: {small.width} x {small.height}, {size // 1024} KB")
    if size > LIMIT:
        too_big.append(name)
if too_big:
    print("over 150 KB: " + ", ".join(too_big))
    sys.exit(1)
