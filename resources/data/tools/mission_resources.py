"""Mission - Resources (mode 3): coins on the board, in piles and in chests.

Competition: both heroes end on the finish; the one with more coins wins, equal coins are a
draw. A coin the other hero took first is simply gone.

Co-operation: together the heroes collect every coin; the first hero on the finish ends the
game, won only when no coin is left.
"""
from levelkit import coin, collect, floor_image, mv, rep, use, wait
from twoplayerkit import DRAW, WIN_BOTH, WIN_PLUNIO, WIN_SECOND, Duo, flipped, mirrored

# A pile of three coins: collected one by one.
PILE = {"C": lambda board, r, c: coin(floor_image(r, c), 3)}


def give(item, direction):
    """Hand an item to the hero standing on the neighbouring field."""
    names = {"right": "RIGHT", "down": "DOWN", "left": "LEFT", "up": "UP"}
    return ("task", "send-stuff", {"item": item, "direction": names[direction]})


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, extra=PILE, **kw))

    rows = mirrored(["S_c_c_c_"], ".......E")
    one = [rep(3, mv("right", 2), collect()), mv("right", 1), mv("down", 1)]
    two = [mv("right", 2), collect(), mv("right", 2), collect(), mv("right", 3), mv("up", 1)]
    add(("More coins",), ("Więcej monet",), rows, one, two, WIN_PLUNIO,
        "both on the finish: Plunio has three coins, the second hero leaves one behind")

    rows = mirrored(["S_c_c_c_"], ".......E")
    one = [rep(3, mv("right", 2), collect()), mv("right", 1), mv("down", 1)]
    add(("Equal shares",), ("Równy podział",), rows, one, flipped(one), DRAW,
        "three coins each: a draw")

    rows = ["S......",
            "_......",
            "_ccc__E",
            "1......"]
    one = [mv("down", 2), rep(3, mv("right", 1), collect()), mv("right", 3)]
    two = [mv("up", 1), rep(3, mv("right", 1), collect()), mv("right", 3)]
    add(("Race for the middle",), ("Wyścig do środka",), rows, one, two, WIN_SECOND,
        "the coins lie on a shared way; the second hero, one step nearer, takes each one first")

    rows = mirrored(["S_C__c_"], "......E")
    one = [mv("right", 2), rep(3, collect()), mv("right", 3), collect(), mv("right", 1), mv("down", 1)]
    two = [mv("right", 2), rep(2, collect()), mv("right", 3), collect(), mv("right", 1), mv("up", 1)]
    add(("Coin piles",), ("Stosy monet",), rows, one, two, WIN_PLUNIO,
        "a pile of three coins: a loop collects them; the second hero takes only two of them")

    rows = mirrored(["Sg_H__"], ".....E")
    one = [mv("right", 1), collect(), mv("right", 2), use("KEY_GOLD"), mv("right", 2), mv("down", 1)]
    add(("Chests",), ("Skrzynie",), rows, one, flipped(one), DRAW, "a key opens the chest with its coins",
        counts={"H": 3})

    rows = ["._cc__.",
            "S______",
            "......E",
            "1______",
            "._c_c_."]
    one = [mv("right", 1), mv("up", 1), mv("right", 1), collect(), mv("right", 1), collect(), mv("right", 2),
           mv("down", 1), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), mv("down", 1), mv("right", 1), collect(), mv("right", 2), collect(), mv("right", 1),
           mv("up", 1), mv("right", 1), mv("up", 1)]
    add(("The long way has more",), ("Dłuższa droga ma więcej",), rows, one, two, DRAW,
        "the short way has no coins; each hero's long way, drawn its own way, is as long and has two")

    rows = ["..S....",
            "1_ccc_E"]
    one = [mv("down", 1), collect(), rep(2, mv("right", 1), collect()), mv("right", 2)]
    two = [mv("right", 2), collect(), rep(2, mv("right", 1), collect()), mv("right", 2)]
    add(("Quick hands",), ("Szybkie ręce",), rows, one, two, WIN_PLUNIO,
        "a shared row of coins again: this time Plunio is one step nearer and takes each one first")

    rows = mirrored(["S_cccc_"], "......E")
    one = [mv("right", 1), rep(3, mv("right", 1), collect()), mv("right", 2), mv("down", 1)]
    two = [mv("right", 1), rep(4, mv("right", 1), collect()), mv("right", 1), mv("up", 1)]
    add(("Coin rows",), ("Rzędy monet",), rows, one, two, WIN_SECOND,
        "a loop collects a row of coins; Plunio's loop runs one time too few")

    rows = ["SpRcpRc_",
            "....___E",
            "1pRc_Rc_"]
    one = [mv("right", 1), collect(), use("PICK", "right"), mv("right", 2), collect(), mv("right", 1), collect(),
           use("PICK", "right"), mv("right", 2), collect(), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), collect(), use("PICK", "right"), mv("right", 2), collect(), mv("right", 1), mv("up", 1),
           mv("right", 2), mv("down", 1), collect(), mv("right", 1), mv("up", 1)]
    add(("Rocks and coins",), ("Skały i monety",), rows, one, two, DRAW,
        "a pick breaks the rock before each coin; the second hero has one pick and goes round the second rock"
        " to its coin, as far")

    rows = mirrored(["S_C_g_H_",
                     "._____c_"],
                    ".......E")
    one = [mv("right", 2), rep(3, collect()), mv("right", 2), collect(), mv("right", 2), use("KEY_GOLD"),
           mv("down", 1), collect(), mv("right", 1), mv("down", 1)]
    add(("Treasure hunt",), ("Poszukiwanie skarbu",), rows, one, flipped(one), DRAW,
        "a pile, a chest and a coin on each side: the same treasure for both", counts={"H": 2})
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_BOTH, new=new, extra=PILE, **kw))

    rows = mirrored(["S_c_c_"], ".....E")
    one = [rep(2, mv("right", 2), collect()), mv("right", 1), mv("down", 1)]
    add(("Share the coins",), ("Podzielcie się monetami",), rows, one, flipped(one),
        "two coins on each side, collected before anyone reaches the finish")

    rows = ["S_c_c_c_c",
            "........_",
            "1_c_____E"]
    one = [rep(4, mv("right", 2), collect()), mv("down", 2)]
    two = [mv("right", 2), collect(), wait(5), mv("right", 6)]
    add(("Wait for the last coin",), ("Zaczekaj na ostatnią monetę",), rows, one, two,
        "the second hero has one coin and must wait until Plunio has collected the others")

    rows = ["S_c~c_1",
            "_~~~~~_",
            "c__E__c"]
    one = [mv("right", 2), collect(), mv("left", 2), mv("down", 2), collect(), mv("right", 3)]
    two = [mv("left", 2), collect(), mv("right", 2), mv("down", 2), collect(), mv("left", 3)]
    add(("Coins across the water",), ("Monety za wodą",), rows, one, two,
        "water parts the coins: each hero collects the ones on its side")

    rows = mirrored(["S_C_C_"], ".....E")
    one = [rep(2, mv("right", 2), rep(3, collect())), mv("right", 1), mv("down", 1)]
    add(("Piles for two",), ("Stosy dla dwojga",), rows, one, flipped(one),
        "two piles of three coins on each side: a loop inside a loop collects them")

    rows = ["S_g____",
            "..1__H_",
            "......E"]
    one = [mv("right", 2), collect(), give("KEY_GOLD", "down"), mv("right", 4), mv("down", 2)]
    two = [wait(4), mv("right", 3), use("KEY_GOLD"), mv("right", 1), mv("down", 1)]
    add(("Pass the key",), ("Podaj klucz",), rows, one, two,
        "the key is Plunio's, the chest the second hero's: Plunio hands the key over", tools={"send-stuff"},
        counts={"H": 3})

    rows = ["Sg_H___",
            "......E",
            "1g_H___"]
    one = [mv("right", 1), collect(), mv("right", 2), use("KEY_GOLD"), mv("right", 3), mv("down", 1)]
    add(("Two chests",), ("Dwie skrzynie",), rows, one, flipped(one), "each hero opens its own chest",
        counts={"H": 2})

    rows = ["S_R_c_E",
            "1p_c___"]
    one = [mv("right", 1), wait(3), mv("right", 3), collect(), mv("right", 2)]
    two = [mv("right", 1), collect(), mv("right", 1), use("PICK", "up"), mv("right", 1), collect(), mv("right", 3),
           mv("up", 1)]
    add(("Coins behind rocks",), ("Monety za skałami",), rows, one, two,
        "a rock stands before Plunio's coin: the second hero breaks it with its pick")

    rows = mirrored(["S_cccc_"], "......E")
    one = [mv("right", 1), rep(4, mv("right", 1), collect()), mv("right", 1), mv("down", 1)]
    add(("Coin rows together",), ("Razem po rzędach monet",), rows, one, flipped(one),
        "a loop collects each row of coins")

    rows = ["S_c_c_c_c_c",
            "..........E",
            "1____c_____"]
    one = [rep(5, mv("right", 2), collect()), mv("down", 1)]
    two = [mv("right", 5), collect(), wait(4), mv("right", 5), mv("up", 1)]
    add(("Do not hurry",), ("Nie spiesz się",), rows, one, two,
        "the second hero's coin is near: it could be first on the finish, but waits for the last of Plunio's coins")

    rows = ["S_C_g_H",
            "......_",
            "1_c_c_E"]
    one = [mv("right", 2), rep(3, collect()), mv("right", 2), collect(), mv("right", 2), use("KEY_GOLD"),
           mv("down", 2)]
    two = [rep(2, mv("right", 2), collect()), wait(5), mv("right", 2)]
    add(("Treasure for two",), ("Skarb dla dwojga",), rows, one, two,
        "a pile, a chest and coins: Plunio takes the treasure, the second hero the coins, and waits",
        counts={"H": 2})
    return levels
