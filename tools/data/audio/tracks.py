"""The thirteen music tracks as note data for compose.py.

Each track: General MIDI programs (0-based) for its parts, key and mode, tempo,
and a form of sections; a section lists one chord symbol per bar (a tuple
splits the bar) and the parts that play. "melody:up" plays a theme an octave
higher. Moods follow the names: calm ones slow and sparse, driving ones fast
with drums. Every track runs well over 60 seconds.
"""

TRACKS = [
    {
        "file": "KT_Open_My_Eyes.wav",  # waking up: gentle, opening out
        "seed": 101, "bpm": 92, "key": 62, "mode": "major",
        "reverb": (0.7, 0.3, 0.9, 0.6),
        "parts": {
            "melody": {"prog": 4, "style": "lyrical", "range": (66, 83)},
            "lead2": {"prog": 73, "kind": "melody", "style": "lyrical", "range": (69, 86), "volume": 95},
            "pad": {"prog": 89, "centre": 60, "volume": 80},
            "bass": {"prog": 33, "style": "root5", "low": 36},
            "arp": {"prog": 0, "shape": "alberti", "rate": 0.5, "low": 57, "volume": 75},
            "drums": {"style": "soft", "volume": 80},
        },
        "sections": [
            {"chords": ["1", "5", "6", "4"], "layers": "pad arp", "energy": 0.25},
            {"chords": ["1", "5", "6", "4", "1", "5", "4", "5"], "layers": "pad arp bass melody", "energy": 0.45},
            {"chords": ["6", "4", "1", "5", "6", "4", "2", "5s4"], "layers": "pad arp bass melody drums",
             "theme": "B", "energy": 0.6, "fill": True, "crash": True},
            {"chords": ["1", "5", "6", "4", "1", "5", "4", "5"], "layers": "pad arp bass lead2 drums",
             "energy": 0.7, "crash": True},
            {"chords": ["4", "5", "1", "1"], "layers": "pad arp bass", "energy": 0.35},
        ],
    },
    {
        "file": "Brass_love_for_passionate.wav",  # a warm, yearning brass ballad
        "seed": 202, "bpm": 78, "key": 65, "mode": "minor",
        "reverb": (0.8, 0.4, 1.0, 0.7),
        "parts": {
            "melody": {"prog": 60, "style": "lyrical", "range": (58, 77)},
            "lead2": {"prog": 56, "kind": "melody", "style": "lyrical", "range": (65, 82), "volume": 92},
            "pad": {"prog": 48, "centre": 58, "volume": 85},
            "bass": {"prog": 43, "style": "root", "low": 36},
            "comp": {"prog": 61, "style": "halves", "centre": 58, "volume": 65},
            "timp": {"prog": 47, "kind": "timpani", "volume": 90},
        },
        "sections": [
            {"chords": ["1", "6", "3", "7"], "layers": "pad timp", "energy": 0.3},
            {"chords": ["1", "6", "3", "7", "1", "6", "4", "5M"], "layers": "pad bass melody", "energy": 0.5},
            {"chords": ["4", "1", "5M", "1", "6", "3", "4", "5M"], "layers": "pad bass comp lead2 timp",
             "theme": "B", "energy": 0.75},
            {"chords": ["1", "6", "3", "7", "1", "6", "4", "5M"], "layers": "pad bass comp lead2 timp",
             "energy": 0.85},
            {"chords": ["6", "7", "1", "1"], "layers": "pad bass melody", "theme": "C", "energy": 0.4},
        ],
    },
    {
        "file": "chaotic.wav",  # fast, restless, all edges
        "seed": 303, "bpm": 152, "key": 64, "mode": "phrygian",
        "reverb": (0.4, 0.5, 0.6, 0.3),
        "parts": {
            "melody": {"prog": 80, "style": "frantic", "range": (64, 83), "volume": 85, "legato": False},
            "lead2": {"prog": 29, "kind": "melody", "style": "driving", "range": (59, 79), "volume": 90},
            "comp": {"prog": 30, "style": "power", "centre": 52, "volume": 80},
            "bass": {"prog": 38, "style": "pulse", "low": 28},
            "pad": {"prog": 50, "centre": 60, "volume": 65},
            "drums": {"style": "rock", "volume": 95},
        },
        "sections": [
            {"chords": ["1", "1", "2", "1"], "layers": "comp drums", "energy": 0.6},
            {"chords": ["1", "2", "1", "7"], "repeat": 2, "layers": "melody comp bass drums", "energy": 0.75},
            {"chords": ["6", "2", "1", "1", "4", "2", "7", "1"], "layers": "lead2 comp bass drums pad",
             "theme": "B", "energy": 0.85, "fill": True, "crash": True},
            {"chords": ["1", "2", "1", "2"], "layers": "bass drums", "energy": 0.5, "fill": True},
            {"chords": ["1", "2", "1", "7"], "repeat": 2, "layers": "melody pad bass drums comp",
             "energy": 0.9, "crash": True},
            {"chords": ["2", "3", "4", "3", "2", "1", "7", "1"], "layers": "melody lead2 comp bass drums",
             "theme": "C", "energy": 1.0, "fill": True},
            {"chords": ["1", "2", "7", "1"], "layers": "comp bass drums", "energy": 0.8},
        ],
    },
    {
        "file": "Destiny.wav",  # epic and fateful: choir, strings, timpani
        "seed": 404, "bpm": 96, "key": 60, "mode": "minor",
        "reverb": (0.85, 0.3, 1.0, 0.75),
        "parts": {
            "melody": {"prog": 52, "style": "lyrical", "range": (60, 77)},
            "lead2": {"prog": 61, "kind": "melody", "style": "march", "range": (58, 77), "volume": 90},
            "pad": {"prog": 48, "centre": 55, "volume": 85},
            "counter": {"prog": 42, "range": (48, 62), "volume": 85},
            "bass": {"prog": 43, "style": "root", "low": 33},
            "timp": {"prog": 47, "kind": "timpani", "volume": 100},
            "drums": {"style": "epic", "volume": 85},
        },
        "sections": [
            {"chords": ["1", "1", "6", "6"], "layers": "pad timp", "energy": 0.3},
            {"chords": ["1", "6", "3", "7", "1", "4", "5M", "5M"], "layers": "pad counter bass melody timp",
             "energy": 0.5},
            {"chords": ["6", "7", "3", "1", "6", "7", "5s4", "5M"], "layers": "pad counter bass lead2 drums timp",
             "theme": "B", "energy": 0.75, "fill": True, "crash": True},
            {"chords": ["1", "6", "3", "7", "1", "4", "5M", "5M"], "layers": "pad counter bass melody drums timp",
             "energy": 0.9, "crash": True},
            {"chords": ["4", "5M", "1", "1"], "layers": "pad bass timp", "energy": 0.5},
        ],
    },
    {
        "file": "Dreams_MASTER.wav",  # floating, lydian, no drums
        "seed": 505, "bpm": 70, "key": 65, "mode": "lydian",
        "reverb": (0.95, 0.2, 1.0, 0.85),
        "parts": {
            "melody": {"prog": 11, "style": "sparse", "range": (65, 84)},
            "lead2": {"prog": 75, "kind": "melody", "style": "sparse", "range": (67, 84), "volume": 90},
            "pad": {"prog": 88, "centre": 60, "volume": 85},
            "arp": {"prog": 8, "shape": "up", "rate": 0.5, "low": 72, "span": 14, "volume": 65},
            "bass": {"prog": 35, "style": "root", "low": 36, "volume": 90},
        },
        "sections": [
            {"chords": ["1", "2", "1", "2"], "layers": "pad arp", "energy": 0.2},
            {"chords": ["1", "2", "1", "7", "6", "2", "5", "1"], "layers": "pad arp bass melody", "energy": 0.35},
            {"chords": ["6", "7", "1", "2", "6", "5", "2", "2"], "layers": "pad arp bass lead2",
             "theme": "B", "energy": 0.45},
            {"chords": ["1", "2", "1", "7", "6", "2", "5", "1"], "layers": "pad arp bass melody:up",
             "energy": 0.4},
            {"chords": ["2", "1"], "layers": "pad arp", "energy": 0.25},
        ],
    },
    {
        "file": "KT_Above_The_Clouds.wav",  # airy and bright: flute and harp
        "seed": 606, "bpm": 104, "key": 67, "mode": "major",
        "reverb": (0.75, 0.3, 1.0, 0.6),
        "parts": {
            "melody": {"prog": 73, "style": "flowing", "range": (67, 86)},
            "lead2": {"prog": 40, "kind": "melody", "style": "flowing", "range": (67, 86), "volume": 90},
            "arp": {"prog": 46, "shape": "updown", "rate": 0.5, "low": 55, "span": 19, "volume": 85},
            "pad": {"prog": 49, "centre": 60, "volume": 75},
            "bass": {"prog": 32, "style": "root5", "low": 36},
            "drums": {"style": "pop", "volume": 70},
        },
        "sections": [
            {"chords": ["1", "3", "4", "5"], "layers": "pad arp", "energy": 0.3},
            {"chords": ["1", "5", "6", "3", "4", "1", "4", "5"], "layers": "pad arp bass melody", "energy": 0.5},
            {"chords": ["6", "4", "1", "5", "6", "4", "2", "5s4"], "layers": "pad arp bass lead2 drums",
             "theme": "B", "energy": 0.6, "crash": True},
            {"chords": ["1", "5", "6", "3", "4", "1", "4", "5"], "layers": "pad arp bass melody drums",
             "energy": 0.7, "fill": True},
            {"chords": ["4", "5", "1", "1"], "layers": "pad arp bass", "energy": 0.35},
        ],
    },
    {
        "file": "KT_Day_Dream.wav",  # lazy swing, seventh chords
        "seed": 707, "bpm": 88, "key": 63, "mode": "major", "swing": 0.16,
        "reverb": (0.5, 0.5, 0.8, 0.45),
        "parts": {
            "melody": {"prog": 71, "style": "swing", "range": (62, 79)},
            "lead2": {"prog": 11, "kind": "melody", "style": "swing", "range": (65, 84), "volume": 95},
            "comp": {"prog": 4, "style": "charleston", "centre": 62, "volume": 80},
            "bass": {"prog": 32, "style": "walking", "low": 31},
            "drums": {"style": "brush", "volume": 85},
        },
        "sections": [
            {"chords": ["17", "67", "27", "57"], "layers": "comp bass drums", "energy": 0.35},
            {"chords": ["17", "67", "27", "57", "37", "67", "27", "57"], "layers": "melody comp bass drums",
             "energy": 0.5},
            {"chords": ["47", "47", "37", "67", "27", "57", "17", ("27", "57")], "layers": "lead2 comp bass drums",
             "theme": "B", "energy": 0.55},
            {"chords": ["17", "67", "27", "57", "37", "67", "27", "57"], "layers": "melody comp bass drums",
             "energy": 0.6},
            {"chords": ["47", "57", "17", "17"], "layers": "comp bass drums", "energy": 0.35},
        ],
    },
    {
        "file": "KT_May_The_light_Take_Me.wav",  # slow, hopeful, hymn-like
        "seed": 808, "bpm": 72, "key": 69, "mode": "major",
        "reverb": (0.9, 0.3, 1.0, 0.8),
        "parts": {
            "melody": {"prog": 40, "style": "lyrical", "range": (64, 83)},
            "lead2": {"prog": 52, "kind": "melody", "style": "lyrical", "range": (62, 79), "volume": 95},
            "arp": {"prog": 0, "shape": "updown", "rate": 0.5, "low": 57, "span": 17, "volume": 80},
            "pad": {"prog": 48, "centre": 57, "volume": 75},
            "counter": {"prog": 42, "range": (50, 64), "volume": 80},
            "bass": {"prog": 32, "style": "root", "low": 33},
        },
        "sections": [
            {"chords": ["1", "4", "1", "5"], "layers": "arp", "energy": 0.2},
            {"chords": ["1", "5", "6", "3", "4", "1", "4", "5"], "layers": "arp pad melody bass", "energy": 0.4},
            {"chords": ["4", "5", "3", "6", "2", "5", "1", "5s4"], "layers": "arp pad lead2 counter bass",
             "theme": "B", "energy": 0.65},
            {"chords": ["1", "5", "6", "3", "4", "1", "4", "5"], "layers": "arp pad melody counter bass",
             "energy": 0.8},
            {"chords": ["4", "4", "1", "1"], "layers": "arp pad", "energy": 0.3},
        ],
    },
    {
        "file": "KT_Midnight_Ride.wav",  # night drive: synth bass and four on the floor
        "seed": 909, "bpm": 124, "key": 57, "mode": "minor",
        "reverb": (0.6, 0.4, 1.0, 0.5),
        "parts": {
            "melody": {"prog": 80, "style": "driving", "range": (64, 81), "volume": 85},
            "lead2": {"prog": 81, "kind": "melody", "style": "driving", "range": (69, 86), "volume": 80},
            "arp": {"prog": 81, "shape": "up", "rate": 0.25, "low": 57, "span": 12, "volume": 60, "hold": 0.8},
            "pad": {"prog": 95, "centre": 60, "volume": 75},
            "bass": {"prog": 38, "style": "pulse", "low": 33},
            "drums": {"style": "electro", "volume": 95},
        },
        "sections": [
            {"chords": ["1", "1", "6", "6"], "layers": "bass drums arp", "energy": 0.5},
            {"chords": ["1", "6", "3", "7"], "repeat": 2, "layers": "melody bass drums arp pad", "energy": 0.65},
            {"chords": ["4", "6", "1", "7", "4", "6", "5M", "5M"], "layers": "lead2 bass drums arp pad",
             "theme": "B", "energy": 0.8, "fill": True},
            {"chords": ["6", "7", "1", "1"], "layers": "pad arp", "energy": 0.4},
            {"chords": ["1", "6", "3", "7"], "repeat": 2, "layers": "melody bass drums arp pad",
             "energy": 0.9, "crash": True, "fill": True},
            {"chords": ["1", "6", "7", "1"], "layers": "bass drums pad", "energy": 0.6},
        ],
    },
    {
        "file": "Heroes_March__Extended__LQ.wav",  # a brass march, longer than the rest
        "seed": 1010, "bpm": 112, "key": 58, "mode": "major",
        "reverb": (0.7, 0.4, 1.0, 0.55),
        "parts": {
            "melody": {"prog": 56, "style": "march", "range": (62, 82)},
            "lead2": {"prog": 60, "kind": "melody", "style": "march", "range": (55, 74), "volume": 95},
            "comp": {"prog": 61, "style": "march", "centre": 58, "volume": 75},
            "bass": {"prog": 58, "style": "oompah", "low": 34},
            "counter": {"prog": 57, "range": (50, 65), "volume": 85},
            "timp": {"prog": 47, "kind": "timpani", "volume": 90},
            "drums": {"style": "march", "volume": 90},
        },
        "sections": [
            {"chords": ["1", "1", "5", "5"], "layers": "drums timp comp", "energy": 0.5},
            {"chords": ["1", "4", "1", "5", "1", "4", "5", "1"], "layers": "melody comp bass drums timp",
             "energy": 0.65},
            {"chords": ["1", "4", "1", "5", "1", "4", "5", "1"], "layers": "melody counter comp bass drums timp",
             "energy": 0.75},
            {"chords": ["6", "3", "4", "1", "2", "5", "1", "5"], "layers": "lead2 counter comp bass drums timp",
             "theme": "B", "energy": 0.8, "fill": True},
            {"chords": ["4", "4", "1", "1", "2", "5", "1", "1"], "layers": "melody comp bass drums",
             "theme": "C", "energy": 0.7},
            {"chords": ["1", "4", "1", "5", "1", "4", "5", "1"], "layers": "melody lead2 counter comp bass drums timp",
             "energy": 1.0, "crash": True, "fill": True},
            {"chords": ["4", "5", "1", "1"], "layers": "comp bass drums timp", "energy": 0.8},
        ],
    },
    {
        "file": "Piano.wav",  # solo piano waltz
        "seed": 1111, "bpm": 84, "key": 64, "mode": "minor", "meter": 3,
        "reverb": (0.7, 0.4, 1.0, 0.55),
        "parts": {
            "melody": {"prog": 0, "style": "waltz", "range": (64, 84)},
            "left": {"prog": 0, "kind": "bass", "style": "waltz", "low": 40, "gain": 0.85},
            "chords": {"prog": 0, "kind": "comp", "style": "waltz", "centre": 57, "gain": 0.7},
        },
        "sections": [
            {"chords": ["1", "4", "1", "5M"], "layers": "left chords", "energy": 0.3},
            {"chords": ["1", "4", "7", "3", "6", "4", "5M", "1"], "layers": "melody left chords", "energy": 0.45},
            {"chords": ["3", "7", "1", "6", "4", "5M", "1", "5M"], "layers": "melody left chords",
             "theme": "B", "energy": 0.6},
            {"chords": ["1", "4", "7", "3", "6", "4", "5M", "1"], "layers": "melody:up left chords",
             "energy": 0.5},
            {"chords": ["4", "5M", "1", "1"], "layers": "left chords", "energy": 0.3},
        ],
    },
    {
        "file": "Raindrops___NQ.wav",  # falling droplets: marimba, pizzicato, music box
        "seed": 1212, "bpm": 96, "key": 62, "mode": "dorian",
        "reverb": (0.8, 0.3, 1.0, 0.7),
        "parts": {
            "melody": {"prog": 12, "style": "drops", "range": (62, 81), "legato": False},
            "lead2": {"prog": 10, "kind": "melody", "style": "drops", "range": (74, 91), "volume": 85},
            "arp": {"prog": 45, "shape": "scatter", "rate": 0.25, "low": 62, "span": 19, "hold": 1.0, "volume": 80},
            "pad": {"prog": 89, "centre": 57, "volume": 75},
            "bass": {"prog": 32, "style": "root5", "low": 36},
            "drums": {"style": "drops", "volume": 70},
        },
        "sections": [
            {"chords": ["1", "4", "1", "4"], "layers": "arp pad", "energy": 0.3},
            {"chords": ["1", "4", "3", "7", "1", "4", "5", "1"], "layers": "arp pad bass melody", "energy": 0.45},
            {"chords": ["3", "7", "4", "1", "3", "7", "5", "4"], "layers": "arp pad bass drums lead2",
             "theme": "B", "energy": 0.55},
            {"chords": ["1", "4", "3", "7", "1", "4", "5", "1"], "layers": "arp pad bass drums melody",
             "energy": 0.6},
            {"chords": ["4", "4", "1", "1"], "layers": "arp pad", "energy": 0.3},
        ],
    },
    {
        "file": "The_rise_of__.wav",  # a slow build from a lone ostinato to full orchestra
        "seed": 1313, "bpm": 116, "key": 62, "mode": "minor",
        "reverb": (0.8, 0.3, 1.0, 0.65),
        "parts": {
            "ostinato": {"prog": 48, "kind": "arp", "shape": "up", "rate": 0.5, "low": 50, "span": 12, "hold": 0.9},
            "melody": {"prog": 60, "style": "lyrical", "range": (55, 74)},
            "lead2": {"prog": 56, "kind": "melody", "style": "lyrical", "range": (62, 81), "volume": 90},
            "choir": {"prog": 52, "kind": "pad", "centre": 60, "volume": 80},
            "bass": {"prog": 43, "style": "pulse", "low": 33},
            "timp": {"prog": 47, "kind": "timpani", "volume": 95},
            "drums": {"style": "epic", "volume": 90},
        },
        "sections": [
            {"chords": ["1", "1", "6", "6"], "layers": "ostinato", "energy": 0.25},
            {"chords": ["1", "6", "3", "7"], "repeat": 2, "layers": "ostinato bass timp melody", "energy": 0.4},
            {"chords": ["1", "6", "3", "7"], "repeat": 2, "layers": "ostinato bass timp drums melody choir",
             "energy": 0.6, "crash": True},
            {"chords": ["4", "6", "5M", "1", "4", "6", "5s4", "5M"], "layers": "ostinato bass drums choir lead2 timp",
             "theme": "B", "energy": 0.8, "fill": True},
            {"chords": ["1", "6", "3", "7"], "repeat": 2,
             "layers": "ostinato bass drums choir lead2 melody timp", "energy": 1.0, "crash": True, "fill": True},
            {"chords": ["4", "5M", "1", "1"], "layers": "ostinato bass drums choir timp", "energy": 0.9},
        ],
    },
]
