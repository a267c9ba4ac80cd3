#!/usr/bin/python3
"""Writes every game model (OBJ + MTL, and the face images the block models
name) into the run directory given as argument.

Usage: /usr/bin/python3 tools/data/gen_models.py <run dir>
Paths follow the game's asset table with '/' for '\\' and the exact case. Each
mesh is checked before it is written (triangles only, unit normals, bounds),
so a broken design fails the build instead of showing up in the game.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cellart import blocks, props  # noqa: E402
from cellart.objcheck import check_mesh_limits  # noqa: E402


def write_model(run_dir, rel, mesh):
    base = os.path.join(run_dir, *rel.split("/"))
    os.makedirs(os.path.dirname(base), exist_ok=True)
    mtl_name = os.path.basename(base) + ".mtl"
    with open(base + ".obj", "w", newline="\n") as f:
        f.write(mesh.obj_text(mtl_name))
    with open(base + ".mtl", "w", newline="\n") as f:
        f.write(mesh.mtl_text())


def main(argv):
    if len(argv) != 2:
        print("usage: gen_models.py <run dir>")
        return 2
    run_dir = argv[1]
    failures = 0
    for table in (blocks.BLOCKS, props.PROPS):
        for rel, build in table.items():
            mesh = build()
            problems = check_mesh_limits(rel, mesh)
            for p in problems:
                print("gen_models: %s: %s" % (rel, p))
            failures += len(problems)
            write_model(run_dir, rel, mesh)
    for rel, draw in list(blocks.IMAGES.items()) + list(props.IMAGES.items()):
        path = os.path.join(run_dir, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # PIL's PNG writer adds no time stamps: equal sources, equal bytes.
        draw().save(path, format="PNG", optimize=False, compress_level=6)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
