"""The full-screen menu images (800 x 600, the window's size, so text is drawn 1:1)
and the highlight band drawn over the selected item.

Every item's text is centred in its highlight band from menu_layout.BANDS; the
title and heading use the space above the first band. The game draws the menu
image opaque and the highlight band blended over it, with a white tint, so the
band's colour and softness come from highlight.png itself. The pause screens
(OVER_THE_LEVEL) are a translucent panel on clear ground instead: the game
shows the paused level, dimmed, around and through it.
"""

import random

from . import paint
from .menu_layout import BANDS, CONTROLS, MENU_IMAGES, OVER_THE_LEVEL, to_pixels

W, H = 800, 600
TEXT = (244, 246, 255, 255)
INK = (10, 8, 28, 255)
HEADING = (140, 200, 255, 255)
TITLE_FILL = [(0.0, (255, 246, 190, 255)), (0.55, (255, 196, 70, 255)), (1.0, (236, 96, 20, 255))]

CREDITS = [
    ("Cellbreaker", "A 3D action puzzle game, made by the Cellbreaker team"),
    ("Built with", "SDL 1.2  \u00b7  SDL_image  \u00b7  SDL_mixer  \u00b7  GLEW  \u00b7  OpenGL (Mesa)"),
    ("Art", "Models and images generated with Python, Pillow and NumPy"),
    ("Type", "DejaVu fonts, rendered with FreeType"),
]


_base = []


def _base_background():
    """Gradient, floor grid and glow: the same for every screen, so made once."""
    if _base:
        return _base[0].copy()
    img = paint.canvas(W, H)
    w, h = img.size
    paint.over(img, paint.gradient(w, h, [(0.0, (9, 13, 36, 255)), (0.55, (20, 16, 54, 255)),
                                          (1.0, (34, 12, 50, 255))]))
    # Perspective floor grid: the game's 30-unit cells seen from the camera.
    horizon = 0.62 * H
    p = paint.Painter(img)
    vx = W / 2
    for k in range(-14, 15):
        x_far = vx + k * 22
        x_near = vx + k * 150
        p.line([(x_far, horizon), (x_near, H + 40)], (70, 150, 255, 46), 1.2)
    for k in range(1, 12):
        t = (k / 11.0) ** 2.2
        y = horizon + (H - horizon) * t
        p.line([(0, y), (W, y)], (70, 150, 255, int(20 + 50 * t)), 1.2)
    p.done()
    glow = paint.radial(w, h, w / 2, horizon * paint.SS, w * 0.55, (90, 60, 200, 70), (0, 0, 0, 0))
    paint.over(img, glow)
    _base.append(img.copy())
    return img


def background(seed, decor=True):
    img = _base_background()
    w, h = img.size
    if decor:
        rng = random.Random(seed)
        looks = ["red", "blue", "green", "yellow", "grey", "purple", "red", "blue"]
        p = paint.Painter(img)
        for side in (0, 1):
            for k in range(3):
                x = (38 + rng.uniform(0, 40)) if side == 0 else (W - 38 - rng.uniform(0, 40))
                y = 130 + k * 170 + rng.uniform(-30, 30)
                size = rng.uniform(24, 36)
                paint.iso_cube(p, x, y, size, rng.choice(looks), light=(0.85, 0.66, 0.5), alpha=235)
        p.done()
    if not _vignette:
        _vignette.append(paint.radial(w, h, w / 2, h / 2, w * 0.75, (0, 0, 0, 0), (0, 0, 0, 150)))
    paint.over(img, _vignette[0])
    return img


_vignette = []


def title(img, cy, size):
    fnt = paint.font(size, "Sans-Bold")
    paint.text(img, (W / 2, cy), "Cellbreaker", fnt, stroke=max(2, size * 0.06),
               stroke_fill=(54, 16, 4, 255), shadow=(0, size * 0.07, size * 0.06, (0, 0, 0, 210)),
               glow=(size * 0.22, (255, 120, 30, 120)), fill_gradient=TITLE_FILL)


def heading(img, cy, txt, size=24):
    spaced = " ".join(txt.upper())  # letter-spaced caps
    paint.text(img, (W / 2, cy), spaced, paint.font(size, "Sans-Bold"), fill=HEADING, stroke=1.5,
               stroke_fill=INK, shadow=(0, 2, 2, (0, 0, 0, 180)))
    fw = paint.text_size(spaced, paint.font(size, "Sans-Bold"))[0]
    p = paint.Painter(img)
    for side in (-1, 1):
        x0 = W / 2 + side * (fw / 2 + 16)
        x1 = W / 2 + side * (fw / 2 + 90)
        p.line([(x0, cy), (x1, cy)], (140, 200, 255, 150), 2)
    p.done()


def item(img, box, label, plate_width=None):
    x0, y0, x1, y1 = box
    bh = y1 - y0
    size = max(12, min(30, int(bh * 0.52)))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if plate_width is not None:
        fnt = paint.fit_font(label, size, plate_width - 40)
        pw = max(plate_width, paint.text_size(label, fnt)[0] + 48)
        px0, px1 = cx - pw / 2, cx + pw / 2
    else:
        px0, px1 = x0 + 5, x1 - 5
        fnt = paint.fit_font(label, size, px1 - px0 - 16)
    plate_box = (px0, y0 + 4, px1, y1 - 4)
    paint.plate(img, plate_box, min(12, bh * 0.3), (60, 70, 130, 150), (24, 24, 64, 170),
                border=(150, 170, 255, 110), border_width=1.2)
    tw, th = paint.text_size(label, fnt)
    if cx - tw / 2 < x0 or cx + tw / 2 > x1 or cy - th / 2 < y0 or cy + th / 2 > y1:
        raise ValueError("menu item %r does not fit its highlight band %s" % (label, box))
    paint.text(img, (cx, cy), label, fnt, fill=TEXT, stroke=2, stroke_fill=INK,
               shadow=(0, 2, 2, (0, 0, 0, 160)))


def _header(img, screen, name):
    bands = BANDS[screen]
    top = min(to_pixels(b, W, H)[1] for b in bands)
    if top >= 120:
        size = int(min(84, top * 0.42))
        title(img, top * 0.40, size)
        # An image shared by several screens leaves its heading to the game,
        # which writes each screen's own name there.
        if name:
            heading(img, top * 0.40 + size * 0.62 + 22, name, 22 if top < 220 else 24)
    else:
        title(img, 26, 34)
        heading(img, 60, name, 17)


def panel(img, bands):
    """The pause screens' panel: under the title and the items' plates (340
    wide, centred), dark enough for the text, light enough to see the level."""
    bottom = max(b[3] for b in bands) + 18
    paint.plate(img, (W / 2 - 272, 10, W / 2 + 272, bottom), 22, (18, 20, 56, 205),
                (10, 8, 32, 220), border=(150, 170, 255, 150), border_width=1.5)


def menu_image(filename):
    screen, name, labels = MENU_IMAGES[filename]
    seed = sum(ord(c) for c in filename)
    compact = screen in (1, 4)  # grids that use the whole width
    bands = [to_pixels(b, W, H) for b in BANDS[screen]]
    if filename in OVER_THE_LEVEL:
        img = paint.canvas(W, H)
        panel(img, bands)
    else:
        img = background(seed, decor=not compact)
    if screen == 10:
        start_screen(img, bands[0], labels[0])
        return paint.finish(img)
    if screen == 4:
        controls_page(img)
    elif screen == 17:
        credits_page(img, bands[0][1])
    else:
        _header(img, screen, name)
    for box, label in zip(bands, labels):
        full = box[0] <= 0.5 and box[2] >= W - 0.5
        item(img, box, label, plate_width=340 if full else None)
    if filename in OVER_THE_LEVEL:
        return paint.clear_border(paint.finish(img))
    return paint.finish(img)


def start_screen(img, band, prompt):
    cx = W / 2
    halo = paint.radial(img.size[0], img.size[1], cx * paint.SS, 215 * paint.SS, 380 * paint.SS,
                        (255, 150, 60, 70), (0, 0, 0, 0))
    paint.over(img, halo)
    p = paint.Painter(img)
    # A little wall of the game's blocks under the title.
    row = ["grey", "red", "blue", "goal", "blue", "red", "grey"]
    for k in (0, 6, 1, 5, 2, 4, 3):  # outside in, so the middle ones overlap the rest
        paint.iso_cube(p, cx + (k - 3) * 60, 345 - (3 - abs(k - 3)) * 4, 34, row[k])
    p.done()
    title(img, 200, 104)
    paint.text(img, (cx, 278), "Break, build and chain your way to the goal", paint.font(22, "Sans"),
               fill=(220, 226, 255, 255), stroke=1.5, stroke_fill=INK,
               shadow=(0, 2, 2, (0, 0, 0, 180)))
    _, y0, _, y1 = band
    cy = (y0 + y1) / 2
    fnt = paint.font(26, "Sans-Bold")
    words_before, words_after = "Press", "to start"
    wb = paint.text_size(words_before, fnt)[0]
    wa = paint.text_size(words_after, fnt)[0]
    key_w = 96
    total = wb + 14 + key_w + 14 + wa
    x = cx - total / 2
    paint.text(img, (x + wb / 2, cy), words_before, fnt, fill=TEXT, stroke=2, stroke_fill=INK)
    paint.keycap(img, x + wb + 14 + key_w / 2, cy, "Enter", 20, min_width=key_w)
    paint.text(img, (x + wb + 28 + key_w + wa / 2, cy), words_after, fnt, fill=TEXT, stroke=2,
               stroke_fill=INK)
    del prompt  # the words above are the prompt, with the key drawn as a key


def controls_page(img):
    title(img, 40, 46)
    heading(img, 92, "Controls", 20)
    col_x = (40, 420)
    desc_font = paint.font(min(int(paint.font_fit_size(what, 17, 205, "Sans")) for _, what in CONTROLS), "Sans")
    rows_per_col = (len(CONTROLS) + 1) // 2
    top, step = 138, 44
    for k, (keys, what) in enumerate(CONTROLS):
        col, row = divmod(k, rows_per_col)
        x = col_x[col]
        y = top + row * step
        if row % 2 == 0:
            paint.rounded(img, (x - 10, y - step / 2 + 3, x + 360, y + step / 2 - 3), 8,
                          fill=(255, 255, 255, 14))
        kx = x
        for key in keys:
            label = key
            cap_w = paint.keycap_width(label, 15)
            paint.keycap(img, kx + cap_w / 2, y, label, 15)
            kx += cap_w + 6
        paint.text(img, (x + 150, y), what, desc_font, anchor="lm",
                   fill=TEXT, stroke=1.2, stroke_fill=INK)


def credits_page(img, bottom):
    title(img, 72, 76)
    heading(img, 140, "Credits", 22)
    y = 196
    for head, line in CREDITS:
        paint.text(img, (W / 2, y), head.upper(), paint.font(16, "Sans-Bold"),
                   fill=(255, 200, 90, 255), stroke=1, stroke_fill=INK)
        paint.text(img, (W / 2, y + 30), line, paint.fit_font(line, 21, 700, "Sans"),
                   fill=TEXT, stroke=1.5, stroke_fill=INK, shadow=(0, 2, 2, (0, 0, 0, 170)))
        y += (bottom - 60 - 196) / len(CREDITS)
    paint.text(img, (W / 2, bottom - 28), "Thanks for playing!", paint.font(20, "Sans-BoldOblique"),
               fill=(170, 220, 255, 255), stroke=1.5, stroke_fill=INK)


def highlight():
    """Soft amber band: a light wash where the item's text sits and two glowing
    rims above and below it, so the selection is plain and the text stays
    readable. Clear at every edge: the texture repeats, so stretched edges
    would otherwise pick up the opposite side. The HUD forces the tint's alpha
    to 1, so all the transparency is here."""
    import numpy as np
    from PIL import Image

    w, h = 256, 64
    ys, xs = np.mgrid[0:h, 0:w]
    v = np.abs((ys + 0.5) / h * 2.0 - 1.0)  # 0 in the middle, 1 at the top and bottom edges
    u = np.abs((xs + 0.5) / w * 2.0 - 1.0)
    fx = np.clip((1.0 - u) / 0.14, 0.0, 1.0)
    fx = fx * fx * (3.0 - 2.0 * fx)
    fy = np.clip((1.0 - v) / 0.2, 0.0, 1.0)
    fy = fy * fy * (3.0 - 2.0 * fy)
    rims = np.exp(-((v - 0.74) / 0.11) ** 2)
    wash = 0.24 * fy
    alpha = np.clip(wash + 0.62 * rims, 0.0, 1.0) * fx
    r = np.full_like(alpha, 255.0)
    g = 176.0 + 60.0 * rims
    b = 64.0 + 110.0 * rims
    arr = np.stack([r, g, b, alpha * 255.0], axis=-1)
    img = Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGBA")
    return paint.clear_border(img)
