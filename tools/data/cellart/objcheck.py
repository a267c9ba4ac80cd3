"""Checks for the OBJ/MTL files the game loads, read the way the engine reads them:
independent triangles ("f" lines of exactly three corners), one-based indices
in range, a normal on every corner, materials chosen with "usemtl" before the
first face and defined in the model's MTL file, colours as plain numbers; a
textured material names one image file (map_Kd, one token, beside the model)
and every corner of its faces has a texture coordinate.

Used by gen_models.py on every mesh it writes and by check_art.py on a run
directory. Returns lists of problem texts; an empty list means the model is fine.
"""

import math
import os

from .mesh import cross, dot, length, sub

# Expected extents by model, world units: (min corner, max corner, exact).
# Blocks fill their cell exactly; the tile covers its cell from 0 to 30 in x and
# z with its top at height 0; the rest only has to stay inside its limits.
CELL = ((-15.0, -15.0, -15.0), (15.0, 15.0, 15.0))
LIMITS = {
    "Data/Block/Models/DefaultTile": (((0.0, -2.0, 0.0), (30.0, 0.0, 30.0)), "xz-exact"),
    "Data/Items/Models/RedAmmo": (CELL, "inside"),
    "Data/Items/Models/BlueAmmo": (CELL, "inside"),
    "Data/Items/Models/DestroyAmmo": (CELL, "inside"),
    "Data/Attack/Missile/Models/MissileHead": (((-6.0, -6.0, 0.0), (6.0, 6.0, 8.0)), "inside"),
    "Data/Attack/Missile/Models/MissileTail": (((-6.0, -6.0, -8.0), (6.0, 6.0, 0.0)), "inside"),
    "Data/Particles/Particle": (((-3.0, -3.0, -3.0), (3.0, 3.0, 3.0)), "inside"),
    "Data/Enemies/Blob/Blob": (CELL, "inside"),
    "Data/Status/Shadow/Shadow": (((-15.0, -0.01, -15.0), (15.0, 0.01, 15.0)), "inside"),
    "Data/Text/HelpSymbol": (CELL, "inside"),
}
EPS = 1e-3


def limits_for(rel):
    if rel in LIMITS:
        return LIMITS[rel]
    if rel.startswith("Data/Block/Models/") and rel.endswith("Block"):
        return (CELL, "exact")
    return None


def parse_mtl(text):
    """Material name -> dict of its keywords; plus problems."""
    materials, problems = {}, []
    current = None
    for n, line in enumerate(text.split("\n"), 1):
        tok = line.split()
        if not tok or tok[0].startswith("#"):
            continue
        if tok[0] == "newmtl":
            current = " ".join(tok[1:])
            materials[current] = {}
        elif tok[0] in ("Ka", "Kd", "Ks", "Ns", "d", "Tr"):
            if current is None:
                problems.append("line %d: %s before the first newmtl" % (n, tok[0]))
                continue
            try:
                values = [float(t) for t in tok[1:]]
            except ValueError:
                problems.append("line %d: %s has a value that is not a number" % (n, tok[0]))
                continue
            if any(not math.isfinite(v) for v in values):
                problems.append("line %d: %s is not finite" % (n, tok[0]))
            want = 3 if tok[0] in ("Ka", "Kd", "Ks") else 1
            if len(values) != want:
                problems.append("line %d: %s wants %d numbers" % (n, tok[0], want))
            materials[current][tok[0]] = values
        elif tok[0] in ("map_Kd", "map_Ks"):
            if current is None or len(tok) != 2:
                problems.append("line %d: %s wants one file name after a newmtl" % (n, tok[0]))
                continue
            materials[current][tok[0]] = tok[1]
        elif tok[0].startswith("map_"):
            problems.append("line %d: %s: the game loads only map_Kd and map_Ks" % (n, tok[0]))
    for name, keys in materials.items():
        for k in ("Ka", "Kd", "Ks"):
            if k not in keys:
                problems.append("material %s has no %s" % (name, k))
    return materials, problems


def parse_obj(text):
    """Positions, normals, faces [(material, [(p, n, t), ...])] (zero-based, t
    None without a texture coordinate), mtllib names and problems."""
    positions, normals, faces, libs, problems = [], [], [], [], []
    coords = 0
    current = None
    for n, line in enumerate(text.split("\n"), 1):
        tok = line.split()
        if not tok or tok[0].startswith("#"):
            continue
        key = tok[0]
        if key in ("v", "vn"):
            try:
                vals = [float(t) for t in tok[1:]]
            except ValueError:
                problems.append("line %d: %s with a value that is not a number" % (n, key))
                continue
            if len(vals) != 3 or any(not math.isfinite(v) for v in vals):
                problems.append("line %d: %s wants three finite numbers" % (n, key))
                continue
            (positions if key == "v" else normals).append(tuple(vals))
        elif key == "vt":
            try:
                vals = [float(t) for t in tok[1:]]
            except ValueError:
                vals = []
            if len(vals) != 2 or any(not math.isfinite(v) for v in vals):
                problems.append("line %d: vt wants two finite numbers" % n)
                continue
            coords += 1
        elif key == "mtllib":
            libs.append(" ".join(tok[1:]))
        elif key == "usemtl":
            current = " ".join(tok[1:])
        elif key == "f":
            if current is None:
                problems.append("line %d: face before the first usemtl" % n)
            if len(tok) != 4:
                problems.append("line %d: face with %d corners (triangles only)" % (n, len(tok) - 1))
                continue
            corners = []
            for c in tok[1:]:
                parts = c.split("/")
                if len(parts) != 3 or parts[2] == "":
                    problems.append("line %d: corner %s has no normal" % (n, c))
                    break
                try:
                    p, q = int(parts[0]) - 1, int(parts[2]) - 1
                    t = int(parts[1]) - 1 if parts[1] else None
                except ValueError:
                    problems.append("line %d: corner %s is not p//n or p/t/n" % (n, c))
                    break
                if not (0 <= p < len(positions)) or not (0 <= q < len(normals)) or (
                        t is not None and not 0 <= t < coords):
                    problems.append("line %d: corner %s points past the lists read so far" % (n, c))
                    break
                corners.append((p, q, t))
            else:
                faces.append((current, corners))
        else:
            problems.append("line %d: unexpected keyword %s" % (n, key))
    return positions, normals, faces, libs, problems


def check_obj_text(obj_text, mtl_text, rel):
    """All problems of one model given as text."""
    positions, normals, faces, libs, problems = parse_obj(obj_text)
    materials, mtl_problems = parse_mtl(mtl_text)
    problems += ["MTL " + p for p in mtl_problems]
    if len(libs) != 1:
        problems.append("wants exactly one mtllib line, has %d" % len(libs))
    if not faces:
        problems.append("no faces")
    used = set()
    for mat, corners in faces:
        used.add(mat)
        if mat is not None and mat not in materials:
            problems.append("usemtl %s is not in the MTL file" % mat)
        elif mat is not None and "map_Kd" in materials[mat] and any(t is None for _, _, t in corners):
            problems.append("a face of textured %s has no texture coordinates" % mat)
        for _, q, _ in corners:
            if abs(length(normals[q]) - 1.0) > 1e-3:
                problems.append("normal %d is not of unit length" % (q + 1))
                break
        a, b, c = (positions[p] for p, _, _ in corners)
        g = cross(sub(b, a), sub(c, a))
        if length(g) < 1e-9:
            problems.append("degenerate triangle %s" % (corners,))
        elif sum(dot(g, normals[q]) for _, q, _ in corners) <= 0.0:
            problems.append("triangle %s is wound against its normals" % (corners,))
    for name in materials:
        if name not in used:
            problems.append("material %s is never used (an empty draw call)" % name)
    lim = limits_for(rel)
    if lim is not None and positions:
        (lo, hi), mode = lim
        got_lo = [min(p[k] for p in positions) for k in range(3)]
        got_hi = [max(p[k] for p in positions) for k in range(3)]
        for k in range(3):
            if got_lo[k] < lo[k] - EPS or got_hi[k] > hi[k] + EPS:
                problems.append("axis %d spans %.3f..%.3f, outside %.3f..%.3f"
                                % (k, got_lo[k], got_hi[k], lo[k], hi[k]))
            exact = mode == "exact" or (mode == "xz-exact" and k != 1)
            if exact and (abs(got_lo[k] - lo[k]) > EPS or abs(got_hi[k] - hi[k]) > EPS):
                problems.append("axis %d spans %.3f..%.3f, wants exactly %.3f..%.3f"
                                % (k, got_lo[k], got_hi[k], lo[k], hi[k]))
        if mode == "xz-exact" and abs(got_hi[1]) > EPS:
            problems.append("tile top is at %.3f, wants 0" % got_hi[1])
    return problems


def check_mesh_limits(rel, mesh):
    name = os.path.basename(rel)
    return check_obj_text(mesh.obj_text(name + ".mtl"), mesh.mtl_text(), rel)


def textures_of(mtl_text):
    """The image files an MTL text names."""
    materials, _ = parse_mtl(mtl_text)
    return sorted({m[k] for m in materials.values() for k in ("map_Kd", "map_Ks") if k in m})


def check_model_file(run_dir, rel):
    base = os.path.join(run_dir, *rel.split("/"))
    try:
        with open(base + ".obj") as f:
            obj_text = f.read()
    except OSError as e:
        return ["cannot read %s.obj: %s" % (rel, e)]
    _, _, _, libs, _ = parse_obj(obj_text)
    if not libs:
        return ["no mtllib line"]
    mtl_path = os.path.join(os.path.dirname(base), libs[0])
    try:
        with open(mtl_path) as f:
            mtl_text = f.read()
    except OSError as e:
        return ["cannot read its MTL %s: %s" % (libs[0], e)]
    problems = check_obj_text(obj_text, mtl_text, rel)
    for image in textures_of(mtl_text):
        if not os.path.isfile(os.path.join(os.path.dirname(base), image)):
            problems.append("texture %s is missing" % image)
    return problems
