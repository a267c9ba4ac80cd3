#!/usr/bin/python3
"""Checks the art in a run directory the way the game will load it: every model
of the asset table parses as independent triangles with normals, in range and
inside its cell; every image of the asset table is a truecolor RGBA PNG (SDL_image
loads palettized or grey PNGs as 8-bit surfaces) of the expected size, with
clear edges where it is stretched.

Usage: /usr/bin/python3 tools/data/check_art.py <run dir>    (exit status 1 on any problem)
"""

import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

from cellart.helpimages import HELP  # noqa: E402
from cellart.hud import DIGIT_NAMES, HEARTS  # noqa: E402
from cellart.menu_layout import MENU_IMAGES, OVER_THE_LEVEL  # noqa: E402
from cellart.objcheck import check_model_file  # noqa: E402

# The model table of the asset library, in its loading order.
MODELS = [
    "Data/Block/Models/DefaultTile", "Data/Block/Models/DefaultBlock", "Data/Block/Models/RedBlock",
    "Data/Block/Models/GreenBlock", "Data/Block/Models/BlueBlock", "Data/Block/Models/YellowBlock",
    "Data/Block/Models/BlackBlock", "Data/Block/Models/GoalBlock", "Data/Block/Models/PurpleBlock",
    "Data/Attack/Missile/Models/MissileHead", "Data/Attack/Missile/Models/MissileTail",
    "Data/Status/Shadow/Shadow", "Data/Items/Models/RedAmmo", "Data/Items/Models/BlueAmmo",
    "Data/Items/Models/DestroyAmmo", "Data/Particles/Particle", "Data/Text/HelpSymbol",
]


def expected_images():
    """(path, size or None (a side may be "any"), edges that must be fully transparent)"""
    out = [("Data/Status/Hud.png", None, True)]
    out += [("Data/Status/Numeric/%s.png" % n, None, True) for n in DIGIT_NAMES]
    out += [("Data/Status/Health/%s.png" % n, None, True) for _, n in HEARTS]
    # Full screens, but for the panels shown over the paused level.
    out += [("Data/Status/Main_menu/" + n, (800, 600), n in OVER_THE_LEVEL) for n in MENU_IMAGES]
    out += [("Data/Status/Main_menu/highlight.png", None, True)]
    out += [("Data/Text/%s.png" % h[0], (800, 150), True) for h in HELP]
    out += [("Data/Status/%s.png" % n, (64, 64), True) for n in ("Plate", "Lock", "Mark")]
    out += [("Data/Status/Font/%03d.png" % c, ("any", 64), True) for c in range(32, 127)]
    return out


def png_header(path):
    """(width, height, bit depth, colour type, interlace) from the IHDR chunk."""
    with open(path, "rb") as f:
        data = f.read(33)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return w, h, depth, ctype, interlace


def check_image(run_dir, rel, size, clear_edges):
    path = os.path.join(run_dir, *rel.split("/"))
    try:
        w, h, depth, ctype, _ = png_header(path)
        alpha = np.asarray(Image.open(path).getchannel("A"))
    except (OSError, ValueError, struct.error) as e:
        return ["cannot read: %s" % e]
    if ctype != 6 or depth != 8:
        return ["colour type %d, depth %d: wants 8-bit RGBA (type 6)" % (ctype, depth)]
    problems = []
    if size and any(want != "any" and got != want for got, want in zip((w, h), size)):
        problems.append("is %d x %d, wants %s x %s" % (w, h, size[0], size[1]))
    if clear_edges:
        edges = (alpha[0, :], alpha[-1, :], alpha[:, 0], alpha[:, -1])
        if any(e.max() > 0 for e in edges):
            problems.append("has visible pixels on its edge (the texture repeats)")
    elif alpha.min() < 255:
        problems.append("full-screen image with transparent pixels")
    return problems


def main(argv):
    if len(argv) != 2:
        print("usage: check_art.py <run dir>")
        return 2
    run_dir = argv[1]
    bad = 0
    for rel in MODELS:
        for p in check_model_file(run_dir, rel):
            print("%s.obj: %s" % (rel, p))
            bad += 1
    for rel, size, clear in expected_images():
        for p in check_image(run_dir, rel, size, clear):
            print("%s: %s" % (rel, p))
            bad += 1
    print("check_art: %d models, %d images, %d problems" % (len(MODELS), len(expected_images()), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
