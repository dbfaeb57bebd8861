"""Cell backgrounds (media/<theme>/fields/) and the finish, water and crack pictures."""

from itertools import product

from palette import *  # noqa: F401,F403
from parts import floor_tile, hero, shadow, sparkle, star, wall_tile
from svg import circle, ellipse, g, path, poly, rect

CELL = 128
F = "media/castle/fields/"


def water_names():
    """The 47 water tiles: a digit per neighbour (NW N NE W E SW S SE), 1 where that neighbour is
    not water; a corner may be 0 only when both edges beside it are 0."""
    names = []
    for n, w, e, s in product((0, 1), repeat=4):
        corners = {}
        free = []
        for key, a, b in (("nw", n, w), ("ne", n, e), ("sw", s, w), ("se", s, e)):
            if a == 0 and b == 0:
                free.append(key)
            else:
                corners[key] = 1
        for bits in product((0, 1), repeat=len(free)):
            c = dict(corners)
            c.update(zip(free, bits))
            names.append("water%d%d%d%d%d%d%d%d.png" % (c["nw"], n, c["ne"], w, e, c["sw"], s, c["se"]))
    return sorted(set(names))


def water_tile(code):
    nw, n, ne, w, e, sw_, s, se = (int(ch) for ch in code)
    bank = 20  # width of the stone bank on a side whose neighbour is dry land
    x0 = bank if w else -24
    y0 = bank if n else -24
    x1 = CELL - bank if e else CELL + 24
    y1 = CELL - bank if s else CELL + 24
    inner = [(cx, cy) for flag, cx, cy in ((nw and not n and not w, 0, 0), (ne and not n and not e, CELL, 0),
                                           (sw_ and not s and not w, 0, CELL), (se and not s and not e, CELL, CELL))
             if flag]
    parts = [rect(0, 0, CELL, CELL, STONE_DARK, sw=0)]
    for px, py, r in ((12, 10, 3), (100, 8, 2.5), (118, 60, 3), (8, 90, 2.5), (70, 120, 3)):
        parts.append(circle(px, py, r, MORTAR, sw=0))
    parts.append(rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, INK, rx=19, sw=0))
    parts.append(rect(x0, y0, x1 - x0, y1 - y0, WATER, rx=16, sw=0))
    # wave marks sit on a fixed grid so neighbouring tiles continue one another
    for y in (30, 70, 108):
        for x in (16, 60, 100):
            if x - 10 > x0 + 4 and x + 16 < x1 - 4 and y - 6 > y0 + 4 and y + 6 < y1 - 4:
                parts.append(path("M%d,%d q6,-5 12,0 q6,5 12,0" % (x - 8, y), stroke=WATER_LIGHT, sw=3))
    parts.append(rect(x0 + 4, y0 + 4, x1 - x0 - 8, y1 - y0 - 8, "none", rx=13, stroke=FOAM, sw=3, opacity=0.8))
    for cx, cy in inner:
        parts.append(circle(cx, cy, bank + 3, INK, sw=0))
        parts.append(circle(cx, cy, bank, STONE_DARK, sw=0))
    return g(*parts)


def start_field():
    return g(floor_tile(1),
             circle(64, 68, 44, GREEN, sw=0, opacity=0.25),
             circle(64, 68, 40, "none", stroke=GREEN_DARK, sw=5, stroke_dasharray="10,7"),
             circle(64, 68, 28, LEAF, sw=3.5),
             circle(64, 68, 18, "#A8E07A", sw=0),
             star(64, 68, 13, WHITE, sw=2.5))


def finish_mark(glow=0.0, hue=GOLD, hue_dark=GOLD_DARK):
    """The finish: a golden pad under a flag, with a glow that the animation frames raise."""
    parts = []
    if glow:
        parts.append(circle(64, 74, 44 + 14 * glow, GLOW, sw=0, opacity=0.35 + 0.3 * glow))
    parts += [ellipse(64, 86, 46, 26, hue_dark, sw=LINE),
              ellipse(64, 82, 40, 21, hue, sw=3),
              ellipse(64, 82, 28, 13, "none", stroke=GOLD_LIGHT, sw=3, opacity=0.9),
              rect(60, 20, 7, 66, WOOD_DARK, rx=3, sw=3),
              path("M66,22 Q84,16 100,24 Q88,32 100,42 Q84,48 66,40 Z", RED, sw=3.2),
              path("M72,28 Q82,26 90,29", stroke=WHITE, sw=2.5, opacity=0.6),
              circle(63.5, 18, 5, GOLD, sw=2.5)]
    if glow:
        for i, (x, y) in enumerate([(22, 36), (106, 60), (30, 104), (100, 104), (40, 18)]):
            if i < 2 + round(glow * 3):
                parts.append(sparkle(x, y, 9 + 3 * glow, WHITE))
    return g(*parts)


def finish_for(hid):
    c = HEROES[hid]
    return g(finish_mark(0, c["body"], c["body_dark"]))


def random_base():
    return g(floor_tile(2),
             rect(12, 12, 104, 104, "#FFFFFF", rx=14, sw=0, opacity=0.25),
             rect(12, 12, 104, 104, "none", rx=14, stroke=PURPLE, sw=4.5, stroke_dasharray="12,8"))


def question_mark():
    return g(circle(64, 64, 34, PURPLE, sw=LINE),
             circle(64, 64, 30, "none", stroke="#B896F0", sw=3),
             path("M52,54 Q52,40 64,40 Q78,40 78,53 Q78,62 68,66 Q64,68 64,76", stroke=WHITE, sw=9),
             circle(64, 89, 5.5, WHITE, sw=0))


def crack(level):
    lines = ["M30,20 L46,48 L40,70 L58,96", "M46,48 L74,52 L92,36", "M74,52 L84,84 L104,96"]
    if level > 1:
        lines += ["M58,96 L52,118", "M40,70 L16,76", "M84,84 L70,110", "M92,36 L110,24", "M58,96 L84,84"]
    body = [floor_tile(3)]
    for d in lines:
        body.append(path(d, stroke=INK, sw=5 if level > 1 else 4))
        body.append(path(d, stroke=STONE_DARK, sw=2, transform="translate(1,1.5)"))
    if level > 1:
        body.append(poly([(46, 48), (74, 52), (84, 84), (58, 96), (40, 70)], STONE_DARK, sw=0, opacity=0.55))
    return g(*body)


def water_splash(hid=None):
    """Overlays of the drowning animation, drawn over whatever water tile the cell has."""
    parts = []
    parts += [ellipse(64, 70, 38, 20, FOAM, sw=3),
              ellipse(64, 70, 26, 12, WATER, sw=2.5)]
    if hid is None:
        for x, y, r in ((34, 40, 7), (54, 28, 9), (78, 30, 8), (96, 44, 6), (64, 46, 6)):
            parts.append(circle(x, y, r, FOAM, sw=2.5))
    else:
        c = HEROES[hid]
        # only the hero's head piece floats: the hero has gone under, safe and sound in a moment
        parts += [ellipse(64, 70, 18, 7, WATER_DEEP, sw=0, opacity=0.6),
                  circle(46, 52, 5, FOAM, sw=2), circle(86, 48, 4, FOAM, sw=2),
                  ellipse(64, 66, 16, 7, c["hat"], sw=3), circle(64, 62, 5, c["trim"], sw=2.5)]
    return g(*parts)


def make(reg):
    for i, v in enumerate("abcd"):
        reg.add(F + "image-1%s.png" % v, CELL, CELL, floor_tile(i))
    reg.add(F + "start.png", CELL, CELL, start_field())
    reg.add(F + "meta1.png", CELL, CELL, floor_tile(0))
    reg.add(F + "meta-field.png", CELL, CELL, finish_mark(0))
    reg.add(F + "meta-field-1a.png", CELL, CELL, finish_mark(0.5))
    reg.add(F + "meta-field-1b.png", CELL, CELL, finish_mark(1.0))
    reg.add(F + "meta-field-main.png", CELL, CELL, g(floor_tile(0), finish_for("main")))
    reg.add(F + "meta-field-b1.png", CELL, CELL, g(floor_tile(0), finish_for("b1")))
    reg.add(F + "if-field-empty.png", CELL, CELL, random_base())
    reg.add(F + "condition-field-1.png", CELL, CELL, question_mark())
    reg.add(F + "field-crack-a.png", CELL, CELL, crack(1))
    reg.add(F + "field-crack-b.png", CELL, CELL, crack(2))
    reg.add(F + "wall.png", CELL, CELL, wall_tile())
    for name in water_names():
        reg.add(F + name, CELL, CELL, water_tile(name[5:13]))
    reg.add(F + "water_anim_1a.png", CELL, CELL, water_splash())
    for hid in ("main", "b1", "b2"):
        reg.add(F + "water_anim_1b-%s.png" % hid, CELL, CELL, water_splash(hid))
