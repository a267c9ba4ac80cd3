#!/usr/bin/python3
"""Draws the Cellbreaker application icon in the hicolor sizes.

Usage: make_icons.py <output dir>; writes <output dir>/hicolor/<n>x<n>/apps/
cellbreaker.png for n in 16 32 48 64 128 256. The picture is a 2 x 2 x 2
cluster of red, blue and gray blocks in isometric view whose front top block
is bursting, on a dark rounded square. Every size is drawn on its own canvas
eight times larger and scaled down, with outlines kept near one pixel thick
at the target size so that the small icons stay crisp. Same input, same bytes.
"""

import math
import os
import sys

from PIL import Image, ImageDraw  # Debian: python3-pil

SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLE = 8

BACKGROUND_TOP = (40, 52, 92)
BACKGROUND_BOTTOM = (14, 20, 38)
OUTLINE = (10, 12, 20)
RED = (216, 65, 58)
BLUE = (58, 111, 216)
GRAY = (150, 156, 168)
BURST_OUTER = (255, 196, 48)
BURST_INNER = (255, 248, 214)

# Block colours of the cluster by cell (x, y, z); z is up. The front top cell
# (1, 1, 1) is the bursting one and has no block.
CELLS = {
    (0, 0, 0): GRAY, (1, 0, 0): BLUE, (0, 1, 0): RED, (1, 1, 0): GRAY,
    (0, 0, 1): RED, (1, 0, 1): GRAY, (0, 1, 1): BLUE,
}


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def draw_icon(size):
    canvas = size * SUPERSAMPLE
    image = Image.new("RGBA", (canvas, canvas), (0, 0, 0, 0))

    # Rounded square with a vertical gradient: the gradient is drawn on its
    # own layer and cut to shape by the rounded mask.
    gradient = Image.new("RGBA", (canvas, canvas))
    pixels = ImageDraw.Draw(gradient)
    for row in range(canvas):
        t = row / (canvas - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(BACKGROUND_TOP, BACKGROUND_BOTTOM))
        pixels.line([(0, row), (canvas, row)], fill=colour + (255,))
    mask = Image.new("L", (canvas, canvas), 0)
    margin = canvas * 0.03
    ImageDraw.Draw(mask).rounded_rectangle(
        [margin, margin, canvas - margin, canvas - margin], radius=canvas * 0.18, fill=255)
    image.paste(gradient, (0, 0), mask)

    draw = ImageDraw.Draw(image)
    # About one target pixel of outline, never thinner than a fine line on the big icons.
    outline = max(SUPERSAMPLE * 0.9, canvas * 0.008)

    # Isometric projection of a cell corner (x, y, z), the cluster centred.
    unit = canvas * 0.18
    cos30 = math.cos(math.radians(30.0))
    centre_x = canvas * 0.5
    centre_y = canvas * 0.58

    def project(x, y, z):
        return (centre_x + (x - y) * cos30 * unit,
                centre_y + (x + y - 2.0) * 0.5 * unit - (z - 1.0) * unit)

    def face(corners, colour):
        points = [project(*corner) for corner in corners]
        draw.polygon(points, fill=colour + (255,))
        draw.line(points + [points[0]], fill=OUTLINE + (255,), width=round(outline), joint="curve")

    # Painter's order: the cells farthest from the viewer (small x + y + z) first.
    for (x, y, z) in sorted(CELLS, key=lambda cell: (sum(cell), cell[2])):
        colour = CELLS[(x, y, z)]
        face([(x, y, z + 1), (x + 1, y, z + 1), (x + 1, y + 1, z + 1), (x, y + 1, z + 1)],
             shade(colour, 1.15))
        face([(x + 1, y, z), (x + 1, y + 1, z), (x + 1, y + 1, z + 1), (x + 1, y, z + 1)],
             shade(colour, 0.85))
        face([(x, y + 1, z), (x + 1, y + 1, z), (x + 1, y + 1, z + 1), (x, y + 1, z + 1)],
             shade(colour, 0.6))

    # The burst in the empty cell: a twelve-pointed star, a bright core and
    # four small fragments flying off.
    burst_x, burst_y = project(1.5, 1.5, 1.5)
    burst_y -= unit * 0.25

    def star(radius_out, radius_in, points, turn):
        corners = []
        for i in range(points * 2):
            radius = radius_out if i % 2 == 0 else radius_in
            angle = turn + math.pi * i / points
            corners.append((burst_x + radius * math.cos(angle), burst_y + radius * math.sin(angle)))
        return corners

    outer = star(unit * 0.95, unit * 0.48, 12, 0.13)
    draw.polygon(outer, fill=BURST_OUTER + (255,))
    draw.line(outer + [outer[0]], fill=shade(BURST_OUTER, 0.55) + (255,), width=round(outline))
    draw.polygon(star(unit * 0.5, unit * 0.28, 12, 0.39), fill=BURST_INNER + (255,))

    fragment = unit * 0.2
    for angle, distance, colour in ((-2.5, 1.7, RED), (-1.2, 1.75, BLUE),
                                    (-0.2, 1.65, GRAY), (-1.85, 1.2, BLUE)):
        fx = burst_x + distance * unit * math.cos(angle)
        fy = burst_y + distance * unit * math.sin(angle)
        square = [(fx - fragment, fy), (fx, fy - fragment), (fx + fragment, fy), (fx, fy + fragment)]
        draw.polygon(square, fill=colour + (255,))
        draw.line(square + [square[0]], fill=OUTLINE + (255,), width=round(outline * 0.8))

    return image.resize((size, size), Image.LANCZOS)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py <output dir>")
    for size in SIZES:
        folder = os.path.join(sys.argv[1], "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        draw_icon(size).save(os.path.join(folder, "cellbreaker.png"), optimize=True)


if __name__ == "__main__":
    main()
