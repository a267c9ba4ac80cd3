"""The face images of the blocks and the floor tile: the bevel, the raised frame,
the recessed panel and the emblem of a block face, and the tile's grooves,
drawn as pictures instead of geometry (a level draws hundreds of blocks, and
their relief was most of a frame's triangles).

Face units run from -15 to 15 on both axes with b up, as on a block face; the
image has its top row at b = 15. Shapes are drawn four times larger and
shrunk, so their edges are smooth. Recessed and sloping parts are painted in
the shade the old relief had under the game's top light.
"""

import math

from PIL import Image, ImageDraw

SIZE = 128  # pixels a side of a face image
SUPER = 4  # drawn this much larger, then shrunk
HALF = 15.0
EDGE = 14.7  # the dark seam between neighbouring blocks, outside this
CHAMFER_IN = 13.8  # inner edge of the bevel
FRAME_IN = 11.0  # inner edge of the raised frame
PANEL = 10.0  # half-size of the recessed panel


def _rgb(colour):
    return tuple(max(0, min(255, int(round(c * 255.0)))) for c in colour)


def _shade(colour, k):
    return tuple(c * k for c in colour)


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Face:
    """A face image being drawn, in face units: half_a wide and half_b high
    either side of the centre, size pixels across."""

    def __init__(self, base, half_a=HALF, half_b=HALF, size=SIZE):
        self.half_a, self.half_b = half_a, half_b
        self.scale = size * SUPER / (2.0 * half_a)
        self.size = (size, int(round(size * half_b / half_a)))
        self.img = Image.new("RGB", (self.size[0] * SUPER, self.size[1] * SUPER), _rgb(base))
        self.draw = ImageDraw.Draw(self.img)

    def px(self, a, b):
        return ((a + self.half_a) * self.scale, (self.half_b - b) * self.scale)

    def square(self, half, colour, centre=(0.0, 0.0)):
        a, b = centre
        self.polygon([(a - half, b - half), (a + half, b - half), (a + half, b + half),
                      (a - half, b + half)], colour)

    def polygon(self, points, colour):
        self.draw.polygon([self.px(a, b) for a, b in points], fill=_rgb(colour))

    def bar(self, a, b, width, colour):
        """A straight band of the given width from point a to point b."""
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        n = math.hypot(dx, dy)
        ox, oy = -dy / n * width / 2.0, dx / n * width / 2.0
        self.polygon([(ax + ox, ay + oy), (bx + ox, by + oy), (bx - ox, by - oy),
                      (ax - ox, ay - oy)], colour)

    def arc_band(self, centre, radius, width, start, end, colour):
        """A band of the given width along a circle, from angle start down to
        end (degrees, counter-clockwise from +a)."""
        steps = 24
        outer, inner = [], []
        for k in range(steps + 1):
            t = math.radians(start + (end - start) * k / steps)
            for r, out in ((radius + width / 2.0, outer), (radius - width / 2.0, inner)):
                out.append((centre[0] + r * math.cos(t), centre[1] + r * math.sin(t)))
        for k in range(steps):
            self.polygon([outer[k], outer[k + 1], inner[k + 1], inner[k]], colour)

    def disc(self, centre, radius, colour):
        (x0, y0), (x1, y1) = self.px(centre[0] - radius, centre[1] + radius), self.px(
            centre[0] + radius, centre[1] - radius)
        self.draw.ellipse([x0, y0, x1, y1], fill=_rgb(colour))

    def image(self):
        small = self.img.resize(self.size, Image.LANCZOS)
        return small.convert("RGBA")


def framed(body, panel):
    """The face every block shares: seam, bevel, frame and the sloping step
    down into the recessed panel."""
    f = Face(_shade(body, 0.45))
    f.square(EDGE, _mix(body, (1.0, 1.0, 1.0), 0.18))
    f.square(CHAMFER_IN, body)
    f.square(FRAME_IN, _shade(body, 0.62))
    f.square(PANEL, panel)
    return f


def emblem_x(f, colour):
    r = PANEL - 1.9
    f.bar((-r, -r), (r, r), 3.4, colour)
    f.bar((-r, r), (r, -r), 3.4, colour)


def _ring_points(radius, sides, turn):
    return [(radius * math.cos(turn + 2.0 * math.pi * k / sides),
             radius * math.sin(turn + 2.0 * math.pi * k / sides)) for k in range(sides)]


def emblem_o(f, colour, panel):
    f.polygon(_ring_points(8.2, 8, math.pi / 8.0), colour)
    f.polygon(_ring_points(4.6, 8, math.pi / 8.0), panel)


def emblem_ribs(f, colour):
    for v in (-5.6, 0.0, 5.6):
        f.bar((-8.0, v), (8.0, v), 2.6, colour)


def emblem_chevrons(f, colour):
    # Two upward chevrons: the elevator's direction of travel.
    for v in (-5.0, 2.2):
        f.bar((-7.2, v - 1.2), (0.0, v + 5.0), 2.8, colour)
        f.bar((0.0, v + 5.0), (7.2, v - 1.2), 2.8, colour)


def emblem_diamond(f, colour):
    f.polygon([(0.0, -7.6), (7.6, 0.0), (0.0, 7.6), (-7.6, 0.0)], colour)


def emblem_checker(f, light, dark):
    n = 4
    step = 2.0 * PANEL / n
    for i in range(n):
        for j in range(n):
            a0, b0 = -PANEL + i * step, -PANEL + j * step
            colour = light if (i + j) % 2 == 0 else dark
            f.polygon([(a0, b0), (a0 + step, b0), (a0 + step, b0 + step), (a0, b0 + step)], colour)


def studs(f, colour):
    for a in (-6.5, 6.5):
        for b in (-6.5, 6.5):
            f.square(1.7, _shade(colour, 0.8), (a + 0.25, b - 0.25))
            f.square(1.7, colour, (a, b))


def black_face(body, void):
    # A deeper, wider hole than the other blocks: the block that swallows missiles.
    f = Face(_shade(body, 0.45))
    f.square(EDGE, _mix(body, (1.0, 1.0, 1.0), 0.18))
    f.square(CHAMFER_IN, body)
    f.square(FRAME_IN - 1.0, _shade(void, 3.0))
    f.square(PANEL - 2.5, void)
    return f


def question_mark(f, colour, size, lift):
    """A '?' of `size` times its 16-unit design height, raised by lift."""
    f.arc_band((0.0, 3.0 * size + lift), 3.35 * size, 2.3 * size, 200.0, -90.0, colour)
    f.bar((0.0, 0.6 * size + lift), (0.0, -3.4 * size + lift), 2.3 * size, colour)
    f.disc((0.0, -6.4 * size + lift), 1.5 * size, colour)


def help_face(body, glyph):
    """The help lantern's side (16 x 24 units): a glowing '?' framed by the
    bevel; its top shows the middle 16 x 16 of the same image."""
    f = Face(_shade(body, 0.6), 8.0, 12.0, 64)
    f.polygon([(-7.3, -11.3), (7.3, -11.3), (7.3, 11.3), (-7.3, 11.3)], body)
    question_mark(f, glyph, 1.2, 0.6)
    return f


def tile_face(top):
    """Floor tile: a flat top whose border slopes down into the V-groove it
    shares with its neighbours; the groove walls face away from the light."""
    f = Face(_shade(top, 0.30))
    f.square(HALF - 0.35, _shade(top, 0.55))
    f.square(HALF - 1.1, top)
    return f
