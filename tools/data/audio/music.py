"""Renders the tracks of tracks.py: score -> fluidsynth (TimGM6mb soundfont)
-> mono mix -> loudness -> 16-bit WAV at 22050 Hz.

Mono at 22050 Hz keeps the thirteen tracks near 45 MB; SDL_mixer converts to
the device's 44100 Hz stereo when it plays them.
"""

import numpy as np

from . import compose, fluid, levels, wavfile

RATE = 22050
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"  # Debian: timgm6mb-soundfont
TARGET_DB = -23.0  # weighted RMS over the track: leaves room for the effects


# Loudness of each kind of part relative to the melody, in dB. Chords and
# pads sound several notes at once, so they sit lower per note.
PART_LEVEL = {"melody": 0.0, "counter": -5.0, "pad": -9.0, "arp": -6.0, "comp": -8.0, "bass": -6.0, "timpani": -4.0}


def instrument_loudness(parts, soundfont):
    """Loudest 300 ms (weighted) of one note at velocity 90 of each part's instrument,
    played in its own register: the soundfont's instruments differ by over 12 dB."""
    names = [n for n in sorted(parts) if n != "drums"]
    slot = int(1.6 * RATE)
    events = []
    for i, name in enumerate(names):
        key = compose.part_pitch(parts[name])
        events += [(i * slot, "prog", 0, parts[name]["prog"], 0), (i * slot + 10, "on", 0, key, 90)]
        events.append((i * slot + RATE, "off", 0, key, 0))
    left, right = fluid.render(events, slot * len(names), soundfont, RATE, None)
    mono = (left + right).astype(np.float64)
    return {n: levels.short_term(mono[i * slot : i * slot + RATE], RATE, 0.3) for i, n in enumerate(names)}


def balance(score, soundfont):
    """CC7 volume per part: its kind's level, the track's own trim ("volume",
    as a CC7-style value where 100 is neutral) and the instrument's loudness
    evened out. CC7 acts as 40 log10(v / 127) dB in the SoundFont standard."""
    parts = score["parts"]
    loud = instrument_loudness(parts, soundfont)
    reference = min(loud.values())
    wanted = {}
    for name, value in loud.items():
        part = parts[name]
        trim = 40.0 * np.log10(part.get("volume", 100) / 100.0)
        wanted[name] = PART_LEVEL[part.get("kind", name)] + trim - 20.0 * np.log10(value / reference)
    top = max(wanted.values())
    return {n: int(round(127 * 10 ** ((w - top) / 40.0))) for n, w in wanted.items()}


def render(score, soundfont=SOUNDFONT):
    """The track as mono float samples."""
    events, frames = compose.events(score, RATE, balance(score, soundfont))
    left, right = fluid.render(events, frames, soundfont, RATE, score.get("reverb", (0.6, 0.4, 0.8, 0.5)))
    mono = (left.astype(np.float64) + right.astype(np.float64)) * 0.5
    fade = int(1.5 * RATE)  # the reverb tail fades to true silence at the end
    mono[-fade:] *= np.cos(np.linspace(0.0, np.pi / 2, fade)) ** 2
    return levels.normalise(mono, levels.integrated(mono, RATE), levels.from_db(TARGET_DB))


def make(score, path):
    samples = render(score)
    wavfile.write(path, samples, RATE)
    return len(samples) / RATE
