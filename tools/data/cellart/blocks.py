"""The block models (one grid cell, 30 units, centred on the origin) and the floor
tile (one cell from 0 to 30 in x and z, top at height 0), with their face images.

Every block is a plain cube, one textured material, the same image on all six
faces: the bevel, the raised frame, the recessed panel and the emblem are drawn
in the image (blockfaces.py), so a block costs twelve triangles before hidden
faces go. Red blocks carry an X and blue blocks an O, so the two explosive
colours differ by shape as well as by colour. The image carries the colours;
Kd is white, Ka white too unless the surface glows.
"""

from . import blockfaces as bf
from .mesh import Material, Mesh, cube_face_frames

HALF = 15.0  # half a grid cell
MODELS = "Data/Block/Models/"


def _cube(name, material):
    """A cube of one cell whose faces each show the whole image upright."""
    mesh = Mesh(name)
    m = mesh.material(material)
    for f in cube_face_frames(HALF):
        corners = [(-HALF, -HALF), (HALF, -HALF), (HALF, HALF), (-HALF, HALF)]
        points = [f.at(a, b, HALF) for a, b in corners]
        uvs = [((a + HALF) / (2.0 * HALF), (HALF - b) / (2.0 * HALF)) for a, b in corners]
        mesh.textured_quad(m, points, uvs, f.w)
    return mesh


def _textured(name, ks=(0.22, 0.22, 0.22), ka=(1.0, 1.0, 1.0)):
    return Material(name + "Face", (1.0, 1.0, 1.0), ka=ka, ks=ks, texture=name + ".png")


def _emblem_block(name, body, emblem, design):
    def build():
        return _cube(name, _textured(name))

    def image():
        f = bf.framed(body, bf._shade(body, 0.88))
        design(f, emblem, bf._shade(body, 0.88))
        return f.image()
    return build, image


def _red(f, colour, panel):
    bf.emblem_x(f, colour)


def _blue(f, colour, panel):
    bf.emblem_o(f, colour, panel)


def _green(f, colour, panel):
    bf.emblem_ribs(f, colour)


def _yellow(f, colour, panel):
    bf.emblem_chevrons(f, colour)


def _purple(f, colour, panel):
    bf.emblem_diamond(f, colour)


# Colour families: body, emblem.
RED = ((0.82, 0.10, 0.07), (1.0, 0.62, 0.45))
BLUE = ((0.10, 0.32, 0.92), (0.62, 0.86, 1.0))
GREEN = ((0.16, 0.62, 0.20), (0.62, 0.92, 0.45))
YELLOW = ((0.95, 0.76, 0.08), (1.0, 0.96, 0.70))
PURPLE = ((0.50, 0.16, 0.72), (0.90, 0.66, 1.0))
GREY_BODY, GREY_PANEL = (0.60, 0.61, 0.64), (0.46, 0.47, 0.50)
BLACK_BODY, BLACK_VOID = (0.17, 0.17, 0.20), (0.015, 0.015, 0.02)
GOAL_GOLD, GOAL_LIGHT, GOAL_DARK = (1.0, 0.88, 0.52), (1.0, 1.0, 0.96), (0.08, 0.08, 0.10)
TILE_TOP = (0.36, 0.39, 0.45)

red_block, red_image = _emblem_block("RedBlock", *RED, _red)
blue_block, blue_image = _emblem_block("BlueBlock", *BLUE, _blue)
green_block, green_image = _emblem_block("GreenBlock", *GREEN, _green)
yellow_block, yellow_image = _emblem_block("YellowBlock", *YELLOW, _yellow)
purple_block, purple_image = _emblem_block("PurpleBlock", *PURPLE, _purple)


def default_block():
    return _cube("DefaultBlock", _textured("DefaultBlock"))


def default_image():
    f = bf.framed(GREY_BODY, GREY_PANEL)
    bf.studs(f, GREY_BODY)
    return f.image()


def black_block():
    return _cube("BlackBlock", _textured("BlackBlock", ks=(0.45, 0.45, 0.5)))


def black_image():
    return bf.black_face(BLACK_BODY, BLACK_VOID).image()


def goal_block():
    # Ka above 1 makes the goal glow under the scene's ambient light alone.
    # Paler and brighter than the yellow elevator block: it reads as light, not paint.
    return _cube("GoalBlock", _textured("GoalBlock", ks=(0.6, 0.55, 0.3), ka=(2.0, 1.95, 1.75)))


def goal_image():
    f = bf.framed(GOAL_GOLD, GOAL_DARK)
    bf.emblem_checker(f, GOAL_LIGHT, GOAL_DARK)
    return f.image()


def default_tile():
    """Floor tile: one quad whose image draws the grooves shared with the
    neighbouring tiles. Nothing rises above 0, where blocks and the player stand."""
    # Ka below Kd deepens the floor against the lit blocks, as before.
    top = Material("TileTop", (1.0, 1.0, 1.0), ka=(0.75, 0.75, 0.75), ks=(0.10, 0.10, 0.12),
                   texture="DefaultTile.png")
    mesh = Mesh("DefaultTile")
    t = mesh.material(top)
    # Counter-clockwise seen from above (+y): x, then -z.
    points = [(0.0, 0.0, 30.0), (30.0, 0.0, 30.0), (30.0, 0.0, 0.0), (0.0, 0.0, 0.0)]
    uvs = [(0.0, 1.0), (1.0, 1.0), (1.0, 0.0), (0.0, 0.0)]
    mesh.textured_quad(t, points, uvs, (0.0, 1.0, 0.0))
    return mesh


def tile_image():
    return bf.tile_face(TILE_TOP).image()


BLOCKS = {
    MODELS + "DefaultTile": default_tile,
    MODELS + "DefaultBlock": default_block,
    MODELS + "RedBlock": red_block,
    MODELS + "GreenBlock": green_block,
    MODELS + "BlueBlock": blue_block,
    MODELS + "YellowBlock": yellow_block,
    MODELS + "BlackBlock": black_block,
    MODELS + "GoalBlock": goal_block,
    MODELS + "PurpleBlock": purple_block,
}

# The face images, beside the models that name them.
IMAGES = {
    MODELS + "DefaultTile.png": tile_image,
    MODELS + "DefaultBlock.png": default_image,
    MODELS + "RedBlock.png": red_image,
    MODELS + "GreenBlock.png": green_image,
    MODELS + "BlueBlock.png": blue_image,
    MODELS + "YellowBlock.png": yellow_image,
    MODELS + "BlackBlock.png": black_image,
    MODELS + "GoalBlock.png": goal_image,
    MODELS + "PurpleBlock.png": purple_image,
}
