#!/usr/bin/python3
"""Writes the thirteen music tracks as 16-bit mono 22050 Hz WAV files into
<run dir>/data/music/ (lower-case "data": the game's music paths).

Usage: /usr/bin/python3 tools/data/gen_music.py <run dir>
The scores are note data in audio/tracks.py, rendered with libfluidsynth and
the TimGM6mb General MIDI soundfont (Debian: libfluidsynth3,
timgm6mb-soundfont). Tracks render in parallel, one per core. A stamp of the
sources lets an unchanged tree skip the work: the output is fixed by them.
"""

import multiprocessing
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import music, stamp  # noqa: E402
from audio.tracks import TRACKS  # noqa: E402

MUSIC_DIR = "data/music"


def render_one(job):
    track, path = job
    return track["file"], music.make(track, path)


def main(argv):
    if len(argv) != 2:
        print("usage: gen_music.py <run dir>")
        return 2
    out_dir = os.path.join(argv[1], *MUSIC_DIR.split("/"))
    os.makedirs(out_dir, exist_ok=True)
    jobs = [(track, os.path.join(out_dir, track["file"])) for track in TRACKS]
    if not os.path.isfile(music.SOUNDFONT):
        print("gen_music.py: soundfont %s missing (Debian package timgm6mb-soundfont)" % music.SOUNDFONT)
        return 1
    key = stamp.digest(__file__, [music.SOUNDFONT])
    if stamp.fresh(out_dir, key, [path for _, path in jobs]):
        return 0
    workers = max(1, min(len(jobs), len(os.sched_getaffinity(0)), 4))
    results = None
    if workers > 1:
        try:
            # fork keeps the loaded modules; each worker has its own synthesizer.
            with multiprocessing.get_context("fork").Pool(workers) as pool:
                results = pool.map(render_one, jobs, chunksize=1)
        except OSError as err:  # no /dev/shm for the pool's locks, say
            print("gen_music.py: rendering on one core (%s)" % err)
    if results is None:
        results = [render_one(job) for job in jobs]
    short = [name for name, seconds in results if seconds < 60.0]
    if short:
        print("gen_music.py: tracks under 60 s: %s" % ", ".join(short))
        return 1
    stamp.write(out_dir, key)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
