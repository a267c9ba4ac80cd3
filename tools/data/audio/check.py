#!/usr/bin/python3
"""Checks the generated audio in a run directory and prints a report: every
effect number has a readable 16-bit file, lengths, levels and peaks, the
closest-sounding pair of effects, and every music track's length and size.
With --mixer it also loads each file through SDL_mixer 1.2 (set
SDL_AUDIODRIVER=dummy where there is no sound card).

Usage: /usr/bin/python3 tools/data/audio/check.py <run dir> [--mixer]
Exit status 1 when a check fails.
"""

import ctypes
import ctypes.util
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import numpy as np  # noqa: E402

from audio import effects, levels, wavfile  # noqa: E402
from audio.tracks import TRACKS  # noqa: E402


def fingerprint(x, rate):
    """Log band energies over eight time slices: a coarse picture of a sound."""
    edges = np.geomspace(60, min(16000, rate / 2 - 1), 25)
    slices = np.array_split(x, 8)
    rows = []
    for s in slices:
        power = np.abs(np.fft.rfft(s, 4096)) ** 2
        f = np.fft.rfftfreq(4096, 1.0 / rate)
        rows.append([np.log10(power[(f >= a) & (f < b)].sum() + 1e-9) for a, b in zip(edges[:-1], edges[1:])])
    v = np.array(rows).ravel()
    v = v - v.mean()
    return v / (np.linalg.norm(v) + 1e-12)


def mixer_loads(paths, music_paths):
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL-1.2") or "libSDL-1.2.so.0")
    mix = ctypes.CDLL(ctypes.util.find_library("SDL_mixer-1.2") or "libSDL_mixer-1.2.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    mix.Mix_LoadWAV_RW.restype = ctypes.c_void_p
    mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mix.Mix_LoadMUS.restype = ctypes.c_void_p
    mix.Mix_LoadMUS.argtypes = [ctypes.c_char_p]
    mix.Mix_FreeChunk.argtypes = [ctypes.c_void_p]
    mix.Mix_FreeMusic.argtypes = [ctypes.c_void_p]
    mix.Mix_PlayMusic.argtypes = [ctypes.c_void_p, ctypes.c_int]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    if sdl.SDL_Init(0x10) != 0 or mix.Mix_OpenAudio(44100, 0x8010, 2, 4096) != 0:
        print("mixer: cannot open audio: %s" % sdl.SDL_GetError().decode())
        return 1
    failures = 0
    for p in paths:
        chunk = mix.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(p.encode(), b"rb"), 1)
        if not chunk:
            print("mixer: Mix_LoadWAV_RW failed for %s: %s" % (p, sdl.SDL_GetError().decode()))
            failures += 1
        else:
            mix.Mix_FreeChunk(chunk)
    for p in music_paths:
        music = mix.Mix_LoadMUS(p.encode())
        if not music or mix.Mix_PlayMusic(music, 0) != 0:
            print("mixer: Mix_LoadMUS/Mix_PlayMusic failed for %s: %s" % (p, sdl.SDL_GetError().decode()))
            failures += 1
        if music:
            mix.Mix_HaltMusic()
            mix.Mix_FreeMusic(music)
    mix.Mix_CloseAudio()
    sdl.SDL_Quit()
    print("mixer: %d effects and %d tracks loaded, %d failures" % (len(paths), len(music_paths), failures))
    return failures


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    run = argv[1]
    ok = True
    names = sorted(set(effects.SOUNDS.values()))
    if sorted(effects.SOUNDS) != list(range(110, 169)):
        print("effects: the numbers are not exactly 110..168")
        ok = False
    prints, paths = {}, []
    print("%-36s %6s %8s %8s" % ("effect", "sec", "level", "peak"))
    for name in names:
        path = os.path.join(run, "Data", "Sounds", *name.split("/"))
        paths.append(path)
        try:
            x, rate, channels = wavfile.read(path)
        except Exception as err:  # a missing or broken file is the report's point
            print("%-36s unreadable: %s" % (name, err))
            ok = False
            continue
        level = levels.db(levels.short_term(x, rate)) - effects.LEVEL_OFFSET.get(name, 0.0)
        peak = levels.db(levels.peak(x))
        print("%-36s %6.2f %8.1f %8.1f" % (name, len(x) / rate, level, peak))
        if peak > -0.9 or len(x) / rate > 3.0:
            ok = False
        prints[name] = fingerprint(x, rate)
    keys = list(prints)
    pairs = sorted(
        ((float(prints[a] @ prints[b]), a, b) for i, a in enumerate(keys) for b in keys[i + 1 :]), reverse=True
    )
    print("closest effect pairs (1.0 = identical):")
    for sim, a, b in pairs[:6]:
        print("  %.3f %s ~ %s" % (sim, a, b))
    total, music_paths = 0, []
    for track in TRACKS:
        path = os.path.join(run, "data", "music", track["file"])
        music_paths.append(path)
        try:
            x, rate, channels = wavfile.read(path)
        except Exception as err:
            print("%-36s unreadable: %s" % (track["file"], err))
            ok = False
            continue
        size = os.path.getsize(path)
        total += size
        secs = len(x) / rate
        print(
            "%-36s %6.1f s %5.1f MB  rms %6.1f dB  peak %5.1f dB"
            % (track["file"], secs, size / 1e6, levels.db(levels.integrated(x, rate)), levels.db(levels.peak(x)))
        )
        if secs < 60.0:
            ok = False
    print("music total %.1f MB" % (total / 1e6))
    if total > 100e6:
        ok = False
    if "--mixer" in argv and mixer_loads(paths, music_paths):
        ok = False
    print("OK" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
