"""Turns a track description (tracks.py) into timed note events: melody built
from repeated, re-fitted motifs, voiced harmony, bass, arpeggios, comping and
drums, section by section.

Times inside a track are in beats; the tempo map turns them into seconds at the
end, slowing down over the closing bars. Channel 9 is the drum kit.
Everything random comes from the track's seed, so a track is fixed by its text.
"""

from . import theory
from .theory import Rng, nearest, parse_chord, pitches_of

# Rhythm cells, one bar each, in beats; a negative length is a rest.
CELLS = {
    "lyrical": (
        [[2, 1, 1], [1, 1, 2], [1.5, 0.5, 1, 1], [3, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 1, 2]],
        [[2, 2], [4], [3, -1], [1, 3]],
    ),
    "flowing": (
        [[0.5, 0.5, 0.5, 0.5, 1, 1], [1, 0.5, 0.5, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1.5, 0.5, 1.5, 0.5]],
        [[1, 1, 2], [2, 2], [1, 3]],
    ),
    "driving": (
        [[0.75, 0.75, 0.5, 1, 1], [0.5] * 8, [0.25, 0.25, 0.5, 0.5, 0.5, 1, 1], [1.5, 1.5, 1], [0.5, 1, 0.5, 1, 1]],
        [[0.5, 0.5, 1, 2], [1, 3], [1.5, 2.5]],
    ),
    "frantic": (
        [[0.25] * 8 + [0.5] * 4, [0.25] * 16, [0.5, 0.25, 0.25, 0.5, 0.25, 0.25, 1, 1], [0.75, 0.75, 0.5, 0.25, 0.25, 0.5, 1]],
        [[0.25, 0.25, 0.5, 3], [0.5, 0.5, 3]],
    ),
    "march": (
        [[1, 0.75, 0.25, 1, 1], [0.75, 0.25, 0.75, 0.25, 2], [1, 1, 1, 1], [0.5, 0.5, 1, 2], [1.5, 0.5, 1, 1]],
        [[1, 1, 2], [2, 2], [3, 1]],
    ),
    "waltz": (
        [[2, 1], [1, 1, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [0.5, 0.5, 2]],
        [[3], [2, 1], [2, -1]],
    ),
    "sparse": (
        [[4], [3, 1], [2, 2], [-1, 1, 2], [2, 1, 1]],
        [[4], [-2, 2], [3, -1]],
    ),
    "swing": (
        [[0.5, 0.5, 1, 0.5, 1.5], [1.5, 0.5, 2], [-0.5, 0.5, 0.5, 0.5, 2], [1, 0.5, 0.5, 1, 1]],
        [[1, 3], [2, 2], [0.5, 0.5, 3]],
    ),
    "drops": (
        [[0.5, 0.5, -0.5, 0.5, 1, 1], [-1, 0.5, 0.5, 2], [0.5, 0.5, 0.5, 0.5, 2], [1, 1, 0.5, 0.5, 1]],
        [[2, -2], [1, 3], [3, -1]],
    ),
}

# Where the four bars of a phrase start, in semitones around the part's centre:
# rise to a high point, fall back for the cadence.
ARCS = ((-3, 0, 4, -2), (0, 4, 2, -3), (-4, -1, 3, 0), (2, 5, 0, -3), (-2, 2, 6, 1), (-5, 0, 2, -1))

# Drum patterns on a sixteenth grid: key -> hits per bar as (position, velocity).
KICK, SIDE, SNARE, CLAP, HAT, PEDAL, OPEN, CRASH, RIDE = 36, 37, 38, 39, 42, 44, 46, 49, 51
TOM_LO, TOM_MID, TOM_HI, TAMB, SHAKER = 45, 47, 50, 54, 70


def _grid(pattern, vel):
    return [(i / 4.0, vel) for i, c in enumerate(pattern) if c == "x"]


DRUMS = {
    "soft": {
        KICK: _grid("x.......x.......", 70),
        SIDE: _grid("....x.......x...", 55),
        HAT: _grid("x.x.x.x.x.x.x.x.", 40),
    },
    "pop": {
        KICK: _grid("x.......x.x.....", 90),
        SNARE: _grid("....x.......x...", 85),
        HAT: _grid("x.x.x.x.x.x.x.x.", 55),
    },
    "rock": {
        KICK: _grid("x.x.....x.x..x..", 110),
        SNARE: _grid("....x.......x...", 110),
        HAT: _grid("xxxxxxxxxxxxxxxx", 60),
    },
    "electro": {
        KICK: _grid("x...x...x...x...", 105),
        CLAP: _grid("....x.......x...", 90),
        HAT: _grid("..x...x...x...x.", 70) + _grid("x.x.x.x.x.x.x.x.", 35),
        SHAKER: _grid(".x.x.x.x.x.x.x.x", 40),
    },
    "march": {
        KICK: _grid("x.......x.......", 95),
        SNARE: _grid("....x.xx....x.xx", 85) + _grid("x...............", 60),
        CRASH: [],
    },
    "brush": {
        RIDE: _grid("x..xx..xx..xx..x", 55),
        SIDE: _grid("....x.......x...", 50),
        PEDAL: _grid("....x.......x...", 45),
        KICK: _grid("x.........x.....", 50),
    },
    "epic": {
        TOM_LO: _grid("x.....x...x.....", 100),
        TOM_MID: _grid("............x.x.", 80),
        KICK: _grid("x.....x.........", 90),
        SNARE: _grid("....x.......x...", 70),
    },
    "waltz": {  # three beats: twelve sixteenths
        KICK: _grid("x...........", 60),
        HAT: _grid("....x...x...", 40),
    },
    "drops": {
        SHAKER: _grid("x.xxx.xxx.xxx.xx", 35),
        SIDE: _grid("....x.......x..x", 40),
        KICK: _grid("x.........x.....", 55),
    },
}


class Score:
    """Notes in beats: (start, length, channel, key, velocity), plus controller
    events (beat, channel, controller, value)."""

    def __init__(self):
        self.notes = []
        self.controls = []

    def note(self, start, length, chan, key, vel):
        if length <= 0:
            return
        key = max(0, min(127, int(key)))
        vel = max(1, min(127, int(round(vel))))
        self.notes.append((start, length, chan, key, vel))

    def control(self, beat, chan, num, value):
        self.controls.append((beat, chan, num, max(0, min(127, int(value)))))


class Composer:
    def __init__(self, piece, volumes=None):
        self.piece = piece
        self.volumes = volumes or {}  # part -> CC7 value, from the balance pass
        self.upcoming = None  # first chord of the next section, for the bass's approach
        self.meter = piece.get("meter", 4)
        self.tonic = piece["key"]
        self.mode = piece["mode"]
        self.score = Score()
        self.themes = {}
        self.theme_uses = {}
        self.pad_voicing = None
        self.counter_last = None
        self.channels = {}
        for i, name in enumerate(sorted(piece["parts"])):  # channel 9 is kept for drums
            chan = 9 if name == "drums" else i if i < 9 else i + 1
            self.channels[name] = chan

    # -- harmony ---------------------------------------------------------
    def bar_chords(self, entry):
        """One bar of the progression: [(start, length, Chord)]."""
        symbols = entry if isinstance(entry, (list, tuple)) else [entry]
        length = self.meter / len(symbols)
        return [(i * length, length, parse_chord(s, self.tonic, self.mode)) for i, s in enumerate(symbols)]

    # -- melody ----------------------------------------------------------
    def theme(self, name, style):
        """Rhythm and contour of a theme, fixed by its name and the track seed."""
        if name in self.themes:
            return self.themes[name]
        rng = Rng(self.piece["seed"] * 7919 + sum(ord(c) * (i + 1) for i, c in enumerate(name)))
        cells, cadences = CELLS[style]
        a = rng.choice(cells)
        b = rng.choice([c for c in cells if c is not a] or cells)
        cad = rng.choice(cadences)
        plan = rng.choice([[a, a, b, cad], [a, b, a, cad], [a, a, b, b]])

        def contour(cell):
            steps, direction = [], rng.choice([-1, 1])
            for _ in cell:
                if rng.chance(0.25):
                    direction = -direction
                steps.append(direction * rng.weighted([0, 1, 2, 3], [1, 5, 3, 1]))
            return steps

        shapes = {id(c): contour(c) for c in (a, b, cad)}
        leap = rng.choice([2, 3, 4])  # the second phrase answers a step or more higher
        arc = rng.choice(ARCS)
        self.themes[name] = (plan, shapes, leap, arc)
        return self.themes[name]

    def melody(self, start, chords, part, theme_name, energy, octave, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        style = piece.get("style", "lyrical")
        low, high = piece.get("range", (64, 84))
        low, high = low + octave, high + octave
        plan, shapes, leap, arc = self.theme(theme_name, style)
        # A theme heard before comes back ornamented: some long notes split
        # into a note and a step towards the next one.
        uses = self.theme_uses.get(theme_name, 0)
        self.theme_uses[theme_name] = uses + 1
        vary = Rng(self.piece["seed"] * 31 + uses) if uses else None
        centre = (low + high) // 2
        last = centre
        bars = len(chords)
        for bar in range(bars):
            cell = plan[bar % 4]
            if sum(abs(x) for x in cell) != self.meter:
                cell = [self.meter]
            steps = shapes[id(cell)] if id(cell) in shapes else [0] * len(cell)
            phrase_end = bar % 4 == 3
            final = bar == bars - 1
            pos = 0.0
            bar_chords = self.bar_chords(chords[bar])
            first = True
            notes = []
            for length, step in zip(cell, steps):
                onset = pos
                pos += abs(length)
                if length < 0:
                    continue
                chord = [c for s, l, c in bar_chords if s <= onset + 1e-6][-1]
                scale = pitches_of(chord.scale, low - 5, high + 5)
                tones = pitches_of(chord.tones, low, high)
                if first:
                    # Bar starts follow the phrase's arc; the second phrase of
                    # a pair sits higher, an answer to the first.
                    lift = leap if bar % 8 >= 4 else 0
                    goal = centre + arc[bar % 4] + lift
                    key = nearest(tones, 0.4 * last + 0.6 * goal + step)
                    first = False
                else:
                    idx = scale.index(nearest(scale, last))
                    key = scale[max(0, min(len(scale) - 1, idx + step))]
                    if key > high or key < low:
                        key = scale[max(0, min(len(scale) - 1, idx - step))]
                strong = onset % (2 if self.meter == 4 else 3) == 0
                last_note = pos >= self.meter - 1e-6
                if strong and key % 12 not in chord.tones:
                    key = nearest(tones, key)
                if last_note and (phrase_end or final):
                    pool = [k for k in tones if k % 12 in (chord.tones[0], chord.tones[1])]
                    if final:
                        pool = [k for k in tones if k % 12 == chord.root] or pool
                    key = nearest(pool or tones, key)
                key = max(low - 2, min(high + 2, key))
                last = key
                notes.append([onset, abs(length), key, strong, scale])
            if vary:
                notes = self.ornament(notes, vary, phrase_end or final)
            for onset, length, key, strong, _ in notes:
                vel = 62 + 40 * energy + (10 if strong else 0) + rng.spread(6)
                hold = length * (0.92 if piece.get("legato", True) else 0.6)
                self.score.note(start + bar * self.meter + onset, hold, chan, key, vel * piece.get("gain", 1.0))

    @staticmethod
    def ornament(notes, rng, cadence):
        out = []
        for i, (onset, length, key, strong, scale) in enumerate(notes):
            is_last = i == len(notes) - 1
            if length >= 1 and not (cadence and is_last) and rng.chance(0.5):
                nxt = notes[i + 1][2] if not is_last else key + 2
                idx = scale.index(nearest(scale, key))
                step = 1 if nxt >= key else -1
                passing = scale[max(0, min(len(scale) - 1, idx + step))]
                half = length / 2
                out.append([onset, half, key, strong, scale])
                out.append([onset + half, half, passing, False, scale])
            else:
                out.append([onset, length, key, strong, scale])
        return out

    # -- accompaniment -----------------------------------------------------
    def pad(self, start, chords, part, energy, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        centre = piece.get("centre", 60)
        size = piece.get("size", 4)
        for bar, entry in enumerate(chords):
            for s, l, chord in self.bar_chords(entry):
                notes = theory.voice(chord, self.pad_voicing, centre, size)
                self.pad_voicing = notes
                vel = (50 + 40 * energy) * piece.get("gain", 1.0)
                for k in notes:
                    self.score.note(start + bar * self.meter + s, l * 0.98, chan, k, vel + rng.spread(4))

    def bass(self, start, chords, part, energy, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        style = piece.get("style", "root")
        base = piece.get("low", 36)
        m = self.meter
        flat = [(bar * m + s, l, c) for bar, e in enumerate(chords) for s, l, c in self.bar_chords(e)]
        for i, (s, l, chord) in enumerate(flat):
            root = nearest(pitches_of([chord.root], base, base + 11), base + 5)
            fifth = root + 7
            nxt = flat[i + 1][2] if i + 1 < len(flat) else self.upcoming or chord
            vel = (70 + 40 * energy) * piece.get("gain", 1.0)
            hits = []
            if style == "root":
                hits = [(0, l, root)]
            elif style == "root5":
                half = l / 2
                hits = [(0, half, root), (half, half, fifth if fifth <= base + 16 else root - 5)]
            elif style == "pulse":  # driving eighths with an octave kick
                n = int(l * 2)
                hits = [(j * 0.5, 0.45, root + (12 if j % 4 == 3 else 0)) for j in range(n)]
            elif style == "pulse16":
                n = int(l * 4)
                hits = [(j * 0.25, 0.22, root + (12 if j % 8 == 6 else 0)) for j in range(n)]
            elif style == "walking":
                target = nearest(pitches_of([nxt.root], base, base + 14), root)
                scale = pitches_of(chord.scale, base - 2, base + 19)
                n = int(l)
                line = [root]
                for j in range(1, n):
                    remaining = n - j
                    cur = line[-1]
                    direction = 1 if target > cur else -1
                    if remaining == 1:  # approach the next root by a half step
                        line.append(target - direction)
                    else:
                        idx = scale.index(nearest(scale, cur)) + direction * rng.choice([1, 1, 2])
                        line.append(scale[max(0, min(len(scale) - 1, idx))])
                hits = [(j, 0.9, k) for j, k in enumerate(line)]
            elif style == "oompah":  # march: root and fifth on the beats
                hits = [(j, 0.5, root if j % 2 == 0 else fifth - 12) for j in range(int(l))]
            elif style == "waltz":
                hits = [(0, 2.5, root)] if l >= 3 else [(0, l, root)]
            elif style == "syncopated":
                pattern = [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2.5, 0.5), (3, 0.75)]
                hits = [(p, d, root if j != 2 else fifth) for j, (p, d) in enumerate(pattern) if p < l]
            for p, d, k in hits:
                accent = 8 if p == 0 else 0
                self.score.note(start + s + p, d, chan, k, vel + accent + rng.spread(5))

    def arpeggio(self, start, chords, part, energy, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        rate = piece.get("rate", 0.5)
        low = piece.get("low", 55)
        span = piece.get("span", 19)
        shape = piece.get("shape", "updown")
        m = self.meter
        for bar, entry in enumerate(chords):
            for s, l, chord in self.bar_chords(entry):
                keys = pitches_of(chord.tones, low, low + span)
                if shape == "updown":
                    seq = keys + keys[-2:0:-1]
                elif shape == "up":
                    seq = keys
                elif shape == "alberti":
                    r, t, f = keys[0], keys[1], keys[2]
                    seq = [r, f, t, f]
                else:  # "scatter": drops at random chord tones
                    seq = [rng.choice(keys) for _ in range(8)]
                n = int(round(l / rate))
                for j in range(n):
                    if shape == "scatter" and rng.chance(0.3):
                        continue
                    k = seq[j % len(seq)]
                    accent = 10 if (j * rate) % 1 == 0 else 0
                    vel = (48 + 40 * energy + accent + rng.spread(6)) * piece.get("gain", 1.0)
                    self.score.note(start + bar * m + s + j * rate, rate * piece.get("hold", 1.5), chan, k, vel)

    def comp(self, start, chords, part, energy, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        style = piece.get("style", "stabs")
        centre = piece.get("centre", 64)
        m = self.meter
        patterns = {
            "stabs": [(0, 0.5), (1.5, 0.5), (3, 0.5)],
            "offbeat": [(0.5, 0.35), (1.5, 0.35), (2.5, 0.35), (3.5, 0.35)],
            "waltz": [(1, 0.8), (2, 0.8)],
            "halves": [(0, 1.9), (2, 1.9)],
            "charleston": [(0, 0.6), (1.5, 0.4), (2.5, 0.4)],
            "power": [(j * 0.5, 0.4) for j in range(8)],
            "march": [(0.5, 0.3), (1.5, 0.3), (2.5, 0.3), (3.5, 0.3)],
        }
        voicing = None
        for bar, entry in enumerate(chords):
            for s, l, chord in self.bar_chords(entry):
                if style == "power":
                    root = nearest(pitches_of([chord.root], centre - 12, centre), centre - 6)
                    notes = [root, root + 7, root + 12]
                else:
                    notes = theory.voice(chord, voicing, centre, 3)
                    voicing = notes
                for p, d in patterns[style]:
                    if s <= p < s + l and p < m:
                        accent = 10 if p == 0 else 0
                        vel = (55 + 40 * energy + accent + rng.spread(5)) * piece.get("gain", 1.0)
                        for k in notes:
                            self.score.note(start + bar * m + p, d, chan, k, vel)

    def counter(self, start, chords, part, energy, rng):
        """A slow guide-tone line: thirds and sevenths, moving by the smallest step."""
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        low, high = piece.get("range", (55, 70))
        last = self.counter_last or (low + high) // 2
        for bar, entry in enumerate(chords):
            for s, l, chord in self.bar_chords(entry):
                guide = chord.tones[1:] if len(chord.tones) > 1 else chord.tones
                key = nearest(pitches_of(guide, low, high), last + rng.choice([-1, 0, 1]))
                last = key
                vel = (52 + 40 * energy + rng.spread(4)) * piece.get("gain", 1.0)
                self.score.note(start + bar * self.meter + s, l * 0.97, chan, key, vel)
        self.counter_last = last

    def timpani(self, start, chords, part, energy, rng):
        chan = self.channels[part]
        piece = self.piece["parts"][part]
        for bar, entry in enumerate(chords):
            chord = self.bar_chords(entry)[0][2]
            root = nearest(pitches_of([chord.root], 40, 52), 45)
            vel = (60 + 50 * energy) * piece.get("gain", 1.0)
            self.score.note(start + bar * self.meter, 1.5, chan, root, vel)
            if energy > 0.6:
                self.score.note(start + bar * self.meter + self.meter - 0.5, 0.4, chan, root + 7 - 12, vel * 0.8)

    def drums(self, start, bars, style, energy, rng, fill, crash):
        chan = 9
        kit = DRUMS[style]
        m = self.meter
        for bar in range(bars):
            b0 = start + bar * m
            last_bar = bar == bars - 1
            for key, hits in kit.items():
                for pos, vel in hits:
                    if pos >= m:
                        continue
                    if fill and last_bar and pos >= m - 1:
                        continue
                    v = vel * (0.7 + 0.45 * energy) + rng.spread(6)
                    self.score.note(b0 + pos, 0.2, chan, key, v)
            if fill and last_bar:
                toms = [TOM_HI, TOM_HI, TOM_MID, TOM_LO] if style != "march" else [SNARE] * 4
                for j, key in enumerate(toms):
                    self.score.note(b0 + m - 1 + j * 0.25, 0.2, chan, key, 80 + 10 * j * energy)
        if crash:
            self.score.note(start, 1.0, chan, CRASH, 70 + 40 * energy)

    # -- the whole piece ----------------------------------------------------
    def compose(self):
        rng = Rng(self.piece["seed"])
        start = 0.0
        parts = self.piece["parts"]
        for name, part in parts.items():
            chan = self.channels[name]
            if name != "drums":
                self.score.control(0, chan, 0, 0)
                self.score.controls.append((0, chan, "prog", part["prog"]))
            self.score.control(0, chan, 7, self.volumes.get(name, part.get("volume", 100)))
            self.score.control(0, chan, 91, part.get("reverb", 50))
            self.score.control(0, chan, 93, 0)
        sections = self.piece["sections"]
        for index, section in enumerate(sections):
            chords = section["chords"] * section.get("repeat", 1)
            following = sections[index + 1]["chords"][0] if index + 1 < len(sections) else "1"
            self.upcoming = self.bar_chords(following)[0][2]
            layers = section["layers"].split()
            energy = section.get("energy", 0.5)
            bars = len(chords)
            for layer in layers:
                name, _, option = layer.partition(":")
                if name not in parts:
                    raise ValueError("%s: section %d uses unknown part %s" % (self.piece["file"], index, name))
                kind = parts[name].get("kind", name)
                if kind == "melody":
                    octave = 12 if option == "up" else -12 if option == "down" else 0
                    self.melody(start, chords, name, section.get("theme", "A"), energy, octave, rng)
                elif kind == "pad":
                    self.pad(start, chords, name, energy, rng)
                elif kind == "bass":
                    self.bass(start, chords, name, energy, rng)
                elif kind == "arp":
                    self.arpeggio(start, chords, name, energy, rng)
                elif kind == "comp":
                    self.comp(start, chords, name, energy, rng)
                elif kind == "counter":
                    self.counter(start, chords, name, energy, rng)
                elif kind == "timpani":
                    self.timpani(start, chords, name, energy, rng)
                elif kind == "drums":
                    style = option or parts[name].get("style", "pop")
                    self.drums(start, bars, style, energy, rng, section.get("fill", False), section.get("crash", False))
            start += bars * self.meter
        self.ending(start, rng)
        self.length = start + self.meter * 2
        return self.score

    def ending(self, start, rng):
        """A held tonic chord over every melodic part, the drums closing on a crash."""
        tonic = parse_chord("1", self.tonic, self.mode)
        length = self.meter * 1.5
        for name, part in self.piece["parts"].items():
            chan = self.channels[name]
            kind = part.get("kind", name)
            if kind == "drums":
                self.score.note(start, 1.0, 9, CRASH, 90)
                self.score.note(start, 1.0, 9, KICK, 90)
            elif kind == "bass":
                base = part.get("low", 36)
                self.score.note(start, length, chan, nearest(pitches_of([tonic.root], base, base + 11), base + 5), 90)
            elif kind in ("pad", "comp", "arp"):
                for k in theory.voice(tonic, None, part.get("centre", 60), 4):
                    self.score.note(start, length, chan, k, 70)
            elif kind == "melody":
                low, high = part.get("range", (64, 84))
                self.score.note(start, length, chan, nearest(pitches_of([tonic.root], low, high), (low + high) // 2), 80)
            elif kind == "timpani":
                self.score.note(start, 2.0, chan, nearest(pitches_of([tonic.root], 40, 52), 45), 100)


def beat_to_seconds(piece, total_beats):
    """The tempo map: steady, then slowing to five sixths over the last three and a
    half bars (the end of the last section and the held final chord)."""
    bpm = piece["bpm"]
    slow_from = total_beats - piece.get("meter", 4) * 3.5
    swing = piece.get("swing", 0.0)

    def seconds(beat):
        if swing:
            whole = int(beat)
            frac = beat - whole
            if abs(frac - 0.5) < 1e-6:
                beat = whole + 0.5 + swing
        base = 60.0 / bpm
        if beat <= slow_from:
            return beat * base
        extra = beat - slow_from
        span = total_beats - slow_from
        # Tempo falls linearly to 5/6: integrate the beat length.
        stretch = extra + (extra * extra) / (2 * span) * 0.2
        return (slow_from + stretch) * base

    return seconds


def part_pitch(part):
    """A typical key of a part, for measuring how loud its instrument is."""
    kind = part.get("kind")
    if "range" in part:
        low, high = part["range"]
        return (low + high) // 2
    if kind == "timpani":
        return 45
    if "low" in part:
        return part["low"] + part.get("span", 10) // 2
    return part.get("centre", 60)


def events(piece, rate, volumes=None):
    """The track as render events (see fluid.render) and its length in frames."""
    composer = Composer(piece, volumes)
    score = composer.compose()
    seconds = beat_to_seconds(piece, composer.length)
    out = []
    for beat, chan, num, value in score.controls:
        frame = int(round(seconds(beat) * rate))
        if num == "prog":
            out.append((frame, "prog", chan, value, 0))
        else:
            out.append((frame, "cc", chan, num, value))
    for start, length, chan, key, vel in score.notes:
        on = int(round(seconds(start) * rate))
        off = max(on + 1, int(round(seconds(start + length) * rate)))
        out.append((on, "on", chan, key, vel))
        out.append((off, "off", chan, key, 0))
    tail = 3.5  # seconds of release and reverb after the last note
    frames = int(round((seconds(composer.length) + tail) * rate))
    return out, frames
