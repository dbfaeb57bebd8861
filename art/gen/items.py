"""Collectable items: one drawing each in the 128 cell box, reused on the board, in the
inventory, in blocks and in the collect animation."""

from palette import *  # noqa: F401,F403
from parts import shadow, sparkle
from svg import circle, ellipse, g, path, poly, rect


def coin():
    return g(shadow(64, 104, 30, 7),
             circle(64, 62, 38, GOLD_DARK, sw=LINE),
             circle(64, 60, 33, GOLD, sw=0),
             circle(64, 60, 26, "none", stroke=GOLD_LIGHT, sw=3),
             path("M64,80 C64,66 62,56 52,46 C66,46 72,56 64,80 Z", LEAF, sw=3),
             path("M64,80 C66,64 72,54 84,50 C84,64 76,72 64,80 Z", GREEN, sw=3),
             ellipse(48, 42, 7, 4, WHITE, sw=0, opacity=0.7))


def knife():
    return g(shadow(64, 104, 26, 6),
             path("M34,92 L74,52 Q88,36 98,30 Q94,46 80,58 L42,98 Z", "#DDE4EE", sw=LINE),
             path("M74,52 Q86,40 96,32", stroke=WHITE, sw=2.5, opacity=0.8),
             rect(22, 88, 30, 12, WOOD, rx=5, sw=3.5, transform="rotate(-45 37 94)"),
             rect(40, 76, 8, 22, IRON, rx=3, sw=3, transform="rotate(-45 44 87)"))


def branch():
    return g(shadow(64, 104, 30, 6),
             path("M26,96 Q60,70 100,40", stroke=INK, sw=14), path("M26,96 Q60,70 100,40", stroke=WOOD, sw=8),
             path("M62,70 Q66,50 60,32", stroke=INK, sw=11), path("M62,70 Q66,50 60,32", stroke=WOOD, sw=6),
             ellipse(58, 28, 10, 6, LEAF, sw=3, transform="rotate(-40 58 28)"),
             ellipse(102, 36, 11, 6, LEAF, sw=3, transform="rotate(-20 102 36)"),
             ellipse(84, 46, 9, 5, GREEN, sw=3, transform="rotate(30 84 46)"))


def bucket():
    return g(shadow(64, 108, 30, 6),
             path("M40,46 Q64,8 88,46", stroke=INK, sw=5),
             path("M34,46 L42,102 Q64,110 86,102 L94,46 Z", WOOD, sw=LINE),
             path("M38,66 L90,66 M40,86 L88,86", stroke=IRON, sw=5),
             ellipse(64, 46, 30, 9, WATER_DEEP, sw=LINE),
             ellipse(60, 45, 16, 4, WATER_LIGHT, sw=0))


def pick():
    return g(shadow(64, 106, 30, 6),
             path("M40,100 L82,40", stroke=INK, sw=13), path("M40,100 L82,40", stroke=WOOD, sw=7),
             path("M46,32 Q80,16 110,46 Q84,34 58,46 Z", IRON_LIGHT, sw=LINE),
             path("M60,30 Q76,24 92,32", stroke=WHITE, sw=2.5, opacity=0.8))


def wood():
    return g(shadow(64, 104, 40, 7),
             rect(18, 70, 92, 22, WOOD, rx=6, sw=LINE, transform="rotate(-8 64 81)"),
             rect(22, 46, 88, 22, WOOD_LIGHT, rx=6, sw=LINE, transform="rotate(6 64 57)"),
             path("M34,56 L70,60 M80,82 L98,80", stroke=WOOD_DARK, sw=2.5),
             circle(100, 58, 6, WOOD_DARK, sw=2.5), circle(30, 80, 6, WOOD_DARK, sw=2.5))


def key(col, dark):
    return g(shadow(64, 104, 30, 6),
             circle(38, 60, 20, col, sw=LINE), circle(38, 60, 8, "none", stroke=INK, sw=3.5),
             rect(54, 54, 52, 12, col, rx=4, sw=LINE),
             rect(84, 64, 9, 16, col, sw=3.5), rect(98, 64, 8, 12, col, sw=3.5),
             path("M58,57 H100", stroke=WHITE, sw=2.5, opacity=0.6),
             circle(32, 52, 4, WHITE, sw=0, opacity=0.6))


def electric_wire():
    return g(shadow(64, 106, 34, 6),
             ellipse(56, 66, 34, 30, "none", stroke=INK, sw=14), ellipse(56, 66, 34, 30, "none", stroke=GOLD, sw=8),
             ellipse(56, 66, 20, 17, "none", stroke=INK, sw=12), ellipse(56, 66, 20, 17, "none", stroke="#E8A530", sw=6),
             path("M88,72 Q102,76 104,92", stroke=INK, sw=10), path("M88,72 Q102,76 104,92", stroke=GOLD, sw=5),
             rect(96, 90, 16, 16, IRON, rx=3, sw=3.5),
             path("M100,106 v8 M108,106 v8", stroke=INK, sw=3.5))


def note(kind):
    if kind == 1:
        return g(shadow(64, 104, 34, 6),
                 rect(30, 30, 68, 66, CREAM, rx=4, sw=LINE),
                 rect(22, 24, 84, 14, "#F2D9A8", rx=7, sw=LINE), rect(22, 88, 84, 14, "#F2D9A8", rx=7, sw=LINE),
                 path("M42,52 H86 M42,64 H80 M42,76 H72", stroke=STONE_DARK, sw=3.5),
                 path("M58,96 l-6,18 l12,-6 l12,6 l-6,-18", RED, sw=3),
                 circle(64, 94, 9, RED, sw=3))
    return g(shadow(64, 104, 34, 6),
             poly([(24, 40), (104, 40), (104, 96), (24, 96)], CREAM, sw=LINE),
             path("M24,40 L64,72 L104,40", "#F2D9A8", sw=LINE),
             circle(64, 72, 11, BLUE, sw=3), path("M59,72 h10 M64,67 v10", stroke=WHITE, sw=2.5))


def elixir(col, light):
    return g(shadow(64, 108, 28, 6),
             rect(54, 18, 20, 14, WOOD, rx=3, sw=3.5),
             path("M56,32 H72 V46 Q98,56 96,80 Q94,106 64,106 Q34,106 32,80 Q30,56 56,46 Z", "#E6F4FA", sw=LINE),
             path("M36,72 Q64,64 92,72 Q94,104 64,103 Q34,104 36,72 Z", col, sw=0),
             circle(54, 84, 4, light, sw=0), circle(70, 78, 3, light, sw=0), circle(64, 92, 2.5, light, sw=0),
             path("M42,62 Q40,72 42,80", stroke=WHITE, sw=4, opacity=0.8))


def matchstick():
    return g(shadow(64, 104, 30, 6),
             rect(58, 34, 12, 70, "#F2CF8C", rx=4, sw=LINE, transform="rotate(30 64 69)"),
             ellipse(78, 34, 11, 15, RED, sw=LINE, transform="rotate(30 78 34)"),
             ellipse(75, 30, 3, 5, "#FF9A8A", sw=0, transform="rotate(30 75 30)"))


def fuse_wire():
    return g(shadow(64, 106, 34, 6),
             ellipse(58, 70, 32, 26, "none", stroke=INK, sw=13), ellipse(58, 70, 32, 26, "none", stroke="#D8452F", sw=7),
             ellipse(58, 70, 16, 12, "none", stroke=INK, sw=11), ellipse(58, 70, 16, 12, "none", stroke="#F06A45", sw=5),
             path("M88,62 Q104,50 98,32", stroke=INK, sw=9), path("M88,62 Q104,50 98,32", stroke="#D8452F", sw=4),
             path("M52,44 q4,6 10,0 M40,92 q4,-6 10,0", stroke="#FFD0B0", sw=2))


def figurine():
    return g(shadow(64, 110, 26, 6),
             rect(40, 94, 48, 14, WOOD_DARK, rx=3, sw=LINE),
             path("M46,94 Q42,60 52,48 Q44,36 52,26 Q64,16 76,26 Q84,36 76,48 Q86,60 82,94 Z", GOLD, sw=LINE),
             circle(56, 36, 6, WHITE, sw=2.5), circle(72, 36, 6, WHITE, sw=2.5),
             circle(57, 37, 3, INK, sw=0), circle(71, 37, 3, INK, sw=0),
             poly([(61, 44), (67, 44), (64, 50)], "#E8A530", sw=2),
             path("M52,62 Q64,74 76,62", stroke=GOLD_DARK, sw=3),
             path("M50,30 Q52,22 60,20", stroke=GOLD_LIGHT, sw=3))


def rod():
    return g(shadow(64, 106, 32, 6),
             path("M28,104 L96,24", stroke=INK, sw=10), path("M28,104 L96,24", stroke=WOOD, sw=5),
             path("M96,24 Q108,56 104,80", stroke=INK, sw=2),
             path("M104,80 q0,10 -7,8", stroke=IRON, sw=3.5),
             circle(44, 84, 8, IRON, sw=3), circle(44, 84, 3, INK, sw=0),
             ellipse(104, 66, 5, 7, RED, sw=2.5))


def fish():
    """The fish obstacle: it blocks the way until a rod catches it."""
    return g(ellipse(64, 98, 46, 16, WATER, sw=3.5), ellipse(60, 96, 30, 8, WATER_LIGHT, sw=0, opacity=0.8),
             path("M30,70 Q60,30 94,62 Q60,96 30,70 Z", "#FF9A3C", sw=LINE),
             path("M92,62 L112,46 L108,64 L112,82 Z", "#FF7A1C", sw=LINE),
             path("M56,52 Q62,66 56,80", stroke="#D9681A", sw=3),
             circle(42, 64, 6, WHITE, sw=2.5), circle(41, 64, 3, INK, sw=0),
             path("M34,76 q4,2 8,0", stroke=INK, sw=2.5),
             circle(26, 46, 4, FOAM, sw=2), circle(20, 34, 3, FOAM, sw=2))


def poison():
    return g(shadow(64, 108, 28, 6),
             rect(54, 18, 20, 14, IRON, rx=3, sw=3.5),
             path("M56,32 H72 V44 L92,62 V100 Q92,106 86,106 H42 Q36,106 36,100 V62 L56,44 Z", "#9A5CD6", sw=LINE),
             path("M52,70 L76,94 M76,70 L52,94", stroke=WHITE, sw=6),
             path("M44,62 V90", stroke=WHITE, sw=4, opacity=0.6))


# name in the collect folder -> (drawing, animation frame name or None, frame count)
COLLECT = {
    "action-collect-object-1.png": (knife, "object_knife", 3),
    "action-collect-object-2.png": (branch, "object_branch", 3),
    "action-collect-object-3.png": (bucket, "object_water", 3),
    "action-collect-object-4.png": (pick, "object_pick", 3),
    "action-collect-object-5.png": (wood, "object_wood", 3),
    "action-collect-object-6.png": (lambda: key(GOLD, GOLD_DARK), "object_key_gold", 3),
    "action-collect-object-7.png": (lambda: key(BLUE, BLUE_DARK), "object_key_blue", 3),
    "action-collect-object-8.png": (lambda: key(RED, RED_DARK), "object_key_red", 3),
    "action-collect-object-9.png": (electric_wire, "object_electric_wire", 3),
    "action-collect-object-10.png": (lambda: note(1), "object_note_1", 3),
    "action-collect-object-11.png": (lambda: note(2), "object_note_2", 3),
    "action-collect-object-12.png": (lambda: elixir("#A8722E", "#E0B070"), "object_yellow_elixir", 3),
    "action-collect-object-13.png": (lambda: elixir(BLUE, "#A8CCFF"), "object_blue_elixir", 3),
    "action-collect-object-14.png": (lambda: elixir(GREEN, "#B8F0A8"), "object_green_elixir", 3),
    "action-collect-object-15.png": (matchstick, "object_matchstick", 3),
    "action-collect-object-16.png": (fuse_wire, "object_fuse_wire", 3),
    "action-collect-object-18.png": (figurine, "object_figurine", 3),
    "action-collect-object-primary.png": (coin, "object_primary", 2),
    "rod.png": (rod, "object_rod", 3),
}


def collect_frame(draw, i, n):
    """The item lifts from the hero's hands and vanishes in a twinkle; drawn over the hero."""
    t = (i + 1) / n
    y = 78 - 58 * t
    s = 0.42 + 0.12 * t
    body = [g(draw(), transform="translate(%s,%s) scale(%s)" % (64 - 64 * s, y - 64 * s, s))]
    if i == n - 1:
        body += [sparkle(28, 30, 10, WHITE), sparkle(100, 22, 8, GLOW), sparkle(94, 58, 6, WHITE)]
    elif i > 0:
        body += [sparkle(36, 52, 7, GLOW)]
    return g(*body, opacity=1.0 if i < n - 1 else 0.9)


def make(reg):
    base = "media/castle/modificators/"
    for name, (draw, anim, frames) in COLLECT.items():
        reg.add(base + "collect/" + name, 128, 128, draw())
        for i in range(frames):
            reg.add("media/castle/animations/%s_%d.png" % (anim, i + 1), 128, 128, collect_frame(draw, i, frames))
    reg.add(base + "fish.png", 128, 128, fish())
    reg.add(base + "poison-collect.png", 128, 128, poison())
