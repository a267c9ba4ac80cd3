"""Small music-theory helpers for the score generator: modes, chord symbols,
voicings and a reproducible random source.

Pitches are MIDI key numbers (60 = middle C); pitch classes are 0..11 relative
to C. A chord symbol names a scale degree of the track's mode, e.g. "1", "6",
"5D7" (dominant seventh on the fifth), "b7" (major chord on the flat seventh).
"""

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
}


class Rng:
    """Reproducible choices built only on random.Random.random(), whose sequence
    Python keeps stable across versions for a given integer seed."""

    def __init__(self, seed):
        import random

        self._r = random.Random(seed)

    def random(self):
        return self._r.random()

    def below(self, n):
        return min(int(self._r.random() * n), n - 1)

    def choice(self, seq):
        return seq[self.below(len(seq))]

    def weighted(self, items, weights):
        x = self._r.random() * sum(weights)
        for item, w in zip(items, weights):
            x -= w
            if x < 0:
                return item
        return items[-1]

    def chance(self, p):
        return self._r.random() < p

    def spread(self, amount):
        """A value in [-amount, amount]."""
        return (self._r.random() * 2.0 - 1.0) * amount


class Chord:
    """A chord as pitch classes (root first) plus the scale it implies."""

    def __init__(self, root, tones, scale):
        self.root = root % 12
        self.tones = [t % 12 for t in tones]
        self.scale = sorted(set(s % 12 for s in scale))

    def bass_tone(self):
        return self.root


def parse_chord(symbol, tonic, mode):
    """Builds a Chord from a symbol such as "4", "2m7", "5D7", "b6", "1s4", "1add9"."""
    steps = MODES[mode]
    s = symbol
    shift = 0
    if s[0] in "b#":
        shift = -1 if s[0] == "b" else 1
        s = s[1:]
    degree = int(s[0]) - 1
    suffix = s[1:]
    root = tonic + steps[degree] + shift

    def diatonic(k):
        idx = degree + k
        return tonic + steps[idx % 7] + 12 * (idx // 7)

    if shift:
        third, fifth = root + (3 if suffix.startswith("m") else 4), root + 7
    else:
        third, fifth = diatonic(2), diatonic(4)
    tones = [root, third, fifth]
    if suffix.startswith("M"):
        tones = [root, root + 4, root + 7]
    elif suffix.startswith("m") and not shift:
        tones = [root, root + 3, root + 7]
    if "dim" in suffix:
        tones = [root, root + 3, root + 6]
    if suffix.endswith("D7"):
        tones = [root, root + 4, root + 7, root + 10]
    elif suffix.endswith("7"):
        tones.append(diatonic(6) if not shift else root + 10)
    if "s4" in suffix:
        tones[1] = root + 5
    if "s2" in suffix:
        tones[1] = root + 2
    if "add9" in suffix:
        tones.append(root + 14 if shift else diatonic(8))
    # The melody's scale for this chord: the mode, with any chord tone that is
    # foreign to it replacing the scale note a semitone away.
    scale = [tonic + x for x in steps]
    for t in tones:
        pc = t % 12
        if pc not in [x % 12 for x in scale]:
            scale = [x for x in scale if (x - pc) % 12 not in (1, 11)] + [pc]
    return Chord(root, tones, scale)


def pitches_of(pcs, low=0, high=127):
    """Every MIDI key in [low, high] whose pitch class is in pcs, ascending."""
    pcs = set(p % 12 for p in pcs)
    return [k for k in range(low, high + 1) if k % 12 in pcs]


def nearest(candidates, target):
    return min(candidates, key=lambda k: (abs(k - target), k))


def voice(chord, previous, centre, size=4):
    """Close voicing of size notes near centre, moving as little as possible
    from the previous voicing (voice leading)."""
    tones = []
    for t in chord.tones:  # unique pitch classes, root first
        if t % 12 not in tones:
            tones.append(t % 12)
    tones = tones[:size]
    best = None
    for inv in range(len(tones)):
        order = tones[inv:] + tones[:inv]
        for base in range(centre - 12, centre + 1):
            if base % 12 != order[0]:
                continue
            notes = [base]
            for pc in order[1:]:
                k = notes[-1] + 1
                while k % 12 != pc:
                    k += 1
                notes.append(k)
            while len(notes) < size:  # double the lowest notes an octave up
                notes.append(notes[len(notes) - len(order)] + 12)
            if notes[-1] - notes[0] > 14:
                continue
            if previous:
                cost = sum(abs(a - b) for a, b in zip(sorted(previous), notes))
            else:
                cost = abs(sum(notes) / len(notes) - centre) * len(notes)
            cost += abs(sum(notes) / len(notes) - centre) * 0.5
            if best is None or cost < best[0]:
                best = (cost, notes)
    return best[1]
