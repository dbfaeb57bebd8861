"""Illustrations: gameplay background and corners, welcome and loading pictures, end-of-run and
confirmation dialogs, help pages, help-centre tiles and the style's fixed pictures."""

import math
import re

import fields
import items
import objects
from palette import *  # noqa: F401,F403
from parts import floor_tile, hero, puff, shadow, sparkle, star, wall_tile
from svg import circle, ellipse, g, gradient, path, poly, rect, text

POP = "media/castle/popups/"
INS = "media/castle/instructions/"
HC = "media/castle/help_center/"
STYLE = "qml/app/Layout/Components/Style/images/"

LABELS = {  # the only words drawn into pictures, one set per language
    "pl": {"finish": "Do mety!", "if": "JEŻELI", "else": "INACZEJ", "function": "FUNKCJA",
           "fill": "Uzupełnij!", "start": "Rozpocznij"},
    "en": {"finish": "To the finish!", "if": "IF", "else": "ELSE", "function": "FUNCTION",
           "fill": "Fill in!", "start": "Start"},
}


def put(body, x, y, s=1.0):
    """Places a 128-box drawing with its top-left corner at x, y, scaled by s."""
    return g(body, transform="translate(%s,%s) scale(%s)" % (round(x, 2), round(y, 2), round(s, 3)))


class Scene:
    def __init__(self):
        self.defs = []

    def grad(self, *a, **k):
        gid, d = gradient(*a, **k)
        self.defs.append(d)
        return "url(#%s)" % gid


def backdrop(sc, w, h, kind="hall"):
    """The scene's room: a castle hall, a sunny courtyard or a calm night."""
    if kind == "sky":
        sky = sc.grad([(0, "#8FD3F5"), (1, "#DDF3FB")])
        parts = [rect(0, 0, w, h, sky, sw=0),
                 circle(w * 0.86, h * 0.18, h * 0.09, GOLD_LIGHT, sw=0),
                 path("M0,%s Q%s,%s %s,%s T%s,%s V%s H0 Z" % (h * 0.72, w * 0.25, h * 0.58, w * 0.5, h * 0.68, w, h * 0.62, h, ),
                      "#8ED06A", sw=0)]
        # castle on the horizon
        cx, base = w * 0.5, h * 0.66
        parts += [rect(cx - 120, base - 110, 240, 110, WALL_LIGHT, sw=3),
                  rect(cx - 160, base - 170, 60, 170, WALL, sw=3), rect(cx + 100, base - 170, 60, 170, WALL, sw=3),
                  poly([(cx - 170, base - 170), (cx - 130, base - 230), (cx - 90, base - 170)], RED, sw=3),
                  poly([(cx + 90, base - 170), (cx + 130, base - 230), (cx + 170, base - 170)], RED, sw=3),
                  path("M%s,%s v-40 a24,24 0 0 1 48,0 v40 Z" % (cx - 24, base), WOOD_DARK, sw=3)]
        for i in range(-5, 6):
            parts.append(rect(cx + i * 22 - 8, base - 124, 16, 16, WALL_LIGHT, sw=2.5))
        parts.append(path("M0,%s Q%s,%s %s,%s V%s H0 Z" % (h * 0.8, w * 0.5, h * 0.7, w, h * 0.8, h), "#6DBE4F", sw=0))
        return g(*parts)
    if kind == "plain":
        bg = sc.grad([(0, "#F6EBD6"), (1, "#E9D7B6")])
        parts = [rect(0, 0, w, h, bg, sw=0)]
        for i in range(10):
            parts.append(circle((i * 211 + 40) % w, (i * 137 + 30) % h, 40 + (i * 13) % 50, "#FFFFFF", sw=0, opacity=0.18))
        parts.append(rect(10, 10, w - 20, h - 20, "none", rx=26, stroke="#D6BF98", sw=6))
        return g(*parts)
    if kind == "night":
        sky = sc.grad([(0, "#24305A"), (1, "#3E4C7A")])
        parts = [rect(0, 0, w, h, sky, sw=0)]
        for i in range(14):
            parts.append(sparkle((i * 97) % w, (i * 53) % (h * 0.6) + 10, 4 + i % 3, "#FFF6C8", sw=0))
        parts.append(rect(0, h * 0.78, w, h * 0.22, "#4A4E6A", sw=0))
        return g(*parts)
    wall = sc.grad([(0, "#B7A892"), (1, "#9C8E7A")])
    parts = [rect(0, 0, w, h, wall, sw=0)]
    bw, bh = 96, 44
    for r in range(int(h / bh) + 1):
        off = (r % 2) * bw / 2
        for c in range(-1, int(w / bw) + 2):
            parts.append(rect(c * bw + off + 3, r * bh + 3, bw - 6, bh - 6, "#C4B6A0", rx=6, sw=0, opacity=0.45))
    for wx in (w * 0.2, w * 0.8):
        parts += [path("M%s,%s v-%s a40,40 0 0 1 80,0 v%s Z" % (wx - 40, h * 0.55, h * 0.25, h * 0.25), "#A8DDF2",
                       stroke=WALL_DARK, sw=8),
                  path("M%s,%s V%s M%s,%s H%s" % (wx, h * 0.55, h * 0.22, wx - 40, h * 0.42, wx + 40), stroke=WALL_DARK, sw=5)]
    for bx, col in ((w * 0.5 - 150, RED), (w * 0.5 + 110, BLUE)):
        parts += [rect(bx, 0, 40, h * 0.34, col, sw=3),
                  poly([(bx, h * 0.34), (bx + 20, h * 0.3), (bx + 40, h * 0.34), (bx + 40, h * 0.4), (bx + 20, h * 0.36),
                        (bx, h * 0.4)], col, sw=3),
                  star(bx + 20, h * 0.18, 10, GOLD, sw=2)]
    floor = sc.grad([(0, "#DCC8A6"), (1, "#C7B08A")])
    parts += [rect(0, h * 0.72, w, h * 0.28, floor, sw=0), path("M0,%s H%s" % (h * 0.72, w), stroke=WOOD_DARK, sw=4)]
    return g(*parts)


def confetti(w, h, n=22, seed=3):
    cols = [RED, BLUE, GOLD, GREEN, PURPLE, PINK]
    out = []
    for i in range(n):
        x = (i * 137 + seed * 31) % w
        y = (i * 71 + seed * 17) % (h * 0.6)
        out.append(rect(x, y, 10, 6, cols[i % len(cols)], rx=2, sw=1.5, transform="rotate(%d %d %d)" % ((i * 47) % 180, x, y)))
    return g(*out)


def frame(w, h, body, sc, kind="hall"):
    return g(backdrop(sc, w, h, kind), body)


def glyph_block(x, y, s, col, kind):
    """A program block as the editor shows it: coloured tile with a dark glyph."""
    glyphs = {
        "right": "M6,12 H17 M13,7 L18,12 L13,17", "left": "M18,12 H7 M11,7 L6,12 L11,17",
        "up": "M12,18 V7 M7,11 L12,6 L17,11", "down": "M12,6 V17 M7,13 L12,18 L17,13",
        "take": "M5,10 H19 L17,21 H7 Z M12,2 V8", "use": "M4,20 L13,11 M11,6 Q17,2 21,8",
        "loop": "M5,12 a7,7 0 1 1 3,5.7 M5,19 V13 H11", "if": "M12,3 L21,12 L12,21 L3,12 Z",
        "x": "M6,6 L18,18 M18,6 L6,18", "f": "M15,4 Q11,4 11,8 V17 Q11,21 7,21 M7,11 H15",
    }
    return g(rect(x, y, s, s, col, rx=s * 0.16, sw=3),
             g(path(glyphs[kind], stroke=UI_DARK, sw=2.6), transform="translate(%s,%s) scale(%s)" % (x + s * 0.12, y + s * 0.12, s * 0.76 / 24)))


def empty_block(x, y, s):
    return rect(x, y, s, s, "#FFFFFF", rx=s * 0.16, stroke=WHITE, sw=3, stroke_dasharray="8,6", fill_opacity=0.12)


def strip(x, y, blocks, s=64, pad=12):
    w = pad * 2 + len(blocks) * (s + 10) - 10
    out = [rect(x, y, w, s + pad * 2, UI_DARK, rx=14, sw=0, opacity=0.92)]
    for i, b in enumerate(blocks):
        bx = x + pad + i * (s + 10)
        if b is None:
            out.append(empty_block(bx, y + pad, s))
        else:
            out.append(b(bx, y + pad, s))
    return g(*out)


def B(col, kind):
    return lambda x, y, s: glyph_block(x, y, s, col, kind)


MOVE_R = B(BLOCK_MOVE, "right")
MOVE_U = B(BLOCK_MOVE, "up")
MOVE_D = B(BLOCK_MOVE, "down")
TAKE = B(BLOCK_ACTION, "take")
USE = B(BLOCK_ACTION, "use")


def water_code(layout, r, c):
    """The water tile for a cell from its neighbours, as the level editor lays water."""
    def dry(rr, cc):
        return not (0 <= rr < len(layout) and 0 <= cc < len(layout[rr]) and layout[rr][cc] in "~W")
    n, w, e, s_ = dry(r - 1, c), dry(r, c - 1), dry(r, c + 1), dry(r + 1, c)
    nw = dry(r - 1, c - 1) or n or w
    ne = dry(r - 1, c + 1) or n or e
    sw = dry(r + 1, c - 1) or s_ or w
    se = dry(r + 1, c + 1) or s_ or e
    return "".join("1" if v else "0" for v in (nw, n, ne, w, e, sw, s_, se))


def mini_board(x, y, cell, layout):
    """A small board from the real field drawings; layout rows use one letter a cell."""
    out = []
    for r, row in enumerate(layout):
        for c, ch in enumerate(row):
            if ch == "_":
                continue
            cx, cy = x + c * cell, y + r * cell
            s = cell / 128.0
            parts = [floor_tile((r + c) % 4)] if ch != "~" else [fields.water_tile(water_code(layout, r, c))]
            if ch == "F":
                parts.append(fields.finish_mark(0))
            elif ch == "S":
                parts = [fields.start_field()]
            elif ch == "c":
                parts.append(items.coin())
            elif ch == "R":
                parts.append(objects.rock(0))
            elif ch == "L":
                parts.append(objects.lianas(0))
            elif ch == "#":
                parts = [wall_tile()]
            elif ch == "T":
                parts.append(objects.trap_plate(True, False, RED))
            elif ch == "B":
                parts.append(objects.box())
            elif ch == "W":
                parts = [fields.water_tile(water_code(layout, r, c)), objects.bridge(2)]
            if ch in "~W":
                # an underlay a little larger than the cell hides the hairline seams between tiles
                out.append(rect(cx - 1, cy - 1, cell + 2, cell + 2, WATER, sw=0))
            out.append(put(g(*parts), cx, cy, s))
    return g(*out)


def bubble(x, y, w, h, body, tail=(-1, 1)):
    tx = x + w * 0.25 if tail[0] < 0 else x + w * 0.75
    return g(path("M%s,%s l%s,26 l18,-26 z" % (tx, y + h - 4, -10 * tail[0]), WHITE, sw=LINE),
             rect(x, y, w, h, WHITE, rx=h * 0.35, sw=LINE), rect(x + 6, y + h - 10, w - 12, 8, WHITE, sw=0), body)


def qmark(x, y, size, col=PURPLE):
    """A question mark drawn as a shape (pictures carry no letters)."""
    k = size / 60.0
    return g(path("M-14,-14 Q-14,-32 2,-32 Q18,-32 18,-16 Q18,-6 6,-1 Q1,2 1,10", stroke=INK, sw=15),
             path("M-14,-14 Q-14,-32 2,-32 Q18,-32 18,-16 Q18,-6 6,-1 Q1,2 1,10", stroke=col, sw=9),
             circle(1, 24, 7.5, col, sw=3.5),
             transform="translate(%s,%s) scale(%s)" % (x, y, round(k, 3)))


def label(x, y, s, size=34, col=INK):
    return text(x, y, s, size, fill=col)


# ---------------------------------------------------------------- dialog illustrations

def pop_finish(sc, hid):
    w, h = 720, 451
    return frame(w, h, g(confetti(w, h), put(fields.finish_mark(1.0), 250, 120, 2.2),
                         put(hero(hid, "front", "happy", arms="up"), 222, 98, 1.75),
                         sparkle(120, 120, 18, WHITE), sparkle(600, 150, 14, GLOW)), sc)


def pop_draw(sc):
    w, h = 720, 451
    return frame(w, h, g(confetti(w, h, seed=5),
                         put(fields.finish_mark(0.6), 90, 150, 1.8), put(fields.finish_mark(0.6), 400, 150, 1.8),
                         put(hero("main", "front", "happy", arms="up"), 130, 110, 1.6),
                         put(hero("b1", "front", "happy", arms="up"), 400, 110, 1.6),
                         circle(360, 250, 34, WHITE, sw=LINE), path("M340,244 H380 M340,258 H380", stroke=INK, sw=6)), sc)


def trophy(x, y, s):
    return put(g(rect(44, 100, 40, 14, WOOD_DARK, rx=3, sw=LINE), rect(56, 80, 16, 22, GOLD_DARK, sw=LINE),
                 path("M30,20 H98 V44 Q98,82 64,84 Q30,82 30,44 Z", GOLD, sw=LINE),
                 path("M30,28 Q10,30 14,48 Q18,62 34,60 M98,28 Q118,30 114,48 Q110,62 94,60", stroke=INK, sw=5),
                 path("M42,30 Q42,60 56,72", stroke=GOLD_LIGHT, sw=5), star(64, 46, 12, WHITE, sw=2.5)), x, y, s)


def pop_finish_app(sc):
    w, h = 720, 451
    return frame(w, h, g(confetti(w, h, seed=7), trophy(390, 70, 2.2),
                         put(hero("main", "front", "happy", arms="up"), 120, 110, 1.9),
                         sparkle(660, 80, 16, WHITE), sparkle(360, 60, 12, GLOW)), sc)


def pop_finish_course(sc):
    w, h = 720, 451
    body = [confetti(w, h, 30, seed=9), trophy(300, 20, 1.0),
            put(hero("b1", "front", "happy", arms="up"), 70, 140, 1.6),
            put(hero("main", "front", "happy", arms="up"), 250, 120, 1.8),
            put(hero("b2", "front", "happy", arms="up"), 450, 140, 1.6)]
    return frame(w, h, g(*body), sc, "sky")


def pop_go_to_menu(sc):
    w, h = 720, 451
    return frame(w, h, g(put(objects.door(True), 380, 70, 2.4),
                         put(hero("main", "right", "worried"), 140, 150, 1.9),
                         put(items.coin(), 90, 300, 0.6)), sc)


def pop_incomplete(sc, hid):
    w, h = 720, 451
    return frame(w, h, g(strip(300, 60, [MOVE_R, MOVE_R, None, None], s=74),
                         put(hero(hid, "front", "worried"), 70, 150, 1.9),
                         put(fields.finish_mark(0), 520, 230, 1.4),
                         bubble(250, 210, 120, 80, qmark(310, 252, 44), tail=(-1, 1))), sc)


def pop_wrong(sc, hid):
    w, h = 720, 451
    tangled = path("M420,120 C520,60 600,200 500,220 C400,240 640,300 560,340", stroke=BLOCK_MOVE, sw=14)
    return frame(w, h, g(tangled, put(hero(hid, "front", "dizzy"), 120, 130, 2.0),
                         glyph_block(400, 90, 70, BLOCK_MOVE, "left"), glyph_block(540, 190, 70, BLOCK_MOVE, "up"),
                         glyph_block(470, 300, 70, BLOCK_MOVE, "down"),
                         qmark(360, 110, 64), qmark(650, 100, 48),
                         star(130, 110, 14, GOLD), star(330, 120, 11, GOLD)), sc)


def pop_no_move(sc, hid):
    w, h = 720, 451
    return frame(w, h, g(put(wall_tile(), 430, 60, 2.3), rect(430, 60, 294, 294, "none", stroke=INK, sw=6),
                         put(hero(hid, "right", "dizzy"), 170, 140, 1.9),
                         star(420, 120, 16, GOLD), star(380, 90, 12, WHITE), star(400, 170, 10, GOLD),
                         puff(420, 260, 30, "#EDE3D3", op=0.9)), sc)


def pop_bomb(sc, hid):
    w, h = 720, 451
    return frame(w, h, g(puff(360, 180, 110, "#D8D0C6", op=0.9), put(hero(hid, "front", "dizzy", soot=True), 240, 110, 1.9),
                         star(220, 90, 16, GOLD), star(500, 80, 14, GOLD), star(520, 200, 10, WHITE)), sc)


def pop_no_energy(sc, hid):
    w, h = 720, 451
    return frame(w, h, g(put(g(hero(hid, "front", "sleepy"), transform="translate(0,22) scale(1,0.84)"), 150, 130, 2.0),
                         put(objects.energy(False), 450, 120, 1.8),
                         path("M120,100 h26 l-26,26 h26", stroke=INK, sw=6), path("M170,60 h18 l-18,18 h18", stroke=INK, sw=5)), sc)


def pop_no_item(sc):
    w, h = 720, 451
    return frame(w, h, g(put(objects.rock(0), 420, 110, 2.0), put(hero("main", "right", "worried"), 150, 150, 1.8),
                         bubble(290, 40, 150, 110, put(items.pick(), 322, 40, 0.7)),
                         path("M340,60 L400,120 M400,60 L340,120", stroke=RED, sw=8, opacity=0.85)), sc)


def pop_trap(sc, hid):
    w, h = 720, 451
    import characters
    return frame(w, h, g(put(characters.trap_death(hid, False), 200, 80, 2.5), star(300, 80, 14, GOLD), star(430, 70, 12, WHITE)), sc)


def pop_empty_blocks(sc):
    w, h = 720, 451
    return frame(w, h, g(strip(260, 120, [MOVE_R, None, TAKE, None], s=80),
                         put(hero("main", "right", "smile", arms="forward"), 60, 160, 1.8),
                         path("M250,300 q40,-40 90,-70", stroke=WHITE, sw=8), poly([(330, 222), (350, 236), (330, 248)], WHITE, sw=0)), sc)


def pop_coin_left(sc):
    w, h = 720, 451
    return frame(w, h, g(put(fields.finish_mark(0), 390, 180, 1.8), put(hero("main", "front", "worried"), 400, 130, 1.7),
                         circle(170, 260, 70, GLOW, sw=0, opacity=0.7), put(items.coin(), 110, 190, 1.0),
                         sparkle(120, 170, 12, WHITE), sparkle(240, 200, 10, WHITE),
                         path("M300,250 q-20,-30 -50,-20", stroke=INK, sw=6)), sc)


def pop_loading(sc, heroes_):
    w, h = 960, 600
    body = [path("M0,520 Q480,420 960,500", stroke=STONE_DARK, sw=60)]
    for i, hid in enumerate(heroes_):
        body.append(put(hero(hid, "right", "smile"), 160 + i * 240, 200 + i * 20, 2.4))
    body.append(put(items.coin(), 740, 300, 0.8))
    return frame(w, h, g(*body), sc, "sky")


def screen(x, y, w, h, inner=""):
    return g(rect(x, y, w, h, "#2B3340", rx=14, sw=LINE), rect(x + 12, y + 12, w - 24, h - 24, "#DDF3FB", rx=6, sw=0), inner)


def tablet(x, y, w=120, h=170, inner=""):
    return g(rect(x, y, w, h, "#2B3340", rx=16, sw=LINE), rect(x + 10, y + 14, w - 20, h - 34, "#F4F0E6", rx=6, sw=0),
             circle(x + w / 2, y + h - 11, 5, IRON, sw=0), inner)


def pop_first_steps(sc, n, lang=None):
    w, h = 760, 308
    if n == 0:
        board = mini_board(170, 50, 40, ["Sc  F", "  c  "])
        body = [screen(140, 30, 270, 160, board), rect(255, 190, 40, 40, IRON, sw=3), rect(220, 226, 110, 14, IRON, rx=5, sw=3),
                tablet(470, 80, 110, 160), tablet(610, 90, 100, 150)]
        return frame(w, h, g(*body), sc)
    if n == 1:
        lab = LABELS[lang]["start"]
        inner = g(rect(300, 110, 170, 56, UI_BUTTON, rx=10, sw=3), text(385, 146, lab, 22, fill=WHITE))
        body = [tablet(270, 40, 230, 230, inner),
                g(*[circle(320 + i * 40, 208, 12, BLOCK_MOVE, sw=2.5) for i in range(4)]),
                put(hero("main", "front", "happy"), 80, 120, 1.3), put(hero("b1", "front", "happy"), 560, 120, 1.3)]
        return frame(w, h, g(*body), sc)
    if n == 2:
        body = [tablet(170, 40, 170, 230, g(*[glyph_block(190, 70 + i * 48, 40, BLOCK_MOVE if i % 2 else BLOCK_ACTION,
                                                          "right" if i % 2 else "take") for i in range(4)])),
                tablet(420, 40, 170, 230, g(*[glyph_block(440, 70 + i * 48, 40, BLOCK_MOVE, "up") for i in range(4)])),
                put(hero("main", "front", "smile"), 40, 150, 1.1), put(hero("b1", "front", "smile"), 600, 150, 1.1)]
        return frame(w, h, g(*body), sc)
    body = [put(hero("main", "right", "happy"), 120, 80, 1.6), put(hero("b1", "left", "happy"), 430, 80, 1.6),
            put(objects.heart(RED), 290, 30, 0.8), trophy(370, 40, 0.8)]
    return frame(w, h, g(*body), sc, "sky")


# ---------------------------------------------------------------- help pages

def page(sc, body, kind="plain", bbox=None):
    """A 960 x 480 help page; bbox (x0, y0, x1, y1) is where the drawing lies, which is then
    scaled to fill the page with an even margin."""
    if bbox:
        x0, y0, x1, y1 = bbox
        k = min(880.0 / (x1 - x0), 410.0 / (y1 - y0), 1.5)
        body = g(body, transform="translate(%s,%s) scale(%s)" % (round(480 - k * (x0 + x1) / 2, 1),
                                                               round(240 - k * (y0 + y1) / 2, 1), round(k, 3)))
    return frame(960, 480, body, sc, kind)


# Help pages that draw a board beside the whole program that solves it: the board's rows (one
# letter a cell, as mini_board reads them) and the program's steps, a move by its direction,
# "take", or ("repeat", count, steps). The pages are drawn from these, and the art tests walk
# each program on its board.
SOLVED_PAGES = {
    "basic": (["S c  ", "  c F"], ["right", "right", "take", "down", "take", "right", "right"]),
    "loop": (["S   F"], [("repeat", 4, ["right"])]),
    "loop_nested": (["Scc    ", "   cc  ", "     cc", "      F"],
                    [("repeat", 3, [("repeat", 2, ["right", "take"]), "down"])]),
    "variable": (["S  F"], [("repeat", 3, ["right"])]),
}
STEP_BLOCKS = {"right": MOVE_R, "up": MOVE_U, "down": MOVE_D, "take": TAKE}


def ins_base(sc, lang):
    layout, steps = SOLVED_PAGES["basic"]
    board = mini_board(80, 80, 96, layout)
    route = path("M128,128 H320 V224 H512", stroke=GREEN, sw=10, stroke_dasharray="18,12", opacity=0.9)
    return page(sc, g(board, route, put(hero("main", "front", "smile"), 80, 68, 0.75),
                      strip(80, 300, [STEP_BLOCKS[s] for s in steps], s=60),
                      bubble(620, 80, 280, 90, label(760, 138, LABELS[lang]["finish"], 36))))


def ins_ruler(sc):
    board = mini_board(120, 80, 96, ["S   F", "     "])
    hl = rect(120, 80, 480, 96, "#39B54A", sw=0, opacity=0.5)
    return page(sc, g(board, hl, put(hero("main", "front", "smile"), 120, 68, 0.75),
                      circle(552, 128, 29, WHITE, sw=0), text(552, 142, "4", 40, fill="#39B54A"),
                      rect(700, 90, 150, 150, UI_PANEL, rx=18, sw=LINE),
                      g(path("M3,17 L17,3 L21,7 L7,21 Z M7,13 l2,2 M10,10 l2,2 M13,7 l2,2", stroke=WHITE, sw=1.6),
                        transform="translate(715,105) scale(5)")), bbox=(110, 70, 860, 280))


def loop_block(x, y, count, inner, s=60, col=BLOCK_LOOP):
    w = 40 + sum((s + 10) if not isinstance(b, tuple) else b[0] for b in inner) + 10
    out = [rect(x, y, w, s + 40, col, rx=14, sw=3), glyph_block(x + 8, y + 8, 34, col, "loop"),
           circle(x + 26, y + s + 14, 15, UI_DARK, sw=2), text(x + 26, y + s + 22, str(count), 22, fill=WHITE)]
    cx = x + 50
    for b in inner:
        if isinstance(b, tuple):
            out.append(b[1](cx, y + 20))
            cx += b[0]
        else:
            out.append(b(cx, y + 20, s))
            cx += s + 10
    return g(*out), w


def ins_loop(sc, nested=False):
    if nested:
        layout, ((_, outer, (inner, down)),) = SOLVED_PAGES["loop_nested"]
        inner_loop, iw = loop_block(0, 0, inner[1], [STEP_BLOCKS[s] for s in inner[2]], col="#36A34B")
        blk, w = loop_block(90, 290, outer, [(iw + 10, lambda x, y: g(inner_loop, transform="translate(%s,%s)" % (x, y - 10))),
                                             STEP_BLOCKS[down]])
        board = mini_board(120, 30, 60, layout)
    else:
        layout, ((_, count, body),) = SOLVED_PAGES["loop"]
        blk, w = loop_block(120, 300, count, [STEP_BLOCKS[s] for s in body])
        board = mini_board(120, 60, 96, layout)
    return page(sc, g(board, put(hero("main", "front", "smile"), 120, 40 if nested else 48, 0.47 if nested else 0.75), blk),
                bbox=(80, 20, 560, 400) if nested else (110, 50, 600, 400))


def ins_while(sc):
    blk, w = loop_block(120, 300, "?", [glyph_block_f(BLOCK_CONDITION, "if"), MOVE_R], col=BLOCK_LOOP)
    board = mini_board(120, 60, 96, ["S   F#"])
    return page(sc, g(board, put(hero("main", "front", "smile"), 120, 48, 0.75), blk,
                      put(items.coin(), 600, 310, 0.7)), bbox=(110, 50, 700, 400))


def glyph_block_f(col, kind):
    return lambda x, y, s: glyph_block(x, y, s, col, kind)


def ins_if(sc, lang=None):
    board = mini_board(120, 60, 96, ["Sc c F"])
    body = [board, put(hero("main", "front", "smile"), 120, 48, 0.75)]
    if lang is None:
        body.append(strip(120, 290, [MOVE_R, B(BLOCK_CONDITION, "if"), TAKE, MOVE_R], s=70))
        body.append(put(items.coin(), 300, 190, 0.0))
    else:
        L = LABELS[lang]
        body += [rect(120, 280, 720, 170, BLOCK_CONDITION, rx=16, sw=3),
                 glyph_block(136, 296, 50, BLOCK_CONDITION, "if"), put(items.coin(), 190, 286, 0.55),
                 text(300, 330, L["if"], 30, fill=WHITE, anchor="start"), glyph_block(470, 296, 50, BLOCK_ACTION, "take"),
                 text(300, 410, L["else"], 30, fill=WHITE, anchor="start"), glyph_block(470, 376, 50, BLOCK_MOVE, "right")]
    return page(sc, g(*body), bbox=(110, 50, 850, 455) if lang else (110, 50, 700, 390))


def ins_variable(sc):
    var = g(rect(120, 290, 180, 110, BLOCK_VARIABLE, rx=16, sw=3), glyph_block(136, 306, 50, BLOCK_VARIABLE, "x"),
            rect(200, 316, 80, 60, WHITE, rx=10, sw=3), text(240, 360, str(SOLVED_PAGES["variable"][1][0][1]), 38))
    layout, ((_, _, body),) = SOLVED_PAGES["variable"]
    blk, w = loop_block(340, 290, "x", [STEP_BLOCKS[s] for s in body])
    board = mini_board(120, 60, 96, layout)
    return page(sc, g(board, put(hero("main", "front", "smile"), 120, 48, 0.75), var, blk), bbox=(110, 50, 610, 405))


def ins_function(sc, lang):
    L = LABELS[lang]
    fdef = g(rect(120, 70, 420, 130, BLOCK_FUNCTION, rx=16, sw=3), text(150, 110, L["function"] + " F1", 28, fill=WHITE, anchor="start"),
             glyph_block(150, 124, 56, BLOCK_MOVE, "right"), glyph_block(216, 124, 56, BLOCK_ACTION, "take"),
             glyph_block(282, 124, 56, BLOCK_MOVE, "right"))
    call = lambda x, y, s: g(rect(x, y, s, s, BLOCK_FUNCTION, rx=s * 0.16, sw=3), text(x + s / 2, y + s * 0.64, "F1", s * 0.4, fill=WHITE))  # noqa: E731
    return page(sc, g(fdef, strip(120, 260, [call, MOVE_D, call], s=80),
                      put(hero("main", "front", "happy"), 620, 120, 2.0)), bbox=(110, 60, 880, 380))


def ins_empty(sc, lang):
    return page(sc, g(strip(120, 240, [MOVE_R, None, MOVE_R, None, TAKE], s=84),
                      bubble(520, 60, 300, 100, label(670, 124, LABELS[lang]["fill"], 38)),
                      put(hero("main", "front", "smile"), 140, 40, 1.4)), bbox=(110, 40, 830, 350))


def ins_board_temp(sc):
    return page(sc, g(g(mini_board(120, 60, 90, ["       ", "       ", "       "]), opacity=0.55),
                      puff(480, 200, 40, WHITE, op=0.8), star(480, 200, 22, GOLD)))


def ins_mode(sc, coop):
    if coop:
        body = [mini_board(120, 120, 96, ["S c  ", "   F ", "S c  "]),
                put(hero("main", "front", "happy"), 120, 108, 0.75), put(hero("b1", "front", "happy"), 120, 300, 0.75),
                put(objects.heart(RED), 720, 120, 1.2)]
    else:
        body = [mini_board(120, 120, 96, ["S c F", "     ", "S c F"]),
                put(hero("main", "front", "smile"), 120, 108, 0.75), put(hero("b1", "front", "smile"), 120, 300, 0.75),
                star(760, 200, 40, GOLD), trophy(700, 260, 1.0)]
    return page(sc, g(*body), bbox=(110, 110, 880, 415))


MISSIONS = ["maze", "obstacles", "resources", "building", "traps", "ghost"]


def mission_board(m):
    return {
        "maze": ["S#  #F", " # ## ", "   #  "],
        "obstacles": ["S R L F", "       "],
        "resources": ["S c c F", "  c    "],
        "building": ["S  ~~ F", "   ~~  "],
        "traps": ["S  T  F", "       "],
        "ghost": ["S     F", "       "],
    }[m]


def mission_page(sc, m, kind):
    rows = mission_board(m)
    if kind == "mechanism":
        mech = {
            "maze": [mini_board(240, 80, 96, ["S# F", "  # "]), put(hero("main", "front", "smile"), 240, 68, 0.75)],
            "obstacles": [put(items.pick(), 180, 120, 1.5), path("M400,220 H520", stroke=INK, sw=10),
                          poly([(520, 200), (550, 220), (520, 240)], INK, sw=0), put(objects.rock(2), 580, 110, 1.6)],
            "resources": [put(items.wood(), 160, 120, 1.4), put(items.coin(), 380, 120, 1.4), put(objects.chest(GOLD, GOLD_DARK, 3), 600, 110, 1.5)],
            "building": [put(items.wood(), 160, 120, 1.4), path("M380,220 H500", stroke=INK, sw=10),
                         poly([(500, 200), (530, 220), (500, 240)], INK, sw=0),
                         put(g(fields.water_tile("11111111"), objects.bridge(2)), 580, 120, 1.6)],
            "traps": [put(objects.lever(True), 180, 120, 1.5), path("M400,220 H520", stroke=INK, sw=10),
                      poly([(520, 200), (550, 220), (520, 240)], INK, sw=0), put(objects.trap_plate(True, False, RED), 580, 120, 1.6)],
            "ghost": [g(put(hero("b1", "front", "smile"), 380, 110, 1.8), opacity=0.5),
                      path("M160,360 Q320,260 480,360 T800,340", stroke=WHITE, sw=8, stroke_dasharray="14,12")],
        }[m]
        return page(sc, g(*mech))
    cell = 80
    ghost = []
    if m == "ghost":
        for by in ((60, 260) if kind == "competition" else (140,)):
            ghost += [path("M%d,%d H%d" % (100 + cell * 1.5, by + cell * 0.5, 100 + cell * 5.5), stroke=WHITE, sw=6,
                           stroke_dasharray="10,10"),
                      g(put(hero("b1", "front", "smile"), 100 + cell * 3, by - 10, cell / 128), opacity=0.5)]
    if kind == "competition":
        body = [mini_board(100, 60, cell, rows), mini_board(100, 260, cell, rows),
                put(hero("main", "front", "smile"), 100, 50, cell / 128), put(hero("b1", "front", "smile"), 100, 250, cell / 128),
                star(800, 240, 36, GOLD)] + ghost
    else:
        body = [mini_board(100, 140, cell, rows), put(hero("main", "front", "happy"), 100, 130, cell / 128),
                put(hero("b1", "front", "happy"), 100, 210, cell / 128) if len(rows) > 1 else "",
                put(objects.heart(RED), 760, 170, 1.0)] + ghost
    return page(sc, g(*body), bbox=(90, 50, 860, 430) if kind == "competition" else (90, 130, 900, 310))


def hc_tile(sc, n):
    w, h = 516, 376
    pics = {
        0: [screen(80, 70, 220, 150), tablet(330, 110, 100, 150)],
        1: [strip(60, 140, [MOVE_R, TAKE, MOVE_U, MOVE_R], s=76)],
        2: [mini_board(50, 120, 84, ["S    "]), rect(50, 120, 420, 84, "#39B54A", sw=0, opacity=0.5),
            circle(428, 162, 26, WHITE, sw=0), text(428, 176, "4", 36, fill="#39B54A")],
        3: [mini_board(60, 60, 66, ["S# #F", " # # ", "   # "])],
        4: [put(objects.rock(0), 40, 110, 1.3), put(objects.lianas(0), 190, 110, 1.3), put(objects.campfire("fire"), 340, 110, 1.3)],
        5: [put(items.wood(), 40, 110, 1.3), put(items.coin(), 190, 110, 1.3), put(objects.chest(GOLD, GOLD_DARK, 0), 340, 110, 1.3)],
        6: [put(g(fields.water_tile("11111111"), objects.bridge(2)), 160, 90, 1.5)],
        7: [put(objects.lever(True), 80, 110, 1.3), put(objects.trap_plate(True, False, RED), 280, 110, 1.3)],
        8: [g(put(hero("b1", "front", "smile"), 170, 70, 1.5), opacity=0.5)],
    }[n]
    return frame(w, h, g(*pics), sc, "plain")


def hc_compose(sc):
    pal = g(rect(80, 60, 110, 360, UI_MODE, rx=14, sw=0),
            *[glyph_block(100, 80 + i * 84, 70, c, k) for i, (c, k) in
              enumerate([(BLOCK_MOVE, "right"), (BLOCK_ACTION, "take"), (BLOCK_LOOP, "loop"), (BLOCK_CONDITION, "if")])])
    return page(sc, g(pal, strip(320, 200, [MOVE_R, MOVE_R, TAKE, None], s=84),
                      path("M200,120 Q300,60 380,190", stroke=WHITE, sw=8, stroke_dasharray="14,10"),
                      poly([(368, 190), (392, 184), (384, 208)], WHITE, sw=0)))


# ---------------------------------------------------------------- gameplay background, corners, intro

def gameplay_background(sc):
    """Behind the board: a calm green courtyard under the castle wall, kept low in contrast so
    the board and the code stay in front."""
    w, h = 1920, 1080
    sky = sc.grad([(0, "#4FA37A"), (0.5, "#3A8C60"), (1, "#24683F")])
    parts = [rect(0, 0, w, h, sky, sw=0)]
    # distant wall with towers and battlements
    wall_y = 330
    parts.append(rect(0, wall_y, w, 240, "#2F7A52", sw=0))
    for x in range(0, w, 60):
        parts.append(rect(x + 8, wall_y - 30, 40, 34, "#2F7A52", sw=0))
    for tx in (140, 700, 1220, 1780):
        parts.append(rect(tx - 70, wall_y - 170, 140, 410, "#2A7049", sw=0))
        for k in range(4):
            parts.append(rect(tx - 70 + k * 38, wall_y - 200, 26, 34, "#2A7049", sw=0))
        parts.append(path("M%d,%d v-40 a22,22 0 0 1 44,0 v40 Z" % (tx - 22, wall_y - 40), "#245F3E", sw=0))
    # soft hills in front
    for i, (y, col) in enumerate(((600, "#2E7A4E"), (720, "#286F46"), (860, "#22623D"))):
        parts.append(path("M0,%d Q480,%d 960,%d T1920,%d V1080 H0 Z" % (y, y - 80 + i * 20, y, y - 30), col, sw=0))
    for i in range(46):
        parts.append(circle((i * 397) % w, 620 + (i * 211) % 440, 4 + i % 5, "#9FE3B8", sw=0, opacity=0.22))
    for i in range(12):
        parts.append(circle((i * 613 + 90) % w, 60 + (i * 97) % 220, 3 + i % 3, "#E8FFF0", sw=0, opacity=0.35))
    return g(*parts)


# The screens lay their backgrounds behind their content darkened by this gamma: each colour
# channel c (0..1) becomes c ** (1 / BACKGROUND_GAMMA).
BACKGROUND_GAMMA = 0.55


def dimmed_colour(hex6):
    """A "#RRGGBB" colour darkened as the screens' backgrounds show it."""
    channels = [int(hex6[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(255 * c ** (1 / BACKGROUND_GAMMA)) for c in channels)


def dimmed(svg_text):
    """The drawing with every colour darkened, drawn once at build time so the screens need no
    darkening pass (and no off-screen copy of the window) at run time."""
    return re.sub(r"#[0-9A-Fa-f]{6}\b", lambda m: dimmed_colour(m.group(0)), svg_text)


def corner(kind):
    """Ivy on a stone corner; drawn for the top left and turned for the others."""
    parts = [path("M0,0 H300 Q250,30 200,30 H30 V200 Q30,250 0,300 Z", WALL, sw=LINE),
             path("M12,12 H220 M12,12 V220", stroke=WALL_LIGHT, sw=6)]
    vine = "M10,40 Q80,60 120,30 T240,20 M40,10 Q60,80 30,120 T20,240"
    parts += [path(vine, stroke=INK, sw=10), path(vine, stroke=GREEN_DARK, sw=6)]
    for x, y, r in ((60, 52, 0), (120, 30, 30), (180, 28, -20), (236, 20, 10), (52, 70, 60), (30, 120, 80),
                    (26, 180, 100), (20, 236, 90)):
        parts.append(ellipse(x, y, 14, 8, LEAF, sw=3, transform="rotate(%d %d %d)" % (r, x, y)))
    parts.append(circle(90, 80, 10, PINK, sw=3))
    parts.append(circle(90, 80, 4, GOLD, sw=0))
    body = g(*parts)
    if kind == "left-down":
        return g(body, transform="translate(0,300) scale(1,-1)")
    if kind == "right-up":
        return g(body, transform="translate(300,0) scale(-1,1)")
    return body


def intro(sc):
    w, h = 1200, 500
    return frame(w, h, g(ellipse(600, 470, 460, 40, "#5DAE45", sw=0),
                         put(hero("b1", "front", "happy", arms="up"), 210, 130, 2.6),
                         put(hero("main", "front", "happy", arms="up"), 440, 88, 3.0),
                         put(hero("b2", "front", "happy", arms="up"), 700, 130, 2.6),
                         sparkle(200, 120, 18, WHITE), sparkle(1000, 140, 16, WHITE)), sc, "sky")


def qr(kind):
    body = [rect(8, 8, 240, 240, WHITE, rx=24, sw=LINE)]
    phone = g(rect(78, 40, 100, 176, "#2B3340", rx=16, sw=LINE), rect(88, 58, 80, 130, "#DDF3FB", rx=6, sw=0),
              circle(128, 202, 6, IRON, sw=0))
    body.append(phone)
    if kind == "app_download":
        body.append(path("M128,80 V150 M104,128 L128,152 L152,128", stroke=GREEN_DARK, sw=12))
    elif kind == "ip_address":
        for i in range(3):
            body.append(path("M%d,%d a%d,%d 0 0 1 %d,0" % (128 - 16 - i * 14, 140 - i * 4, 16 + i * 14, 16 + i * 14,
                                                            2 * (16 + i * 14)), stroke=BLUE, sw=8))
        body.append(circle(128, 144, 8, BLUE, sw=0))
    else:
        for i in range(3):
            for j in range(3):
                if (i + j) % 2 == 0 or i == j:
                    body.append(rect(100 + i * 20, 90 + j * 20, 16, 16, INK, sw=0))
        body.append(path("M92,124 H164", stroke=RED, sw=4))
    return g(*body)


def blank_block():
    return g(rect(4, 4, 76, 76, "#FFFFFF", rx=12, stroke=WHITE, sw=3, stroke_dasharray="9,7", fill_opacity=0.15))


def make(reg):
    def add(p, w, h, fn, *a, view=None):
        sc = Scene()
        body = fn(sc, *a)
        vw, vh = view if view else (None, None)
        reg.add(p, w, h, body, defs="".join(sc.defs), vw=vw, vh=vh)

    # gameplay screen and welcome screen
    add("media/castle/background/background_gameplay_fullhd.png", 1920, 1080, gameplay_background)
    sc = Scene()
    body = gameplay_background(sc)
    reg.add("media/castle/background/background_gameplay_dimmed.jpg", 1920, 1080, dimmed(body),
            defs=dimmed("".join(sc.defs)))
    for k in ("left-up", "left-down", "right-up"):
        reg.add("media/castle/background/%s-corner.svg" % k, 300, 300, corner(k), keep_svg=True)
    add("media/castle/characters/intro-ilustration.jpg", 1200, 500, intro)

    # end-of-run dialogs, loading screen, exit confirmation, empty-block notice
    for hid in ("main", "b1"):
        add(POP + "finish-level-%s-illustration.png" % hid, 672, 421, pop_finish, hid, view=(720, 451))
        add(POP + "incomplete-code-%s-illustration.png" % hid, 672, 421, pop_incomplete, hid, view=(720, 451))
        add(POP + "wrong-code-%s-illustration.png" % hid, 672, 421, pop_wrong, hid, view=(720, 451))
        add(POP + "no-move-%s-illustration.png" % hid, 672, 421, pop_no_move, hid, view=(720, 451))
        add(POP + "bomb-%s-illustration.png" % hid, 672, 421, pop_bomb, hid, view=(720, 451))
        add(POP + "no-energy-%s-illustration.png" % hid, 672, 421, pop_no_energy, hid, view=(720, 451))
        add(POP + "trap-%s-illustration.png" % hid, 672, 421, pop_trap, hid, view=(720, 451))
    add(POP + "finish-app-illustration.png", 672, 421, pop_finish_app, view=(720, 451))
    add(POP + "finish-course-illustration.png", 672, 421, pop_finish_course, view=(720, 451))
    add(POP + "go-to-menu-illustration.png", 672, 421, pop_go_to_menu, view=(720, 451))
    add(POP + "draw-illustration.png", 672, 421, pop_draw, view=(720, 451))
    add(POP + "no-item-illustration.png", 672, 421, pop_no_item, view=(720, 451))
    add(POP + "empty-blocks-illustration.png", 672, 421, pop_empty_blocks, view=(720, 451))
    add(POP + "not-collected-coint-illustration.png", 672, 421, pop_coin_left, view=(720, 451))
    add(POP + "progress-bar-ilustration.jpg", 960, 600, pop_loading, ["main"])
    add(POP + "progress-bar-multimode-ilustration.jpg", 960, 600, pop_loading, ["main", "b1"])
    add(POP + "first_steps_0.png", 532, 216, pop_first_steps, 0, view=(760, 308))
    for lang in ("pl", "en"):
        add(POP + "first_steps_1__%s.png" % lang, 532, 216, pop_first_steps, 1, lang, view=(760, 308))
    add(POP + "first_steps_2.png", 532, 216, pop_first_steps, 2, view=(760, 308))
    add(POP + "first_steps_3.png", 532, 216, pop_first_steps, 3, view=(760, 308))

    # level help pages
    for lang in ("pl", "en"):
        add(INS + "basic_instruction_image__%s.png" % lang, 960, 480, ins_base, lang)
        add(INS + "if_else_instruction_image__%s.png" % lang, 960, 480, ins_if, lang)
        add(INS + "function_instruction_image__%s.png" % lang, 960, 480, ins_function, lang)
        add(INS + "empty_block_instruction_image__%s.png" % lang, 960, 480, ins_empty, lang)
    add(INS + "ruller_instruction_image.png", 960, 480, ins_ruler)
    add(INS + "loop_instruction_image.png", 960, 480, ins_loop, False)
    add(INS + "loop_1_instruction_image.png", 960, 480, ins_loop, True)
    add(INS + "while_instruction_image.png", 960, 480, ins_while)
    add(INS + "if_instruction_image.png", 960, 480, ins_if)
    add(INS + "variable_instruction_image.png", 960, 480, ins_variable)
    add(INS + "board_temp_image.png", 960, 480, ins_board_temp)
    add(INS + "instruction-coop.png", 960, 480, ins_mode, True)
    add(INS + "instruction-competition.png", 960, 480, ins_mode, False)

    # help centre: nine section tiles, three pages per mission, two single pages
    for n in range(9):
        add(HC + "help_center_%d.png" % n, 516, 376, hc_tile, n)
    for i, m in enumerate(MISSIONS):
        for k, kind in enumerate(("competition", "cooperation", "mechanism")):
            add(HC + "help_center_%d.png" % (9 + 3 * i + k), 960, 480, mission_page, m, kind)
    add(HC + "help_center_27.png", 960, 480, hc_compose)
    add(HC + "help_center_28.png", 960, 480, ins_ruler)

    # fixed pictures of the style table
    for k in ("app_download", "ip_address", "scan_qrcode"):
        reg.add(STYLE + "qrcode/%s.png" % k, 256, 256, qr(k))
    reg.add(STYLE + "blankBlock.png", 84, 84, blank_block())
