"""16-bit PCM mono WAV writing and reading, the form SDL_mixer 1.2 loads for
both effects (Mix_LoadWAV_RW) and music (Mix_LoadMUS).

Python's wave module writes a plain RIFF header with no dates, so the same
samples always give the same bytes. Samples are floats in [-1, 1].
"""

import os
import wave

import numpy as np


def to_pcm16(samples):
    x = np.clip(np.asarray(samples, dtype=np.float64), -1.0, 1.0)
    return np.round(x * 32767.0).astype("<i2")


def write(path, samples, rate):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = to_pcm16(samples).tobytes()
    tmp = path + ".part"  # never leave a half-written file under the real name
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)
    os.replace(tmp, path)


def read(path):
    """(samples as float64 in [-1, 1], rate, channels); multichannel is averaged."""
    with wave.open(path, "rb") as w:
        channels, width, rate, frames = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(frames)
    if width != 2:
        raise ValueError("%s: %d-byte samples, expected 16-bit" % (path, width))
    x = np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768.0
    if channels > 1:
        x = x.reshape(-1, channels).mean(axis=1)
    return x, rate, channels
