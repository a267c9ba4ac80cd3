"""The block models (one grid cell, 30 units, centred on the origin) and the floor
tile (one cell from 0 to 30 in x and z, top at height 0).

Every block is a chamfered cube whose six faces carry a raised frame around a
recessed panel; the panel holds the block's emblem. Red blocks carry an X and
blue blocks an O, so the two explosive colours differ by shape as well as by
colour. Two materials per block (body, emblem) keep the draw calls down: a
level draws every block and all 400 floor tiles each frame.
"""

import math

from . import shapes
from .mesh import Material, Mesh, cube_face_frames

HALF = 15.0  # half a grid cell
CHAMFER = 1.2  # edge bevel of the cube
FRAME_IN = 11.0  # inner edge of the raised frame on each face
PANEL = 10.0  # half-size of the recessed panel
PANEL_H = HALF - 1.0  # panel height: 1 unit below the frame
# Emblems are flat plates lifted off the panel, without walls: a level draws
# hundreds of blocks, and the walls were most of a block's triangles while
# showing as a pixel or two. The colour against the panel carries the shape.
EMBLEM_H = PANEL_H + 0.3


def _shell(mesh, body, panel_mat):
    """Chamfered cube, frames and recessed panels; returns the face frames."""
    shapes.chamfered_box(mesh, body, (HALF, HALF, HALF), CHAMFER, faces=False)
    frames = cube_face_frames(HALF)
    for f in frames:
        shapes.ring(mesh, body, f, HALF - CHAMFER, FRAME_IN, HALF, HALF)
        shapes.ring(mesh, body, f, FRAME_IN, PANEL, HALF, PANEL_H)
        shapes.panel(mesh, panel_mat, f, PANEL, PANEL_H)
    return frames


def _emblem_x(mesh, mat, f):
    r = PANEL - 1.9
    for a, b in (((-r, -r), (r, r)), ((-r, r), (r, -r))):
        outer, inner = shapes.bar(a, b, 3.4)
        shapes.flat_band(mesh, mat, f, outer, inner, EMBLEM_H)


def _emblem_o(mesh, mat, f):
    # An octagonal ring: eight facets read as an O at block size and keep the
    # blue block near the others' triangle count (a level has hundreds).
    outer, inner = shapes.arc(0.0, 0.0, 8.2, 4.6, math.pi / 8.0, math.pi / 8.0 + 2.0 * math.pi, 8)
    shapes.flat_band(mesh, mat, f, outer[:-1], inner[:-1], EMBLEM_H, closed=True)


def _emblem_ribs(mesh, mat, f):
    for v in (-5.6, 0.0, 5.6):
        outer, inner = shapes.bar((-8.0, v), (8.0, v), 2.6)
        shapes.flat_band(mesh, mat, f, outer, inner, EMBLEM_H)


def _emblem_chevrons(mesh, mat, f):
    # Two upward chevrons: the elevator's direction of travel.
    for v in (-5.0, 2.2):
        outer, inner = shapes.polyline([(-7.2, v - 1.2), (0.0, v + 5.0), (7.2, v - 1.2)], 2.8)
        shapes.flat_band(mesh, mat, f, outer, inner, EMBLEM_H)


def _emblem_diamond(mesh, mat, f):
    mesh.poly(mat, [f.at(a, b, EMBLEM_H) for a, b in [(0.0, -7.6), (7.6, 0.0), (0.0, 7.6), (-7.6, 0.0)]],
              f.w)


def _emblem_checker(mesh, light, dark, f):
    # A finish-line chequer, 4 x 4, flush on the panel.
    n = 4
    step = 2.0 * PANEL / n
    for i in range(n):
        for j in range(n):
            a0, b0 = -PANEL + i * step, -PANEL + j * step
            mat = light if (i + j) % 2 == 0 else dark
            pts = [(a0, b0), (a0 + step, b0), (a0 + step, b0 + step), (a0, b0 + step)]
            mesh.poly(mat, [f.at(a, b, PANEL_H + 0.05) for a, b in pts], f.w)


def _plain_studs(mesh, mat, f):
    # Studs as raised flat squares without walls: at 0.7 units the walls were a
    # pixel or two on screen, and the grey block is the one levels use most.
    for a in (-6.5, 6.5):
        for b in (-6.5, 6.5):
            pts = [(a + x, b + y) for x, y in shapes.square(1.7)]
            mesh.poly(mat, [f.at(u, v, PANEL_H + 0.3) for u, v in pts], f.w)


# Colour families (Kd); Ka equals Kd unless a surface should glow.
def _mats(prefix, body, emblem, ks=(0.22, 0.22, 0.22), emblem_ka=None):
    return (Material(prefix + "Body", body, ks=ks),
            Material(prefix + "Emblem", emblem, ka=emblem_ka, ks=(0.35, 0.35, 0.35)))


def _block(name, body, emblem, design):
    mesh = Mesh(name)
    b = mesh.material(body)
    e = mesh.material(emblem)
    for f in _shell(mesh, b, b):
        design(mesh, e, f)
    return mesh


def red_block():
    body, emblem = _mats("Red", (0.82, 0.10, 0.07), (1.0, 0.62, 0.45))
    return _block("RedBlock", body, emblem, _emblem_x)


def blue_block():
    body, emblem = _mats("Blue", (0.10, 0.32, 0.92), (0.62, 0.86, 1.0))
    return _block("BlueBlock", body, emblem, _emblem_o)


def green_block():
    body, emblem = _mats("Green", (0.16, 0.62, 0.20), (0.62, 0.92, 0.45))
    return _block("GreenBlock", body, emblem, _emblem_ribs)


def yellow_block():
    body, emblem = _mats("Yellow", (0.95, 0.76, 0.08), (1.0, 0.96, 0.70))
    return _block("YellowBlock", body, emblem, _emblem_chevrons)


def purple_block():
    body, emblem = _mats("Purple", (0.50, 0.16, 0.72), (0.90, 0.66, 1.0))
    return _block("PurpleBlock", body, emblem, _emblem_diamond)


def default_block():
    body = Material("GreyBody", (0.60, 0.61, 0.64))
    inset = Material("GreyPanel", (0.46, 0.47, 0.50), ks=(0.15, 0.15, 0.15))
    mesh = Mesh("DefaultBlock")
    b = mesh.material(body)
    p = mesh.material(inset)
    for f in _shell(mesh, b, p):
        _plain_studs(mesh, b, f)
    return mesh


def black_block():
    body = Material("BlackBody", (0.17, 0.17, 0.20), ks=(0.45, 0.45, 0.5))
    void = Material("BlackVoid", (0.015, 0.015, 0.02), ks=(0.6, 0.6, 0.65))
    mesh = Mesh("BlackBlock")
    b = mesh.material(body)
    v = mesh.material(void)
    shapes.chamfered_box(mesh, b, (HALF, HALF, HALF), CHAMFER, faces=False)
    for f in cube_face_frames(HALF):
        # A deeper, wider hole than the other blocks: the block that swallows missiles.
        shapes.ring(mesh, b, f, HALF - CHAMFER, FRAME_IN - 1.0, HALF, HALF)
        shapes.ring(mesh, v, f, FRAME_IN - 1.0, PANEL - 2.5, HALF, HALF - 2.5)
        shapes.panel(mesh, v, f, PANEL - 2.5, HALF - 2.5)
    return mesh


def goal_block():
    # Ka above 1 makes the goal glow under the scene's ambient light alone.
    # Paler and brighter than the yellow elevator block: it reads as light, not paint.
    gold = Material("GoalGold", (1.0, 0.88, 0.52), ka=(2.0, 1.75, 0.9), ks=(0.7, 0.6, 0.3))
    light = Material("GoalLight", (1.0, 1.0, 0.96), ka=(1.9, 1.9, 1.8), ks=(0.3, 0.3, 0.3))
    dark = Material("GoalDark", (0.08, 0.08, 0.10), ks=(0.3, 0.3, 0.3))
    mesh = Mesh("GoalBlock")
    g = mesh.material(gold)
    lt = mesh.material(light)
    dk = mesh.material(dark)
    for f in _shell(mesh, g, dk):
        _emblem_checker(mesh, lt, dk, f)
    return mesh


def default_tile():
    """Floor tile: a flat top at height 0 whose border bevels steeply down into a
    V-groove shared with the neighbouring tiles. The groove walls face away from
    the top's normal, so the one spot light and the ambient light shade them
    apart from the top and the 20 x 20 tiles show the grid with a single material:
    the floor is 400 draw calls per pass, and each extra material would double it.
    Nothing rises above 0, where blocks and the player stand."""
    from .mesh import Frame

    # Ka below Kd deepens the unlit groove walls against the lit top.
    top = Material("TileTop", (0.36, 0.39, 0.45), ka=(0.27, 0.29, 0.34), ks=(0.10, 0.10, 0.12))
    mesh = Mesh("DefaultTile")
    t = mesh.material(top)
    # The floor plane, centred on the tile: u = x, v = -z, w = +y.
    f = Frame((HALF, 0.0, HALF), (1.0, 0.0, 0.0), (0.0, 0.0, -1.0), (0.0, 1.0, 0.0))
    shapes.ring(mesh, t, f, HALF, HALF - 1.1, -1.3, 0.0)
    shapes.panel(mesh, t, f, HALF - 1.1, 0.0)
    return mesh


BLOCKS = {
    "Data/Block/Models/DefaultTile": default_tile,
    "Data/Block/Models/DefaultBlock": default_block,
    "Data/Block/Models/RedBlock": red_block,
    "Data/Block/Models/GreenBlock": green_block,
    "Data/Block/Models/BlueBlock": blue_block,
    "Data/Block/Models/YellowBlock": yellow_block,
    "Data/Block/Models/BlackBlock": black_block,
    "Data/Block/Models/GoalBlock": goal_block,
    "Data/Block/Models/PurpleBlock": purple_block,
}
