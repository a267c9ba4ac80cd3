"""The menu screens as the game lays them out: each screen's highlight bands (the
rectangles the selection band covers, normalised device coordinates, x and y
from -1 to 1, y up) and the items written inside them.

The band numbers are the game's own menu table; the menu images place every
item's text from these bands, so text and band cannot drift apart. Bands
without an x range span the whole width.
"""

FULL = (-1.0, 1.0)


def _rows(*ys):
    return [FULL + y for y in ys]


def _level_cells():
    # Cell k: column k div 8, row k mod 8, so levels run down the columns.
    cells = []
    for k in range(32):
        c, r = k // 8, k % 8
        cells.append((-0.9 + 0.45 * c, -0.5 + 0.45 * c, 0.6 - 0.19 * r, 0.75 - 0.19 * r))
    return cells


# screen number -> list of (x from, x to, y from, y to), item 0 first
BANDS = {
    0: _rows((0.25, 0.40), (0.01, 0.16), (-0.23, -0.08), (-0.45, -0.30), (-0.65, -0.50)),
    1: _level_cells() + _rows((-0.91, -0.76)),
    2: _rows((0.25, 0.40), (0.01, 0.16), (-0.23, -0.08), (-0.45, -0.30)),
    3: [(-0.45, -0.05, -0.1, 0.1), (-0.03, 0.42, -0.1, 0.1),
        (-0.45, -0.05, -0.3, -0.1), (-0.03, 0.42, -0.3, -0.1)] + _rows((-0.5, -0.3)),
    4: _rows((-0.9, -0.8)),
    5: _rows((0.40, 0.55), (0.07, 0.22), (-0.28, -0.13), (-0.57, -0.42)),
    6: _rows((0.33, 0.48), (0.08, 0.23), (-0.11, 0.04), (-0.34, -0.19), (-0.58, -0.43)),
    7: _rows((0.19, 0.34), (-0.08, 0.07), (-0.32, -0.17)),
    10: _rows((-1.0, -0.34)),
    11: _rows((0.25, 0.40), (0.05, 0.20), (-0.15, 0.00), (-0.40, -0.25)),
    17: _rows((-0.85, -0.75)),
}
# Screens that share an image share their bands.
for _copy, _of in ((8, 4), (9, 5), (12, 11), (13, 11), (14, 11), (15, 11), (16, 11)):
    BANDS[_copy] = BANDS[_of]

DIFFICULTIES = ["Easy", "Normal", "Hard", "Expert"]  # difficulty 0 to 3

# The images shown over the paused level (the game draws its last frame,
# dimmed, behind them): a translucent panel on clear ground, not a full screen.
OVER_THE_LEVEL = ("pause.png", "pause_settings.png")

# image file -> (screen whose bands it uses, heading, item labels in item order)
MENU_IMAGES = {
    "MenuStart.png": (10, None, ["Press Enter to start"]),
    "main.png": (0, "Main Menu", ["New Game", "Select Level", "Settings", "Credits", "Quit"]),
    "main_levels.png": (1, "Select Level", ["Level %d" % (k + 1) for k in range(32)] + ["Back"]),
    "main_settings.png": (2, "Settings", ["Difficulty", "Volume", "Controls", "Back"]),
    "difficulty.png": (3, "Difficulty", DIFFICULTIES + ["Back"]),
    "controls.png": (4, "Controls", ["Back"]),
    "volume.png": (5, "Volume", ["All Volumes", "Music Volume", "Sound Effects Volume", "Back"]),
    "pause.png": (6, "Paused", ["Resume", "Restart Level", "Restart Game", "Settings", "Main Menu"]),
    "pause_settings.png": (7, "Settings", ["Controls", "Volume", "Back"]),
    # Six screens show this image; the game writes which one it is.
    "volume_controls.png": (11, "", ["Low (30)", "Medium (60)", "High (100)", "Back"]),
    "credits.png": (17, "Credits", ["Back"]),
}

# Every key of the level, as the controls page lists them: (keys, what they do).
CONTROLS = [
    (["\u2191", "\u2193", "\u2190", "\u2192"], "Walk (Up, Down, Left, Right)"),
    (["Shift", "Ctrl"], "Hold to turn without walking"),
    (["Space"], "Jump"),
    (["Z", "Enter"], "Fire a gray missile"),
    (["C"], "Fire a red missile"),
    (["X"], "Fire a destroy missile"),
    (["A", "D"], "Turn the camera left / right"),
    (["W", "S"], "Camera closer / farther"),
    (["Esc"], "Pause"),
    (["+", "="], "Music louder"),
    (["-"], "Music softer"),
    (["0"], "Sound effects louder"),
    (["9"], "Sound effects softer"),
    (["M"], "Pause / resume the music"),
    (["N"], "Next music track"),
    (["F5", "F6"], "Previous / next level"),
    (["F12"], "Restart the level"),
    (["H"], "Watch the level's solution"),
]


def to_pixels(band, width, height):
    """Band (x0, x1, y0, y1) in device coordinates -> pixel box (left, top,
    right, bottom) of an image stretched over the whole window."""
    x0, x1, y0, y1 = band
    return ((x0 + 1.0) * 0.5 * width, (1.0 - y1) * 0.5 * height,
            (x1 + 1.0) * 0.5 * width, (1.0 - y0) * 0.5 * height)
