"""The creeper ("RolliePollie"): an armoured bug rolled into a ball, one model
and no skeleton. The game rolls it about its own x axis and turns it to its
heading, so the armour plates are segments that meet on the x axis: their
seams sweep past as it rolls. Glowing hubs on both sides and two red eyes in
front show it is a bomb and which way it faces.

Frame: the object's centre, box -15..15 on every axis, facing +z; the ball's
radius is 14.6, so it rests just above the floor at y = -15.
"""

import math

from cellart.mesh import Material
from cellart.objcheck import check_obj_text

from . import parts
from .parts import CharacterMesh

PLATE = Material("CreeperPlate", (0.30, 0.34, 0.40), ks=(0.6, 0.6, 0.65), ns=40.0)
PLATE_LIGHT = Material("CreeperPlateLight", (0.52, 0.57, 0.63), ks=(0.6, 0.6, 0.65), ns=40.0)
DARK = Material("CreeperDark", (0.14, 0.15, 0.17), ks=(0.3, 0.3, 0.3))
FUSE = Material("CreeperFuse", (1.0, 0.42, 0.1), ka=(2.2, 0.8, 0.2), ks=(0.3, 0.2, 0.1))
EYE = Material("CreeperEye", (1.0, 0.15, 0.1), ka=(2.3, 0.3, 0.2), ks=(0.4, 0.4, 0.4))

RADIUS = 14.6
HUB = 5.8  # radius of the flat hubs where the plates meet


def model():
    m = CharacterMesh("RolliePollie")
    a, b = m.material(PLATE), m.material(PLATE_LIGHT)
    d, f, e = m.material(DARK), m.material(FUSE), m.material(EYE)
    x_axis = (1.0, 0.0, 0.0)
    start = math.asin(HUB / RADIUS)
    profile = []
    steps = 14
    for k in range(steps + 1):
        phi = start + (math.pi - 2.0 * start) * k / steps
        profile.append((-RADIUS * math.cos(phi), RADIUS * math.sin(phi)))
    parts.lathe(m, [a, b], profile, axis=x_axis, sectors=12)
    cap = RADIUS * math.cos(start)
    for side in (-1.0, 1.0):
        axis = (side, 0.0, 0.0)
        # A dark rim, then the glowing fuse hub set a little into it.
        parts.lathe(m, [d], [(cap, HUB), (cap + 0.25, 4.6), (cap + 0.25, 0.0)], axis=axis,
                    sectors=16)
        parts.lathe(m, [f], [(cap + 0.3, 3.9), (cap + 0.55, 2.4), (cap + 0.6, 0.0)], axis=axis,
                    sectors=16)
    # Studs in two rows near the hubs, one per plate, keep the middle band clear
    # for the eyes.
    for k in range(12):
        g = 2.0 * math.pi * (k + 0.5) / 12.0
        if math.sin(g) > 0.9:
            continue  # the plate the eyes look out of
        for t in (-6.8, 6.8):
            r = math.sqrt(RADIUS * RADIUS - t * t)
            out = (t / RADIUS, r * math.cos(g) / RADIUS, r * math.sin(g) / RADIUS)
            centre = (out[0] * (RADIUS - 0.3), out[1] * (RADIUS - 0.3), out[2] * (RADIUS - 0.3))
            parts.bipyramid(m, d, centre, out, 1.5, 0.0, 1.2, sides=4, across=x_axis)
    for x in (-3.4, 3.4):
        parts.ellipsoid(m, e, (x, 2.8, 13.75), (1.5, 1.2, 0.9), rings=6, sectors=10)
    return m


def check(mesh):
    problems = check_obj_text(mesh.obj_text("RolliePollie.mtl"), mesh.mtl_text(),
                              "Data/Character/RolliePollie/Models/RolliePollie")
    lo, hi = mesh.bounds()
    if min(lo) < -15.0 or max(hi) > 15.0:
        problems.append("leaves its cell: %s .. %s" % (lo, hi))
    if lo[1] > -14.0:
        problems.append("floats %.2f above the floor" % (lo[1] + 15.0))
    return problems
