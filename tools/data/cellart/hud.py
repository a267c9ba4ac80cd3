"""HUD images: the ten numerals and the four heart stages (the counters' plate
is in overlay.py).

Numerals and hearts are white (with grey shading) on transparent ground and a
dark outline, because the HUD multiplies them by a tint: blue, grey and orange
counters, and a heart that goes from white to red as health falls. Every image
keeps a clear border, since textures repeat and a stretched image would
otherwise blend in its opposite edge.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import paint

DIGIT_NAMES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
# health quarters shown -> file name (the asset table's order: fourth, half, three fourths, full)
HEARTS = [(1, "fourth heart"), (2, "half heart"), (3, "three fourths heart"), (4, "full heart")]

DIGIT_W, DIGIT_H = 40, 60  # the HUD shows a digit 20 x 30 pixels: twice that, for filtering
HEART = 128  # shown about 80 pixels square, up to 112 while pulsing


def numeral(d):
    img = paint.canvas(DIGIT_W, DIGIT_H)
    fnt = paint.font(40, "Sans-Bold")
    paint.text(img, (DIGIT_W / 2 - 0.5, DIGIT_H / 2), str(d), fnt,
               fill_gradient=[(0.0, (255, 255, 255, 255)), (1.0, (205, 205, 205, 255))],
               stroke=2.5, stroke_fill=(0, 0, 0, 235), shadow=(1.0, 1.5, 1.0, (0, 0, 0, 150)))
    return paint.clear_border(paint.finish(img))


def _heart_mask(size, scale=0.80):
    """Heart outline as a smooth mask (implicit curve, supersampled)."""
    n = size * paint.SS
    ys, xs = np.mgrid[0:n, 0:n]
    x = (xs + 0.5) / n * 2.0 - 1.0
    y = 1.0 - (ys + 0.5) / n * 2.0
    x, y = x / scale * 1.25, (y + 0.06) / scale * 1.25
    f = (x * x + y * y - 1.0) ** 3 - x * x * y ** 3  # the classic heart curve
    inside = (f <= 0.0).astype(np.float32)
    mask = Image.fromarray((inside * 255).astype(np.uint8), "L")
    return mask.filter(ImageFilter.GaussianBlur(0.7 * paint.SS))


def _quarters_mask(size, quarters):
    """Which part of the heart is filled: quarters of the square around its middle,
    taken in the order bottom left, top left, bottom right, top right."""
    n = size * paint.SS
    m = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(m)
    mid_x, mid_y = n // 2, int(n * 0.47)
    cells = [(0, mid_y, mid_x, n), (0, 0, mid_x, mid_y), (mid_x, mid_y, n, n), (mid_x, 0, n, mid_y)]
    for k in range(quarters):
        d.rectangle(cells[k], fill=255)
    return m


def heart(quarters):
    n = HEART * paint.SS
    shape = _heart_mask(HEART)
    outline = shape.filter(ImageFilter.MaxFilter(2 * int(2.5 * paint.SS) + 1))
    fill = Image.fromarray(np.minimum(np.asarray(shape), np.asarray(_quarters_mask(HEART, quarters))),
                           "L")
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    # Dark outline with a soft drop shadow so the heart reads over any scene.
    shadow = outline.filter(ImageFilter.GaussianBlur(3 * paint.SS))
    paint.over(img, paint.solid_like(shadow, (0, 0, 0, 140)), (0, 3 * paint.SS))
    paint.over(img, paint.solid_like(outline, (10, 6, 8, 245)))
    # The empty part: a dim glassy inside.
    paint.over(img, paint.solid_like(shape, (120, 120, 128, 110)))
    # The filled part: white with a soft shade towards the lower right and a highlight.
    ys, xs = np.mgrid[0:n, 0:n]
    t = np.clip(((xs + ys) / (2.0 * n) - 0.15) / 0.8, 0.0, 1.0)
    grey = 255.0 - 70.0 * t
    body = np.stack([grey, grey, grey, np.asarray(fill, np.float32)], axis=-1)
    paint.over(img, Image.fromarray(np.clip(body, 0, 255).astype(np.uint8), "RGBA"))
    gloss = Image.new("L", (n, n), 0)
    ImageDraw.Draw(gloss).ellipse((0.24 * n, 0.22 * n, 0.44 * n, 0.36 * n), fill=200)
    gloss = gloss.filter(ImageFilter.GaussianBlur(4 * paint.SS))
    gloss = Image.fromarray(np.minimum(np.asarray(gloss), np.asarray(fill)), "L")
    paint.over(img, paint.solid_like(gloss, (255, 255, 255, 255)))
    # Thin dividing lines between the quarters, so a partial heart shows its steps.
    lines = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(lines)
    d.line((n // 2, 0.2 * n, n // 2, n), fill=255, width=int(1.5 * paint.SS))
    d.line((0, int(n * 0.47), n, int(n * 0.47)), fill=255, width=int(1.5 * paint.SS))
    lines = Image.fromarray(np.minimum(np.asarray(lines), np.asarray(shape)), "L")
    paint.over(img, paint.solid_like(lines, (20, 14, 18, 150)))
    return paint.finish(img)


def images():
    out = []
    for d, name in enumerate(DIGIT_NAMES):
        out.append(("Data/Status/Numeric/%s.png" % name, numeral(d)))
    for quarters, name in HEARTS:
        out.append(("Data/Status/Health/%s.png" % name, heart(quarters)))
    return out
