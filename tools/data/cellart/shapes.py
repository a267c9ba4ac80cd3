"""Geometry building blocks for the game's models: bevelled boxes, raised reliefs
on flat faces, surfaces of revolution, tori and spheres.

All sizes are world units. Reliefs are built on a `Frame` (u, v in the plane,
heights along its outward axis w). Flat parts get one normal per facet so
edges catch the light; curved parts get smooth corner normals.
"""

import math

from .mesh import Frame, add, cross, dot, normalize, scale, sub


def square(half):
    return [(-half, -half), (half, -half), (half, half), (-half, half)]


def chamfered_box(mesh, mat, half, chamfer, centre=(0.0, 0.0, 0.0), faces=True, face_mat=None):
    """Box of half-extents `half` with every edge cut at 45 degrees by `chamfer`.
    With faces=False only the chamfer strips and corners are made and the caller
    fills the six flat faces (each a rectangle of half-extents half - chamfer)."""
    hx, hy, hz = half
    c = chamfer
    cx, cy, cz = centre

    def p(x, y, z):
        return (cx + x, cy + y, cz + z)

    hs = (hx, hy, hz)
    inner = (hx - c, hy - c, hz - c)
    # Flat faces.
    if faces:
        for axis in range(3):
            for sign in (1.0, -1.0):
                a, b = [k for k in range(3) if k != axis]
                pts = []
                for sa, sb in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    q = [0.0, 0.0, 0.0]
                    q[axis] = sign * hs[axis]
                    q[a] = sa * inner[a]
                    q[b] = sb * inner[b]
                    pts.append(p(*q))
                n = [0.0, 0.0, 0.0]
                n[axis] = sign
                mesh.poly(face_mat or mat, pts, tuple(n))
    # Edge strips: along axis k, between the faces of axes i and j.
    for k in range(3):
        i, j = [a for a in range(3) if a != k]
        for si in (1.0, -1.0):
            for sj in (1.0, -1.0):
                pts = []
                for sk in (-1.0, 1.0):
                    q = [0.0, 0.0, 0.0]
                    q[k] = sk * inner[k]
                    q[i] = si * hs[i]
                    q[j] = sj * inner[j]
                    pts.append(p(*q))
                for sk in (1.0, -1.0):
                    q = [0.0, 0.0, 0.0]
                    q[k] = sk * inner[k]
                    q[i] = si * inner[i]
                    q[j] = sj * hs[j]
                    pts.append(p(*q))
                n = [0.0, 0.0, 0.0]
                n[i], n[j] = si, sj
                mesh.poly(mat, pts, tuple(n))
    # Corner triangles.
    for sx in (1.0, -1.0):
        for sy in (1.0, -1.0):
            for sz in (1.0, -1.0):
                s = (sx, sy, sz)
                pts = []
                for axis in range(3):
                    q = [s[a] * inner[a] for a in range(3)]
                    q[axis] = s[axis] * hs[axis]
                    pts.append(p(*q))
                mesh.poly(mat, pts, s)


def ring(mesh, mat, frame, outer, inner, h_outer, h_inner):
    """Square ring between the squares of half-size `outer` at height h_outer and
    `inner` at h_inner: a flat frame when the heights match, a bevel otherwise."""
    o = square(outer)
    n = square(inner)
    for k in range(4):
        a, b = o[k], o[(k + 1) % 4]
        c, d = n[(k + 1) % 4], n[k]
        pts = [frame.at(a[0], a[1], h_outer), frame.at(b[0], b[1], h_outer),
               frame.at(c[0], c[1], h_inner), frame.at(d[0], d[1], h_inner)]
        # The facet faces up out of the plane and, for a bevel, toward its lower side.
        mid = ((a[0] + b[0]) * 0.5, (a[1] + b[1]) * 0.5)
        toward = (-mid[0], -mid[1]) if h_inner < h_outer else (mid[0], mid[1])
        hint = add(frame.w, scale(frame.vec(toward[0], toward[1]), 0.01))
        mesh.poly(mat, pts, hint)


def panel(mesh, mat, frame, half, h):
    mesh.poly(mat, [frame.at(a, b, h) for a, b in square(half)], frame.w)


def _offset_convex(pts, inset):
    """Move every edge of a convex counter-clockwise polygon inward by `inset`."""
    n = len(pts)
    lines = []
    for k in range(n):
        a, b = pts[k], pts[(k + 1) % n]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln  # inward for counter-clockwise order
        lines.append(((a[0] + nx * inset, a[1] + ny * inset), (dx, dy)))
    out = []
    for k in range(n):
        (p1, d1), (p2, d2) = lines[k - 1], lines[k]
        den = d1[0] * d2[1] - d1[1] * d2[0]
        if abs(den) < 1e-12:
            out.append(p2)
            continue
        t = ((p2[0] - p1[0]) * d2[1] - (p2[1] - p1[1]) * d2[0]) / den
        out.append((p1[0] + d1[0] * t, p1[1] + d1[1] * t))
    return out


def _ccw(pts):
    area = 0.0
    for k in range(len(pts)):
        a, b = pts[k], pts[(k + 1) % len(pts)]
        area += a[0] * b[1] - b[0] * a[1]
    return pts if area > 0 else list(reversed(pts))


def raise_polygon(mesh, mat, frame, pts, base, top, inset=0.0, bottom=False):
    """A convex 2-D outline lifted from height `base` to `top`, its top face shrunk
    by `inset` so the sides slope and read as a bevel. `bottom` closes the base
    too, for free-standing plates such as fins."""
    pts = _ccw(list(pts))
    tops = _offset_convex(pts, inset) if inset > 0.0 else pts
    mesh.poly(mat, [frame.at(a, b, top) for a, b in tops], frame.w)
    if bottom:
        mesh.poly(mat, [frame.at(a, b, base) for a, b in pts], scale(frame.w, -1.0))
    cu = sum(p[0] for p in pts) / len(pts)
    cv = sum(p[1] for p in pts) / len(pts)
    for k in range(len(pts)):
        a, b = pts[k], pts[(k + 1) % len(pts)]
        ta, tb = tops[k], tops[(k + 1) % len(pts)]
        mid = ((a[0] + b[0]) * 0.5 - cu, (a[1] + b[1]) * 0.5 - cv)
        hint = frame.vec(mid[0], mid[1], 0.0)
        mesh.poly(mat, [frame.at(a[0], a[1], base), frame.at(b[0], b[1], base),
                        frame.at(tb[0], tb[1], top), frame.at(ta[0], ta[1], top)], hint)


def flat_band(mesh, mat, frame, outer, inner, h, closed=False):
    """The top of a relief strip alone, at height `h`: for emblems drawn by the
    hundred, where walls a pixel wide would cost more triangles than the rest."""
    n = len(outer)
    for k in range(n) if closed else range(n - 1):
        k2 = (k + 1) % n
        mesh.poly(mat, [frame.at(*outer[k], h), frame.at(*outer[k2], h),
                        frame.at(*inner[k2], h), frame.at(*inner[k], h)], frame.w)


def raise_band(mesh, mat, frame, outer, inner, base, top, inset=0.0, closed=False):
    """A relief strip between two matching polylines (arcs, rings, bars). The top
    is pulled in from both rims by `inset`; open strips get end caps."""
    n = len(outer)
    top_o, top_i = [], []
    for o, i in zip(outer, inner):
        du, dv = i[0] - o[0], i[1] - o[1]
        ln = math.hypot(du, dv)
        t = min(inset / ln, 0.45) if ln > 0 else 0.0
        top_o.append((o[0] + du * t, o[1] + dv * t))
        top_i.append((i[0] - du * t, i[1] - dv * t))
    segs = range(n) if closed else range(n - 1)
    for k in segs:
        k2 = (k + 1) % n
        mesh.poly(mat, [frame.at(*top_o[k], top), frame.at(*top_o[k2], top),
                        frame.at(*top_i[k2], top), frame.at(*top_i[k], top)], frame.w)
        for rim, rim_top, other in ((outer, top_o, inner), (inner, top_i, outer)):
            mid = ((rim[k][0] + rim[k2][0]) * 0.5, (rim[k][1] + rim[k2][1]) * 0.5)
            away = ((other[k][0] + other[k2][0]) * 0.5, (other[k][1] + other[k2][1]) * 0.5)
            hint = frame.vec(mid[0] - away[0], mid[1] - away[1], 0.0)
            mesh.poly(mat, [frame.at(*rim[k], base), frame.at(*rim[k2], base),
                            frame.at(*rim_top[k2], top), frame.at(*rim_top[k], top)], hint)
    if not closed:
        for k, nxt in ((0, 1), (n - 1, n - 2)):
            mid = ((outer[k][0] + inner[k][0]) * 0.5, (outer[k][1] + inner[k][1]) * 0.5)
            nm = ((outer[nxt][0] + inner[nxt][0]) * 0.5, (outer[nxt][1] + inner[nxt][1]) * 0.5)
            hint = frame.vec(mid[0] - nm[0], mid[1] - nm[1], 0.0)
            mesh.poly(mat, [frame.at(*outer[k], base), frame.at(*inner[k], base),
                            frame.at(*top_i[k], top), frame.at(*top_o[k], top)], hint)


def bar(a, b, width):
    """Outer and inner rims of a straight strip from point a to point b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * width * 0.5, dx / ln * width * 0.5
    outer = [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny)]
    inner = [(a[0] - nx, a[1] - ny), (b[0] - nx, b[1] - ny)]
    return outer, inner


def polyline(points, width):
    """Rims of a strip of constant width along an open polyline, with mitred joins
    so the corners stay sharp (chevrons)."""
    h = width * 0.5
    normals = []
    for a, b in zip(points, points[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy)
        normals.append((-dy / ln, dx / ln))
    outer, inner = [], []
    for k, p in enumerate(points):
        if k == 0:
            n = normals[0]
            m = 1.0
        elif k == len(points) - 1:
            n = normals[-1]
            m = 1.0
        else:
            n1, n2 = normals[k - 1], normals[k]
            n = (n1[0] + n2[0], n1[1] + n2[1])
            ln = math.hypot(*n)
            n = (n[0] / ln, n[1] / ln)
            m = 1.0 / max(0.2, n[0] * n1[0] + n[1] * n1[1])
        outer.append((p[0] + n[0] * h * m, p[1] + n[1] * h * m))
        inner.append((p[0] - n[0] * h * m, p[1] - n[1] * h * m))
    return outer, inner


def arc(cu, cv, r_out, r_in, a0, a1, steps):
    """Rims of an annular arc from angle a0 to a1 (radians)."""
    outer, inner = [], []
    for k in range(steps + 1):
        t = a0 + (a1 - a0) * k / steps
        c, s = math.cos(t), math.sin(t)
        outer.append((cu + r_out * c, cv + r_out * s))
        inner.append((cu + r_in * c, cv + r_in * s))
    return outer, inner


def axis_frame(axis):
    """Orthonormal (a, b, axis) with a x b = axis."""
    axis = normalize(axis)
    helper = (0.0, 1.0, 0.0) if abs(axis[1]) < 0.9 else (1.0, 0.0, 0.0)
    a = normalize(cross(helper, axis))
    b = cross(axis, a)
    return a, b, axis


def revolve(mesh, mats, profile, sectors, origin=(0.0, 0.0, 0.0), axis=(0.0, 0.0, 1.0),
            phase=0.0):
    """Surface of revolution of a profile [(t, r), ...] (t along `axis`). `mats` is a
    list of materials given to the sectors in turn, so alternating stripes show
    the model turning about its axis. Radius-0 points close the ends."""
    a, b, ax = axis_frame(axis)

    def point(t, r, ang):
        return add(origin, add(scale(ax, t), add(scale(a, r * math.cos(ang)), scale(b, r * math.sin(ang)))))

    def normal(k, ang):
        # Profile slope by central difference gives a smooth normal along the profile.
        t0, r0 = profile[max(k - 1, 0)]
        t1, r1 = profile[min(k + 1, len(profile) - 1)]
        dt, dr = t1 - t0, r1 - r0
        radial = add(scale(a, math.cos(ang)), scale(b, math.sin(ang)))
        return normalize(add(scale(radial, dt), scale(ax, -dr)))

    for s in range(sectors):
        g0 = phase + 2.0 * math.pi * s / sectors
        g1 = phase + 2.0 * math.pi * (s + 1) / sectors
        mat = mats[s % len(mats)]
        for k in range(len(profile) - 1):
            (t0, r0), (t1, r1) = profile[k], profile[k + 1]
            p00, p01 = point(t0, r0, g0), point(t0, r0, g1)
            p10, p11 = point(t1, r1, g0), point(t1, r1, g1)
            n00, n01 = normal(k, g0), normal(k, g1)
            n10, n11 = normal(k + 1, g0), normal(k + 1, g1)
            if r0 < 1e-9:
                mesh.smooth_tri(mat, (p00, p10, p11), (n00, n10, n11))
            elif r1 < 1e-9:
                mesh.smooth_tri(mat, (p00, p01, p10), (n00, n01, n10))
            else:
                mesh.smooth_quad(mat, (p00, p01, p11, p10), (n00, n01, n11, n10))


def disc(mesh, mat, centre, axis, r_out, r_in, sectors):
    """Flat annulus (or disc with r_in 0) facing along `axis`."""
    a, b, ax = axis_frame(axis)
    for s in range(sectors):
        g0 = 2.0 * math.pi * s / sectors
        g1 = 2.0 * math.pi * (s + 1) / sectors
        pts = []
        for r, g in ((r_out, g0), (r_out, g1), (r_in, g1), (r_in, g0)):
            pts.append(add(centre, add(scale(a, r * math.cos(g)), scale(b, r * math.sin(g)))))
        if r_in < 1e-9:
            pts = pts[:3]
        mesh.poly(mat, pts, ax)


def torus(mesh, mat, centre, axis, major, minor, seg_major=32, seg_minor=12):
    a, b, ax = axis_frame(axis)
    for i in range(seg_major):
        for j in range(seg_minor):
            quad, norms = [], []
            for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1)):
                u = 2.0 * math.pi * (i + di) / seg_major
                v = 2.0 * math.pi * (j + dj) / seg_minor
                radial = add(scale(a, math.cos(u)), scale(b, math.sin(u)))
                n = add(scale(radial, math.cos(v)), scale(ax, math.sin(v)))
                quad.append(add(centre, add(scale(radial, major), scale(n, minor))))
                norms.append(n)
            mesh.smooth_quad(mat, quad, norms)


def sphere(mesh, mat, centre, radius, rings=10, sectors=16):
    for i in range(rings):
        for j in range(sectors):
            quad, norms = [], []
            for di, dj in ((0, 0), (0, 1), (1, 1), (1, 0)):
                th = math.pi * (i + di) / rings
                ph = 2.0 * math.pi * (j + dj) / sectors
                n = (math.sin(th) * math.cos(ph), math.cos(th), math.sin(th) * math.sin(ph))
                quad.append(add(centre, scale(n, radius)))
                norms.append(n)
            if i == 0:
                mesh.smooth_tri(mat, (quad[0], quad[2], quad[3]), (norms[0], norms[2], norms[3]))
            elif i == rings - 1:
                mesh.smooth_tri(mat, (quad[0], quad[1], quad[2]), (norms[0], norms[1], norms[2]))
            else:
                mesh.smooth_quad(mat, quad, norms)


def sphere_cap(mesh, mat, centre, radius, axis, reach, rings, sectors):
    """The part of a sphere within `reach` radians of its pole along `axis`: what
    shows of a sphere sunk into another shape, without the facets hidden inside."""
    a, b, ax = axis_frame(axis)

    def corner(i, j):
        th = reach * i / rings
        ph = 2.0 * math.pi * j / sectors
        n = add(scale(ax, math.cos(th)),
                add(scale(a, math.sin(th) * math.cos(ph)), scale(b, math.sin(th) * math.sin(ph))))
        return add(centre, scale(n, radius)), n

    for i in range(rings):
        for j in range(sectors):
            (p00, n00), (p01, n01) = corner(i, j), corner(i, j + 1)
            (p10, n10), (p11, n11) = corner(i + 1, j), corner(i + 1, j + 1)
            if i == 0:
                mesh.smooth_tri(mat, (p00, p10, p11), (n00, n10, n11))
            else:
                mesh.smooth_quad(mat, (p00, p10, p11, p01), (n00, n10, n11, n01))


def prism(mesh, mat, a, b, thickness, roll=0.0, cap_a=0.0, cap_b=0.0, cap_mat=None):
    """Square-section beam from point a to point b; `cap_*` > 0 adds a pyramid tip
    of that length beyond the end, making a spike."""
    d = sub(b, a)
    u, v, ax = axis_frame(d)
    c, s = math.cos(roll), math.sin(roll)
    u, v = add(scale(u, c), scale(v, s)), add(scale(u, -s), scale(v, c))
    h = thickness * 0.5
    corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
    ring_a = [add(a, add(scale(u, x), scale(v, y))) for x, y in corners]
    ring_b = [add(b, add(scale(u, x), scale(v, y))) for x, y in corners]
    for k in range(4):
        k2 = (k + 1) % 4
        mid = add(scale(u, corners[k][0] + corners[k2][0]), scale(v, corners[k][1] + corners[k2][1]))
        mesh.poly(mat, [ring_a[k], ring_a[k2], ring_b[k2], ring_b[k]], mid)
    for ring_pts, cap, end, out in ((ring_a, cap_a, a, scale(ax, -1.0)), (ring_b, cap_b, b, ax)):
        if cap <= 0.0:
            mesh.poly(mat, ring_pts, out)
            continue
        tip = add(end, scale(out, cap))
        for k in range(4):
            k2 = (k + 1) % 4
            tri = [ring_pts[k], ring_pts[k2], tip]
            mid = add(scale(add(ring_pts[k], ring_pts[k2]), 0.5), scale(end, -1.0))
            mesh.poly(cap_mat or mat, tri, add(normalize(mid), scale(out, 0.5)))


def face_frames_box(half_x, half_y, half_z, centre=(0.0, 0.0, 0.0)):
    """Side frames of a box (four vertical faces) with their distance from the centre,
    v pointing up: used to put reliefs on pillar sides."""
    out = []
    for w, dist in (((1.0, 0.0, 0.0), half_x), ((-1.0, 0.0, 0.0), half_x),
                    ((0.0, 0.0, 1.0), half_z), ((0.0, 0.0, -1.0), half_z)):
        v = (0.0, 1.0, 0.0)
        u = cross(v, w)
        out.append((Frame(centre, u, v, w), dist))
    return out


def check_unit(v):
    return abs(dot(v, v) - 1.0) < 1e-6
