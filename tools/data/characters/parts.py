"""Mesh pieces for the character bones, on top of the block models' helpers
(cellart.mesh and cellart.shapes): ellipsoids, tapered limbs with round ends,
four-sided frustums, crystal bipyramids and affine copies of whole meshes.

Every bone mesh is modelled in its bone's frame: the origin is the joint the
bone turns about, y up, the character faces +z and its left is +x. Flat parts
get one normal per facet, round parts smooth corner normals.
"""

import math

import numpy as np

from cellart import shapes
from cellart.mesh import Frame, Mesh, add, cross, dot, normalize, scale, sub


class CharacterMesh(Mesh):
    """A Mesh whose OBJ/MTL headers name this generator."""

    def obj_text(self, mtl_name):
        return _retitle(super().obj_text(mtl_name))

    def mtl_text(self):
        return _retitle(super().mtl_text())


def _retitle(text):
    head, rest = text.split("\n", 1)
    return head.replace("tools/data/gen_models.py", "tools/data/gen_characters.py") + "\n" + rest


def affine_merge(dst, src, matrix, offset=(0.0, 0.0, 0.0)):
    """Copies every triangle of `src` into `dst` through p -> M p + offset. Normals
    go through the inverse transpose, so non-uniform scales stay lit right."""
    m = np.array(matrix, dtype=float)
    normal_matrix = np.linalg.inv(m).T
    o = np.array(offset, dtype=float)
    for mat in src.materials:
        dst.material(mat)
        for pts, nrm in src.triangles[mat.name]:
            p = [tuple(m @ np.array(q) + o) for q in pts]
            n = [tuple(normal_matrix @ np.array(q)) for q in nrm]
            dst.smooth_tri(mat.name, p, n)


# The share of the designed rings and sectors every round part is made with.
# Characters are drawn in the lit and the shadow pass every frame, and at play
# distance a part of two thirds the facets shows no difference.
DETAIL = 0.65


def _detail(count, least):
    return max(least, int(round(count * DETAIL)))


def ellipsoid(mesh, mat, centre, radii, rings=10, sectors=16):
    unit = Mesh("unit")
    shapes.sphere(unit, unit.material(mesh_material(mesh, mat)), (0.0, 0.0, 0.0), 1.0,
                  _detail(rings, 4), _detail(sectors, 6))
    affine_merge(mesh, unit, np.diag(radii), centre)


def mesh_material(mesh, name):
    for m in mesh.materials:
        if m.name == name:
            return m
    raise KeyError(name)


def limb(mesh, mat, a, b, ra, rb, sectors=10, caps=True):
    """A tapered rod from point a (radius ra) to b (radius rb) with round ends."""
    d = sub(b, a)
    length = math.sqrt(dot(d, d))
    profile = []
    steps = 3
    sectors = _detail(sectors, 6)
    if caps:
        for k in range(steps + 1):
            phi = -math.pi / 2.0 + (math.pi / 2.0) * k / steps
            profile.append((ra * math.sin(phi), ra * math.cos(phi)))
        for k in range(steps + 1):
            phi = (math.pi / 2.0) * k / steps
            profile.append((length + rb * math.sin(phi), rb * math.cos(phi)))
    else:
        profile = [(0.0, 0.0), (0.0, ra), (length, rb), (length, 0.0)]
    shapes.revolve(mesh, [mat], profile, sectors, origin=a, axis=d, phase=math.pi / sectors)


def lathe(mesh, mats, profile, axis=(0.0, 1.0, 0.0), origin=(0.0, 0.0, 0.0), sectors=12,
          phase=0.0):
    """Surface of revolution [(t, r), ...] along `axis`; end points of radius 0 close it."""
    sectors = _detail(sectors, 6)
    shapes.revolve(mesh, mats, profile, sectors, origin=origin, axis=axis, phase=phase)


def _frame_axes(axis, across):
    ax = normalize(axis)
    u = sub(across, scale(ax, dot(across, ax)))
    u = normalize(u)
    v = cross(ax, u)
    return u, v, ax


def frustum(mesh, mat, a, b, half_a, half_b, across=(1.0, 0.0, 0.0), end_mat=None):
    """A four-sided frustum from the rectangle centred on a (half sizes half_a along
    `across` and the third axis) to the one centred on b: boxy limbs, snouts, ears."""
    u, v, ax = _frame_axes(sub(b, a), across)
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]

    def ring(c, half):
        return [add(c, add(scale(u, s * half[0]), scale(v, t * half[1]))) for s, t in corners]

    ra, rb = ring(a, half_a), ring(b, half_b)
    centre = scale(add(a, b), 0.5)
    for k in range(4):
        k2 = (k + 1) % 4
        quad = [ra[k], ra[k2], rb[k2], rb[k]]
        mid = scale(add(add(quad[0], quad[1]), add(quad[2], quad[3])), 0.25)
        mesh.poly(mat, quad, sub(mid, centre))
    mesh.poly(end_mat or mat, ra, scale(ax, -1.0))
    mesh.poly(end_mat or mat, rb, ax)


def bipyramid(mesh, mat, centre, axis, top, bottom, radius, sides=6, across=(1.0, 0.0, 0.0),
              squash=1.0, twist=0.0):
    """A faceted crystal: a ring of `sides` points around `centre` joined to a tip
    `top` along the axis and one `bottom` against it (0 gives a flat base).
    `squash` scales the ring across the second cross axis."""
    u, v, ax = _frame_axes(axis, across)
    ring = []
    for k in range(sides):
        g = twist + 2.0 * math.pi * (k + 0.5) / sides
        ring.append(add(centre, add(scale(u, radius * math.cos(g)),
                                    scale(v, radius * squash * math.sin(g)))))
    tip = add(centre, scale(ax, top))
    for k in range(sides):
        k2 = (k + 1) % sides
        tri = [ring[k], ring[k2], tip]
        mid = scale(add(add(tri[0], tri[1]), tri[2]), 1.0 / 3.0)
        mesh.poly(mat, tri, sub(mid, centre))
    if bottom > 0.0:
        low = add(centre, scale(ax, -bottom))
        for k in range(sides):
            k2 = (k + 1) % sides
            tri = [ring[k2], ring[k], low]
            mid = scale(add(add(tri[0], tri[1]), tri[2]), 1.0 / 3.0)
            mesh.poly(mat, tri, sub(mid, centre))
    else:
        mesh.poly(mat, list(reversed(ring)), scale(ax, -1.0))


def box(mesh, mat, centre, half, chamfer=None):
    """A box with bevelled edges (the block models' look); chamfer defaults to a
    fifth of the smallest half size."""
    c = chamfer if chamfer is not None else min(half) * 0.2
    shapes.chamfered_box(mesh, mat, half, c, centre=centre)


def plate(mesh, mat, origin, u, v, outline, thickness):
    """A flat plate of the convex outline [(a, b), ...] in the plane spanned by u and
    v through `origin`, `thickness` thick: ears, fins, blades."""
    w = normalize(cross(u, v))
    f = Frame(origin, normalize(u), normalize(v), w)
    shapes.raise_polygon(mesh, mat, f, outline, -thickness * 0.5, thickness * 0.5, bottom=True)
