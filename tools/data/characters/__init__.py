"""The animated characters (player, Zealot, Anubis, Colossus) and the creeper's
model: bone meshes, skeletons, key poses and choreographies, written by
tools/data/gen_characters.py into the run directory."""
