"""Hero sprites (qml/app/Characters/_media/castle/), heads and large pictures, the bump frames
and the enemy."""

from palette import *  # noqa: F401,F403
from parts import battery_pack, hero, hero_head, puff, shadow, sparkle, star
from svg import circle, ellipse, g, path, poly, rect

C = "qml/app/Characters/_media/castle/"
NAMES = {"main": "hero-primary", "b1": "hero-secondary", "b2": "hero-third"}


def trap_death(hid, vertical):
    """Caught in a floor trap: only the head piece and worried eyes show above the pit."""
    c = HEROES[hid]
    pit = ellipse(64, 92, 24 if vertical else 46, 30 if vertical else 18, "#2A1E18", sw=LINE)
    bars = []
    if vertical:
        for x in (50, 64, 78):
            bars.append(path("M%d,64 V120" % x, stroke=IRON_LIGHT, sw=5))
            bars.append(path("M%d,64 V120" % x, stroke=INK, sw=1.5, opacity=0.6))
    else:
        for y in (82, 96):
            bars.append(path("M16,%d H112" % y, stroke=IRON_LIGHT, sw=5))
    peek = g(hero(hid, "front", "worried"), transform="translate(%s,%s) scale(%s)" % (
        (22, 18, 0.66) if vertical else (14, 6, 0.78)))
    return g(shadow(64, 100, 50, 12), pit, peek, *bars, sparkle(104, 30, 7, WHITE))


def bomb_death(hid):
    return g(hero(hid, "front", "dizzy", soot=True),
             puff(28, 40, 14, "#C9C2BA", op=0.9), puff(102, 34, 12, "#C9C2BA", op=0.9),
             star(40, 20, 7, GOLD), star(92, 14, 6, GOLD), star(66, 10, 5, WHITE))


def no_energy(hid):
    body = g(hero(hid, "front", "sleepy"), transform="translate(0,22) scale(1,0.84)")
    return g(body, battery_pack(92, 12, 22, 30, 0.0),
             path("M22,20 h14 l-14,14 h14", stroke=INK, sw=3.5), path("M40,6 h9 l-9,9 h9", stroke=INK, sw=3))


def bump_frame(direction, step):
    """A bump against the board's edge: a puff of dust hits the side and stars circle."""
    # drawn for the right edge and turned for the others
    t = step / 4.0
    parts = []
    x = 64 + 36 * min(t * 1.6, 1.0)
    if step <= 2:
        parts.append(puff(x, 76, 20 + 6 * step, "#EDE3D3"))
    else:
        parts.append(puff(96, 76, 26 - 4 * (step - 3), "#EDE3D3", op=0.95 if step == 3 else 0.85))
    if step >= 2:
        for i, (sx, sy) in enumerate([(84, 40), (108, 54), (70, 30)][: step]):
            parts.append(star(sx, sy, 8 - i, GOLD if i % 2 == 0 else WHITE, sw=2.2))
    if step >= 3:
        parts.append(path("M116,40 q6,20 0,40 M122,48 q4,12 0,24", stroke=INK, sw=3.5))
    rot = {"right": 0, "bottom": 90, "left": 180, "top": 270}[direction]
    return g(*parts, transform="rotate(%d 64 64)" % rot if rot else None)


def opponent_ball():
    spikes = []
    import math
    for i in range(10):
        a = math.radians(i * 36)
        spikes.append(poly([(64 + 30 * math.cos(a - 0.22), 66 + 30 * math.sin(a - 0.22)),
                            (64 + 48 * math.cos(a), 66 + 48 * math.sin(a)),
                            (64 + 30 * math.cos(a + 0.22), 66 + 30 * math.sin(a + 0.22))], IRON_LIGHT, sw=3))
    return g(shadow(64, 118, 36, 7), *spikes,
             circle(64, 66, 34, "#5B4A8A", sw=LINE),
             ellipse(52, 52, 10, 6, WHITE, sw=0, opacity=0.35),
             path("M44,58 L58,64 M84,58 L70,64", stroke=INK, sw=4),
             circle(53, 70, 6, GOLD, sw=2.5), circle(75, 70, 6, GOLD, sw=2.5),
             circle(54, 71, 2.5, INK, sw=0), circle(74, 71, 2.5, INK, sw=0),
             path("M54,86 q10,-6 20,0", stroke=INK, sw=3.5))


def large(hid):
    return g(circle(240, 250, 200, HEROES[hid]["belly"], sw=0, opacity=0.55),
             sparkle(80, 90, 18, WHITE), sparkle(400, 130, 14, GLOW), sparkle(390, 380, 12, WHITE),
             g(hero(hid, "front", "happy", arms="up"), transform="translate(40,30) scale(3.1)"))


def make(reg):
    for hid, stem in NAMES.items():
        views = {"front": "front", "back": "back", "left": "left", "right": "right"}
        for v in views:
            reg.add(C + "%s/%s-%s.png" % (hid, stem, v), 128, 128, hero(hid, v))
            reg.add(C + "%s/%s-%s-energy.png" % (hid, stem, v), 128, 128, hero(hid, v, battery=True))
        reg.add(C + "%s/hero-trap-horizontal.png" % hid, 128, 128, trap_death(hid, False))
        reg.add(C + "%s/hero-trap-vertical.png" % hid, 128, 128, trap_death(hid, True))
        reg.add(C + "%s/hero-bomb.png" % hid, 128, 128, bomb_death(hid))
        reg.add(C + "%s/no-energy.png" % hid, 128, 128, no_energy(hid))
    reg.add("qml/app/Characters/_media/opponents/opponent-ball.png", 128, 128, opponent_ball())
    ch = "media/castle/characters/"
    for hid, n in (("main", ""), ("b1", "2"), ("b2", "3")):
        reg.add(ch + "hero_eye%s.png" % n, 128, 128, hero_head(hid))
        reg.add(ch + "hero%d_large.png" % (1 if hid == "main" else (2 if hid == "b1" else 3)), 350, 350, large(hid),
                vw=480, vh=480)
    for d in ("right", "bottom", "left", "top"):
        for s in range(1, 5):
            reg.add("media/castle/animations/edge-%s/step-%d.png" % (d, s), 128, 128, bump_frame(d, s))
