"""The small models: missile head and tail, the three ammo pickups, the particle,
the player's shadow disc and the spinning help symbol.

Missiles fly along their local +z; the game turns the head by +spin and the
tail by -spin about z, so both carry stripes or fins of alternating colour that
make the counter-rotation visible. Pickups spin about y and differ in shape as
well as colour: blue rings (gray ammo), a red star (red ammo), a grey drill
(destroy ammo), echoing the O and X emblems of the blue and red blocks.
"""

import math

from PIL import Image

from . import blockfaces, shapes
from .mesh import Frame, Material, Mesh, add, cross, normalize, scale, sub

SILVER = Material("MissileSilver", (0.84, 0.86, 0.90), ks=(0.8, 0.8, 0.8))
CHARCOAL = Material("MissileCharcoal", (0.16, 0.17, 0.20), ks=(0.4, 0.4, 0.4))
FIN_HOT = Material("MissileFinOrange", (1.0, 0.40, 0.08), ks=(0.4, 0.3, 0.2))
FIN_WHITE = Material("MissileFinWhite", (0.95, 0.95, 0.95), ks=(0.4, 0.4, 0.4))
EXHAUST = Material("MissileExhaust", (1.0, 0.6, 0.15), ka=(2.0, 1.3, 0.4), ks=(0.0, 0.0, 0.0))


def missile_head():
    mesh = Mesh("MissileHead")
    s = mesh.material(SILVER)
    c = mesh.material(CHARCOAL)
    profile = [(0.0, 2.6), (2.0, 2.6), (3.6, 2.35), (5.0, 1.75), (6.2, 0.95), (7.0, 0.35),
               (7.25, 0.0)]
    shapes.revolve(mesh, [s, c], profile, 8)
    shapes.disc(mesh, c, (0.0, 0.0, 0.0), (0.0, 0.0, -1.0), 2.6, 0.0, 16)
    return mesh


def missile_tail():
    mesh = Mesh("MissileTail")
    body = mesh.material(CHARCOAL)
    hot = mesh.material(FIN_HOT)
    white = mesh.material(FIN_WHITE)
    glow = mesh.material(EXHAUST)
    shapes.revolve(mesh, [body], [(0.0, 2.6), (-3.4, 2.6), (-5.0, 1.9)], 16)
    shapes.disc(mesh, body, (0.0, 0.0, 0.0), (0.0, 0.0, 1.0), 2.6, 0.0, 16)
    shapes.disc(mesh, glow, (0.0, 0.0, -5.0), (0.0, 0.0, -1.0), 1.9, 0.0, 16)
    for k in range(4):
        ang = math.pi * 0.25 + k * math.pi * 0.5
        radial = (math.cos(ang), math.sin(ang), 0.0)
        axis = (0.0, 0.0, 1.0)
        f = Frame((0.0, 0.0, 0.0), radial, axis, cross(radial, axis))
        outline = [(2.3, -1.0), (2.3, -5.0), (5.6, -5.9), (5.6, -3.9)]
        shapes.raise_polygon(mesh, hot if k % 2 == 0 else white, f, outline, -0.3, 0.3,
                             bottom=True)
    return mesh


def blue_ammo():
    """Two crossed rings around a glowing core: round from every side."""
    ring = Material("BlueAmmoRing", (0.14, 0.40, 1.0), ks=(0.7, 0.7, 0.8))
    core = Material("BlueAmmoCore", (0.60, 0.86, 1.0), ka=(1.1, 1.5, 2.0), ks=(0.5, 0.5, 0.5))
    mesh = Mesh("BlueAmmo")
    r = mesh.material(ring)
    c = mesh.material(core)
    # Smooth normals round the facets off: 20 x 6 rings and a 8 x 12 core
    # read as round at pickup size for a fraction of the triangles.
    shapes.torus(mesh, r, (0.0, 0.0, 0.0), (0.0, 0.0, 1.0), 8.6, 1.5, 20, 6)
    shapes.torus(mesh, r, (0.0, 0.0, 0.0), (1.0, 0.0, 0.0), 8.6, 1.5, 20, 6)
    shapes.sphere(mesh, c, (0.0, 0.0, 0.0), 4.4, 8, 12)
    return mesh


def red_ammo():
    """Four spikes along the cube diagonals: an X from the front, a star turning."""
    spike = Material("RedAmmoSpike", (1.0, 0.26, 0.06), ks=(0.5, 0.4, 0.3))
    tip = Material("RedAmmoTip", (1.0, 0.80, 0.35), ka=(1.9, 1.3, 0.5), ks=(0.4, 0.4, 0.4))
    core = Material("RedAmmoCore", (0.50, 0.05, 0.03), ks=(0.6, 0.5, 0.5))
    mesh = Mesh("RedAmmo")
    s = mesh.material(spike)
    t = mesh.material(tip)
    c = mesh.material(core)
    for d in ((1, 1, 1), (1, 1, -1), (1, -1, 1), (-1, 1, 1)):
        n = normalize(d)
        a, b = scale(n, -11.0), scale(n, 11.0)
        shapes.prism(mesh, s, a, b, 2.8, roll=math.pi / 4.0, cap_a=4.5, cap_b=4.5, cap_mat=t)
    # Octahedral core.
    r = 4.6
    axes = [(r, 0, 0), (-r, 0, 0), (0, r, 0), (0, -r, 0), (0, 0, r), (0, 0, -r)]
    for sx in (0, 1):
        for sy in (2, 3):
            for sz in (4, 5):
                tri = [axes[sx], axes[sy], axes[sz]]
                mesh.poly(c, tri, add(add(axes[sx], axes[sy]), axes[sz]))
    return mesh


def destroy_ammo():
    """An upright drill with fins: tall and pointed, unlike the other two."""
    steel = Material("DestroyAmmoSteel", (0.64, 0.66, 0.70), ks=(0.9, 0.9, 0.9))
    dark = Material("DestroyAmmoDark", (0.22, 0.23, 0.27), ks=(0.5, 0.5, 0.5))
    band = Material("DestroyAmmoBand", (1.0, 0.95, 0.78), ka=(1.9, 1.8, 1.4), ks=(0.3, 0.3, 0.3))
    mesh = Mesh("DestroyAmmo")
    st = mesh.material(steel)
    dk = mesh.material(dark)
    bd = mesh.material(band)
    up = (0.0, 1.0, 0.0)
    shapes.revolve(mesh, [st], [(-9.0, 3.8), (-7.5, 5.2), (-1.2, 5.2)], 16, axis=up)
    shapes.revolve(mesh, [bd], [(-1.2, 5.8), (1.2, 5.8)], 16, axis=up)
    shapes.disc(mesh, bd, (0.0, -1.2, 0.0), (0.0, -1.0, 0.0), 5.8, 5.2, 16)
    shapes.disc(mesh, bd, (0.0, 1.2, 0.0), (0.0, 1.0, 0.0), 5.8, 5.2, 16)
    # Drill point in alternating flutes.
    shapes.revolve(mesh, [st, dk], [(1.2, 5.2), (4.0, 4.4), (7.5, 2.4), (10.5, 0.4), (11.2, 0.0)],
                   12, axis=up)
    shapes.disc(mesh, dk, (0.0, -9.0, 0.0), (0.0, -1.0, 0.0), 3.8, 0.0, 16)
    for k in range(3):
        ang = k * 2.0 * math.pi / 3.0
        radial = (math.cos(ang), 0.0, math.sin(ang))
        f = Frame((0.0, 0.0, 0.0), radial, up, cross(radial, up))
        outline = [(4.8, -2.5), (4.8, -9.0), (9.0, -10.2), (9.0, -6.5)]
        shapes.raise_polygon(mesh, dk, f, outline, -0.45, 0.45, bottom=True)
    return mesh


def particle():
    """A small cube: its colour comes from the particle's own material. Plain,
    as an explosion draws hundreds: a bevel would be a pixel at its size."""
    mesh = Mesh("Particle")
    m = mesh.material(Material("Particle", (1.0, 1.0, 1.0)))
    shapes.chamfered_box(mesh, m, (2.0, 2.0, 2.0), 0.0)
    return mesh


# Dark grey rather than black, fading out towards the rim: a soft shadow on
# the slate floor, not a hole in it. Even the rim stays darker than the
# textured floor tile under the light, so every character's disc reads.
# (inner radius, outer radius, shade), the disc's radius 12.
SHADOW_RINGS = [(0.0, 6.0, 0.05), (6.0, 9.0, 0.075), (9.0, 12.0, 0.10)]
SHADOW_RADIUS = 12.0
SHADOW_IMAGE_SIZE = (64, 4)
SHADOW_SECTORS = 16


def _shadow_u(r):
    """Where radius r of the disc reads the image across: the centres of its
    first and last texel columns at the centre and the rim, so no texel from
    across the image's edge is blended in."""
    n = SHADOW_IMAGE_SIZE[0]
    return (0.5 + (n - 1.0) * r / SHADOW_RADIUS) / n


def shadow():
    """Flat disc facing up, darkest in the middle; drawn 2 units above whatever the
    player stands on, so it needs no thickness. One fan of sixteen triangles in
    one draw, its rings from the image: the image runs from the centre (left)
    to the rim (right), and across each triangle the texture coordinate runs
    from the centre to the triangle's edge, so the rings are the sixteen-sided
    rings the disc was always made of."""
    mesh = Mesh("Shadow")
    m = mesh.material(Material("Shadow", (1.0, 1.0, 1.0), ks=(0.0, 0.0, 0.0),
                               texture="Shadow.png"))
    up = (0.0, 1.0, 0.0)
    centre, rim = (_shadow_u(0.0), 0.5), (_shadow_u(SHADOW_RADIUS), 0.5)
    for s in range(SHADOW_SECTORS):
        points = [(0.0, 0.0, 0.0)]
        for k in (s, s + 1):
            g = 2.0 * math.pi * k / SHADOW_SECTORS
            points.append((SHADOW_RADIUS * math.cos(g), 0.0, SHADOW_RADIUS * math.sin(g)))
        if cross(sub(points[1], points[0]), sub(points[2], points[0]))[1] < 0.0:
            points[1], points[2] = points[2], points[1]
        mesh._emit(m, points, (up,) * 3, [centre, rim, rim])
    return mesh


def shadow_image():
    """The disc's rings from its centre (left) to its rim (right): each texel
    column the shade of the ring its centre lies in; every row the same."""
    w, h = SHADOW_IMAGE_SIZE
    img = Image.new("RGB", (w, h))
    px = img.load()
    for x in range(w):
        r = SHADOW_RADIUS * x / (w - 1.0)
        shade = next((ring for r_in, r_out, ring in SHADOW_RINGS if r_in <= r < r_out),
                     SHADOW_RINGS[-1][2])
        colour = tuple(int(round(255.0 * c)) for c in (shade, shade * 1.04, shade * 1.15))
        for y in range(h):
            px[x, y] = colour
    return img


HELP_BODY = (0.10, 0.20, 0.58)
HELP_GLYPH = (1.0, 0.84, 0.25)


# The blob's profile (height above the centre, radius), bottom to top: a
# bulging skirt from the cell's floor and a rounded crown. Open at the bottom:
# it stands on the floor or a block, where no camera looks from.
BLOB_SKIRT = [(-15.0, 11.5), (-13.0, 13.2), (-10.0, 13.6)]
BLOB_CROWN = [(-10.0, 13.6), (-6.0, 13.0), (-2.0, 11.6), (1.5, 9.4), (4.0, 6.6), (5.6, 3.6),
              (6.2, 0.0)]
# The eyes: (centre, radius) of the white and of the pupil, on the +x side.
BLOB_WHITE = ((4.6, -3.0, 9.6), 3.6)
BLOB_PUPIL = ((4.4, -2.6, 12.6), 1.7)


def blob(name="Blob", sectors=14, crown=BLOB_CROWN, eye=(4, 8), pupil=(2, 6)):
    """A squat glossy dome with two big eyes looking along +z: a creature, never
    taken for a block. Its bottom is the cell's floor (-15); it fills less than
    the cell, so the ground shadow shows round it. sectors is the dome's facets
    round, eye and pupil the (rings, sectors) of the caps that show of their
    spheres (the rest lies inside the dome or the white)."""
    mesh = Mesh(name)
    body = mesh.material(Material("BlobBody", (0.58, 0.18, 0.80), ka=(0.62, 0.22, 0.86),
                                  ks=(0.9, 0.8, 1.0), ns=64.0))
    belly = mesh.material(Material("BlobBelly", (0.86, 0.56, 0.98), ks=(0.6, 0.5, 0.7)))
    white = mesh.material(Material("BlobEyeWhite", (0.96, 0.96, 0.96), ka=(1.2, 1.2, 1.2),
                                   ks=(0.5, 0.5, 0.5)))
    dark = mesh.material(Material("BlobPupil", (0.05, 0.03, 0.08), ks=(0.9, 0.9, 0.9)))
    shapes.revolve(mesh, [belly], BLOB_SKIRT, sectors, axis=(0.0, 1.0, 0.0))
    shapes.revolve(mesh, [body], crown, sectors, axis=(0.0, 1.0, 0.0))
    for side in (-1.0, 1.0):
        (wx, wy, wz), wr = BLOB_WHITE
        (px, py, pz), pr = BLOB_PUPIL
        # The white's cap faces forward and a little out; the pupil's faces
        # away from the white's centre. Both reach far enough back that their
        # rims lie inside what they are sunk into (see blob_rims_hidden).
        shapes.sphere_cap(mesh, white, (side * wx, wy, wz), wr, (side * 0.3, 0.0, 1.0),
                          BLOB_WHITE_REACH, eye[0], eye[1])
        shapes.sphere_cap(mesh, dark, (side * px, py, pz), pr,
                          (side * (px - wx), py - wy, pz - wz), BLOB_PUPIL_REACH, pupil[0],
                          pupil[1])
    return mesh


BLOB_WHITE_REACH = math.radians(125.0)
BLOB_PUPIL_REACH = math.radians(100.0)


def blob_far():
    """The blob as the game draws it beyond the player's distance from the
    camera, where it is a few dozen pixels wide: fewer facets round and along
    the crown, smaller caps for the eyes."""
    return blob("BlobFar", sectors=9, crown=BLOB_CROWN[::2], eye=(3, 6), pupil=(2, 5))


def help_symbol():
    """A blue lantern with a glowing '?' on each side and on top: some face always
    looks at the camera the right way round while it spins about y. A box of
    one textured material: a level shows a dozen, in both passes."""
    # Ka about twice the colour: the lantern glows under the ambient light alone.
    face = Material("HelpFace", (1.0, 1.0, 1.0), ka=(2.0, 1.9, 1.9), ks=(0.5, 0.5, 0.5),
                    texture="HelpSymbol.png")
    mesh = Mesh("HelpSymbol")
    m = mesh.material(face)
    hx, hy = 8.0, 12.0
    for f, dist in shapes.face_frames_box(hx, hy, hx):
        corners = [(-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy)]
        points = [f.at(a, b, dist) for a, b in corners]
        uvs = [((a + hx) / (2.0 * hx), (hy - b) / (2.0 * hy)) for a, b in corners]
        mesh.textured_quad(m, points, uvs, f.w)
    # Top and bottom: the middle of the side image, the '?' upright seen from +z.
    for w, y in (((0.0, 1.0, 0.0), hy), ((0.0, -1.0, 0.0), -hy)):
        top = Frame((0.0, y, 0.0), (1.0, 0.0, 0.0), (0.0, 0.0, -w[1]), w)
        corners = [(-hx, -hx), (hx, -hx), (hx, hx), (-hx, hx)]
        points = [top.at(a, b) for a, b in corners]
        uvs = [((a + hx) / (2.0 * hx), (hy - b) / (2.0 * hy)) for a, b in corners]
        mesh.textured_quad(m, points, uvs, w)
    return mesh


def help_image():
    return blockfaces.help_face(HELP_BODY, HELP_GLYPH).image()


PROPS = {
    "Data/Attack/Missile/Models/MissileHead": missile_head,
    "Data/Attack/Missile/Models/MissileTail": missile_tail,
    "Data/Status/Shadow/Shadow": shadow,
    "Data/Items/Models/RedAmmo": red_ammo,
    "Data/Items/Models/BlueAmmo": blue_ammo,
    "Data/Items/Models/DestroyAmmo": destroy_ammo,
    "Data/Particles/Particle": particle,
    "Data/Enemies/Blob/Blob": blob,
    "Data/Enemies/Blob/BlobFar": blob_far,
    "Data/Text/HelpSymbol": help_symbol,
}

# The face images, beside the models that name them.
IMAGES = {
    "Data/Text/HelpSymbol.png": help_image,
    "Data/Status/Shadow/Shadow.png": shadow_image,
}
