"""Shared pieces: the base shapes every picture of the set is built from."""

import math

from palette import *  # noqa: F401,F403
from svg import circle, ellipse, el, f, g, line, path, poly, rect, tr


def shadow(cx=64, cy=116, rx=34, ry=8, op=0.22):
    """The soft contact shadow under anything that stands on a field."""
    return ellipse(cx, cy, rx, ry, SHADOW, sw=0, opacity=op)


def sparkle(cx, cy, r, fill=GLOW, sw=2.0, op=1.0):
    """A four-pointed twinkle."""
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r),
           (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return poly(pts, fill, sw=sw, opacity=op)


def star(cx, cy, r, fill=GOLD, sw=2.5, inner=0.45, rot=-90):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, sw=sw)


def puff(cx, cy, r, fill="#E9E4DC", sw=3.0, op=1.0):
    """A round cloud of dust or smoke."""
    bumps = [(0, 0, 1.0), (-0.75, 0.2, 0.7), (0.75, 0.2, 0.7), (-0.35, -0.5, 0.65), (0.4, -0.45, 0.6)]
    outl = "".join(circle(cx + dx * r, cy + dy * r, rr * r, INK, sw=sw * 2) for dx, dy, rr in bumps)
    fill_ = "".join(circle(cx + dx * r, cy + dy * r, rr * r, fill, sw=0) for dx, dy, rr in bumps)
    return g(outl, fill_, opacity=op if op != 1.0 else None)


# ---------------------------------------------------------------- floors and walls

def floor_tile(variant=0, base=STONE, light=STONE_LIGHT, dark=STONE_DARK):
    """Sandstone floor slab filling the whole cell. Edges are drawn so neighbouring cells meet
    as a tiled floor; the variants move the cracks and pebbles so a board does not look stamped."""
    parts = [rect(0, 0, 128, 128, MORTAR, sw=0),
             rect(3, 3, 122, 122, base, rx=10, sw=0),
             path("M13,6 H115 Q122,6 122,13 V20 Q64,12 6,20 V13 Q6,6 13,6 Z", light, sw=0, opacity=0.8),
             rect(3, 3, 122, 122, "none", rx=10, stroke=dark, sw=2.5)]
    marks = [
        ["M30,84 l10,6 l8,-3", "M88,36 l6,7"],
        ["M22,40 l9,4", "M80,86 l9,-4 l6,5"],
        ["M92,28 l-6,10 l4,6", "M34,96 l12,2"],
        ["M60,30 l6,8", "M26,74 l8,-2", "M96,96 l-8,-4"],
    ][variant % 4]
    for m in marks:
        parts.append(path(m, stroke=dark, sw=2.2))
    pebbles = [[(98, 70, 3.0), (40, 30, 2.2)], [(60, 100, 2.6), (100, 50, 2.0)],
               [(70, 64, 2.4), (24, 106, 2.0)], [(44, 54, 2.4), (104, 110, 2.2)]][variant % 4]
    for x, y, r in pebbles:
        parts.append(circle(x, y, r, dark, sw=0, opacity=0.7))
    return g(*parts)


def wall_tile():
    """Castle wall of grey blocks: the ground of lamps, torches and their wires."""
    parts = [rect(0, 0, 128, 128, WALL_DARK, sw=0)]
    rows = [(2, 40, [(2, 60), (64, 62)]), (44, 40, [(-30, 60), (32, 62), (96, 60)]),
            (86, 40, [(2, 60), (64, 62)])]
    for y, h, bricks in rows:
        for x, w in bricks:
            x0, x1 = max(x, 2), min(x + w, 126)
            parts.append(rect(x0, y, x1 - x0, h - 2, WALL, rx=5, sw=0))
            parts.append(rect(x0 + 3, y + 3, x1 - x0 - 6, 7, WALL_LIGHT, rx=3, sw=0, opacity=0.7))
    return g(*parts)


# ---------------------------------------------------------------- heroes

def _eyes(pos, r, mood, look=(0.5, 0.6)):
    out = []
    for (x, y) in pos:
        if mood == "happy":
            out.append(path("M%s,%s Q%s,%s %s,%s" % (f(x - r), f(y + 1), f(x), f(y - r * 1.3), f(x + r), f(y + 1)),
                            sw=3.4))
        elif mood in ("dizzy",):
            k = r * 0.7
            out.append(path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - k), f(y - k), f(x + k), f(y + k),
                                                             f(x + k), f(y - k), f(x - k), f(y + k)), sw=3.4))
        elif mood in ("sleepy", "closed"):
            out.append(path("M%s,%s Q%s,%s %s,%s" % (f(x - r), f(y), f(x), f(y + r * 0.9), f(x + r), f(y)), sw=3.4))
        else:
            out.append(circle(x, y, r, WHITE, sw=2.8))
            px, py = x + look[0] * r * 0.5, y + look[1] * r * 0.35
            out.append(circle(px, py, r * 0.52, INK, sw=0))
            out.append(circle(px + r * 0.2, py - r * 0.25, r * 0.18, WHITE, sw=0))
            if mood == "sad":
                out.append(path("M%s,%s L%s,%s" % (f(x - r), f(y - r * 1.25), f(x + r * 0.8),
                                                   f(y - r * 1.6 if x < 64 else y - r * 1.0)), sw=3))
            if mood == "worried":
                out.append(path("M%s,%s L%s,%s" % (f(x - r * 0.8), f(y - r * (1.2 if x < 64 else 1.6)),
                                                   f(x + r * 0.8), f(y - r * (1.6 if x < 64 else 1.2))), sw=3))
    return "".join(out)


def _mouth(cx, cy, w, mood):
    if mood in ("happy", "smile"):
        return path("M%s,%s Q%s,%s %s,%s" % (f(cx - w), f(cy), f(cx), f(cy + w * 0.9), f(cx + w), f(cy)),
                    "#A83A3A", sw=3)
    if mood in ("surprised", "dizzy"):
        return ellipse(cx, cy + 2, w * 0.45, w * 0.55, "#A83A3A", sw=2.6)
    if mood in ("sad", "sleepy"):
        return path("M%s,%s Q%s,%s %s,%s" % (f(cx - w * 0.7), f(cy + 4), f(cx), f(cy - 2), f(cx + w * 0.7),
                                             f(cy + 4)), sw=3)
    if mood == "worried":
        return path("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % (f(cx - w * 0.8), f(cy + 2), f(w * 0.4), f(-4),
                                                        f(w * 0.8), f(w * 0.4), f(4), f(w * 0.8)), sw=3)
    return path("M%s,%s Q%s,%s %s,%s" % (f(cx - w), f(cy), f(cx), f(cy + w * 0.7), f(cx + w), f(cy)), sw=3)


HERO_SHAPE = {
    # body centre, radii, eye places, eye radius
    "main": {"cx": 64, "cy": 86, "rx": 31, "ry": 31, "eyes": [(53, 78), (75, 78)], "er": 8.5},
    "b1": {"cx": 64, "cy": 90, "rx": 25, "ry": 27, "eyes": [(55, 85), (73, 85)], "er": 7.5},
    "b2": {"cx": 64, "cy": 90, "rx": 38, "ry": 27, "eyes": [(50, 84), (78, 84)], "er": 8.5},
}


def battery_pack(x, y, w=22, h=30, level=1.0):
    """The energy pack a hero carries in battery levels; level 0 draws it empty and red."""
    col = GREEN if level > 0.5 else (GOLD if level > 0 else RED)
    fill_h = (h - 8) * level
    return g(rect(x + w * 0.3, y - 5, w * 0.4, 6, IRON, rx=2, sw=2.5),
             rect(x, y, w, h, "#2B3340", rx=5, sw=3),
             rect(x + 4, y + h - 4 - fill_h, w - 8, fill_h, col, rx=2, sw=0) if fill_h > 0
             else rect(x + 4, y + h - 8, w - 8, 4, RED, rx=1.5, sw=0),
             path("M%s,%s l-6,9 h6 l-3,9 l9,-12 h-6 l3,-6 z" % (f(x + w * 0.55), f(y + 5)), WHITE, sw=1.2))


def _headwear(hid, view, c):
    """Each hero's own head piece is what sets its silhouette apart."""
    s = HERO_SHAPE[hid]
    if hid == "main":
        # a rounded knight's cap with a red plume
        plume_x = 64 if view in ("front", "back") else 48
        return g(path("M%s,%s c-2,-14 8,-24 20,-22 c-8,4 -12,10 -10,20 z" % (f(plume_x - 6), f(46)), c["trim"], sw=3),
                 path("M34,66 C32,38 96,38 94,66 Q64,58 34,66 Z", c["hat"], sw=LINE),
                 path("M40,56 C46,46 60,44 70,45", stroke=WHITE, sw=3, opacity=0.55),
                 path("M33,67 Q64,58 95,67", stroke=c["hat_dark"], sw=5))
    if hid == "b1":
        tip = (88, 14) if view in ("front", "back") else (34, 16)
        return g(path("M38,67 Q50,38 %s,%s Q74,44 92,67 Z" % (f(tip[0] - 14), f(tip[1] + 4)), c["hat"], sw=LINE),
                 circle(tip[0] - 14, tip[1] + 4, 6, c["trim"], sw=3),
                 path("M50,62 l2,-5 l2,5 l5,1 l-4,3 l1,5 l-4,-3 l-4,3 l1,-5 l-4,-3 z", c["trim"], sw=1.5)
                 if view != "back" else "",
                 ellipse(64, 67, 33, 7, c["hat_dark"], sw=3.5))
    # b2: round ears and a small crown
    ears = []
    if view in ("front", "back"):
        ear_pos = [(32, 66), (96, 66)]
    else:
        ear_pos = [(44, 63)]
    for ex, ey in ear_pos:
        ears.append(circle(ex, ey, 12, c["body"], sw=LINE))
        if view != "back":
            ears.append(circle(ex, ey, 6, c["belly"], sw=0))
    cx = 64 if view in ("front", "back") else 62
    crown = path("M%s,66 l-2,-18 l8,8 l6,-12 l6,12 l8,-8 l-2,18 z" % f(cx - 12), c["hat"], sw=3.2)
    gem = circle(cx, 59, 2.8, c["trim"], sw=1.5)
    return g(*ears), g(crown, gem)


def hero(hid, view="front", mood="smile", battery=False, arms="down", soot=False):
    """One hero in the 128 cell box, feet at the bottom, facing front, back, left or right."""
    if view == "left":
        return g(hero(hid, "right", mood, battery, arms, soot), transform="translate(128,0) scale(-1,1)")
    c = dict(HEROES[hid])
    if soot:
        c.update(body="#7D6F68", body_dark="#5A4F4A", belly="#B9ADA6", hat="#6E6A70", trim="#8C8488")
    s = HERO_SHAPE[hid]
    cx, cy, rx, ry = s["cx"], s["cy"], s["rx"], s["ry"]
    side = view == "right"
    out = [shadow(64, 118, rx + 6, 7)]
    # feet
    if side:
        out += [ellipse(cx - 10, 116, 11, 6, c["body_dark"], sw=3), ellipse(cx + 12, 117, 12, 6, c["body_dark"], sw=3)]
    else:
        out += [ellipse(cx - 14, 116, 11, 6, c["body_dark"], sw=3), ellipse(cx + 14, 116, 11, 6, c["body_dark"], sw=3)]
    if battery and view in ("front", "right"):
        out.append(battery_pack(cx - rx - 8 if side else cx + rx - 14, cy - ry + 6))
    hw = _headwear(hid, view, c)
    if isinstance(hw, tuple):  # b2's ears go behind the body, its crown on top
        out.append(hw[0])
        hw = hw[1]
    # arms behind body in the up pose
    if arms == "up":
        out += [path("M%s,%s q-14,-10 -14,-26" % (f(cx - rx + 6), f(cy - 4)), stroke=INK, sw=13),
                path("M%s,%s q14,-10 14,-26" % (f(cx + rx - 6), f(cy - 4)), stroke=INK, sw=13),
                path("M%s,%s q-14,-10 -14,-26" % (f(cx - rx + 6), f(cy - 4)), stroke=c["body"], sw=7),
                path("M%s,%s q14,-10 14,-26" % (f(cx + rx - 6), f(cy - 4)), stroke=c["body"], sw=7)]
    out.append(ellipse(cx, cy, rx, ry, c["body"], sw=LINE))
    # a darker lower rim gives the body volume with light from the top left
    out.append(path("M%s,%s A%s,%s 0 0 0 %s,%s" % (f(cx - rx + 3), f(cy + 6), f(rx - 3), f(ry - 3),
                                                   f(cx + rx - 3), f(cy + 6)),
                    stroke=c["body_dark"], sw=5, opacity=0.5))
    out.append(ellipse(cx - rx * 0.45, cy - ry * 0.55, rx * 0.22, ry * 0.14, WHITE, sw=0, opacity=0.45))
    if view == "front":
        out.append(ellipse(cx, cy + ry * 0.38, rx * 0.55, ry * 0.45, c["belly"], sw=0))
    elif side:
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx + rx * 0.2), f(cy + ry * 0.95), f(cx + rx * 1.0), f(cy + ry * 0.9),
                                                 f(cx + rx * 0.92), f(cy + ry * 0.05)), c["belly"], sw=0, opacity=0.9))
    if soot:
        out += [circle(cx - 10, cy + 8, 6, "#4A403C", sw=0, opacity=0.6), circle(cx + 14, cy - 2, 5, "#4A403C", sw=0, opacity=0.6)]
    # arms at the sides
    if arms == "down":
        if side:
            arm = "M%s,%s Q%s,%s %s,%s" % (f(cx - 6), f(cy - 2), f(cx - 4), f(cy + 12), f(cx + 6), f(cy + 18))
            out.append(path(arm, stroke=INK, sw=12.5))
            out.append(path(arm, stroke=c["body"], sw=6.5))
        else:
            out.append(ellipse(cx - rx + 1, cy + 8, 7, 11, c["body"], sw=3.2, transform="rotate(20 %s %s)" % (f(cx - rx + 1), f(cy + 8))))
            out.append(ellipse(cx + rx - 1, cy + 8, 7, 11, c["body"], sw=3.2, transform="rotate(-20 %s %s)" % (f(cx + rx - 1), f(cy + 8))))
    elif arms == "forward" and side:
        out.append(ellipse(cx + rx - 2, cy + 4, 11, 7, c["body"], sw=3.2))
    # face
    if view == "front":
        out.append(_eyes(s["eyes"], s["er"], mood))
        ey = s["eyes"][0][1]
        out.append(_mouth(cx, ey + 14, 8, mood))
        if mood in ("smile", "happy"):
            out.append(ellipse(s["eyes"][0][0] - 7, ey + 10, 5, 3, PINK, sw=0, opacity=0.7))
            out.append(ellipse(s["eyes"][1][0] + 7, ey + 10, 5, 3, PINK, sw=0, opacity=0.7))
    elif side:
        ex, ey = s["eyes"][1]
        ex = cx + rx * 0.5
        out.append(_eyes([(ex, ey)], s["er"], mood, look=(1.0, 0.4)))
        out.append(path("M%s,%s q6,6 12,0" % (f(ex - 1), f(ey + 13)), "#A83A3A", sw=3))
    else:
        # from behind: a soft shade down the back instead of a face
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx), f(cy - ry * 0.5), f(cx + 3), f(cy), f(cx), f(cy + ry * 0.6)),
                        stroke=c["body_dark"], sw=3, opacity=0.45))
    out.append(hw)
    if battery and view == "back":
        out.append(battery_pack(cx - 12, cy - 12))
    return g(*out)


def hero_head(hid):
    """The hero's head and head piece filling a square: the hero's icon in panels and blocks."""
    return g(hero(hid, "front", "smile"), transform="translate(-12,-6) scale(1.19)")
