"""Mission - Obstacle course (mode 2): rocks, lianas, fire, water and doors block the way; the
right tool, a bridge or a button opens it.

Competition: the first hero on the finish wins; both in the same step is a draw.

Co-operation: both heroes must reach the finish, and each clears the obstacles on the other's
way: a tool used across the lanes, a button, a lamp, a fuse, a bridge.
"""
from levelkit import click, collect, floor, if_, mv, obstacle, random_field, rep, sees, use, wait
from twoplayerkit import DRAW, WIN_BOTH, WIN_PLUNIO, WIN_SECOND, Duo, Map, flipped, mirrored

# Lianas or fire, a different one each time.
WHICH = {"U": random_field([obstacle("KNIFE"), obstacle("BUCKET")])}


def which_tool(direction="right"):
    return [if_(sees("LIANAS", direction), [use("KNIFE", direction)], [use("BUCKET", direction)])]


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, **kw))

    rows = ["S_p_R__",
            "......_",
            "......E",
            "......_",
            "..1_R__",
            "..p...."]
    one = [mv("right", 2), collect(), mv("right", 1), use("PICK", "right"), mv("right", 3), mv("down", 2)]
    two = [mv("down", 1), collect(), mv("up", 1), mv("right", 1), use("PICK", "right"), mv("right", 3), mv("up", 2)]
    add(("Rock on the road",), ("Skała na drodze",), rows, one, two, DRAW,
        "a pick breaks the rock; the second hero's pick lies off its way, and it starts nearer")

    rows = mirrored(["S_k_L__"], "......E")
    one = [mv("right", 2), collect(), mv("right", 1), use("KNIFE", "right"), mv("right", 3), mv("down", 1)]
    add(("Lianas in both lanes",), ("Liany na obu torach",), rows, one, flipped(one), DRAW,
        "a knife cuts the lianas; the same course for both")

    rows = [".______",
            "S__F___",
            "......E",
            "1_bF___",
            ".______"]
    m = Map(rows)
    one = m.route("S", (1, 1), (0, 1), (0, 6), "E")
    two = [mv("right", 2), collect(), use("BUCKET", "right"), mv("right", 4), mv("up", 1)]
    add(("Tool or detour",), ("Narzędzie albo objazd",), rows, one, two, DRAW,
        "Plunio has no bucket and walks round the fire; the second hero puts its fire out or walks round,"
        " and every way is as long")

    rows = mirrored(["S_kp_L__"], ".......E")
    one = [mv("right", 2), collect(), mv("right", 2), use("KNIFE", "right"), mv("right", 3), mv("down", 1)]
    two = [mv("right", 2), collect(), mv("right", 1), collect(), mv("right", 1), use("KNIFE", "right"),
           mv("right", 3), mv("up", 1)]
    add(("The right tool",), ("Właściwe narzędzie",), rows, one, two, WIN_PLUNIO,
        "a knife and a pick lie on the way: only the knife is needed, and the second hero takes both")

    rows = mirrored(["SdD_dD_dD_"], ".........E")
    one = [rep(3, mv("right", 1), click(), mv("right", 2)), mv("down", 1)]
    add(("Three doors",), ("Trzy drzwi",), rows, one, flipped(one), DRAW,
        "a button opens each door: a loop presses and walks")

    rows = ["..SpRpRpR__",
            "..........E",
            "1pRpR______"]
    one = [rep(3, mv("right", 1), collect(), use("PICK", "right"), mv("right", 1)), mv("right", 2), mv("down", 1)]
    two = [rep(2, mv("right", 1), collect(), use("PICK", "right"), mv("right", 1)), mv("right", 6), mv("up", 1)]
    add(("Rock rows",), ("Rzędy skał",), rows, one, two, DRAW,
        "a loop breaks a row of rocks; Plunio's row has one rock more, the second hero's is longer")

    rows = ["StO.....o_.",
            "__________E",
            ".....1____."]
    one = [mv("right", 1), click(), mv("right", 1), mv("right", 1), mv("down", 1), mv("right", 1)]
    m = Map(rows)
    two = m.way("1", "E", over="tO")
    add(("Teleport shortcut",), ("Skrót przez teleport",), rows, one, two, DRAW,
        "a button switches the teleport on: Plunio jumps, the second hero starts nearer and walks")

    rows = ["..Sb_F_w_~__",
            "...........E",
            "1__b_F______"]
    one = [mv("right", 1), collect(), mv("right", 1), use("BUCKET", "right"), mv("right", 3), collect(),
           mv("right", 1), use("WOOD", "right"), mv("right", 3), mv("down", 1)]
    two = [mv("right", 3), collect(), mv("right", 1), use("BUCKET", "right"), mv("right", 7), mv("up", 1)]
    add(("Fire and water",), ("Ogień i woda",), rows, one, two, DRAW,
        "fire and water on Plunio's way, only fire on the second hero's longer way: the bridge costs as much")

    rows = mirrored(["SkbU___"], "......E")
    one = [mv("right", 1), collect(), mv("right", 1), collect()] + which_tool() + [mv("right", 4), mv("down", 1)]
    add(("Which tool?",), ("Które narzędzie?",), rows, one, flipped(one), DRAW,
        "lianas or fire, a different one each time: if-else picks the tool", extra=WHICH)

    rows = mirrored(["S_dD_pR_bkL__"], "............E")
    one = [mv("right", 2), click(), mv("right", 3), collect(), use("PICK", "right"), mv("right", 4), collect(),
           use("KNIFE", "right"), mv("right", 3), mv("down", 1)]
    two = [mv("right", 2), click(), mv("right", 3), collect(), use("PICK", "right"), mv("right", 3), collect(),
           mv("right", 1), collect(), use("KNIFE", "right"), mv("right", 3), mv("up", 1)]
    add(("Obstacle master",), ("Mistrz toru przeszkód",), rows, one, two, WIN_PLUNIO,
        "a door, a rock and lianas, and a bucket nobody needs: the second hero takes it and is one step late")
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_BOTH, new=new, **kw))

    rows = ["S_p_....",
            "...____E",
            "1__R___."]
    one = [mv("right", 2), collect(), mv("right", 1), mv("down", 1), use("PICK", "down"), mv("right", 4)]
    two = [mv("right", 2), wait(4), mv("right", 4), mv("up", 1), mv("right", 1)]
    add(("Break the rock for your friend",), ("Rozbij skałę przyjacielowi",), rows, one, two,
        "Plunio breaks the rock on the second hero's way, who waits for it")

    rows = ["S_d___E",
            "......_",
            "1_D____"]
    one = [mv("right", 2), click(), mv("right", 4)]
    two = [mv("right", 1), wait(2), mv("right", 5), mv("up", 2)]
    add(("Open the door for your friend",), ("Otwórz drzwi przyjacielowi",), rows, one, two,
        "Plunio presses the button of the second hero's door")

    rows = ["S_b___L_E",
            "1k_F_____"]
    one = [mv("right", 2), collect(), mv("right", 1), use("BUCKET", "down"), mv("right", 2), wait(3), mv("right", 3)]
    two = [mv("right", 1), collect(), mv("right", 1), wait(2), mv("right", 4), use("KNIFE", "up"), mv("right", 2),
           mv("up", 1)]
    add(("Tools for each other",), ("Narzędzia dla siebie nawzajem",), rows, one, two,
        "each hero clears the other's obstacle: the bucket for the fire, the knife for the lianas")

    rows = ["..*.....",
            "S______E",
            "......._",
            "1_l_____"]
    one = [mv("right", 1), wait(2), mv("right", 6)]
    two = [mv("right", 2), click(), mv("right", 5), mv("up", 2)]
    add(("Light the way",), ("Oświetl drogę",), rows, one, two,
        "the second hero presses the lights button, so that Plunio does not step into the dark")

    rows = ["SpRpRpR__",
            "........E",
            "1pRpRpR__"]
    one = [rep(3, mv("right", 1), collect(), use("PICK", "right"), mv("right", 1)), mv("right", 2), mv("down", 1)]
    add(("Rocks on both sides",), ("Skały po obu stronach",), rows, one, flipped(one),
        "a loop breaks the rocks in each row")

    rows = ["S_O~~~o_E",
            "........_",
            "1t_______"]
    one = [mv("right", 1), wait(1), mv("right", 1), mv("right", 2)]
    two = [mv("right", 1), click(), mv("right", 7), mv("up", 2)]
    add(("A teleport for two",), ("Teleport dla dwojga",), rows, one, two,
        "the second hero switches on the teleport that takes Plunio over the water")

    rows = ["...^....",
            "S______E",
            "......._",
            "1i_x____"]
    one = [mv("right", 2), wait(3), mv("right", 5)]
    two = [mv("right", 1), collect(), mv("right", 2), use("MATCHSTICK"), mv("right", 4), mv("up", 2)]
    add(("Torch and fuse",), ("Pochodnia i lont",), rows, one, two,
        "the second hero lights the fuse with a matchstick, and the torch lights Plunio's way")

    rows = ["S_w_____E",
            "1__~_____"]
    one = [mv("right", 2), collect(), mv("right", 1), use("WOOD", "down"), mv("right", 5)]
    two = [mv("right", 2), wait(3), mv("right", 6), mv("up", 1)]
    add(("A bridge for a friend",), ("Most dla przyjaciela",), rows, one, two,
        "Plunio builds a bridge over the water on the second hero's way")

    rows = mirrored(["SkbU___"], "......E")
    one = [mv("right", 1), collect(), mv("right", 1), collect()] + which_tool() + [mv("right", 4), mv("down", 1)]
    add(("Which tool, friend?",), ("Które narzędzie, przyjacielu?",), rows, one, flipped(one),
        "lianas or fire on each way, a different one each time: if-else picks the tool", extra=WHICH)

    rows = ["..*.........",
            "S_____dp_R_E",
            "..........._",
            "1_l_D_______"]
    one = [mv("right", 1), wait(2), mv("right", 5), click(), mv("right", 1), collect(), mv("right", 1),
           use("PICK", "right"), mv("right", 3)]
    two = [mv("right", 2), click(), mv("right", 1), wait(5), mv("right", 8), mv("up", 2)]
    add(("The great course",), ("Wielki tor przeszkód",), rows, one, two,
        "a lamp and a door: the second hero lights Plunio's way, Plunio opens the second hero's door")
    return levels
