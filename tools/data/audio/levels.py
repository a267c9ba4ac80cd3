"""Loudness measures and normalisation shared by the effect and music generators.

Effects are matched on their loudest 100 ms (short-term RMS), which is what a
player hears of a short sound; music on its RMS over the whole track. Both are
measured through a loudness weighting in the spirit of K-weighting: low
rumble counts less (high-pass near 150 Hz) and the ear's most sensitive band
above 2 kHz a little more. Peaks always stay below full scale.
"""

import numpy as np

PEAK_LIMIT = 10 ** (-1.0 / 20)  # -1 dBFS


def db(x):
    return 20.0 * np.log10(max(x, 1e-12))


def from_db(d):
    return 10.0 ** (d / 20.0)


def weighted(x, rate):
    n = len(x)
    size = 1 << max(1, (n - 1).bit_length())  # prime lengths make the FFT crawl
    spectrum = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / rate)
    r = (f / 150.0) ** 2
    curve = r / (1.0 + r) * (1.0 + 0.5 * (f / 2000.0) ** 2 / (1.0 + (f / 2000.0) ** 2))
    return np.fft.irfft(spectrum * curve, size)[:n]


def short_term(x, rate, window=0.1):
    """RMS of the loudest window of the weighted signal."""
    w = weighted(x, rate)
    n = max(1, int(rate * window))
    if len(w) <= n:
        return float(np.sqrt(np.mean(w * w)))
    c = np.concatenate(([0.0], np.cumsum(w * w)))
    means = (c[n:] - c[:-n]) / n
    return float(np.sqrt(max(means.max(), 0.0)))


def integrated(x, rate):
    """RMS of the weighted signal over its whole length."""
    w = weighted(x, rate)
    return float(np.sqrt(np.mean(w * w)))


def peak(x):
    return float(np.max(np.abs(x))) if len(x) else 0.0


def normalise(x, measured, target, ceiling=PEAK_LIMIT):
    """Scales x by target / measured, or less if the peak would pass ceiling."""
    if measured <= 0:
        return x
    gain = target / measured
    top = peak(x)
    if top * gain > ceiling:
        gain = ceiling / top
    return x * gain


def level_effect(x, rate, target, ceiling=PEAK_LIMIT, max_drive=4.0):
    """Brings an effect to the target short-term level. A sound whose peaks
    would cross the ceiling first (a thud, a slap) is soft-saturated instead of
    just turned down, up to max_drive times, so it still sounds as loud."""
    top = peak(x)
    if top <= 0:
        return x
    y = normalise(x, short_term(x, rate), target, ceiling)
    drive = 1.0
    for _ in range(4):
        level = short_term(y, rate)
        if level >= target * 0.97 or drive >= max_drive:
            break
        drive = min(max_drive, drive * target / level)
        z = x * (ceiling / top) * drive
        y = ceiling * np.tanh(z / ceiling)
    return y * min(1.0, target / max(short_term(y, rate), 1e-12))
