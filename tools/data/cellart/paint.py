"""Drawing helpers for the game's images (Pillow + NumPy): gradients, glows,
layered text (shadow, glow, outline, gradient fill), rounded plates, keycaps
and isometric drawings of the game's blocks.

Images are painted at SS times their final size and reduced with a Lanczos
filter at the end, which antialiases every polygon. All colours are RGBA tuples
of 0..255; all results are RGBA so SDL_image loads them as 32-bit surfaces.
Nothing random is used without a fixed seed, so the same sources give the
same bytes.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import shapes

SS = 2  # supersampling factor
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
_fonts = {}


def font(size, style="Sans-Bold"):
    """DejaVu font at `size` final pixels (scaled for supersampling)."""
    key = (style, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_DIR + "DejaVu" + style + ".ttf", int(round(size * SS)))
    return _fonts[key]


def canvas(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SS, h * SS), colour)


def finish(img):
    w, h = img.size[0] // SS, img.size[1] // SS
    out = img.resize((w, h), Image.LANCZOS)
    return out.convert("RGBA")


def clear_border(img, width=1):
    """Makes the outermost pixels fully transparent. Textures are sampled with
    wrap-around, so when an image is stretched its edge texels blend with the
    opposite edge; a clear border keeps that blend invisible."""
    a = np.array(img.getchannel("A"))
    a[:width, :] = 0
    a[-width:, :] = 0
    a[:, :width] = 0
    a[:, -width:] = 0
    img.putalpha(Image.fromarray(a, "L"))
    return img


def gradient(w, h, stops, vertical=True):
    """Linear gradient through colour stops [(t, rgba), ...] (t from 0 to 1)."""
    n = h if vertical else w
    t = np.linspace(0.0, 1.0, n)
    chans = []
    ts = [s[0] for s in stops]
    for c in range(4):
        chans.append(np.interp(t, ts, [s[1][c] for s in stops]))
    line = np.stack(chans, axis=-1)
    if vertical:
        arr = np.repeat(line[:, None, :], w, axis=1)
    else:
        arr = np.repeat(line[None, :, :], h, axis=0)
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGBA")


def radial(w, h, cx, cy, radius, inner, outer):
    """Radial blend from `inner` at (cx, cy) to `outer` at `radius` and beyond."""
    ys, xs = np.mgrid[0:h, 0:w]
    d = np.sqrt((xs - cx) ** 2 + (ys - cy) ** 2) / radius
    t = np.clip(d, 0.0, 1.0)[..., None]
    t = t * t * (3.0 - 2.0 * t)
    arr = np.array(inner, float) * (1.0 - t) + np.array(outer, float) * t
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGBA")


def over(base, layer, xy=(0, 0)):
    """Alpha-composite `layer` onto `base` in place at `xy`, clipped to `base`."""
    x, y = int(xy[0]), int(xy[1])
    left, top = max(0, -x), max(0, -y)
    right = min(layer.size[0], base.size[0] - x)
    bottom = min(layer.size[1], base.size[1] - y)
    if right <= left or bottom <= top:
        return
    if (left, top, right, bottom) != (0, 0) + layer.size:
        layer = layer.crop((left, top, right, bottom))
    base.alpha_composite(layer, dest=(x + left, y + top))


def solid_like(mask, colour):
    layer = Image.new("RGBA", mask.size, colour[:3] + (0,))
    a = np.asarray(mask, dtype=np.float32) * (colour[3] / 255.0)
    layer.putalpha(Image.fromarray(np.clip(a + 0.5, 0, 255).astype(np.uint8), "L"))
    return layer


def text_size(text, fnt):
    box = fnt.getbbox(text)
    return (box[2] - box[0]) / SS, (box[3] - box[1]) / SS


def font_fit_size(text, size, max_width, style="Sans-Bold"):
    """The largest size up to `size` at which `text` fits in `max_width` pixels."""
    while size > 8 and text_size(text, font(size, style))[0] > max_width:
        size -= 1
    return size


def fit_font(text, size, max_width, style="Sans-Bold"):
    return font(font_fit_size(text, size, max_width, style), style)


def text(img, xy, txt, fnt, fill=(255, 255, 255, 255), anchor="mm", stroke=0,
         stroke_fill=(0, 0, 0, 255), shadow=None, glow=None, fill_gradient=None):
    """Layered text at final-pixel position xy (scaled by SS here).
    shadow = (dx, dy, blur, rgba); glow = (blur, rgba); fill_gradient = [(t, rgba)...]
    from the top of the glyphs to their bottom."""
    x, y = xy[0] * SS, xy[1] * SS
    sw = int(round(stroke * SS))
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    box = probe.textbbox((0, 0), txt, font=fnt, anchor=anchor, stroke_width=sw)
    margin = sw + 4
    for extra in (shadow, glow):
        if extra:
            margin = max(margin, int((abs(extra[0]) + abs(extra[1]) + extra[2] * 3) * SS) + 4
                         if extra is shadow else int(extra[0] * 3 * SS) + 4)
    w = box[2] - box[0] + 2 * margin
    h = box[3] - box[1] + 2 * margin
    ox, oy = margin - box[0], margin - box[1]
    full = Image.new("L", (w, h), 0)
    ImageDraw.Draw(full).text((ox, oy), txt, font=fnt, fill=255, anchor=anchor, stroke_width=sw)
    inner = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inner).text((ox, oy), txt, font=fnt, fill=255, anchor=anchor)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if glow:
        g = full.filter(ImageFilter.GaussianBlur(glow[0] * SS))
        layer.alpha_composite(solid_like(g, glow[1]))
    if shadow:
        dx, dy, blur, col = shadow
        s = full.filter(ImageFilter.GaussianBlur(max(blur * SS, 0.1)))
        sl = solid_like(s, col)
        shifted = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        shifted.alpha_composite(sl, dest=(int(dx * SS), int(dy * SS)))
        layer.alpha_composite(shifted)
    if sw > 0:
        layer.alpha_composite(solid_like(full, stroke_fill))
    if fill_gradient:
        gb = inner.getbbox() or (0, 0, w, h)
        grad = gradient(w, max(gb[3] - gb[1], 1), fill_gradient)
        tall = Image.new("RGBA", (w, h), fill_gradient[-1][1])
        tall.paste(Image.new("RGBA", (w, gb[1]), fill_gradient[0][1]), (0, 0))
        tall.paste(grad, (0, gb[1]))
        tall.putalpha(inner)
        layer.alpha_composite(tall)
    else:
        layer.alpha_composite(solid_like(inner, fill))
    over(img, layer, (x - ox, y - oy))


def rounded(img, box, radius, fill=None, outline=None, width=1.0):
    """Rounded rectangle in final pixels, composited (so translucent fills blend)."""
    x0, y0, x1, y1 = [v * SS for v in box]
    ox, oy = int(math.floor(x0)) - 2, int(math.floor(y0)) - 2
    layer = Image.new("RGBA", (int(x1 - ox) + 4, int(y1 - oy) + 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle((x0 - ox, y0 - oy, x1 - ox, y1 - oy), radius=radius * SS, fill=fill,
                        outline=outline, width=max(1, int(round(width * SS))))
    over(img, layer, (ox, oy))


def plate(img, box, radius, top, bottom, border=None, border_width=1.5):
    """A rounded plate filled with a vertical gradient, optionally outlined."""
    x0, y0, x1, y1 = [int(round(v * SS)) for v in box]
    w, h = max(x1 - x0, 1), max(y1 - y0, 1)
    grad = gradient(w, h, [(0.0, top), (1.0, bottom)])
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), radius=radius * SS, fill=255)
    a = np.asarray(grad.getchannel("A"), dtype=np.float32) * np.asarray(mask, np.float32) / 255.0
    grad.putalpha(Image.fromarray(a.astype(np.uint8), "L"))
    over(img, grad, (x0, y0))
    if border:
        rounded(img, box, radius, outline=border, width=border_width)


def keycap_width(label, size=20, min_width=None, style="Sans-Bold"):
    tw, _ = text_size(label, font(size, style))
    h = size * 1.55
    return max(tw + size * 0.9, h if min_width is None else min_width)


def keycap(img, cx, cy, label, size=20, min_width=None, style="Sans-Bold"):
    """A keyboard key with its label, centred at (cx, cy) in final pixels; returns
    its width."""
    fnt = font(size, style)
    h = size * 1.55
    w = keycap_width(label, size, min_width, style)
    box = (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
    shadow_box = (box[0], box[1] + 3, box[2], box[3] + 3)
    rounded(img, shadow_box, size * 0.3, fill=(0, 0, 0, 150))
    plate(img, box, size * 0.3, (250, 250, 255, 255), (190, 196, 214, 255), border=(40, 44, 60, 255),
          border_width=1.5)
    text(img, (cx, cy - 1), label, fnt, fill=(28, 30, 44, 255))
    return w


def polygon(img, pts, fill):
    """Filled polygon in final pixels, composited."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).polygon([(x * SS, y * SS) for x, y in pts], fill=fill)
    over(img, layer)


class Painter:
    """Batches many opaque-or-translucent polygons into one layer (much faster
    than compositing each one)."""

    def __init__(self, img):
        self.img = img
        self.layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.layer)

    def poly(self, pts, fill):
        self.draw.polygon([(x * SS, y * SS) for x, y in pts], fill=fill)

    def line(self, pts, fill, width):
        self.draw.line([(x * SS, y * SS) for x, y in pts], fill=fill, width=int(width * SS),
                       joint="curve")

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        self.draw.ellipse([v * SS for v in box], fill=fill, outline=outline,
                          width=max(1, int(width * SS)))

    def done(self):
        over(self.img, self.layer)


def shade(rgb, k, alpha=255):
    return tuple(int(max(0, min(255, c * k))) for c in rgb[:3]) + (alpha,)


# Block looks, matching the models' materials (Kd as 0..255).
BLOCK_LOOKS = {
    "red": ((209, 26, 18), (255, 158, 115), "x"),
    "blue": ((26, 82, 235), (158, 219, 255), "o"),
    "green": ((41, 158, 51), (158, 235, 115), "ribs"),
    "yellow": ((242, 194, 20), (255, 245, 178), "chevrons"),
    "purple": ((128, 41, 184), (230, 168, 255), "diamond"),
    "grey": ((153, 156, 163), (196, 199, 206), "studs"),
    "black": ((43, 43, 51), (6, 6, 8), "void"),
    "goal": ((255, 226, 140), (255, 255, 245), "checker"),
}


def _emblem_polys(kind):
    """Emblem outlines in face units (-15..15, v up), as in the block models."""
    polys = []

    def band(outer, inner, closed=False):
        n = len(outer)
        rng = range(n) if closed else range(n - 1)
        for k in rng:
            k2 = (k + 1) % n
            polys.append([outer[k], outer[k2], inner[k2], inner[k]])

    if kind == "x":
        r = 8.1
        for a, b in (((-r, -r), (r, r)), ((-r, r), (r, -r))):
            band(*shapes.bar(a, b, 3.4))
    elif kind == "o":
        o, i = shapes.arc(0.0, 0.0, 8.2, 4.6, 0.0, 2.0 * math.pi, 32)
        band(o[:-1], i[:-1], closed=True)
    elif kind == "ribs":
        for v in (-5.6, 0.0, 5.6):
            band(*shapes.bar((-8.0, v), (8.0, v), 2.6))
    elif kind == "chevrons":
        for v in (-5.0, 2.2):
            band(*shapes.polyline([(-7.2, v - 1.2), (0.0, v + 5.0), (7.2, v - 1.2)], 2.8))
    elif kind == "diamond":
        polys.append([(0.0, -7.6), (7.6, 0.0), (0.0, 7.6), (-7.6, 0.0)])
    elif kind == "studs":
        for a in (-6.5, 6.5):
            for b in (-6.5, 6.5):
                polys.append([(a - 1.7, b - 1.7), (a + 1.7, b - 1.7), (a + 1.7, b + 1.7),
                              (a - 1.7, b + 1.7)])
    elif kind == "void":
        polys.append([(-10.0, -10.0), (10.0, -10.0), (10.0, 10.0), (-10.0, 10.0)])
    elif kind == "checker":
        step = 5.0
        for i in range(4):
            for j in range(4):
                if (i + j) % 2 == 1:
                    a0, b0 = -10.0 + i * step, -10.0 + j * step
                    polys.append([(a0, b0), (a0 + step, b0), (a0 + step, b0 + step), (a0, b0 + step)])
    return polys


def iso_cube(p, cx, cy, size, look, light=(1.0, 0.80, 0.62), alpha=255):
    """Isometric drawing of a game block with its frame, panel and emblem on the
    three visible faces. (cx, cy) is the centre of the hexagon outline, `size` the
    edge length, both in final pixels; `light` shades top, left and right."""
    body, emblem, kind = BLOCK_LOOKS[look] if isinstance(look, str) else look
    c, s = math.cos(math.radians(30.0)) * size, size
    faces = [
        ((cx, cy - s / 2), (c / 2, -s / 4), (-c / 2, -s / 4), light[0]),  # top
        ((cx - c / 2, cy + s / 4), (c / 2, s / 4), (0.0, -s / 2), light[1]),  # left
        ((cx + c / 2, cy + s / 4), (c / 2, -s / 4), (0.0, -s / 2), light[2]),  # right
    ]
    for centre, hu, hv, k in faces:
        def at(a, b, centre=centre, hu=hu, hv=hv):
            return (centre[0] + hu[0] * a / 15.0 + hv[0] * b / 15.0,
                    centre[1] + hu[1] * a / 15.0 + hv[1] * b / 15.0)

        def sq(h):
            return [at(-h, -h), at(h, -h), at(h, h), at(-h, h)]

        p.poly(sq(15.0), shade(body, k * 0.72, alpha))  # chamfer
        p.poly(sq(13.8), shade(body, k, alpha))  # frame
        p.poly(sq(11.0), shade(body, k * 0.74, alpha))  # bevel into the panel
        if kind == "checker":
            p.poly(sq(10.0), shade(emblem, k, alpha))
            for poly in _emblem_polys(kind):
                p.poly([at(a, b) for a, b in poly], shade((20, 20, 26), k, alpha))
            continue
        p.poly(sq(10.0), shade(body, k * (0.92 if kind != "studs" else 0.75), alpha))
        for poly in _emblem_polys(kind):
            p.poly([at(a, b) for a, b in poly], shade(emblem, k, alpha))
