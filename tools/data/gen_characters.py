#!/usr/bin/python3
"""Writes the four animated characters and the creeper's model into the run
directory given as argument.

Usage: /usr/bin/python3 tools/data/gen_characters.py <run dir>
For each character, under Data/Character/<name>/: <name>.ryc (skeleton),
Models/<bone>.obj + .mtl, Choreography/<name>Choreography.qxa, one .qxm per
stance set and Choreography/Stances/<pose>.qxc per key pose. The creeper is
Data/Character/RolliePollie/Models/RolliePollie.obj + .mtl. Every mesh, pose
and timing is checked first (tools/data/characters/rig.py), and a problem
fails the build.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cellart.objcheck import check_obj_text  # noqa: E402
from characters import anubis, colossus, creeper, player, zealot  # noqa: E402
from characters.rig import check_character, write_character, write_text  # noqa: E402

CHARACTERS = [player, anubis, zealot, colossus]  # the loading order of the game


def main(argv):
    if len(argv) != 2:
        print("usage: gen_characters.py <run dir>")
        return 2
    run_dir = argv[1]
    problems = []
    for module in CHARACTERS:
        character = module.character()
        meshes = write_character(run_dir, character)
        for name, mesh in meshes.items():
            rel = "%s/Models/%s" % (character.folder, name)
            problems += [rel + ": " + p for p in
                         check_obj_text(mesh.obj_text(name + ".mtl"), mesh.mtl_text(), rel)]
        problems += [character.folder + ": " + p for p in
                     check_character(character, meshes, "Stand")]
    mesh = creeper.model()
    problems += ["RolliePollie: " + p for p in creeper.check(mesh)]
    stem = os.path.join(run_dir, "Data", "Character", "RolliePollie", "Models", "RolliePollie")
    write_text(stem + ".obj", mesh.obj_text("RolliePollie.mtl"))
    write_text(stem + ".mtl", mesh.mtl_text())
    for p in problems:
        print("gen_characters: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
