"""Images for what the game writes and marks at run time: one image per
printable ASCII character (the game sets level names, banners and the ending
from them), a plain plate, a lock, a selection mark, and the HUD's counter
plate with each counter's missile and key.

Glyphs and plate are white on clear ground so the game can tint them; the
glyphs carry a dark outline so tinted text reads over any scene. Every glyph
is GLYPH_H pixels tall and as wide as its advance plus GLYPH_PAD on each side
(the game draws them overlapping by that padding, see RYScreenText.cpp).
"""

from PIL import Image, ImageDraw

from . import paint

GLYPH_H = 64
GLYPH_PAD = 4
GLYPH_SIZE = 44
FIRST_CHAR, LAST_CHAR = 32, 126


def glyph(code):
    fnt = paint.font(GLYPH_SIZE, "Sans-Bold")
    advance = fnt.getlength(chr(code)) / paint.SS
    w = int(round(advance)) + 2 * GLYPH_PAD
    img = paint.canvas(w, GLYPH_H)
    if code != 32:
        # Baseline at 3/4 of the height: room for descenders below, accents above.
        paint.text(img, (GLYPH_PAD, GLYPH_H * 0.74), chr(code), fnt, anchor="ls", stroke=3,
                   stroke_fill=(0, 0, 0, 230))
    # Clear edges: the texture repeats, and the outline may reach the padding's end.
    return paint.clear_border(paint.finish(img))


def plate():
    """A soft-edged white rounded square; stretched and tinted it is a backing,
    a bar or a cover."""
    img = paint.canvas(64, 64)
    paint.rounded(img, (3, 3, 61, 61), 12, fill=(255, 255, 255, 255))
    return paint.clear_border(paint.finish(img))


def lock():
    img = paint.canvas(64, 64)
    p = paint.Painter(img)
    p.ellipse((18, 6, 46, 38), outline=(20, 20, 28, 255), width=11)
    p.ellipse((18, 6, 46, 38), outline=(215, 215, 225, 255), width=6)
    p.done()
    paint.rounded(img, (11, 26, 53, 58), 7, fill=(20, 20, 28, 255))
    paint.plate(img, (14, 29, 50, 55), 5, (250, 214, 110, 255), (196, 140, 40, 255))
    paint.rounded(img, (29, 36, 35, 48), 3, fill=(60, 36, 10, 255))
    return paint.clear_border(paint.finish(img))


def mark():
    """A tick in a gold ring: the setting in use."""
    img = paint.canvas(64, 64)
    p = paint.Painter(img)
    p.ellipse((4, 4, 60, 60), fill=(20, 14, 4, 235))
    p.ellipse((8, 8, 56, 56), fill=(255, 196, 60, 255))
    p.line([(19, 33), (28, 43), (46, 22)], (20, 14, 4, 255), 7)
    p.done()
    return paint.clear_border(paint.finish(img))


# The HUD's counters, top down: (missile colour, trail colour, key). The gray
# missile leaves blue blocks, hence its blue trail and the blue counter.
COUNTERS = [((200, 202, 210), (70, 110, 255), "Z"),
            ((60, 60, 66), (235, 235, 240), "X"),
            ((225, 50, 30), (255, 150, 40), "C")]
HUD_W, HUD_H = 176, 96  # as shown: x 0.56 to 1 and y 0.68 to 1 of the 800 x 600 screen
ROW_H = 30  # a counter's row, as the digits stand


def _missile(img, x, cy, body, trail):
    p = paint.Painter(img)
    p.poly([(x, cy - 3), (x + 14, cy - 5), (x + 14, cy + 5), (x, cy + 3)], trail + (150,))
    p.ellipse((x + 10, cy - 7, x + 40, cy + 7), fill=(16, 16, 22, 255))
    p.ellipse((x + 12, cy - 5, x + 38, cy + 5), fill=body + (255,))
    p.poly([(x + 14, cy - 9), (x + 20, cy - 4), (x + 14, cy - 4)], (16, 16, 22, 255))
    p.poly([(x + 14, cy + 9), (x + 20, cy + 4), (x + 14, cy + 4)], (16, 16, 22, 255))
    p.done()


def hud_plate():
    """The plate behind the three ammunition counters (top right): a dark panel
    with, on each counter's row, its missile and its key. The digits are drawn
    over its right part."""
    img = paint.canvas(HUD_W, HUD_H)
    # Nearly opaque: the tinted digits keep 4.5:1 over the plate even where a
    # white block shines through it.
    paint.plate(img, (2, 2, HUD_W + 20, HUD_H - 2), 14, (14, 16, 40, 238), (8, 8, 22, 242),
                border=(150, 170, 255, 150), border_width=1.5)
    for k, (body, trail, key) in enumerate(COUNTERS):
        cy = ROW_H * k + ROW_H / 2 + 1
        _missile(img, 8, cy, body, trail)
        paint.keycap(img, 86, cy, key, 13)
    img = paint.finish(img)
    # Clear left, top and bottom edges; the right edge is the screen's.
    return paint.clear_border(img)


def images():
    out = [("Data/Status/Hud.png", hud_plate()),
           ("Data/Status/Plate.png", plate()),
           ("Data/Status/Lock.png", lock()),
           ("Data/Status/Mark.png", mark())]
    for code in range(FIRST_CHAR, LAST_CHAR + 1):
        out.append(("Data/Status/Font/%03d.png" % code, glyph(code)))
    return out
