"""Triangle meshes with per-face materials, written as Wavefront OBJ/MTL.

Conventions: world units, y up, right-handed; every face is stored as triangles
wound counter-clockwise seen from the side its normal points to. The engine
reads independent triangles only ("f p//n p//n p//n", or "f p/t/n ..." where
a material has a texture) and colours by material (Ka/Kd/Ks/Ns, map_Kd). A
texture coordinate's v runs down the image: v = 0 is its top row.
"""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    if n < 1e-12:
        raise ValueError("cannot normalise a zero vector")
    return (a[0] / n, a[1] / n, a[2] / n)


def newell_normal(points):
    """Normal of a planar polygon, robust for any vertex order and convexity."""
    nx = ny = nz = 0.0
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        nx += (p[1] - q[1]) * (p[2] + q[2])
        ny += (p[2] - q[2]) * (p[0] + q[0])
        nz += (p[0] - q[0]) * (p[1] + q[1])
    return (nx, ny, nz)


class Material:
    """One MTL material. Colours may exceed 1: the renderer adds ambient light x Ka,
    so a large Ka is how a surface glows without textures."""

    def __init__(self, name, kd, ka=None, ks=(0.25, 0.25, 0.25), ns=32.0, texture=None):
        self.name = name
        self.texture = texture  # image file beside the model (map_Kd), or None
        self.kd = tuple(kd)
        self.ka = tuple(ka) if ka is not None else tuple(kd)
        self.ks = tuple(ks)
        self.ns = ns


class Mesh:
    """Triangles grouped by material; materials keep the order they were added in,
    which is the order the engine draws them in (one draw call each)."""

    def __init__(self, name):
        self.name = name
        self.materials = []
        self.triangles = {}  # material name -> list of ((p0, p1, p2), (n0, n1, n2))
        self.uvs = {}  # material name -> per triangle, its corners' (u, v) or None

    def material(self, material):
        if material.name not in self.triangles:
            self.materials.append(material)
            self.triangles[material.name] = []
            self.uvs[material.name] = []
        return material.name

    def _emit(self, mat, points, normals, uvs=None):
        self.triangles[mat].append((tuple(points), tuple(normals)))
        self.uvs[mat].append(tuple(uvs) if uvs is not None else None)

    def textured_quad(self, mat, points, uvs, normal):
        """A flat quad (corners counter-clockwise seen along normal) with a
        texture coordinate per corner, as two triangles."""
        for a, b, c in ((0, 1, 2), (0, 2, 3)):
            self._emit(mat, (points[a], points[b], points[c]), (normal,) * 3,
                       (uvs[a], uvs[b], uvs[c]))

    def poly(self, mat, points, hint):
        """A flat convex polygon, fan-triangulated, facing the side of `hint`."""
        if len(points) < 3:
            return
        n = newell_normal(points)
        if length(n) < 1e-9:
            return  # degenerate sliver: nothing to see
        if dot(n, hint) < 0.0:
            points = list(reversed(points))
            n = scale(n, -1.0)
        n = normalize(n)
        for i in range(1, len(points) - 1):
            self._emit(mat, (points[0], points[i], points[i + 1]), (n, n, n))

    def smooth_tri(self, mat, points, normals):
        """A triangle with its own corner normals (curved surfaces); wound to agree
        with them."""
        g = cross(sub(points[1], points[0]), sub(points[2], points[0]))
        if length(g) < 1e-12:
            return
        avg = add(add(normals[0], normals[1]), normals[2])
        if dot(g, avg) < 0.0:
            points = (points[0], points[2], points[1])
            normals = (normals[0], normals[2], normals[1])
        self._emit(mat, points, [normalize(n) for n in normals])

    def smooth_quad(self, mat, points, normals):
        self.smooth_tri(mat, (points[0], points[1], points[2]), (normals[0], normals[1], normals[2]))
        self.smooth_tri(mat, (points[0], points[2], points[3]), (normals[0], normals[2], normals[3]))

    def merge(self, other, transform=None):
        for m in other.materials:
            self.material(m)
            for (pts, nrm), uv in zip(other.triangles[m.name], other.uvs[m.name]):
                if transform is None:
                    self._emit(m.name, pts, nrm, uv)
                else:
                    self._emit(m.name, [transform.point(p) for p in pts],
                               [transform.direction(n) for n in nrm], uv)

    def triangle_count(self):
        return sum(len(t) for t in self.triangles.values())

    def bounds(self):
        lo = [math.inf] * 3
        hi = [-math.inf] * 3
        for tris in self.triangles.values():
            for pts, _ in tris:
                for p in pts:
                    for k in range(3):
                        lo[k] = min(lo[k], p[k])
                        hi[k] = max(hi[k], p[k])
        return tuple(lo), tuple(hi)

    def obj_text(self, mtl_name):
        """OBJ text with shared positions and normals (rounded to 1e-4, so equal
        corners collapse into one engine vertex)."""
        positions, normals, coords = {}, {}, {}
        lines_v, lines_vn, lines_vt, lines_f = [], [], [], []

        def index(table, lines, key, prefix, value):
            if key not in table:
                table[key] = len(table) + 1
                lines.append(prefix + " " + " ".join(fmt(c) for c in value))
            return table[key]

        for m in self.materials:
            tris = self.triangles[m.name]
            if not tris:
                continue
            lines_f.append("usemtl " + m.name)
            for (pts, nrm), uv in zip(tris, self.uvs[m.name]):
                corners = []
                for k, (p, n) in enumerate(zip(pts, nrm)):
                    pk = tuple(fmt(c) for c in p)
                    nk = tuple(fmt(c) for c in n)
                    vi = index(positions, lines_v, pk, "v", p)
                    ni = index(normals, lines_vn, nk, "vn", n)
                    if uv is None:
                        corners.append("%d//%d" % (vi, ni))
                    else:
                        tk = tuple(fmt(c) for c in uv[k])
                        ti = index(coords, lines_vt, tk, "vt", uv[k])
                        corners.append("%d/%d/%d" % (vi, ti, ni))
                lines_f.append("f " + " ".join(corners))
        head = [
            "# " + self.name + ": generated by tools/data/gen_models.py, do not edit",
            "mtllib " + mtl_name,
        ]
        return "\n".join(head + lines_v + lines_vn + lines_vt + lines_f) + "\n"

    def mtl_text(self):
        out = ["# " + self.name + ": generated by tools/data/gen_models.py, do not edit"]
        for m in self.materials:
            if not self.triangles[m.name]:
                continue  # every material costs a draw call, so unused ones are left out
            out += [
                "newmtl " + m.name,
                "Ka " + " ".join(fmt(c) for c in m.ka),
                "Kd " + " ".join(fmt(c) for c in m.kd),
                "Ks " + " ".join(fmt(c) for c in m.ks),
                "Ns " + fmt(m.ns),
                "d 1",
            ]
            if m.texture:
                out.append("map_Kd " + m.texture)
        return "\n".join(out) + "\n"


def fmt(x):
    """Fixed-point text without exponents (the engine's number reader is simple)."""
    s = "%.4f" % x
    if s.startswith("-") and float(s) == 0.0:
        s = s[1:]
    s = s.rstrip("0").rstrip(".")
    return s if s else "0"


class Transform:
    """Rigid placement: rotation matrix rows (3x3) then translation."""

    def __init__(self, rows=((1, 0, 0), (0, 1, 0), (0, 0, 1)), offset=(0, 0, 0)):
        self.rows = rows
        self.offset = offset

    def direction(self, v):
        return tuple(dot(r, v) for r in self.rows)

    def point(self, p):
        return add(self.direction(p), self.offset)


class Frame:
    """A flat working plane: in-plane axes u, v and outward axis w (u x v = w),
    so a counter-clockwise outline in (u, v) faces along w."""

    def __init__(self, origin, u, v, w):
        self.origin, self.u, self.v, self.w = origin, u, v, w

    def at(self, a, b, h=0.0):
        return add(self.origin, add(scale(self.u, a), add(scale(self.v, b), scale(self.w, h))))

    def vec(self, a, b, h=0.0):
        return add(scale(self.u, a), add(scale(self.v, b), scale(self.w, h)))


def cube_face_frames(half):
    """The six outward frames of a cube centred on the origin, each with v as the
    face's 'up': world up on the sides, +z on the top (away from the game camera,
    which looks along +z from behind the player) and on the bottom."""
    frames = []
    for axis in range(3):
        for sign in (1.0, -1.0):
            w = [0.0, 0.0, 0.0]
            w[axis] = sign
            w = tuple(w)
            v = (0.0, 1.0, 0.0) if axis != 1 else (0.0, 0.0, 1.0)
            u = cross(v, w)
            frames.append(Frame(scale(w, 0.0), u, v, w))
    return frames
