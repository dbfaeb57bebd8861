"""Mission - Ghost (mode 6): each hero has a ghost that shows, field by field, the path its hero
should walk (a click on the board plays it); a hero's score is how much of its ghost's path it
walked.

Competition: both heroes end on the finish; the higher score wins, equal scores are a draw.

Co-operation: when Plunio reaches the finish, both heroes must have walked every field of their
ghosts' paths.
"""
from levelkit import mv, paint, rep, wait
from twoplayerkit import DRAW, WIN_GHOST, WIN_PLUNIO, WIN_SECOND, Duo, flipped, mirrored

OWN = "own"
FROM_CORNERS = {"main": (0, 0), "b1": (6, 0)}

BUMP = mirrored(["..___..",
                 "S______"],
                "......E")
BUMP_WAY = [mv("right", 2), mv("up", 1), mv("right", 2), mv("down", 1), mv("right", 2), mv("down", 1)]

# Plunio's ghost walks over a hump, the second hero's dips under one nearer the start.
HUMP_AND_DIP = ["..___..",
                "S______",
                "......E",
                "1______",
                ".___..."]
DIP_WAY = [mv("right", 1), mv("down", 1), mv("right", 2), mv("up", 1), mv("right", 3), mv("up", 1)]

CORNER = mirrored(["S___",
                   "____"],
                  "...E")
CORNER_WAY = [mv("down", 1), mv("right", 3), mv("down", 1)]

STAIRS = mirrored(["S__.....",
                   "_.___...",
                   "_...___."],
                  "_______E")
STAIRS_WAY = [rep(3, mv("right", 2), mv("down", 1)), mv("right", 1)]

POND = ["S____.",
        "_~~~_.",
        "_~~~__",
        "_____E",
        "_~~~__",
        "_~~~_.",
        "1____."]
POND_TOP = [mv("right", 4), mv("down", 3), mv("right", 1)]
POND_BOTTOM = [mv("right", 4), mv("up", 3), mv("right", 1)]

ZIGZAG = [rep(3, mv("down", 2), mv("right", 2), mv("up", 2), mv("right", 2)), mv("down", 3), paint("E")]
CROSSING = [mv("down", 2), mv("right", 3), mv("down", 2), mv("right", 3), mv("up", 2), paint("E")]
SNAKE = [rep(2, mv("right", 3), mv("down", 2), mv("right", 3), mv("up", 2)), mv("down", 3), paint("E")]
PARADE = [rep(2, mv("right", 2), mv("down", 1)), mv("right", 2), mv("up", 2), mv("right", 2), mv("down", 2),
          mv("right", 2), mv("down", 1), paint("E")]


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, ghosts, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, ghosts=ghosts, **kw))

    add(("Follow your ghost",), ("Idź za swoim duchem",), HUMP_AND_DIP, BUMP_WAY, DIP_WAY, DRAW,
        "each ghost walks over a hump of its own, at another place and as long: straight on would miss three"
        " of its fields", {"main": OWN, "b1": OWN})

    add(("Two ghosts",), ("Dwa duchy",), BUMP, BUMP_WAY, flipped(BUMP_WAY), DRAW,
        "both heroes walk every field of their ghosts: a draw", {"main": OWN, "b1": OWN})

    add(("Round the corner",), ("Za rogiem",), CORNER, [mv("right", 3), mv("down", 2)], flipped(CORNER_WAY),
        WIN_SECOND, "the ghost turns early; Plunio turns late and misses half of its path",
        {"main": CORNER_WAY, "b1": OWN})

    add(("Ghost stairs",), ("Schody ducha",), STAIRS, STAIRS_WAY, [mv("up", 3), mv("right", 7)], WIN_PLUNIO,
        "the ghost takes the stairs and a loop follows it; the second hero takes the straight way",
        {"main": OWN, "b1": flipped(STAIRS_WAY)})

    add(("Stairs for two ghosts",), ("Schody dla dwóch duchów",), STAIRS, STAIRS_WAY, flipped(STAIRS_WAY), DRAW,
        "both follow their ghosts down and up the stairs with a loop", {"main": OWN, "b1": OWN})

    add(("Round the pond",), ("Dookoła stawu",), POND, [mv("down", 3), mv("right", 5)], POND_BOTTOM, WIN_SECOND,
        "the ghosts go round the ponds by the outer side; Plunio takes the inner side", {"main": POND_TOP, "b1": OWN})

    add(("Ghost zigzag",), ("Zygzak ducha",), None, ZIGZAG,
        flipped(ZIGZAG), DRAW, "a loop follows the ghost's zigzag, three waves for each hero",
        {"main": OWN, "b1": OWN}, starts=FROM_CORNERS)

    add(("Crossing ghosts",), ("Skrzyżowane duchy",), None, CROSSING, flipped(CROSSING), DRAW,
        "the two ghosts' paths share a stretch and cross: both follow theirs", {"main": OWN, "b1": OWN},
        starts={"main": (0, 0), "b1": (4, 0)})

    add(("Ghost snake",), ("Wąż ducha",), None, SNAKE, flipped(SNAKE), DRAW,
        "a long snake of a path: cutting it short would miss its fields, so both heroes walk all of it",
        {"main": OWN, "b1": OWN}, starts=FROM_CORNERS)

    add(("Ghost master",), ("Mistrz duchów",), None, PARADE,
        flipped(PARADE), DRAW, "stairs and a hump, and skipping the hump would miss its fields: both heroes"
        " walk them all", {"main": OWN, "b1": OWN}, starts=FROM_CORNERS)
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_GHOST, new=new, ghosts={"main": OWN, "b1": OWN}, **kw))

    add(("Walk with your ghost",), ("Idź ze swoim duchem",), BUMP, BUMP_WAY, flipped(BUMP_WAY),
        "both heroes walk every field of their ghosts' paths, over the hump")

    add(("Round the corner together",), ("Razem za rogiem",), CORNER, CORNER_WAY, flipped(CORNER_WAY),
        "the ghosts turn early: so must the heroes")

    rows = ["S______",
            "......E",
            "1______",
            "..___.."]
    add(("Your friend goes first",), ("Przyjaciel idzie pierwszy",), rows, [wait(2), mv("right", 6), mv("down", 1)],
        [mv("right", 2), mv("down", 1), mv("right", 2), mv("up", 1), mv("right", 2), mv("up", 1)],
        "the second hero's path is longer: Plunio waits, so that it reaches the finish last")

    add(("Ghost stairs together",), ("Razem po schodach duchów",), STAIRS, STAIRS_WAY, flipped(STAIRS_WAY),
        "both follow the stairs of their ghosts with a loop")

    add(("Two ponds, two ghosts",), ("Dwa stawy, dwa duchy",), POND, POND_TOP, POND_BOTTOM,
        "each ghost goes round a pond by the outer side")

    add(("Zigzag together",), ("Razem zygzakiem",), None, ZIGZAG, flipped(ZIGZAG),
        "a loop follows each ghost's zigzag", starts=FROM_CORNERS)

    add(("Crossing ghosts together",), ("Razem skrzyżowane duchy",), None, CROSSING, flipped(CROSSING),
        "the paths share a stretch and cross", starts={"main": (0, 0), "b1": (4, 0)})

    add(("Plunio goes last",), ("Pluni idzie ostatni",), None, [wait(12), mv("right", 12), mv("down", 3), paint("E")],
        flipped(ZIGZAG), "the second hero's zigzag is long: Plunio waits twelve steps before its straight way",
        starts=FROM_CORNERS)

    add(("Ghost snake together",), ("Razem wężem ducha",), None, SNAKE, flipped(SNAKE),
        "two long snakes, walked field by field", starts=FROM_CORNERS)

    add(("Ghost parade",), ("Parada duchów",), None, PARADE, flipped(PARADE),
        "stairs and a hump on both sides", starts=FROM_CORNERS)
    return levels
