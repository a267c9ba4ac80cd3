#!/usr/bin/python3
"""Renders the generated models to one contact-sheet PNG for a quick look,
lit roughly as the game lights them (ambient 0.5 x Ka plus one light from the
camera's side, 0.5 x Kd x N.L). A developer tool, not part of the build.

Usage: /usr/bin/python3 tools/data/preview_models.py <out.png> [yaw degrees] [pitch degrees]
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from cellart import blocks, props, raster  # noqa: E402

CELL = 220


def render(mesh, yaw, pitch, size=CELL, extent=None):
    lo, hi = mesh.bounds()
    centre = np.array([(a + b) * 0.5 for a, b in zip(lo, hi)])
    radius = max(b - a for a, b in zip(lo, hi)) * 0.5 * 1.8
    if extent:
        radius = extent
    cy, sy = math.cos(yaw), math.sin(yaw)
    cp, sp = math.cos(pitch), math.sin(pitch)
    # Camera looks along +z (like the game camera behind the player) after yaw.
    fwd = np.array([sy * cp, -sp, cy * cp])
    right = np.cross(fwd, [0.0, 1.0, 0.0])
    right /= np.linalg.norm(right)
    up = np.cross(right, fwd)
    light = -fwd + np.array([0.0, 0.3, 0.0])
    light /= np.linalg.norm(light)
    img = np.zeros((size, size, 3))
    img[:] = (0.08, 0.09, 0.12)
    depth = np.full((size, size), np.inf)
    for m in mesh.materials:
        ka, kd, ks = np.array(m.ka), np.array(m.kd), np.array(m.ks)
        for pts, nrm in mesh.triangles[m.name]:
            P = np.array(pts) - centre
            N = np.array(nrm).mean(axis=0)
            N /= np.linalg.norm(N)
            if np.dot(N, fwd) > 0.0:
                continue  # back face
            sx = (P @ right) / radius * size * 0.5 + size * 0.5
            syy = size * 0.5 - (P @ up) / radius * size * 0.5
            z = P @ fwd
            ndl = max(0.0, float(np.dot(N, light)))
            h = light - fwd
            h /= np.linalg.norm(h)
            highlight = max(0.0, float(np.dot(N, h))) ** 24
            col = np.clip(0.5 * ka + 0.5 * kd * ndl + 0.5 * ks * highlight, 0.0, 1.0)
            raster.fill_triangle(img, depth, sx, syy, z, col)
    return Image.fromarray((img * 255).astype(np.uint8), "RGB")


def main(argv):
    out = argv[1] if len(argv) > 1 else "/tmp/models.png"
    yaw = math.radians(float(argv[2])) if len(argv) > 2 else math.radians(30.0)
    pitch = math.radians(float(argv[3])) if len(argv) > 3 else math.radians(35.0)
    items = list(blocks.BLOCKS.items()) + list(props.PROPS.items())
    cols = 6
    rows = (len(items) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * CELL, rows * (CELL + 18)), (20, 20, 26))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12)
    for k, (rel, build) in enumerate(items):
        mesh = build()
        tile = render(mesh, yaw, pitch)
        x, y = (k % cols) * CELL, (k // cols) * (CELL + 18)
        sheet.paste(tile, (x, y))
        draw.text((x + 4, y + CELL + 2), os.path.basename(rel), fill=(220, 220, 220), font=font)
    sheet.save(out)


if __name__ == "__main__":
    main(sys.argv)
