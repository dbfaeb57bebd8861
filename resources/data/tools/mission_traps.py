"""Mission - Setting traps (mode 5): traps in the floor that a lever sets and unsets from afar,
and mines a hero leaves behind.

Competition: the first hero on its finish wins, both in the same step is a draw. A lever sets
a trap on the rival's way; a hero that steps onto a set trap or a mine is out of the race.

Co-operation: Plunio must reach the finish; the second hero works the levers that unset the
traps on Plunio's way.
"""
from levelkit import click, mv, rep, wait
from twoplayerkit import DRAW, WIN_BOTH, WIN_PLUNIO, WIN_SECOND, Duo


def drop():
    """Leave a mine on the field the hero stands on."""
    return ("task", "drop", {"direction": -1})


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, **kw))

    rows = ["S_V_Z__",
            "......E",
            "1_K_J__"]
    add(("Set the trap",), ("Zastaw pułapkę",), rows, [mv("right", 2), click(), mv("right", 4), mv("down", 1)],
        [mv("right", 6), mv("up", 1)], WIN_PLUNIO,
        "Plunio's lever sets the trap on the second hero's way just before the second hero gets there")

    rows = ["S___VZ__",
            ".......E",
            "1_KJ____"]
    add(("Trap against trap",), ("Pułapka na pułapkę",), rows, [mv("right", 4), click(), mv("right", 3), mv("down", 1)],
        [mv("right", 2), click(), mv("right", 5), mv("up", 1)], WIN_SECOND,
        "each hero can set the other's trap: the second hero is first at its lever and past its own trap")

    rows = [".___.",
            "S_X__",
            "....E",
            "1_A__",
            ".___."]
    one = [mv("right", 1), mv("up", 1), mv("right", 2), mv("down", 1), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), mv("down", 1), mv("right", 2), mv("up", 1), mv("right", 1), mv("up", 1)]
    add(("Watch out!",), ("Uważaj!",), rows, one, two, DRAW, "the traps are set: both heroes walk round them")

    rows = ["...___..",
            "S_K_X___",
            ".......E",
            "1_V_A___",
            "...___.."]
    add(("Unset or go round",), ("Wyłącz albo obejdź",), rows, [mv("right", 2), click(), mv("right", 5), mv("down", 1)],
        [mv("right", 3), mv("down", 1), mv("right", 2), mv("up", 1), mv("right", 2), mv("up", 1)], WIN_PLUNIO,
        "a lever unsets the trap on one's own way; the second hero walks round it, which takes longer")

    rows = ["SK_X_X_X_",
            "........E",
            "1V_A_A_A_"]
    one = [mv("right", 1), click(), rep(3, mv("right", 2)), mv("right", 1), mv("down", 1)]
    add(("Three traps, one lever",), ("Trzy pułapki, jedna dźwignia",), rows, one,
        [mv("right", 1), click(), rep(3, mv("right", 2)), mv("right", 1), mv("up", 1)], DRAW,
        "one lever unsets all the traps of its colour; a loop walks past them")

    rows = ["1S_____E"]
    add(("A mine on the way",), ("Mina na drodze",), rows, [mv("right", 1), drop(), mv("right", 5)],
        [wait(1), mv("right", 7)], WIN_PLUNIO,
        "Plunio leaves a mine behind on the shared way, and the second hero steps onto it")

    rows = ["S1_____E"]
    add(("Mine for a mine",), ("Mina za minę",), rows, [wait(1), mv("right", 7)], [mv("right", 1), drop(), mv("right", 5)],
        WIN_SECOND, "this time the second hero is ahead and leaves the mine")

    rows = ["SV______",
            ".......E",
            "1_____J_"]
    add(("The long lever",), ("Długa dźwignia",), rows, [mv("right", 1), click(), mv("right", 6), mv("down", 1)],
        [mv("right", 7), mv("up", 1)], WIN_PLUNIO,
        "the lever at Plunio's start sets a trap far ahead on the second hero's way")

    rows = ["SK_X___",
            "......E",
            "1V_A___"]
    add(("Two levers",), ("Dwie dźwignie",), rows, [mv("right", 1), click(), mv("right", 5), mv("down", 1)],
        [mv("right", 1), click(), mv("right", 5), mv("up", 1)], DRAW,
        "each hero unsets the trap on its own way: a draw")

    rows = ["S_VK_X_____",
            "..........E",
            "1_____J____",
            ".....___..."]
    one = [mv("right", 2), click(), mv("right", 1), click(), mv("right", 7), mv("down", 1)]
    two = [mv("right", 5), mv("down", 1), mv("right", 2), mv("up", 1), mv("right", 3), mv("up", 1)]
    add(("Traps master",), ("Mistrz pułapek",), rows, one, two, DRAW,
        "two levers side by side: the blue one sets the rival's trap, the red one unsets Plunio's own; the"
        " second hero walks round its trap, as far")
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_BOTH, new=new, **kw))

    rows = ["S_X___E",
            ".......",
            "1_K____"]
    add(("Unset the trap",), ("Wyłącz pułapkę",), rows, [mv("right", 1), wait(2), mv("right", 5)],
        [mv("right", 2), click()], "the second hero's lever unsets the trap on Plunio's way")

    rows = ["S_X_A__E",
            "........",
            "1_K_V___"]
    add(("Two traps",), ("Dwie pułapki",), rows, [mv("right", 1), wait(2), mv("right", 2), wait(2), mv("right", 4)],
        [mv("right", 2), click(), mv("right", 2), click()], "two traps, two levers on the second hero's way")

    rows = ["S_V_X__E",
            "........",
            "1_A_K___"]
    add(("Help each other",), ("Pomóżcie sobie",), rows, [mv("right", 2), click(), wait(3), mv("right", 5)],
        [mv("right", 1), wait(2), mv("right", 3), click()],
        "each hero's lever unsets the trap on the other's way")

    rows = ["S_X_____E",
            ".........",
            "1_______K"]
    add(("Wait for the lever",), ("Zaczekaj na dźwignię",), rows, [mv("right", 1), wait(8), mv("right", 7)],
        [mv("right", 8), click()], "the lever is far away: Plunio waits until it is pressed")

    rows = ["S_X_X_X_X_E",
            "...........",
            "1K_________"]
    add(("A row of traps",), ("Rząd pułapek",), rows, [mv("right", 1), wait(1), rep(4, mv("right", 2)), mv("right", 1)],
        [mv("right", 1), click()], "one lever unsets a whole row of traps; a loop walks past them")

    rows = ["S_X____E",
            "........",
            "1_Z_K___"]
    add(("The lever works both ways",), ("Dźwignia działa w obie strony",), rows,
        [mv("right", 1), wait(4), mv("right", 6)], [mv("right", 4), click()],
        "the lever unsets Plunio's trap and sets one on the second hero's way: the second hero passes it first")

    rows = ["S_XA_XA_E",
            ".........",
            "1_K_V____"]
    add(("Red and blue",), ("Czerwone i niebieskie",), rows, [mv("right", 1), wait(5), mv("right", 7)],
        [mv("right", 2), click(), mv("right", 2), click()], "red and blue traps: each colour has its lever")

    rows = ["S_X____E",
            "1_......",
            ".__.....",
            "..__....",
            "...K...."]
    add(("The lever down the stairs",), ("Dźwignia na dole schodów",), rows, [mv("right", 1), wait(6), mv("right", 6)],
        [rep(3, mv("right", 1), mv("down", 1)), click()],
        "the second hero takes the stairs to the lever with a loop while Plunio waits")

    rows = ["S_V___X___E",
            "...........",
            "1___A___K__"]
    add(("Hand in hand",), ("Ręka w rękę",), rows, [mv("right", 2), click(), wait(3), mv("right", 8)],
        [mv("right", 8), click()],
        "Plunio unsets the trap on the second hero's way to the lever that unsets Plunio's trap")

    rows = ["S_V_X_A__E",
            "..........",
            "1_J_K_____"]
    add(("Trap castle",), ("Zamek pułapek",), rows, [mv("right", 2), click(), wait(2), mv("right", 7)],
        [mv("right", 4), click()],
        "Plunio's blue lever unsets a trap on its way and sets one behind the second hero, who presses the red one")
    return levels
