"""Mission - Building (mode 4): fish in the water, a fishing rod to catch them, and wood to
build bridges over the water a caught fish leaves behind.

Competition: both heroes end on the finish; the one with more fish wins, equal catches are a
draw.

Co-operation: together the heroes catch every fish; a hero that steps onto the finish after the
last fish is caught wins the game for both.
"""
from levelkit import collect, mv, rep, use, wait
from twoplayerkit import DRAW, WIN_BOTH, WIN_PLUNIO, WIN_SECOND, Duo, flipped, mirrored


def fish(direction):
    return use("ROD", direction)


def bridge(direction):
    return use("WOOD", direction)


def give(item, direction):
    """Hand an item to the hero standing on the neighbouring field."""
    names = {"right": "RIGHT", "down": "DOWN", "left": "LEFT", "up": "UP"}
    return ("task", "send-stuff", {"item": item, "direction": names[direction]})


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, **kw))

    pond = mirrored(["~~#~#~",
                     "S_v___"],
                    ".....E")
    one = [mv("right", 2), collect(), fish("up"), mv("right", 2), fish("up"), mv("right", 1), mv("down", 1)]
    two = [mv("right", 2), collect(), fish("down"), mv("right", 3), mv("up", 1)]
    add(("First catch",), ("Pierwszy połów",), pond, one, two, WIN_PLUNIO,
        "the fishing rod catches a fish beside the way; the second hero catches one of two")

    add(("Equal catch",), ("Równy połów",), pond, one, flipped(one), DRAW, "two fish each: a draw")

    rows = mirrored(["~~#~#~#~",
                     "Svw~____"],
                    ".......E")
    one = [mv("right", 1), collect(), mv("right", 1), collect(), bridge("right"), mv("right", 2), fish("up"),
           mv("right", 2), fish("up"), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), collect(), mv("right", 1), collect(), fish("down"), bridge("right"), mv("right", 2),
           fish("down"), mv("right", 2), fish("down"), mv("right", 1), mv("up", 1)]
    add(("A bridge to the pond",), ("Most do stawu",), rows, one, two, WIN_SECOND,
        "wood builds a bridge over the water; Plunio forgets the fish before the bridge")

    rows = mirrored(["~#~#~#~#~~",
                     "Sv________"],
                    ".........E")
    one = [mv("right", 1), collect(), rep(4, fish("up"), mv("right", 2)), mv("down", 1)]
    two = [mv("right", 1), collect(), rep(3, fish("down"), mv("right", 2)), mv("right", 2), mv("up", 1)]
    add(("Fish in a row",), ("Ryby w rzędzie",), rows, one, two, WIN_PLUNIO,
        "a loop catches a row of fish; the second hero's loop stops one fish short")

    rows = ["Sv_______",
            "~~#~#~#~E",
            ".v1______"]
    one = [mv("right", 1), collect(), mv("right", 5), fish("down"), mv("right", 2), mv("down", 1)]
    two = [mv("left", 1), collect(), mv("right", 1), fish("up"), mv("right", 2), fish("up"), mv("right", 4),
           mv("up", 1)]
    add(("Shared pond",), ("Wspólny staw",), rows, one, two, WIN_SECOND,
        "one pond for both: the second hero is nearer and catches the first two fish")

    rows = ["Svw#___",
            "...~__E",
            "1vw#___",
            "_______"]
    one = [mv("right", 1), collect(), mv("right", 1), collect(), fish("right"), bridge("right"), mv("right", 4),
           mv("down", 1)]
    add(("Catch and cross",), ("Złów i przejdź",), rows, one, flipped(one), DRAW,
        "the fish swims where the way crosses the river: catch it, bridge its water, cross; the second hero"
        " could walk round the river, but would catch nothing")

    rows = mirrored(["~~~#~",
                     "S_v__",
                     "~~~#_"],
                    "....E")
    one = [mv("right", 2), collect(), mv("right", 1), fish("up"), fish("down"), mv("right", 1), mv("down", 2)]
    add(("Fish on two sides",), ("Ryby z dwóch stron",), rows, one, flipped(one), DRAW,
        "a fish above and a fish below the same field: two catches from one place")

    rows = mirrored(["~#~#~#~~",
                     "Sv______",
                     "~#~#~#~_"],
                    ".......E")
    one = [mv("right", 1), collect(), rep(3, fish("up"), fish("down"), mv("right", 2)), mv("down", 2)]
    add(("Fish rows",), ("Rzędy ryb",), rows, one, flipped(one), DRAW,
        "fish above and below: a loop catches both at every other field, for both heroes")

    rows = mirrored(["~~~~#~#~",
                     "Svw~_~__"],
                    ".......E")
    one = [mv("right", 1), collect(), mv("right", 1), rep(2, collect()), bridge("right"), mv("right", 2),
           fish("up"), bridge("right"), mv("right", 2), fish("up"), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), collect(), mv("right", 1), rep(2, collect()), bridge("right"), mv("right", 2),
           fish("down"), bridge("right"), mv("right", 3), mv("up", 1)]
    add(("Two bridges",), ("Dwa mosty",), rows, one, two, WIN_PLUNIO,
        "two pieces of wood for two bridges, a fish by each; the second hero catches only the first",
        counts={"w": 2})

    rows = mirrored(["~#~~#~~",
                     "Sv_w~__",
                     "~#~~#~_"],
                    "......E")
    one = [mv("right", 1), collect(), fish("up"), fish("down"), mv("right", 2), collect(), bridge("right"),
           mv("right", 1), fish("up"), fish("down"), mv("right", 2), mv("down", 2)]
    add(("Master angler",), ("Mistrz wędkarstwa",), rows, one, flipped(one), DRAW,
        "four fish each, above and below the way, and a bridge between them")
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_BOTH, new=new, **kw))

    rows = mirrored(["~~#~",
                     "S_v_"],
                    "...E")
    one = [mv("right", 2), collect(), fish("up"), mv("right", 1), mv("down", 1)]
    add(("Catch them all",), ("Złówcie wszystkie",), rows, one, flipped(one),
        "one fish for each hero; the game is won when both are caught and a hero reaches the finish")

    rows = ["Svw#___",
            "......E",
            "1vw#___"]
    one = [mv("right", 1), collect(), mv("right", 1), collect(), fish("right"), bridge("right"), mv("right", 4),
           mv("down", 1)]
    add(("The river crossing",), ("Przeprawa przez rzekę",), rows, one, flipped(one),
        "a fish swims in each crossing: catch it, build a bridge over its water, cross")

    rows = ["~#~#~#~~",
            "Sv______",
            ".......E",
            "1v______",
            "~~~#~~~~"]
    one = [mv("right", 1), collect(), rep(3, fish("up"), mv("right", 2)), mv("down", 1)]
    two = [mv("right", 1), collect(), mv("right", 2), fish("down"), mv("right", 4), mv("up", 1)]
    add(("More fish on one side",), ("Więcej ryb po jednej stronie",), rows, one, two,
        "three fish for Plunio, one for the second hero: the win comes once the last one is caught")

    rows = ["S_w____",
            "1v_~__E",
            ".....#."]
    one = [mv("right", 2), collect(), mv("right", 1), bridge("down"), mv("right", 3), mv("down", 1)]
    two = [mv("right", 1), collect(), mv("right", 1), wait(2), mv("right", 3), fish("down"), mv("right", 1)]
    add(("Bridge builders",), ("Budowniczowie mostów",), rows, one, two,
        "Plunio builds the bridge on the second hero's way; the second hero catches the fish")

    rows = ["~~#~#~",
            "S_____",
            "1v___E"]
    one = [mv("right", 1), wait(2), mv("right", 1), fish("up"), mv("right", 2), fish("up"), mv("right", 1),
           mv("down", 1)]
    two = [mv("right", 1), collect(), give("ROD", "up"), mv("right", 4)]
    add(("Lend me your rod",), ("Pożycz mi wędkę",), rows, one, two,
        "the fish swim on Plunio's side, the rod lies on the second hero's: the second hero hands it over",
        tools={"send-stuff"})

    rows = mirrored(["~#~#~#~~",
                     "Sv______",
                     "~#~#~#~_"],
                    ".......E")
    one = [mv("right", 1), collect(), rep(3, fish("up"), fish("down"), mv("right", 2)), mv("down", 2)]
    add(("Fish rows together",), ("Razem po rzędach ryb",), rows, one, flipped(one),
        "a loop catches the fish above and below each hero's way")

    rows = mirrored(["S_v_w#w#__"], ".........E")
    one = [mv("right", 2), collect(), mv("right", 1), rep(2, mv("right", 1), collect(), fish("right"),
                                                          bridge("right"), mv("right", 1)),
           mv("right", 2), mv("down", 1)]
    add(("Two rivers",), ("Dwie rzeki",), rows, one, flipped(one),
        "two river crossings with a fish in each: a loop catches, bridges and crosses")

    rows = ["~~~~~#~",
            "Sv_~___",
            "1_w___E"]
    one = [mv("right", 1), collect(), mv("right", 1), wait(2), mv("right", 3), fish("up"), mv("right", 1),
           mv("down", 1)]
    two = [mv("right", 2), collect(), mv("right", 1), use("WOOD", "up"), mv("right", 3)]
    add(("A bridge for the angler",), ("Most dla wędkarza",), rows, one, two,
        "the second hero builds the bridge that takes Plunio to the fish")

    rows = mirrored(["~#~#~#~#~#~~",
                     "Sv__________"],
                    "...........E")
    one = [mv("right", 1), collect(), rep(5, fish("up"), mv("right", 2)), mv("down", 1)]
    add(("Long river",), ("Długa rzeka",), rows, one, flipped(one), "five fish along each hero's way: a loop")

    rows = ["~~#~~~#~",
            "Svw~____",
            "1vw_~__E",
            "~~~~~#~~"]
    one = [mv("right", 1), collect(), mv("right", 1), collect(), fish("up"), wait(1), mv("right", 2),
           bridge("down"), mv("right", 2), fish("up"), mv("right", 1), mv("down", 1)]
    two = [mv("right", 1), collect(), mv("right", 1), collect(), mv("right", 1), bridge("up"), wait(3),
           mv("right", 2), fish("down"), mv("right", 2)]
    add(("Fishing village",), ("Rybacka wioska",), rows, one, two,
        "each hero builds the bridge on the other's way, and both catch their fish")
    return levels
