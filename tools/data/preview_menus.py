#!/usr/bin/python3
"""Proof sheet of the generated menu images: each image with the highlight band
drawn over one item the way the HUD draws it (stretched over the band,
blended) and every other band outlined, to check that text sits in its band.
A developer tool, not part of the build.

Usage: /usr/bin/python3 tools/data/preview_menus.py <run dir> <out dir> [item]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image, ImageDraw  # noqa: E402

from cellart.menu_layout import BANDS, MENU_IMAGES, to_pixels  # noqa: E402


def main(argv):
    run_dir, out_dir = argv[1], argv[2]
    pick = int(argv[3]) if len(argv) > 3 else 0
    os.makedirs(out_dir, exist_ok=True)
    hl = Image.open(os.path.join(run_dir, "Data/Status/Main_menu/highlight.png")).convert("RGBA")
    for name, (screen, _, _) in MENU_IMAGES.items():
        img = Image.open(os.path.join(run_dir, "Data/Status/Main_menu", name)).convert("RGBA")
        draw = ImageDraw.Draw(img)
        for k, band in enumerate(BANDS[screen]):
            x0, y0, x1, y1 = [int(round(v)) for v in to_pixels(band, img.width, img.height)]
            if k == min(pick, len(BANDS[screen]) - 1) and screen != 10:
                img.alpha_composite(hl.resize((x1 - x0, y1 - y0), Image.BILINEAR), (x0, y0))
            else:
                draw.rectangle((x0, y0, x1 - 1, y1 - 1), outline=(255, 60, 60, 255))
        img.save(os.path.join(out_dir, name))


if __name__ == "__main__":
    main(sys.argv)
