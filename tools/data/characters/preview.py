#!/usr/bin/python3
"""Contact sheet of a character's key poses (or of the creeper), posed through
the same bone tree and stance angles the engine uses and lit roughly like the
game. A developer tool, not part of the build. The floor (the bottom of the
character's box) is drawn as a grey grid, so feet in the floor show.

Usage: /usr/bin/python3 tools/data/characters/preview.py <out.png> <character> [yaw] [pose ...]
       (character: player, zealot, anubis, colossus or creeper; yaw in degrees)
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import importlib  # noqa: E402

from cellart import raster  # noqa: E402
from characters.rig import bone_matrices  # noqa: E402

CELL = 260


def posed_triangles(character, meshes, pose_name):
    world = bone_matrices(character, pose_name)
    out = []
    for name, mesh in meshes.items():
        m = world[name]
        r = m[:3, :3]
        for mat in mesh.materials:
            for pts, nrm in mesh.triangles[mat.name]:
                p = [(m @ np.array([q[0], q[1], q[2], 1.0]))[:3] for q in pts]
                n = [r @ np.array(q) for q in nrm]
                out.append((mat, p, n))
    return out


def render(tris, box_min, box_max, yaw, pitch=math.radians(18.0), size=CELL):
    centre = (np.array(box_min) + np.array(box_max)) * 0.5
    radius = max(b - a for a, b in zip(box_min, box_max)) * 0.5 * 1.55
    cy, sy = math.cos(yaw), math.sin(yaw)
    cp, sp = math.cos(pitch), math.sin(pitch)
    # The camera looks at the figure's front (+z) from in front and a little above.
    fwd = np.array([-sy * cp, -sp, -cy * cp])
    right = np.cross(fwd, [0.0, 1.0, 0.0])
    right /= np.linalg.norm(right)
    up = np.cross(right, fwd)
    light = -fwd + np.array([0.3, 0.6, 0.0])
    light /= np.linalg.norm(light)
    img = np.zeros((size, size, 3))
    img[:] = (0.08, 0.09, 0.12)
    depth = np.full((size, size), np.inf)

    def project(P):
        P = np.array(P) - centre
        return ((P @ right) / radius * size * 0.5 + size * 0.5,
                size * 0.5 - (P @ up) / radius * size * 0.5, P @ fwd)

    floor = []
    y0 = box_min[1]
    span = radius * 1.2
    step = (box_max[0] - box_min[0]) / 2.0
    k = -span
    while k <= span + 1e-6:
        floor.append(((centre[0] + k, y0, centre[2] - span), (centre[0] + k, y0, centre[2] + span)))
        floor.append(((centre[0] - span, y0, centre[2] + k), (centre[0] + span, y0, centre[2] + k)))
        k += step
    for mat, pts, nrm in tris:
        N = np.mean(nrm, axis=0)
        N /= np.linalg.norm(N)
        if np.dot(N, fwd) > 0.0:
            continue
        sx, syy, z = project(pts)
        ndl = max(0.0, float(np.dot(N, light)))
        h = light - fwd
        h /= np.linalg.norm(h)
        highlight = max(0.0, float(np.dot(N, h))) ** 24
        col = np.clip(0.45 * np.array(mat.ka) + 0.6 * np.array(mat.kd) * ndl
                      + 0.5 * np.array(mat.ks) * highlight, 0.0, 1.0)
        raster.fill_triangle(img, depth, sx, syy, z, col)
    out = Image.fromarray((img * 255).astype(np.uint8), "RGB")
    draw = ImageDraw.Draw(out)
    for a, b in floor:
        (ax, ay, _), (bx, by, _) = project([a]), project([b])
        draw.line([(float(ax[0]), float(ay[0])), (float(bx[0]), float(by[0]))],
                  fill=(70, 74, 84))
    # Redraw the figure over the grid where it is nearer than the floor plane.
    fig = Image.fromarray((img * 255).astype(np.uint8), "RGB")
    mask = Image.fromarray((np.isfinite(depth) * 255).astype(np.uint8), "L")
    out.paste(fig, (0, 0), mask)
    return out


def main(argv):
    out = argv[1] if len(argv) > 1 else "/tmp/character.png"
    which = argv[2] if len(argv) > 2 else "player"
    yaw = math.radians(float(argv[3])) if len(argv) > 3 else math.radians(30.0)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12)
    if which == "creeper":
        mesh = importlib.import_module("characters.creeper").model()
        tris = [(m, [np.array(q) for q in p], [np.array(q) for q in n])
                for m in mesh.materials for p, n in mesh.triangles[m.name]]
        sheet = Image.new("RGB", (CELL * 3, CELL), (20, 20, 26))
        for k, y in enumerate((yaw, yaw + math.pi / 2, yaw + math.pi)):
            sheet.paste(render(tris, (-15, -15, -15), (15, 15, 15), y), (k * CELL, 0))
        sheet.save(out)
        return 0
    character = importlib.import_module("characters." + which).character()
    meshes = {b.name: b.build() for b in character.bones if b.build is not None}
    names = argv[4:] if len(argv) > 4 else list(character.poses)
    cols = 6
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * CELL, rows * (CELL + 16)), (20, 20, 26))
    draw = ImageDraw.Draw(sheet)
    for k, name in enumerate(names):
        tile = render(posed_triangles(character, meshes, name), character.box_min,
                      character.box_max, yaw)
        x, y = (k % cols) * CELL, (k // cols) * (CELL + 16)
        sheet.paste(tile, (x, y))
        draw.text((x + 4, y + CELL + 1), name, fill=(220, 220, 220), font=font)
    sheet.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
