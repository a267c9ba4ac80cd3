"""A tiny depth-buffered triangle filler for the preview sheets.

Screen coordinates are pixels with y down; a smaller z is nearer. Only the
preview tools use it: the game itself draws with OpenGL.
"""

import math

import numpy as np


def fill_triangle(img, depth, sx, sy, z, colour):
    """Fills one flat-coloured triangle into img where it is nearer than depth."""
    size_y, size_x = depth.shape
    x0, x1 = int(max(0, math.floor(sx.min()))), int(min(size_x - 1, math.ceil(sx.max())))
    y0, y1 = int(max(0, math.floor(sy.min()))), int(min(size_y - 1, math.ceil(sy.max())))
    if x1 < x0 or y1 < y0:
        return
    xs, ys = np.meshgrid(np.arange(x0, x1 + 1) + 0.5, np.arange(y0, y1 + 1) + 0.5)
    (ax, ay), (bx, by), (cx, cy) = zip(sx, sy)
    den = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
    if abs(den) < 1e-12:
        return
    w0 = ((by - cy) * (xs - cx) + (cx - bx) * (ys - cy)) / den
    w1 = ((cy - ay) * (xs - cx) + (ax - cx) * (ys - cy)) / den
    w2 = 1.0 - w0 - w1
    inside = (w0 >= -1e-6) & (w1 >= -1e-6) & (w2 >= -1e-6)
    zz = w0 * z[0] + w1 * z[1] + w2 * z[2]
    sub = depth[y0:y1 + 1, x0:x1 + 1]
    win = inside & (zz < sub)
    sub[win] = zz[win]
    img[y0:y1 + 1, x0:x1 + 1][win] = colour
