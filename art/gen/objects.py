"""Overlays of media/<theme>/modificators/: obstacles with their removal frames, chests with
their opening frames, teleports, doors, buttons, lamps, torches, wires, figures, the box, the
count badge, the envelopes and the floor specials."""

from palette import *  # noqa: F401,F403
from parts import hero, puff, shadow, sparkle, star
from svg import circle, ellipse, g, line, path, poly, rect

M = "media/castle/modificators/"


# ---------------------------------------------------------------- obstacles

def lianas(cut=0):
    """Vines hanging over the way; each cut shortens them until they lie on the ground."""
    parts = [path("M6,10 Q64,22 122,10", stroke=INK, sw=12), path("M6,10 Q64,22 122,10", stroke=GREEN_DARK, sw=7)]
    lengths = [(20, 100), (40, 112), (64, 104), (88, 114), (108, 98)]
    for i, (x, l) in enumerate(lengths):
        ln = l * (1.0 - 0.3 * cut) if cut < 3 else 26
        d = "M%d,14 Q%d,%d %d,%d" % (x, x + (8 if i % 2 else -8), 14 + ln / 2, x, 14 + ln)
        parts += [path(d, stroke=INK, sw=10), path(d, stroke=GREEN, sw=5)]
        for k in range(1, 4):
            ly = 14 + ln * k / 4
            parts.append(ellipse(x + (7 if k % 2 else -7), ly, 8, 4.5, LEAF, sw=2.5,
                                 transform="rotate(%d %d %d)" % (30 if k % 2 else -30, x + (7 if k % 2 else -7), ly)))
    if cut:
        for i in range(cut):
            x = 30 + 30 * i
            parts += [path("M%d,112 q14,-6 26,2" % x, stroke=INK, sw=9), path("M%d,112 q14,-6 26,2" % x, stroke=GREEN, sw=4)]
    return g(*parts)


def bear_trap(state="open"):
    parts = [shadow(64, 96, 50, 14, 0.3), ellipse(64, 86, 48, 20, IRON, sw=LINE), ellipse(64, 86, 36, 13, "#4A4F58", sw=2.5),
             circle(64, 86, 8, IRON_LIGHT, sw=3)]
    if state == "open":
        for sgn in (-1, 1):
            teeth = []
            for i in range(6):
                x = 30 + i * 13.6
                teeth += [(x, 86 + sgn * 4), (x + 6.8, 86 + sgn * 22)]
            teeth.append((98, 86 + sgn * 4))
            parts.append(path("M" + " L".join("%.1f,%.1f" % p for p in teeth), stroke=IRON_LIGHT, sw=4))
    else:
        parts.append(path("M22,60 Q64,40 106,60 L100,74 Q64,58 28,74 Z", IRON_LIGHT, sw=LINE))
        parts.append(path("M26,66 Q64,50 102,66", stroke=INK, sw=2))
        if state == "branch":
            parts += [path("M12,40 L116,74", stroke=INK, sw=13), path("M12,40 L116,74", stroke=WOOD, sw=7),
                      ellipse(16, 36, 9, 5, LEAF, sw=2.5)]
    return g(*parts)


def campfire(state="fire"):
    parts = [shadow(64, 110, 44, 10, 0.3),
             rect(22, 92, 84, 14, WOOD_DARK, rx=6, sw=LINE, transform="rotate(12 64 99)"),
             rect(22, 92, 84, 14, WOOD, rx=6, sw=LINE, transform="rotate(-12 64 99)")]
    if state == "fire":
        parts += [path("M64,16 C90,44 98,60 90,80 Q84,96 64,96 Q42,96 38,80 C32,62 44,52 48,36 C54,50 58,52 60,50 C56,38 58,28 64,16 Z", FIRE, sw=LINE),
                  path("M64,46 C78,62 82,72 76,84 Q70,92 64,92 Q54,92 52,84 C48,74 56,66 64,46 Z", FIRE_LIGHT, sw=2.5),
                  sparkle(96, 30, 6, FIRE_LIGHT), sparkle(28, 44, 5, FIRE_LIGHT)]
    elif state == "splash":
        parts += [path("M52,60 Q60,40 64,60 Q70,36 78,62", FIRE, sw=3),
                  puff(64, 50, 20, "#E8F4FA", op=0.95)]
        for x, y in ((30, 30), (96, 26), (44, 16), (84, 50)):
            parts.append(path("M%d,%d q-4,8 0,12 q4,-4 0,-12 z" % (x, y), WATER_LIGHT, sw=2.5))
    else:
        parts += [puff(58, 58, 14, "#D8D2CA", op=0.8), puff(80, 36, 10, "#E8E2DA", op=0.6),
                  circle(56, 94, 4, FIRE, sw=0), circle(72, 96, 3, FIRE_LIGHT, sw=0)]
    return g(*parts)


def rock(state=0):
    if state == 3:
        return g(shadow(64, 108, 44, 8), *[
            circle(x, y, r, c, sw=3.5) for x, y, r, c in
            ((36, 100, 12, WALL), (62, 104, 10, WALL_LIGHT), (88, 98, 13, WALL), (50, 88, 8, WALL_LIGHT),
             (76, 86, 7, WALL))])
    body = "M20,104 Q10,70 30,44 Q50,18 80,24 Q110,32 114,66 Q120,96 100,106 Z"
    parts = [shadow(64, 108, 50, 10, 0.3)]
    if state < 2:
        parts += [path(body, WALL, sw=LINE), path("M30,50 Q48,28 76,30", stroke=WALL_LIGHT, sw=6),
                  path("M84,70 q10,10 20,6", stroke=WALL_DARK, sw=3)]
        if state == 1:
            parts.append(path("M62,26 L56,50 L70,64 L58,86 L66,104", stroke=INK, sw=4))
            parts.append(sparkle(100, 24, 8, WHITE))
    else:
        parts += [path("M16,104 Q8,72 26,50 Q40,32 56,34 L50,60 L60,80 L52,104 Z", WALL, sw=LINE),
                  path("M70,104 L78,80 L66,60 L74,30 Q108,34 112,66 Q118,96 102,106 Z", WALL, sw=LINE),
                  circle(62, 110, 5, WALL_LIGHT, sw=2.5)]
    return g(*parts)


def snake(col, dark, state=0):
    if state == 3:
        return g(puff(64, 74, 26, "#F0ECE6", op=0.9), sparkle(30, 40, 8, WHITE), sparkle(100, 46, 7, GLOW))
    s = 1.0 if state < 2 else 0.6
    body = g(shadow(64, 108, 42, 9),
             ellipse(64, 96, 42, 14, col, sw=LINE), ellipse(64, 84, 30, 11, col, sw=LINE),
             path("M80,80 Q96,60 84,40", stroke=INK, sw=18), path("M80,80 Q96,60 84,40", stroke=col, sw=11),
             ellipse(78, 34, 18, 13, col, sw=LINE),
             path("M48,94 q8,-4 16,0 q8,4 16,0", stroke=dark, sw=3),
             (path("M68,32 q4,3 8,0 M82,32 q4,3 8,0", stroke=INK, sw=3) if state >= 1 else
              g(circle(72, 31, 4.5, GOLD_LIGHT, sw=2), circle(86, 31, 4.5, GOLD_LIGHT, sw=2),
                ellipse(72, 31, 1.3, 3.2, INK, sw=0), ellipse(86, 31, 1.3, 3.2, INK, sw=0))),
             path("M92,40 l10,2 l4,-4 m-4,4 l4,4", stroke=RED, sw=2.5) if state == 0 else "",
             transform="translate(%s,%s) scale(%s)" % (64 - 64 * s, 108 - 108 * s, s) if s != 1 else None)
    extra = [path("M30,20 h10 l-10,10 h10", stroke=INK, sw=3)] if state >= 1 else []
    if state == 2:
        extra.append(puff(40, 56, 12, "#F0ECE6", op=0.85))
    return g(body, *extra)


def gate(open_=0.0):
    """A portcullis in a stone arch, opened by the figurine."""
    parts = [path("M8,124 V40 Q8,8 64,8 Q120,8 120,40 V124 H100 V46 Q100,28 64,28 Q28,28 28,46 V124 Z", WALL, sw=LINE),
             path("M14,40 Q16,14 64,14", stroke=WALL_LIGHT, sw=4),
             circle(64, 18, 6, GOLD, sw=2.5)]
    lift = 86 * open_
    bars = []
    for x in (40, 56, 72, 88):
        bars.append(rect(x - 3, 30, 6, max(4, 92 - lift), IRON, sw=2.5))
    for y in (56, 86):
        if y - lift > 30:
            bars.append(rect(28, y - lift, 72, 6, IRON, sw=2.5))
    if open_ < 1:
        for x in (40, 56, 72, 88):
            bars.append(poly([(x - 4, 122 - lift), (x + 4, 122 - lift), (x, 128 - lift)], IRON_LIGHT, sw=2))
    parts.insert(0, rect(28, 30, 72, 94, "#3A2E28", sw=0, opacity=0.35))
    return g(*parts, *bars)


def chest(col, dark, state=0):
    """A chest with bands in its key's colour; the frames turn the key, lift the lid, let the
    glow out."""
    parts = [shadow(64, 112, 48, 9)]
    base = [rect(18, 60, 92, 50, WOOD, rx=6, sw=LINE), rect(18, 60, 92, 10, WOOD_DARK, sw=0, opacity=0.5),
            rect(30, 60, 10, 50, col, sw=3), rect(88, 60, 10, 50, col, sw=3)]
    lock = [rect(54, 64, 20, 22, col, rx=4, sw=3.5), circle(64, 73, 3.5, INK, sw=0), rect(62, 74, 4, 7, INK, sw=0)]
    if state == 0:
        lid = [path("M16,62 V46 Q16,28 40,28 H88 Q112,28 112,46 V62 Z", WOOD_LIGHT, sw=LINE),
               rect(30, 28, 10, 34, col, sw=3), rect(88, 28, 10, 34, col, sw=3)]
        parts += base + lid + lock
    elif state == 1:
        lid = [path("M16,62 V46 Q16,28 40,28 H88 Q112,28 112,46 V62 Z", WOOD_LIGHT, sw=LINE),
               rect(30, 28, 10, 34, col, sw=3), rect(88, 28, 10, 34, col, sw=3)]
        parts += base + lid + lock + [rect(60, 70, 26, 8, col, rx=3, sw=3, transform="rotate(-90 64 74)"),
                                      sparkle(90, 52, 8, WHITE)]
    else:
        glow = [ellipse(64, 56, 40, 24, GLOW, sw=0, opacity=0.8)] if state == 3 else []
        lid = [path("M18,58 L26,20 Q30,8 44,10 L96,18 Q108,22 106,34 L100,60 Z", WOOD_LIGHT, sw=LINE),
               path("M34,14 L28,56 M92,20 L88,58", stroke=col, sw=8)]
        inside = [rect(22, 58, 84, 12, "#4A2E1A", sw=3)]
        parts += lid + glow + base + inside + [rect(54, 64, 20, 22, col, rx=4, sw=3.5)]
        if state == 3:
            parts += [sparkle(40, 40, 9, WHITE), sparkle(88, 36, 7, WHITE), sparkle(64, 26, 10, GLOW)]
    return g(*parts)


def stone_hole():
    return g(ellipse(64, 80, 44, 24, "#2A1E18", sw=LINE), ellipse(64, 76, 36, 16, "#1A120E", sw=0),
             path("M22,72 Q64,52 106,72", stroke=STONE_DARK, sw=5),
             circle(100, 100, 8, WALL, sw=3), circle(30, 102, 6, WALL_LIGHT, sw=3))


# ---------------------------------------------------------------- switches and devices

def portal(active, exit_=False):
    """A teleport pad (purple) or its exit (teal): dull and still when off, glowing when on."""
    hue, rim = ("#31B7A8", "#1F7E74") if exit_ else (PURPLE, "#5A3A9A")
    if not active:
        hue = "#9C94A8" if not exit_ else "#8FA8A4"
    parts = [ellipse(64, 72, 50, 34, rim, sw=LINE), ellipse(64, 70, 40, 26, hue, sw=3)]
    if active:
        parts += [ellipse(64, 70, 28, 17, "none", stroke=WHITE, sw=3.5, opacity=0.8),
                  ellipse(64, 70, 14, 8, WHITE, sw=0, opacity=0.7),
                  sparkle(34, 38, 8, WHITE), sparkle(96, 34, 7, GLOW), sparkle(64, 22, 6, WHITE)]
    else:
        parts.append(ellipse(64, 70, 26, 15, "none", stroke=INK, sw=2.5, opacity=0.4, stroke_dasharray="6,6"))
    if exit_:
        for a in (0, 90, 180, 270):
            parts.append(g(poly([(64, 56), (58, 62), (70, 62)], WHITE if active else "#D8D8D8", sw=2),
                           transform="rotate(%d 64 70) translate(0,-10)" % a))
    else:
        parts.append(path("M64,70 m-12,0 a12,8 0 1,1 12,8", stroke=WHITE if active else "#D8D8D8", sw=3.5))
    return g(*parts)


def floor_button(on, symbol, col=PURPLE):
    depth = 3 if on else 9
    parts = [ellipse(64, 84, 40, 22, WALL_DARK, sw=LINE),
             ellipse(64, 84 - depth, 32, 16, col if on else "#B8B0C8", sw=3.5),
             ellipse(56, 78 - depth, 12, 5, WHITE, sw=0, opacity=0.5)]
    parts.append(g(symbol, transform="translate(0,%d)" % (-depth)))
    return g(*parts)


def lever(up, col=RED):
    ang = -35 if up else 35
    return g(rect(36, 84, 56, 24, WALL, rx=6, sw=LINE), rect(44, 90, 40, 8, WALL_DARK, rx=4, sw=0),
             g(rect(60, 40, 8, 52, IRON_LIGHT, rx=3, sw=3.5), circle(64, 38, 11, col, sw=LINE),
               circle(60, 34, 3.5, WHITE, sw=0, opacity=0.7), transform="rotate(%d 64 94)" % ang))


def door(open_):
    frame = path("M12,128 V44 Q12,8 64,8 Q116,8 116,44 V128", "none", sw=0)
    arch = path("M6,128 V44 Q6,2 64,2 Q122,2 122,44 V128 H104 V48 Q104,22 64,22 Q24,22 24,48 V128 Z", WALL, sw=LINE)
    if open_:
        inside = path("M24,128 V48 Q24,22 64,22 Q104,22 104,48 V128 Z", "#3A2A22", sw=0)
        leaves = [path("M24,128 V48 Q24,30 34,26 L40,30 V124 Z", WOOD_DARK, sw=3),
                  path("M104,128 V48 Q104,30 94,26 L88,30 V124 Z", WOOD_DARK, sw=3)]
        return g(frame, inside, *leaves, arch)
    leaf = path("M24,128 V48 Q24,22 64,22 Q104,22 104,48 V128 Z", WOOD, sw=LINE)
    planks = path("M44,28 V128 M64,22 V128 M84,28 V128", stroke=WOOD_DARK, sw=3)
    bands = [rect(24, 50, 80, 8, IRON, sw=2.5), rect(24, 96, 80, 8, IRON, sw=2.5)]
    ring = [circle(76, 80, 6, "none", stroke=GOLD_DARK, sw=3), circle(76, 74, 3, GOLD, sw=1.5)]
    return g(frame, leaf, planks, *bands, *ring, arch)


def wire(on, x0=0, x1=128, y=64, col_on=GOLD):
    d = "M%d,%d H%d" % (x0, y, x1)
    parts = [path(d, stroke=INK, sw=9), path(d, stroke=col_on if on else "#4D5260", sw=4.5)]
    if on:
        parts.append(path(d, stroke=GLOW, sw=12, opacity=0.35))
    for x in range(max(x0, 16), min(x1, 120), 34):
        parts.append(rect(x - 3, y - 7, 6, 14, IRON, rx=2, sw=2))
    return g(*parts)


def lamp(lit, side=None):
    """A lantern on the wall; its wire runs to the left or right neighbour, or up."""
    parts = []
    if side == "left":
        parts.append(wire(lit, 0, 64, 30))
    elif side == "right":
        parts.append(wire(lit, 64, 128, 30))
    else:
        parts.append(g(path("M64,0 V30", stroke=INK, sw=9), path("M64,0 V30", stroke=GOLD if lit else "#4D5260", sw=4.5)))
    if lit:
        parts.append(circle(64, 74, 56, GLOW, sw=0, opacity=0.45))
    parts += [rect(54, 26, 20, 10, IRON, rx=3, sw=3),
              path("M44,40 H84 L80,96 H48 Z", "#FFF6C8" if lit else "#8D8A96", sw=LINE),
              path("M64,40 V96 M46,68 H82", stroke=IRON, sw=3),
              rect(40, 34, 48, 10, IRON, rx=4, sw=3.5), rect(44, 94, 40, 10, IRON, rx=4, sw=3.5)]
    if lit:
        parts.append(ellipse(64, 70, 8, 12, FIRE_LIGHT, sw=0))
    return g(*parts)


def torch(lit, side=None):
    parts = []
    if side == "left":
        parts.append(fuse_cord(lit, 0, 60, 96))
    elif side == "right":
        parts.append(fuse_cord(lit, 68, 128, 96))
    if lit:
        parts.append(circle(64, 44, 50, "#FFD88A", sw=0, opacity=0.45))
    parts += [rect(44, 78, 40, 10, IRON, rx=4, sw=3.5), path("M46,92 L82,92 L74,110 H54 Z", IRON, sw=LINE),
              rect(57, 52, 14, 48, WOOD, rx=3, sw=3.5),
              path("M48,52 H80 L74,68 H54 Z", WOOD_DARK, sw=3.5)]
    if lit:
        parts += [path("M64,10 C80,28 84,38 78,48 Q72,56 64,56 Q56,56 50,48 C46,38 54,28 64,10 Z", FIRE, sw=3.5),
                  path("M64,28 C72,38 72,44 68,50 Q64,53 60,50 C56,44 58,38 64,28 Z", FIRE_LIGHT, sw=0)]
    else:
        parts.append(path("M56,52 q8,-10 16,0", stroke=INK, sw=3))
    return g(*parts)


def fuse_cord(lit, x0, x1, y):
    d = "M%d,%d H%d" % (x0, y, x1)
    parts = [path(d, stroke=INK, sw=15), path(d, stroke="#D8452F" if lit else "#A0725A", sw=9)]
    parts.append(path(d, stroke="#FFE0C8", sw=3, stroke_dasharray="4,8", opacity=0.8))
    return g(*parts)


def fuse(lit, side):
    """The fuse: a wick box the matchstick lights; its cord runs to the side it names."""
    x0, x1 = (0, 56) if side == "left" else (72, 128)
    parts = [fuse_cord(lit, x0, x1, 70),
             rect(40, 52, 48, 52, WOOD, rx=6, sw=LINE), rect(40, 52, 48, 12, WOOD_DARK, rx=6, sw=3),
             circle(64, 82, 10, RED, sw=3), path("M64,72 V60", stroke=INK, sw=4)]
    if lit:
        parts += [circle(64, 48, 20, GLOW, sw=0, opacity=0.6), star(64, 46, 12, FIRE_LIGHT, sw=2.5),
                  sparkle(86, 34, 6, WHITE), sparkle(42, 30, 5, FIRE_LIGHT)]
    else:
        parts.append(path("M64,60 q-6,-8 0,-14", stroke=INK, sw=3.5))
    return g(*parts)


def wall_switch(on, side):
    x0, x1 = (0, 48) if side == "left" else (80, 128)
    return g(wire(on, x0, x1, 64), rect(42, 34, 44, 60, "#E8E2D6", rx=8, sw=LINE),
             rect(54, 44, 20, 40, WALL_DARK, rx=5, sw=3),
             rect(56, 46 if on else 62, 16, 20, GREEN if on else RED, rx=4, sw=3),
             circle(64, 26, 5, GLOW if on else "#777", sw=2.5))


def broken_wire(repaired):
    parts = [wire(repaired, 0, 52), wire(repaired, 76, 128)]
    if repaired:
        parts += [wire(True, 44, 84), rect(54, 54, 20, 20, "#5A5F6B", rx=4, sw=3)]
    else:
        parts += [path("M52,64 l6,-8", stroke=INK, sw=4), path("M76,64 l-6,8", stroke=INK, sw=4),
                  star(64, 52, 8, FIRE_LIGHT, sw=2), sparkle(68, 80, 6, GLOW)]
    return g(*parts)


def figure(kind, facing):
    """The two talking figures: a castle guard and a gnome, both unlike the heroes."""
    if kind == 1:
        body = g(shadow(64, 118, 30, 7),
                 rect(40, 62, 48, 54, "#8A2E3A", rx=14, sw=LINE),
                 path("M40,80 H88", stroke=GOLD, sw=5),
                 circle(64, 46, 22, "#F5CFA0", sw=LINE),
                 path("M40,44 Q40,18 64,18 Q88,18 88,44 Z", IRON_LIGHT, sw=LINE),
                 rect(60, 8, 8, 12, RED, rx=3, sw=2.5),
                 circle(72, 48, 4, INK, sw=0), path("M70,58 q6,3 10,-1", stroke=INK, sw=3),
                 path("M96,12 V118", stroke=INK, sw=8), path("M96,12 V118", stroke=WOOD, sw=4),
                 poly([(96, 2), (104, 20), (88, 20)], IRON_LIGHT, sw=3))
    else:
        body = g(shadow(64, 118, 30, 7),
                 path("M34,116 Q36,70 64,64 Q92,70 94,116 Z", "#3C7A4A", sw=LINE),
                 circle(64, 58, 18, "#F5CFA0", sw=LINE),
                 path("M46,62 Q48,96 64,100 Q80,96 82,62 Q64,74 46,62 Z", WHITE, sw=3.5),
                 path("M42,50 L62,4 L88,50 Z", RED, sw=LINE),
                 circle(72, 54, 3.5, INK, sw=0), ellipse(78, 62, 5, 4, "#F0A080", sw=2.5))
    return body if facing == "right" else g(body, transform="translate(128,0) scale(-1,1)")


def bridge(stage):
    """Planks laid over water, left to right; the orientation turns the whole overlay."""
    n = {0: 2, 1: 4, 2: 6}[stage]
    parts = []
    if stage == 2:
        parts += [path("M4,36 H124 M4,92 H124", stroke=INK, sw=8), path("M4,36 H124 M4,92 H124", stroke=WOOD_DARK, sw=4)]
    for i in range(n):
        x = 4 + i * 20.5
        parts.append(rect(x, 30, 18, 68, WOOD if i % 2 else WOOD_LIGHT, rx=3, sw=3.5))
        parts.append(circle(x + 9, 38, 2, WOOD_DARK, sw=0))
        parts.append(circle(x + 9, 90, 2, WOOD_DARK, sw=0))
    return g(*parts)


def counter_badge():
    """Plate under the item count that the board writes at the cell's lower right."""
    return g(circle(98, 100, 25, INK, sw=0), circle(98, 100, 22, "#4A2E1A", sw=0),
             circle(98, 100, 22, "none", stroke=GOLD, sw=3))


def bomb():
    return g(shadow(64, 112, 34, 8), circle(60, 76, 34, "#2F3440", sw=LINE),
             ellipse(48, 62, 10, 7, WHITE, sw=0, opacity=0.35),
             rect(74, 34, 18, 14, IRON, rx=3, sw=3.5, transform="rotate(40 83 41)"),
             path("M88,34 Q96,18 108,22", stroke=INK, sw=4), star(110, 18, 9, FIRE_LIGHT, sw=2))


def heart(col, broken=False):
    d = "M64,104 C20,76 18,44 38,34 C52,27 62,36 64,46 C66,36 76,27 90,34 C110,44 108,76 64,104 Z"
    parts = [shadow(64, 110, 30, 6), path(d, col, sw=LINE), ellipse(44, 48, 8, 5, WHITE, sw=0, opacity=0.5)]
    if broken:
        parts.append(path("M64,46 L56,62 L70,74 L60,96", stroke=INK, sw=4))
    else:
        parts.append(path("M64,58 V84 M51,71 H77", stroke=WHITE, sw=7))
    return g(*parts)


def energy(add):
    col = GREEN if add else RED
    parts = [shadow(64, 110, 30, 6), rect(52, 16, 24, 10, IRON, rx=3, sw=3.5),
             rect(34, 24, 60, 84, "#2B3340", rx=10, sw=LINE)]
    if add:
        parts += [rect(42, 34, 44, 66, col, rx=5, sw=0), path("M70,38 l-16,26 h14 l-8,26 l22,-32 h-14 l8,-20 z", WHITE, sw=2.5)]
    else:
        parts += [rect(42, 84, 44, 16, col, rx=5, sw=0), path("M52,50 L76,74 M76,50 L52,74", stroke=RED, sw=7)]
    return g(*parts)


def trap_plate(on, vertical, col):
    parts = [rect(10, 10, 108, 108, WALL_DARK, rx=12, sw=LINE), rect(18, 18, 92, 92, "#3A3440", rx=8, sw=0)]
    stripes = [rect(10, 10, 108, 10, col, rx=5, sw=0), rect(10, 108, 108, 10, col, rx=5, sw=0)]
    spikes = []
    for i in range(4):
        for j in range(4):
            x, y = 30 + i * 22.6, 30 + j * 22.6
            if on:
                spikes.append(poly([(x - 7, y + 7), (x, y - 9), (x + 7, y + 7)], IRON_LIGHT, sw=2.5))
            else:
                spikes.append(circle(x, y, 3.5, "#5F5B6A", sw=0))
    if vertical:
        stripes = [g(*stripes, transform="rotate(90 64 64)")]
    return g(*parts, *stripes, *spikes)


def trap_button(on, col):
    sym = g(path("M50,76 l6,-10 l6,10 l6,-10 l6,10", stroke=WHITE, sw=3.5))
    return floor_button(on, sym, col)


def envelope(n):
    """Envelopes 1 to 8: a colour each and as many dots on the seal as its number."""
    cols = [RED, BLUE, GREEN, GOLD, PURPLE, "#FF8A2A", "#31B7A8", PINK]
    col = cols[n - 1]
    parts = [rect(14, 32, 100, 66, CREAM, rx=8, sw=LINE),
             path("M16,36 L64,72 L112,36", "#F2E2C2", sw=LINE),
             circle(64, 72, 18, col, sw=3.5)]
    import math
    if n == 1:
        pts = [(0, 0)]
    else:
        pts = [(9 * math.cos(math.radians(-90 + 360 * k / n)), 9 * math.sin(math.radians(-90 + 360 * k / n)))
               for k in range(n)]
    for dx, dy in pts:
        parts.append(circle(64 + dx, 72 + dy, 3.2, WHITE, sw=0))
    return g(*parts)


def box():
    return g(shadow(64, 114, 48, 8),
             rect(18, 24, 92, 88, WOOD, rx=6, sw=LINE),
             rect(26, 32, 76, 72, WOOD_LIGHT, rx=3, sw=3),
             path("M30,36 L98,100 M98,36 L30,100", stroke=WOOD, sw=12),
             path("M30,36 L98,100 M98,36 L30,100", stroke=INK, sw=2, opacity=0.4),
             path("M26,50 H102 M26,86 H102", stroke=WOOD_DARK, sw=2.5, opacity=0.6),
             circle(26, 32, 3, IRON, sw=0), circle(102, 32, 3, IRON, sw=0),
             circle(26, 104, 3, IRON, sw=0), circle(102, 104, 3, IRON, sw=0))


def tp_symbol(on):
    return path("M64,76 m-12,0 a12,7 0 1,1 12,7", stroke=WHITE if on else "#F0F0F0", sw=3.5)


def door_symbol(on):
    return g(rect(54, 62, 20, 22, WOOD if on else "#A08070", rx=3, sw=2.5), circle(69, 74, 2, GOLD, sw=0))


def make(reg):
    a = lambda name, body: reg.add(M + name, 128, 128, body)  # noqa: E731
    # obstacles and their removal frames (shown one by one as the tool works)
    a("traps/action-use-object-1.png", lianas(0))
    for i, v in enumerate("abc"):
        a("traps/action-use-object-1%s.png" % v, lianas(i + 1))
    a("traps/action-use-object-2a.png", bear_trap("open"))
    a("traps/action-use-object-2b.png", bear_trap("branch"))
    a("traps/action-use-object-2c.png", bear_trap("closed"))
    a("traps/action-use-object-3a.png", campfire("fire"))
    a("traps/action-use-object-3b.png", campfire("splash"))
    a("traps/action-use-object-3c.png", campfire("smoke"))
    for i, v in enumerate("abcd"):
        a("traps/action-use-object-4%s.png" % v, rock(i))
    for n, col, dark in ((12, "#A8722E", "#7A4E1A"), (13, BLUE, BLUE_DARK), (14, GREEN, GREEN_DARK)):
        a("traps/action-use-object-%d.png" % n, snake(col, dark, 0))
        for s in (1, 2, 3):
            a("traps/action-use-object-%d-%d.png" % (n, s), snake(col, dark, s))
    for i, v in enumerate("abcd"):
        a("traps/action-use-object-18%s.png" % v, gate(i / 3.0))
    for n, col, dark in ((6, GOLD, GOLD_DARK), (7, BLUE, BLUE_DARK), (8, RED, RED_DARK)):
        a("action-use-object-%d.png" % n, chest(col, dark, 0))
        for s, v in enumerate("abc"):
            a("action-use-object-%d-%s.png" % (n, v), chest(col, dark, s + 1))
    a("hold-use-1.png", stone_hole())
    # teleports, exits and buttons
    a("image-3a.png", portal(False))
    a("image-3b.png", portal(True))
    a("image-3c.png", portal(True, exit_=True))
    a("image-3d.png", portal(False, exit_=True))
    a("action-press-image-3a-3d.png", floor_button(False, tp_symbol(False)))
    a("action-press-image-3b-3d.png", floor_button(True, tp_symbol(True)))
    a("action-press-image-4a.png", lever(True))
    a("action-press-image-4b.png", lever(False))
    a("image-4a.png", door(False))
    a("image-4b.png", door(True))
    # lamps, torches, their switches and wires (drawn over wall.png)
    for sfx, side in (("", None), ("-left", "left"), ("-right", "right")):
        a("image-2a%s.png" % sfx, lamp(False, side))
        a("image-2b%s.png" % sfx, lamp(True, side))
        a("image-6a%s.png" % sfx, torch(False, side))
        a("image-6b%s.png" % sfx, torch(True, side))
    for side in ("left", "right"):
        a("action-press-image-2a-%s.png" % side, wall_switch(False, side))
        a("action-press-image-2b-%s.png" % side, wall_switch(True, side))
        a("action-use-object-15a-%s.png" % side, fuse(False, side))
        a("action-use-object-15b-%s.png" % side, fuse(True, side))
    a("image-7a.png", wire(False))
    a("image-7b.png", wire(True))
    a("action-use-object-16b.png", fuse_cord(False, 0, 128, 64))
    a("action-use-object-16c.png", g(fuse_cord(True, 0, 128, 64), star(64, 64, 10, FIRE_LIGHT, sw=2)))
    a("action-use-object-9a.png", broken_wire(False))
    a("action-use-object-9b.png", broken_wire(True))
    # figures, box, bridge, badge, bomb and floor specials
    for kind, n in ((1, 10), (2, 11)):
        for facing in ("left", "right"):
            a("action-use-object-%d-%s.png" % (n, facing), figure(kind, facing))
    a("action-push-object-1.png", box())
    for i, v in enumerate("abc"):
        a("bridge/action-use-object-5%s.png" % v, bridge(i))
    a("counter-field.png", counter_badge())
    a("bomb.png", bomb())
    a("additional-live.png", heart(RED))
    a("negative-live.png", heart("#8C7A8A", broken=True))
    a("energy-add.png", energy(True))
    a("energy-sub.png", energy(False))
    for col_name, col in (("red", RED), ("blue", BLUE)):
        for orient in ("horizontal", "vertical"):
            a("traps/trap-on-%s-%s.png" % (orient, col_name), trap_plate(True, orient == "vertical", col))
            a("traps/trap-off-%s-%s.png" % (orient, col_name), trap_plate(False, orient == "vertical", col))
        a("button-traps-on-%s.png" % col_name, trap_button(True, col))
        a("button-traps-off-%s.png" % col_name, trap_button(False, col))
    for n in range(1, 9):
        reg.add(M + "envelope_%d.svg" % n, 128, 128, envelope(n), keep_svg=True)
