"""The 19 help images that the level's help signs show: wide strips (800 x 150,
the bottom quarter of the window, drawn 1:1) on a half-transparent backing,
each with an icon, a headline and one or two short lines naming the keys.

Text in [brackets] is drawn as a key cap. The HUD fades the whole strip in and
out by its tint's alpha, so the backing's own alpha only has to keep the level
visible behind it.
"""

import math

from . import paint

W, H = 800, 150
TEXT = (240, 243, 255, 255)
GOLD = (255, 205, 90, 255)
INK = (6, 6, 20, 255)

# name -> (icon, headline, lines); in the asset table's loading order
HELP = [
    ("movement", "arrows", "Moving around",
     ["The arrow keys [\u2191] [\u2193] [\u2190] [\u2192] walk.",
      "[Space] jumps: you clear one block, but not two."]),
    ("blueblocks", ("cube", "blue"), "Blue blocks",
     ["A gray missile [Z] leaves a blue block where it stops.",
      "Build stairs and bridges with them. A red missile sets them off."]),
    ("camera", "camera", "The camera",
     ["[A] and [D] swing the camera round a quarter turn.",
      "[W] brings it closer, [S] moves it back and up."]),
    ("destroy", "drill", "Destroy missiles",
     ["A destroy missile [X] removes red and blue blocks, no blast.",
      "Other blocks just stop it. The grey counter shows what is left."]),
    ("elevators", "elevator", "Elevators",
     ["Stand on a yellow block with arrows and it carries you up.",
      "Step off and it sinks back down."]),
    ("shift", "shift", "Turning on the spot",
     ["Hold [Shift] or [Ctrl] with an arrow key to turn without walking.",
      "Line up your shot, then fire."]),
    ("pet", "pet", "Your pet",
     ["The green block that follows you is a friend: it hops to greet you.",
      "Stand on it and it lifts you up."]),
    ("anubis", "crosshair", "The Anubis",
     ["It fires red missiles along the grid when you line up with it.",
      "Keep off its lines. Four hits defeat it, and it drops red ammo."]),
    ("beware", "warning", "Beware!",
     ["Enemies hurt you when they hit you.",
      "The heart at the top left turns red as your health runs out."]),
    ("creepers", "bomb", "Creepers",
     ["They roll up to you and blow up, with the red and blue blocks nearby.",
      "Keep your distance. Two hits set one off."]),
    ("goal", ("cube", "goal"), "The goal",
     ["Touch the chequered goal block to finish the level.",
      "Missiles cannot reach it for you: walk there yourself."]),
    ("help", "help", "Help signs",
     ["Walk up to a spinning ? sign to read its hint.",
      "[Esc] pauses the game at any time."]),
    ("red_blue", "red_blue", "Red and blue",
     ["A gray missile [Z] sets off red blocks, a red missile [C] blue ones.",
      "Each blast sets off the red and blue blocks next to it: plan chains!"]),
    ("stuck", "restart", "Stuck?",
     ["Press [F12] to start the level again.",
      "[F5] and [F6] go to the previous and the next level."]),
    ("wraithblade", "charge", "The Zealot",
     ["Lined up with you, it winds up and charges along the grid.",
      "Sidestep! It smashes red and blue blocks. Three hits defeat it."]),
    ("x", ("key", "X"), "Destroy missile: [X]",
     ["[X] fires a destroy missile: it removes a red or blue block.",
      "The grey counter at the top right shows how many are left."]),
    ("z", ("key", "Z"), "Gray missile: [Z] or [Enter]",
     ["It leaves a blue block where it stops, and sets off red blocks.",
      "The blue counter at the top right shows how many are left."]),
    ("c", ("key", "C"), "Red missile: [C]",
     ["It leaves a red block where it stops, and sets off blue blocks.",
      "The orange counter at the top right shows how many are left."]),
    ("ammo", "ammo", "Ammo",
     ["Blue rings refill gray missiles, red stars red missiles,",
      "grey drills destroy missiles: 20 shots each."]),
]


def _segments(line):
    """'a [X] b' -> [('text', 'a '), ('key', 'X'), ('text', ' b')]"""
    out = []
    while line:
        i = line.find("[")
        j = line.find("]", i + 1) if i >= 0 else -1
        if i < 0 or j < 0:
            out.append(("text", line))
            break
        if i > 0:
            out.append(("text", line[:i]))
        out.append(("key", line[i + 1:j]))
        line = line[j + 1:]
    return out


def _rich_width(segs, size, style):
    fnt = paint.font(size, style)
    w = 0.0
    for kind, s in segs:
        if kind == "text":
            w += paint.font(size, style).getlength(s) / paint.SS
        else:
            w += paint.keycap_width(s, int(size * 0.8)) + 4
    del fnt
    return w


def fit_size(line, size, max_width, style="Sans"):
    segs = _segments(line)
    while size > 10 and _rich_width(segs, size, style) > max_width:
        size -= 1
    return size


def rich_text(img, x, cy, line, size, max_width, style="Sans", fill=TEXT):
    """Draws a line with inline key caps, left-aligned at x, shrinking to fit."""
    segs = _segments(line)
    size = fit_size(line, size, max_width, style)
    fnt = paint.font(size, style)
    for kind, s in segs:
        if kind == "text":
            paint.text(img, (x, cy), s, fnt, anchor="lm", fill=fill, stroke=1.5, stroke_fill=INK,
                       shadow=(0, 1.5, 1.5, (0, 0, 0, 170)))
            x += fnt.getlength(s) / paint.SS
        else:
            cap = int(size * 0.8)
            w = paint.keycap_width(s, cap)
            paint.keycap(img, x + 2 + w / 2, cy, s, cap)
            x += w + 4


def _arrow(p, x0, y0, x1, y1, col, width=5, head=12):
    p.line([(x0, y0), (x1, y1)], col, width)
    ang = math.atan2(y1 - y0, x1 - x0)
    for s in (-1, 1):
        a = ang + math.pi - s * 0.5
        p.line([(x1, y1), (x1 + head * math.cos(a), y1 + head * math.sin(a))], col, width)


def _ring_icon(p, cx, cy, r):
    for k, squash in ((0, 1.0), (1, 0.38)):
        p.ellipse((cx - r * squash, cy - r, cx + r * squash, cy + r), outline=(40, 110, 255, 255),
                  width=4)
    p.ellipse((cx - r * 0.42, cy - r * 0.42, cx + r * 0.42, cy + r * 0.42), fill=(170, 220, 255, 255))


def _star_icon(p, cx, cy, r):
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        dx, dy = math.cos(a), math.sin(a)
        nx, ny = -dy * r * 0.16, dx * r * 0.16
        tip = (cx + dx * r, cy + dy * r)
        p.poly([(cx - dx * r * 0.2 + nx, cy - dy * r * 0.2 + ny), (tip[0] - dx * r * 0.3 + nx,
                tip[1] - dy * r * 0.3 + ny), tip, (tip[0] - dx * r * 0.3 - nx,
                tip[1] - dy * r * 0.3 - ny), (cx - dx * r * 0.2 - nx, cy - dy * r * 0.2 - ny)],
               (255, 80, 20, 255))
        p.poly([tip, (tip[0] - dx * r * 0.3 + nx, tip[1] - dy * r * 0.3 + ny),
                (tip[0] - dx * r * 0.3 - nx, tip[1] - dy * r * 0.3 - ny)], (255, 215, 110, 255))
    p.poly([(cx, cy - r * 0.3), (cx + r * 0.3, cy), (cx, cy + r * 0.3), (cx - r * 0.3, cy)],
           (140, 15, 10, 255))


def _drill_icon(p, cx, cy, r):
    top, mid, bot = cy - r, cy - r * 0.05, cy + r * 0.8
    w = r * 0.42
    p.poly([(cx - w * 1.8, bot + r * 0.1), (cx - w, cy + r * 0.2), (cx - w, bot)], (60, 62, 70, 255))
    p.poly([(cx + w * 1.8, bot + r * 0.1), (cx + w, cy + r * 0.2), (cx + w, bot)], (60, 62, 70, 255))
    p.poly([(cx - w, mid), (cx + w, mid), (cx + w, bot), (cx - w, bot)], (165, 170, 180, 255))
    p.poly([(cx - w * 1.1, mid - 3), (cx + w * 1.1, mid - 3), (cx + w * 1.1, mid + 6),
            (cx - w * 1.1, mid + 6)], (255, 245, 200, 255))
    p.poly([(cx - w, mid - 3), (cx + w, mid - 3), (cx, top)], (190, 195, 205, 255))
    p.poly([(cx - w * 0.2, mid - 3), (cx + w * 0.35, mid - 3), (cx, top)], (70, 72, 80, 255))


def _badge(img, cx, cy, r, top, bottom, glyph=None, glyph_col=(255, 255, 255, 255), size=48):
    paint.plate(img, (cx - r, cy - r, cx + r, cy + r), r, top, bottom, border=(0, 0, 0, 200),
                border_width=2)
    if glyph:
        paint.text(img, (cx, cy + 2), glyph, paint.font(size, "Sans-Bold"), fill=glyph_col, stroke=2,
                   stroke_fill=INK)


def icon(img, kind, cx, cy):
    if kind == "arrows":
        for label, dx, dy in (("\u2191", 0, -1), ("\u2190", -1, 0), ("\u2193", 0, 0), ("\u2192", 1, 0)):
            paint.keycap(img, cx + dx * 38, cy + 18 + dy * 38, label, 20, min_width=34)
        return
    if isinstance(kind, tuple) and kind[0] == "key":
        paint.keycap(img, cx, cy, kind[1], 44, min_width=80)
        return
    p = paint.Painter(img)
    if isinstance(kind, tuple) and kind[0] == "cube":
        paint.iso_cube(p, cx, cy, 46, kind[1])
    elif kind == "camera":
        paint.iso_cube(p, cx, cy + 8, 34, "grey")
        p.ellipse((cx - 56, cy - 30, cx + 56, cy + 46), outline=(140, 200, 255, 255), width=4)
        _arrow(p, cx + 30, cy + 44, cx + 50, cy + 30, (140, 200, 255, 255), 4, 11)
    elif kind == "drill":
        _drill_icon(p, cx, cy, 50)
    elif kind == "elevator":
        paint.iso_cube(p, cx, cy + 20, 32, "yellow")
        _arrow(p, cx, cy - 16, cx, cy - 46, (255, 230, 120, 255), 6, 13)
    elif kind == "shift":
        p.done()
        paint.keycap(img, cx, cy - 22, "Shift", 22, min_width=96)
        paint.keycap(img, cx, cy + 24, "Ctrl", 22, min_width=96)
        return
    elif kind == "pet":
        paint.iso_cube(p, cx, cy + 16, 40, "green")
        for k in range(5):
            a = math.pi * (0.15 + 0.7 * k / 4)
            x, y = cx - 46 * math.cos(a), cy - 8 - 28 * math.sin(a)
            p.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(170, 255, 150, 255))
    elif kind == "crosshair":
        col = (255, 90, 60, 255)
        p.ellipse((cx - 34, cy - 34, cx + 34, cy + 34), outline=col, width=5)
        p.ellipse((cx - 13, cy - 13, cx + 13, cy + 13), outline=col, width=4)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            p.line([(cx + dx * 20, cy + dy * 20), (cx + dx * 46, cy + dy * 46)], col, 5)
    elif kind == "warning":
        p.poly([(cx, cy - 46), (cx + 50, cy + 40), (cx - 50, cy + 40)], (20, 10, 0, 255))
        p.poly([(cx, cy - 37), (cx + 41, cy + 34), (cx - 41, cy + 34)], (255, 196, 30, 255))
        p.done()
        paint.text(img, (cx, cy + 10), "!", paint.font(46, "Sans-Bold"), fill=(30, 16, 0, 255))
        return
    elif kind == "bomb":
        p.ellipse((cx - 34, cy - 22, cx + 34, cy + 46), fill=(28, 28, 36, 255),
                  outline=(0, 0, 0, 255), width=3)
        p.ellipse((cx - 20, cy - 10, cx - 6, cy + 4), fill=(120, 120, 140, 255))
        p.line([(cx + 14, cy - 18), (cx + 24, cy - 34), (cx + 36, cy - 38)], (200, 170, 120, 255), 4)
        for k in range(8):
            a = k * math.pi / 4
            p.line([(cx + 38, cy - 40), (cx + 38 + 10 * math.cos(a), cy - 40 + 10 * math.sin(a))],
                   (255, 220, 80, 255), 3)
    elif kind == "help":
        p.done()
        _badge(img, cx, cy, 48, (40, 80, 200, 255), (16, 36, 120, 255), "?", (255, 215, 80, 255), 60)
        return
    elif kind == "red_blue":
        paint.iso_cube(p, cx - 26, cy + 14, 34, "red")
        paint.iso_cube(p, cx + 30, cy - 10, 34, "blue")
    elif kind == "restart":
        col = (140, 220, 255, 255)
        p.draw.arc([(cx - 44) * paint.SS, (cy - 44) * paint.SS, (cx + 44) * paint.SS,
                    (cy + 44) * paint.SS], 40, 330, fill=col, width=9 * paint.SS)
        a = math.radians(40)
        x, y = cx + 44 * math.cos(a), cy + 44 * math.sin(a)
        p.poly([(x - 16, y - 6), (x + 12, y - 10), (x + 2, y + 18)], col)
    elif kind == "charge":
        for k in range(3):
            x = cx - 44 + k * 30
            p.poly([(x, cy - 40), (x + 26, cy), (x, cy + 40), (x + 12, cy)],
                   (255, 70 + k * 60, 40, 255))
    elif kind == "ammo":
        _ring_icon(p, cx - 28, cy - 18, 20)
        _star_icon(p, cx + 28, cy - 18, 22)
        _drill_icon(p, cx, cy + 24, 24)
    p.done()


def help_image(icon_kind, headline, lines):
    img = paint.canvas(W, H)
    box = (8, 8, W - 8, H - 8)  # clear margin: the texture repeats, so its edges must match
    shadow_box = (10, 12, W - 6, H - 4)
    paint.rounded(img, shadow_box, 22, fill=(0, 0, 0, 90))
    paint.plate(img, box, 22, (22, 28, 70, 200), (8, 10, 30, 215), border=(150, 180, 255, 170),
                border_width=2)
    paint.rounded(img, (22, 20, 142, H - 20), 16, fill=(255, 255, 255, 18),
                  outline=(150, 180, 255, 60), width=1.2)
    icon(img, icon_kind, 82, H / 2)
    x = 164
    rich_text(img, x, 38, headline, 27, W - x - 30, style="Sans-Bold", fill=GOLD)
    # One size for both lines, so a long line does not look like small print.
    size = min(fit_size(line, 20, W - x - 28) for line in lines)
    for k, line in enumerate(lines):
        rich_text(img, x, 81 + k * 34, line, size, W - x - 28)
    return paint.finish(img)


def images():
    return [(name, help_image(icon_kind, headline, lines)) for name, icon_kind, headline, lines in HELP]
