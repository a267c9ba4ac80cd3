"""Skips regeneration when nothing that shapes the output has changed.

The build re-runs every generator whenever any data source changes; since the
audio is fixed by its sources, a digest of them (this package, the generator,
and the size of any external input such as the soundfont) stored beside the
output is enough to tell. Delete the ".sources" file to force a rebuild.
"""

import hashlib
import os

NAME = ".sources"


def digest(generator, externals=()):
    h = hashlib.sha256()
    package = os.path.dirname(os.path.abspath(__file__))
    files = [os.path.abspath(generator)]
    files += sorted(os.path.join(package, f) for f in os.listdir(package) if f.endswith(".py"))
    for path in files:
        h.update(os.path.basename(path).encode())
        with open(path, "rb") as f:
            h.update(f.read())
    for path in externals:
        h.update(("%s:%d" % (path, os.path.getsize(path))).encode())
    return h.hexdigest()


def fresh(out_dir, key, outputs):
    try:
        with open(os.path.join(out_dir, NAME)) as f:
            if f.read().strip() != key:
                return False
    except OSError:
        return False
    return all(os.path.isfile(p) for p in outputs)


def write(out_dir, key):
    with open(os.path.join(out_dir, NAME), "w") as f:
        f.write(key + "\n")
