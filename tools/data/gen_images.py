#!/usr/bin/python3
"""Writes every game image (HUD, menus, highlight band, help strips, the font
and marks the game draws text and state with) as truecolor
RGBA PNG into the run directory given as argument.

Usage: /usr/bin/python3 tools/data/gen_images.py <run dir>
File names and folders are the game's asset table with '/' for '\\' and the
exact case. PIL's PNG writer adds no time stamps, so equal sources give equal
bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cellart import helpimages, hud, menus, overlay  # noqa: E402
from cellart.menu_layout import MENU_IMAGES  # noqa: E402

MENU_DIR = "Data/Status/Main_menu"


def save(run_dir, rel, img):
    if img.mode != "RGBA":
        raise ValueError("%s: %s image, wants RGBA" % (rel, img.mode))
    path = os.path.join(run_dir, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=False, compress_level=6)


def main(argv):
    if len(argv) != 2:
        print("usage: gen_images.py <run dir>")
        return 2
    run_dir = argv[1]
    only = os.environ.get("CELLBREAKER_ART_ONLY")  # e.g. "menus" while iterating
    if only in (None, "", "hud"):
        for rel, img in hud.images() + overlay.images():
            save(run_dir, rel, img)
    if only in (None, "", "menus"):
        for name in MENU_IMAGES:
            save(run_dir, MENU_DIR + "/" + name, menus.menu_image(name))
        save(run_dir, MENU_DIR + "/highlight.png", menus.highlight())
    if only in (None, "", "help"):
        for name, img in helpimages.images():
            save(run_dir, "Data/Text/" + name + ".png", img)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
