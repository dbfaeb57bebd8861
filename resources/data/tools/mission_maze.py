"""Mission - Maze (mode 1): two heroes find their way through mazes of water and dead ends.

Competition: the first hero on the finish wins; both on it in the same step is a draw.

Co-operation: both heroes must reach the finish; in some levels they must step onto it in the
same step, so a player may have to wait for the other.
"""
from levelkit import mv, paint, rep, if_, sees, wait, obstacle, floor, random_field
from twoplayerkit import DRAW, WIN_BOTH, WIN_PLUNIO, WIN_SECOND, Duo, Map, flipped, mirrored

SAME_TIME = ("all-same-time", "on", "on")

# Two gaps in a wall, one of them blocked by a rock: each group deals one rock and one gap.
GATES = {"?": random_field([obstacle("PICK"), floor()], mode="SHUFFLE", group="?"),
         "!": random_field([obstacle("PICK"), floor()], mode="SHUFFLE", group="!")}


def gates_way(down=True):
    """Two fields on, then through whichever of the two gaps below (or above) is open, to the
    finish: both ways are nine steps long."""
    side = "down" if down else "up"
    return [mv("right", 2), if_(sees("BIGROCK", side), [mv("right", 3), mv(side, 2), mv("right", 2)],
                                [mv(side, 2), mv("right", 5)])]


GATES_MAP = ["S______.",
             "~~?~~?~.",
             "~~_____E",
             "~~!~~!~.",
             "1______."]


def stairs(steps, up=False):
    return [rep(steps, mv("right", 2), mv("up" if up else "down", 1))]


def competition():
    levels = []

    def add(en, pl, rows, one, two, expect, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, expect, new=new, **kw))

    m = Map(["S_____E",
             "..~~~~_",
             "..1____"])
    add(("Two roads",), ("Dwie drogi",), m.rows, m.way("S", "E"), m.way("1", "E"), DRAW,
        "two roads as long: Plunio's is straight, the second hero starts nearer and goes round the pond")

    m = Map(["S____",
             "....E",
             "1____"])
    add(("Mirror race",), ("Wyścig w lustrze",), m.rows, m.way("S", "E"), m.way("1", "E"), DRAW,
        "both heroes reach the finish in the same step: a draw")

    m = Map(["S______",
             "~~~_~_~",
             "E______",
             "~~~~_~_",
             "..1____"])
    add(("The nearer gap",), ("Bliższe przejście",), m.rows, m.way("S", "E"), m.way("1", "E"),
        DRAW, "two gaps in the water on each side: through the nearer one both roads are as long")

    m = Map(["..S______",
             "~~~~~~~~_",
             "~~_____E_",
             "~~_~~~~~_",
             "1________"])
    add(("Around the water",), ("Dookoła wody",), m.rows, m.way("S", "E"), m.way("1", "E"),
        DRAW, "Plunio starts nearer and goes round the far end of the water, as far as the second hero's gap")

    one = [paint("_", (0, 3)), paint("_", (0, 4))] + stairs(3) + [mv("right", 2), paint("E")]
    add(("Stairs race",), ("Wyścig po schodach",), None, one, flipped(one), DRAW,
        "stairs: a loop climbs them; a dead end beside the first step",
        starts={"main": (0, 0), "b1": (6, 0)})

    m = Map(["S___~_____~",
             "~~_~~_~~~_~",
             "~~_________",
             "~~~~~~~~~~E",
             "~~_________",
             "~~~~~_~~~_~",
             "1_____~~~_~"])
    add(("Dead ends",), ("Ślepe zaułki",), m.rows, m.way("S", "E"), m.way("1", "E"),
        DRAW, "a maze with dead ends: the second hero's way in lies further along, and both ways are as long")

    m = Map(["1___~______",
             "_~~~~_~~~~_",
             "_~____E~~~_",
             "_~~~___~~~_",
             "_____~~___S"])
    add(("Crossing paths",), ("Skrzyżowane ścieżki",), m.rows, m.way("S", "E"), m.way("1", "E"), DRAW,
        "the heroes start in opposite corners and their ways, as long, cross before the finish")

    one = [rep(3, mv("down", 2), mv("right", 2), mv("up", 2), mv("right", 2)), mv("down", 3), paint("E")]
    add(("Waves",), ("Fale",), None, one, flipped(one), DRAW,
        "a loop walks the waves; both heroes' waves are as high",
        starts={"main": (0, 0), "b1": (6, 0)})

    add(("Which gap is open?",), ("Które przejście jest otwarte?",), GATES_MAP, gates_way(), gates_way(False), DRAW,
        "a rock blocks one of two gaps, a different one each time: if-else chooses the way",
        extra=GATES)

    m = Map(["S___~_____~_____",
             "~~_~~_~~~_~~~~~_",
             "~~______________",
             "~~~~~~~~~~~~~~~E",
             "~~______________",
             "~~~~~_~~~_~~~_~~",
             "1_____~___~_____"])
    add(("Maze master",), ("Mistrz labiryntu",), m.rows, m.way("S", "E"), m.way("1", "E"),
        DRAW, "the biggest maze: dead ends on both sides, and each hero's way in at another place, as long")
    return levels


def cooperation():
    levels = []

    def add(en, pl, rows, one, two, new, **kw):
        levels.append(Duo(en, pl, rows, one, two, WIN_BOTH, new=new, **kw))

    m = Map(["S___E___1"])
    add(("Meet at the finish",), ("Spotkanie na mecie",), m.rows, m.way("S", "E"), m.way("1", "E"),
        "both heroes walk to one finish")

    m = Map(mirrored(["S_____",
                      "~~~_~_"],
                     "E_____"))
    add(("Two halves",), ("Dwie połowy",), m.rows, m.way("S", "E"), m.way("1", "E"),
        "each hero finds the gap in its own half")

    m = Map(["S________",
             "~~_~~~~~_",
             "~~_____E_",
             "~~_~~~~~_",
             "1________"])
    add(("Around the pond together",), ("Razem dookoła stawu",), m.rows, m.way("S", "E"), m.way("1", "E"),
        "the pond has gaps at both ends")

    m = Map(["S____{...",
             ".........",
             "1_______}"])
    add(("Arrive together",), ("Razem na metę",), m.rows, [wait(3)] + m.way("S", "{"), m.way("1", "}"),
        "both must step onto their finishes in the same step: Plunio waits three steps",
        end=SAME_TIME)

    one = stairs(3) + [mv("right", 2), paint("E")]
    add(("Stairs together",), ("Razem po schodach",), None, one, flipped(one),
        "a loop climbs the stairs in both halves", starts={"main": (0, 0), "b1": (6, 0)})

    one = [wait(3)] + stairs(2) + [mv("right", 1), paint("{")]
    two = stairs(3, up=True) + [mv("right", 1), paint("}")]
    add(("Wait for me",), ("Zaczekaj na mnie",), None, one, two,
        "longer and shorter stairs: Plunio waits so that both arrive in the same step",
        end=SAME_TIME, starts={"main": (0, 0), "b1": (6, 0)})

    m = Map(["S___~_____~",
             "~~_~~_~~~_~",
             "~~_________",
             "~~~~~~~~~~E",
             "~~_________",
             "~~_~~_~~~_~",
             "1___~_____~"])
    add(("The long maze",), ("Długi labirynt",), m.rows, m.way("S", "E"), m.way("1", "E"),
        "a maze with dead ends in both halves")

    m = Map(["1___~_____",
             "_~_~~_~~~_",
             "_~____E~._",
             "_~~~~_~~~_",
             "_____~___S"])
    add(("Count the steps",), ("Policz kroki",), m.rows, m.way("S", "E"), [wait(3)] + m.way("1", "E"),
        "opposite corners, one finish in the same step: the second hero waits three steps",
        end=SAME_TIME)

    add(("Which gap, friends?",), ("Które przejście, przyjaciele?",), GATES_MAP, gates_way(), gates_way(False),
        "a rock blocks one gap in each wall: if-else finds the open one", extra=GATES)

    rows = ["S________.",
            "~~?~~?~~_.",
            "~~_______E",
            "~~!~~!~~..",
            "..1___...."]

    def lane(side):
        return [if_(sees("BIGROCK", side), [mv("right", 3), mv(side, 2), mv("right", 4)], [mv(side, 2), mv("right", 7)])]
    add(("Through the gates together",), ("Razem przez bramy",), rows, [mv("right", 2)] + lane("down"),
        [wait(2)] + lane("up"), "gaps chosen anew each time, and one finish in the same step: the second hero,"
        " two fields nearer, waits two steps", end=SAME_TIME, extra=GATES)
    return levels
