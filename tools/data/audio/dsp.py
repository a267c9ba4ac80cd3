"""Vectorised synthesis building blocks for the sound effects (numpy only).

All signals are float64 mono arrays at RATE; times are seconds, frequencies
Hz. Filters work in the frequency domain (zero phase, whole signal at once, or
frame by frame for sweeps), so no sample loop runs in Python. Randomness always
comes from the numpy Generator handed in, seeded per effect.
"""

import numpy as np

RATE = 44100
NYQUIST = RATE / 2.0


def count(seconds):
    return max(1, int(round(seconds * RATE)))


def times(seconds):
    return np.arange(count(seconds)) / RATE


def line(seconds, points, geometric=False):
    """Breakpoint curve [(time, value), ...] sampled over seconds; geometric
    interpolation suits frequencies (an even glide in pitch)."""
    t = times(seconds)
    ts = np.array([p[0] for p in points], dtype=np.float64)
    vs = np.array([p[1] for p in points], dtype=np.float64)
    if geometric:
        return np.exp(np.interp(t, ts, np.log(vs)))
    return np.interp(t, ts, vs)


def phase(freq):
    """Running phase (radians) of a frequency curve."""
    return 2.0 * np.pi * np.cumsum(freq) / RATE


def sine(freq, seconds=None, start=0.0):
    if np.isscalar(freq):
        return np.sin(2.0 * np.pi * freq * times(seconds) + start)
    return np.sin(phase(freq) + start)


def _as_curve(freq, seconds):
    return np.full(count(seconds), float(freq)) if np.isscalar(freq) else np.asarray(freq, dtype=np.float64)


def harmonic(freq, seconds=None, amps=lambda k: 1.0 / k, partials=48):
    """Band-limited sum of harmonics k = 1.. with amplitude amps(k); harmonics
    fade out just below the Nyquist frequency so sweeps never alias."""
    f = _as_curve(freq, seconds)
    ph = phase(f)
    out = np.zeros_like(f)
    for k in range(1, partials + 1):
        a = amps(k)
        if a == 0:
            continue
        fk = f * k
        mask = np.clip((0.45 * RATE - fk) / (0.05 * RATE), 0.0, 1.0)
        if not mask.any():
            break
        out += a * mask * np.sin(k * ph)
    return out


def saw(freq, seconds=None, partials=48):
    return harmonic(freq, seconds, lambda k: 1.0 / k, partials) * 0.6


def square(freq, seconds=None, partials=48):
    return harmonic(freq, seconds, lambda k: 1.0 / k if k % 2 else 0.0, partials) * 0.8


def triangle(freq, seconds=None):
    return harmonic(freq, seconds, lambda k: (1.0 / (k * k)) * (1 if k % 4 == 1 else -1) if k % 2 else 0.0, 24)


def noise(rng, seconds):
    return rng.standard_normal(count(seconds)) * 0.3


def envelope(seconds, attack=0.005, decay=0.1, hold=0.0, shape=1.0):
    """Linear attack, optional hold, then exponential decay with time constant
    decay; shape > 1 makes the fall steeper towards the end."""
    t = times(seconds)
    a = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    d = np.exp(-np.maximum(t - attack - hold, 0.0) / decay)
    if shape != 1.0:
        d = d**shape
    return a * d


def adsr(seconds, attack, release, sustain=1.0, decay=0.0):
    t = times(seconds)
    env = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    if decay > 0:
        env = env * (sustain + (1 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / decay))
    tail = np.clip((seconds - t) / max(release, 1e-4), 0.0, 1.0)
    return env * tail


def _spectrum_filter(x, curve_fn):
    n = len(x)
    size = 1 << max(1, (n - 1).bit_length())
    bins = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / RATE)
    return np.fft.irfft(bins * curve_fn(f), size)[:n]


def lowpass(x, cutoff, order=2):
    return _spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return _spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, centre, width):
    """Resonant band around centre; width is the -3 dB bandwidth in Hz."""
    return _spectrum_filter(x, lambda f: 1.0 / (1.0 + ((f - centre) / (width / 2.0)) ** 2))


def stft_filter(x, gain, frame=1024, hop=256):
    """Time-varying filter: gain(frame_times, freqs) -> (frames, bins) array of
    magnitudes. Hann windows at a quarter overlap, so the frames add back flat."""
    n = len(x)
    pad = np.concatenate((np.zeros(frame), x, np.zeros(frame + hop)))
    frames = 1 + (len(pad) - frame) // hop
    idx = np.arange(frame)[None, :] + hop * np.arange(frames)[:, None]
    assert frame % hop == 0, "stft_filter: the hop must divide the frame"
    window = np.hanning(frame + 1)[:-1]
    bins = np.fft.rfft(pad[idx] * window, axis=1)
    t = (np.arange(frames) * hop + frame / 2.0 - frame) / RATE
    f = np.fft.rfftfreq(frame, 1.0 / RATE)
    bins *= gain(t[:, None], f[None, :])
    out_frames = np.fft.irfft(bins, frame, axis=1) * window
    out = np.zeros(len(pad) + frame)
    norm = np.zeros(len(pad) + frame)
    w2 = np.tile(window * window, (frames, 1))
    for q in range(frame // hop):  # overlap-add: block q of frame k lands at (k + q) * hop
        cols = slice(q * hop, (q + 1) * hop)
        out[q * hop : q * hop + frames * hop] += out_frames[:, cols].ravel()
        norm[q * hop : q * hop + frames * hop] += w2[:, cols].ravel()
    out /= np.maximum(norm, 1e-3)
    return out[frame : frame + n]


def sweep_band(x, seconds, centres, width_ratio=0.5, geometric=True):
    """A band-pass whose centre follows the breakpoints centres [(t, Hz)]."""
    ts = np.array([p[0] for p in centres])
    vs = np.log(np.array([p[1] for p in centres], dtype=np.float64))

    def gain(t, f):
        c = np.exp(np.interp(t, ts, vs))
        w = c * width_ratio
        return 1.0 / (1.0 + ((f - c) / (w / 2.0)) ** 2)

    return stft_filter(x, gain)


def sweep_lowpass(x, cutoffs, order=2):
    ts = np.array([p[0] for p in cutoffs])
    vs = np.log(np.array([p[1] for p in cutoffs], dtype=np.float64))

    def gain(t, f):
        c = np.exp(np.interp(t, ts, vs))
        return 1.0 / np.sqrt(1.0 + (f / c) ** (2 * order))

    return stft_filter(x, gain)


VOWELS = {  # first three formants, Hz
    "a": (800, 1200, 2500),
    "o": (500, 850, 2400),
    "u": (350, 700, 2300),
    "e": (500, 1800, 2500),
    "i": (300, 2200, 3000),
    "uh": (600, 1050, 2400),
}


def formants(x, vowels, scale=1.0, bandwidth=(90, 120, 180)):
    """Shapes x (a buzz or a breath) into vowels: [(t, "a"), (t, "o"), ...],
    formant frequencies multiplied by scale (below 1 for bigger throats)."""
    ts = np.array([v[0] for v in vowels])
    table = np.array([VOWELS[v[1]] for v in vowels], dtype=np.float64) * scale
    weights = (1.0, 0.6, 0.25)

    def gain(t, f):
        g = np.zeros(np.broadcast(t, f).shape)
        for i in range(3):
            c = np.interp(t, ts, table[:, i])
            bw = bandwidth[i] * scale
            g = g + weights[i] / (1.0 + ((f - c) / (bw / 2.0)) ** 2)
        return g

    return stft_filter(x, gain)


def voice(rng, seconds, pitch, vowels, scale=1.0, rough=0.0, breath=0.1, vibrato=(5.5, 0.01)):
    """A creature or human voice: a buzz at the pitch curve (with vibrato,
    jitter and roughness, an amplitude wobble at a sub-audio rate) through
    vowel formants, plus some breath."""
    n = count(seconds)
    t = times(seconds)
    f = _as_curve(pitch, seconds)[:n]
    rate, depth = vibrato
    jitter = lowpass(rng.standard_normal(n), 30.0) * 0.6
    f = f * (1.0 + depth * np.sin(2 * np.pi * rate * t) + 0.02 * jitter)
    buzz = harmonic(f, amps=lambda k: 1.0 / k**0.9, partials=60)
    if rough:
        wobble = 1.0 + rough * np.sin(phase(f * 0.5)) * (0.7 + 0.3 * np.sin(2 * np.pi * 31 * t))
        buzz = buzz * wobble
    src = buzz + breath * 3.0 * noise(rng, seconds)
    return formants(src, vowels, scale)


def distort(x, drive):
    return np.tanh(x * drive) / np.tanh(drive)


def crackle(rng, seconds, density, decay=0.002):
    """Sparse clicks, density per second, each a short decaying burst."""
    n = count(seconds)
    impulses = np.zeros(n)
    hits = rng.random(n) < density / RATE
    impulses[hits] = rng.standard_normal(int(hits.sum()))
    kernel = np.exp(-np.arange(count(decay * 6)) / (decay * RATE)) * rng.standard_normal(count(decay * 6))
    return np.convolve(impulses, kernel)[:n]


def reverb(rng, x, seconds=0.6, mix=0.25, tone=5000.0):
    """Convolution with a decaying, darkened noise tail: a small room."""
    ir = rng.standard_normal(count(seconds)) * np.exp(-times(seconds) * 6.9 / seconds)
    ir = lowpass(ir, tone)
    ir /= np.sqrt(np.sum(ir * ir))
    n = len(x) + len(ir)
    size = 1 << (n - 1).bit_length()
    wet = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[:n]
    dry = np.concatenate((x, np.zeros(len(ir))))
    return dry * (1 - mix) + wet * mix * 3.0


def place(parts, seconds=None):
    """Mixes [(start time, signal), ...] into one signal."""
    end = max(count(s) + len(x) for s, x in parts)
    if seconds is not None:
        end = max(end, count(seconds))
    out = np.zeros(end)
    for s, x in parts:
        i = int(round(s * RATE))
        out[i : i + len(x)] += x
    return out


def fit(x, seconds):
    """Cuts or zero-pads x to seconds."""
    n = count(seconds)
    return x[:n] if len(x) >= n else np.concatenate((x, np.zeros(n - len(x))))


def finish(x, fade_in=0.002, fade_out=0.01, floor_db=-60.0):
    """Removes DC, trims the silent tail (a channel stays busy for the whole
    file) and fades both ends so nothing clicks."""
    x = x - np.mean(x)
    top = np.max(np.abs(x)) if len(x) else 0.0
    if top > 0:
        loud = np.nonzero(np.abs(x) > top * 10 ** (floor_db / 20.0))[0]
        x = x[: loud[-1] + 1 + count(fade_out)] if len(loud) else x
    n_in, n_out = min(count(fade_in), len(x)), min(count(fade_out), len(x))
    x = x.copy()
    x[:n_in] *= np.linspace(0.0, 1.0, n_in)
    x[len(x) - n_out :] *= np.linspace(1.0, 0.0, n_out)
    return x
