"""Building blocks of the two-player missions: a level for two heroes written as a map with
both players' reference programs, the settings of each mission's competition and
co-operation, and the level file the host loads.

Player I leads Plunio (start S), player II the second hero (start 1). Each player's program
is one start event that begins with the player's own hero block, as a player's tablet makes it;
the level's reference solution ("validCode") is the two programs one after the other, player
I's first, numbered the way the host numbers them when it merges what the two players send.

Map legend, besides the one of levelkit:
  {  Plunio's own finish         }  the second hero's own finish
  #  a fish in the water (caught with the fishing rod, it leaves water behind)
  v  a fishing rod               w  wood (a bridge over one water field)
  X  a trap that is set          Z  a trap that is not set
  K  the lever that sets and unsets every trap X and Z
  A  a second trap that is set   J  a second trap that is not set
  V  the lever of the traps A and J
"""
import json

import levelkit as K

# What each mission's packages are: its mode number, the end condition of its competition and
# of its co-operation (state, hero1, hero2), and whether its ghosts walk.
MISSIONS = [
    # key, mode, competition end, co-operation end
    ("maze", 1, ("any", "off", "off"), ("all", "on", "on")),
    ("obstacles", 2, ("any", "off", "off"), ("all", "on", "on")),
    ("resources", 3, ("all", "on", "on"), ("specific", "on", "on")),
    ("building", 4, ("all", "on", "on"), ("specific", "on", "on")),
    ("traps", 5, ("any", "off", "off"), ("specific", "on", "off")),
    ("ghost", 6, ("all", "on", "on"), ("specific", "on", "off")),
]
KINDS = ("competition", "cooperation")
# The package table's rows: the server edition holds every two-player level, then each
# mission's competition and co-operation follow in the order of MISSIONS.
SERVER_TYPE = 26
FIRST_PACKAGE_TYPE = 28
PACKAGE_SIZE = 10
# Blocks every two-player level offers: the moves, and the wait that lets a player keep step
# with the other.
ALWAYS_OFFERED = {"move", "wait"}
# The missions' names as the help centre gives them, and the two ways of playing.
MISSION_NAMES = {
    "maze": ("Maze", "Labirynt"), "obstacles": ("Obstacle course", "Tor przeszkód"),
    "resources": ("Resources", "Zasoby"), "building": ("Building", "Budowanie"),
    "traps": ("Setting traps", "Podbój"), "ghost": ("Ghost", "Duch"),
}
KIND_NAMES = {"competition": ("competition", "rywalizacja"), "cooperation": ("cooperation", "współpraca")}
OUTCOME_WORDS = {"win:main": "Plunio wins", "win:b1": "the second hero wins", "win:all": "won together",
                 "draw": "a draw", "win-ghost": "won together on the ghosts' paths"}


def category(mission, kind):
    """The level list's chapter of a package: "Maze - competition" / "Labirynt - rywalizacja"."""
    en, pl = MISSION_NAMES[mission]
    ken, kpl = KIND_NAMES[kind]
    return {"en": "%s - %s" % (en, ken), "pl": "%s - %s" % (pl, kpl)}


def write_plan(path, mission, rows, about=""):
    """The teachers' plan of a mission: what it is about, then both packages, level by level."""
    en, pl = MISSION_NAMES[mission]
    lines = ["# Two-player mission: %s (%s)" % (en, pl), ""]
    for paragraph in about.strip().split("\n\n") if about else []:
        lines += [" ".join(line.strip() for line in paragraph.splitlines()), ""]
    for kind in KINDS:
        lines += ["## %s" % category(mission, kind)["en"], "",
                  "| Level | Name | New | Board | Blocks I | Blocks II | Reference programs |",
                  "|---|---|---|---|---|---|---|"]
        for r in rows:
            if r[0] == kind:
                lines.append("| %d | %s | %s | %dx%d | %d | %d | %s |" % (r[1:8] + (OUTCOME_WORDS[r[8]],)))
        lines.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))

# The meant outcome of a run of the two reference programs, as the level checker prints it.
WIN_PLUNIO, WIN_SECOND, WIN_BOTH, DRAW, WIN_GHOST = "win:main", "win:b1", "win:all", "draw", "win-ghost"
FLOOR = "image-1a.png"


def own_finish(hero):
    return lambda board, r, c: K.base("END_" + hero, image="meta-field-%s.png" % hero)


def fish(board, r, c):
    return K.base("OBSTACLE", image=board.water_image(r, c), item="FISH", data_key="ROD",
                  foreground="fish.png", data_death_type="")


def rod(board, r, c):
    return K.base("GATHER", image=K.floor_image(r, c), item="ROD", foreground="collect/rod.png",
                  data_item_count=1)


def trap(group, armed):
    def make(board, r, c):
        # A trap lies across the way the path runs: horizontal where it runs left and right.
        across = board.grid[r][c - 1] != "." if c > 0 else False
        shape = "horizontal" if across else "vertical"
        colour = "red" if group == "K" else "blue"
        on = "traps/trap-on-%s-%s.png" % (shape, colour)
        off = "traps/trap-off-%s-%s.png" % (shape, colour)
        return K.base("TRAP", image=K.floor_image(r, c), data_toggle_state=armed,
                      foreground=on if armed else off, data_open_image=on, data_close_image=off)
    return make


def lever(group, traps):
    def make(board, r, c):
        colour = "red" if group == "K" else "blue"
        off = "button-traps-off-%s.png" % colour
        on = "button-traps-on-%s.png" % colour
        cells = sorted(i for ch in traps for i in board.cells_of(ch))
        return K.base("TRAPS_BUTTON", image=K.floor_image(r, c), data_toggle_state=False,
                      data_out_indexes=json.dumps(cells), foreground=off, data_close_image=off,
                      data_open_image=on)
    return make


EXTRA = {
    "{": own_finish("main"), "}": own_finish("b1"),
    "#": fish, "v": rod,
    "X": trap("K", True), "Z": trap("K", False), "K": lever("K", "XZ"),
    "A": trap("V", True), "J": trap("V", False), "V": lever("V", "AJ"),
}


class Board(K.Board):
    """A board whose fish swim in the water: the water's edges run round them."""

    def is_water(self, r, c):
        return 0 <= r < self.rows and 0 <= c < self.columns and self.grid[r][c] in "~#"


class Duo:
    """A two-player level: its names (en, pl), its map, both players' reference programs (player
    I's steps for Plunio, player II's for the second hero) and the outcome they are meant to
    come to. `new` says for the plan what the level adds; `ghosts` gives, for a ghost mission,
    each hero's ghost path as map cells (row, column) in walking order."""

    def __init__(self, en, pl, rows, one, two, expect, new="", ghosts=None, extra=None, counts=None, tools=(),
                 end=None, starts=None):
        self.en, self.pl = en, pl
        # The mission's end condition unless the level names its own (state, hero1, hero2).
        self.end = end
        self.rows = rows
        self.one, self.two = list(one), list(two)
        self.expect = expect
        self.new = new
        self.ghosts = ghosts or {}
        self.extra = dict(EXTRA)
        self.extra.update(extra or {})
        self.counts = counts or {}
        self.tools = set(tools)
        if rows is None:
            self.rows = self.draw(starts)

    def draw(self, starts):
        """The map the two programs walk, each drawing its own way, and the ways the ghosts walk
        (finishes are painted by the programs themselves)."""
        walks = [("main", self.one), ("b1", self.two)]
        walks += [(hero, steps) for hero, steps in self.ghosts.items() if steps != "own"]
        tracer = K.Tracer(starts)
        try:
            for hero, steps in walks:
                tracer.pos = dict(starts)
                tracer.run(steps, hero, {}, {})
        except AssertionError as e:
            raise AssertionError("level %r: %s" % (self.en[0], e)) from None
        return tracer.rows(finish=False)

    def board(self):
        return Board(self.rows, extra=self.extra, counts=self.counts)

    def programs(self):
        """The reference programs of player I and player II, each as that player sends it."""
        return (K.Program.of([K.hero("main")] + K.strip_drawing(self.one)),
                K.Program.of([K.hero("b1")] + K.strip_drawing(self.two)))

    def solution(self):
        """Both programs as the host holds them after merging: player I's first."""
        one, two = self.programs()
        return K.Program(one.events + two.events)

    def offset(self):
        """Where the map lies on the padded board: (top, left)."""
        b = self.board()
        h = len(self.rows)
        w = max(len(r) for r in self.rows)
        return (b.rows - h) // 2, (b.columns - w) // 2


def ghost_cells(level):
    """The ghosts key: each hero's ghost path as board indexes. A ghost walks the steps given for
    it, or, given "own", the steps of its hero's reference program; a wait adds no field."""
    if not level.ghosts:
        return [{}]
    board = level.board()
    top, left = level.offset()
    walked = walk(level, {hero: (level.one if hero == "main" else level.two) if steps == "own" else steps
                          for hero, steps in level.ghosts.items()})
    out = []
    for hero in ("main", "b1"):
        if hero not in level.ghosts:
            continue
        cells = []
        for cell in walked[hero]:
            if not cells or cells[-1] != cell:
                cells.append(cell)
        out.append({"name": hero, "fields": [board.index(r + top, c + left) for r, c in cells]})
    return out


def settings(mode, coop, end, ghost=False):
    state, hero1, hero2 = end
    return [
        {"name": "battery", "state": "off"},
        {"name": "ghost", "state": "on" if ghost else "off"},
        {"name": "endCondition", "state": state, "hero1": hero1, "hero2": hero2},
        {"name": "clockMode", "state": "off", "clockCount": 0},
        {"name": "mode", "modeNumber": mode, "isCoop": coop},
    ]


def toolbox(level, offered):
    """The blocks a player may use: those either reference program uses, those the package has
    taught so far (`offered`) and the level's own extras. Hero blocks are never offered: each
    player's tablet puts its own hero first."""
    used = set()
    for program in level.programs():
        used |= K.blocks_used(program)
    used = (used | set(offered) | level.tools) - {"hero:main", "hero:b1", "hero:b2", "event"}
    return K.toolbox(used), used


def instruction(used, sentence):
    # The mission's pages take the place of the concept pages in two-player mode; the flags still
    # say which concepts the level uses, for the level editor.
    flags = K.instruction(used, True, sentence)
    flags["objectName"] = ""
    return flags


def level_file(level, mode, coop, end, offered):
    end = level.end or end
    tools, used = toolbox(level, offered)
    return {
        "board": level.board().to_json(),
        "settings": settings(mode, coop, end, ghost=bool(level.ghosts)),
        "availableTools": tools,
        "instruction": instruction(used, level.pl[1] if len(level.pl) > 1 else level.pl[0]),
        "ghosts": ghost_cells(level),
        "variables": [],
        "programsQueue": [{"_id": 0, "code": [], "name": "P1"}],
        "functionsQueue": [],
        "engineCode": K.Program.of([]).to_json(),
        "validCode": level.solution().to_json(),
    }


# --- ways on a map -----------------------------------------------------------------------------
# A reference program walks the map from mark to mark; `way` finds the shortest walk between two
# cells over the given map characters and writes it as moves.

STEPS = (("right", 0, 1), ("down", 1, 0), ("left", 0, -1), ("up", -1, 0))
# Floor, starts, finishes, and what lies on the floor or is pressed there.
OPEN = set("_S12E{}") | set("cpkbrfywgivqQ") | set("dtlKVoZJ")


class Map:
    """A level map to find cells and ways on."""

    def __init__(self, rows):
        width = max(len(r) for r in rows)
        self.rows = [r.ljust(width, ".") for r in rows]

    def at(self, cell):
        r, c = cell
        if 0 <= r < len(self.rows) and 0 <= c < len(self.rows[0]):
            return self.rows[r][c]
        return "."

    def find(self, ch):
        cells = [(r, c) for r, row in enumerate(self.rows) for c, x in enumerate(row) if x == ch]
        assert len(cells) == 1, "the map holds %d cells %r" % (len(cells), ch)
        return cells[0]

    def cells(self, ch):
        return [(r, c) for r, row in enumerate(self.rows) for c, x in enumerate(row) if x == ch]

    def route(self, *marks, over=""):
        """The moves of a walk through the marks in turn, shortest between each two."""
        out = []
        for a, b in zip(marks, marks[1:]):
            out += self.way(a, b, over)
        return moves_of(out)

    def way(self, a, b, over=""):
        """The moves of a shortest walk from cell a to cell b (marks may be map characters found
        once) over open floor and the characters of `over`."""
        a = self.find(a) if isinstance(a, str) else a
        b = self.find(b) if isinstance(b, str) else b
        walkable = OPEN | set(over)
        previous = {a: None}
        queue = [a]
        while queue:
            cell = queue.pop(0)
            if cell == b:
                break
            for name, dr, dc in STEPS:
                nxt = (cell[0] + dr, cell[1] + dc)
                if nxt not in previous and (self.at(nxt) in walkable or nxt == b):
                    previous[nxt] = (cell, name)
                    queue.append(nxt)
        assert b in previous, "no way from %r to %r" % (a, b)
        names = []
        cell = b
        while previous[cell]:
            cell, name = previous[cell]
            names.append(name)
        return moves(reversed(names))


def moves(names):
    """Single steps joined into moves of several fields."""
    out = []
    for name in names:
        if out and out[-1][1] == name:
            out[-1] = K.mv(name, out[-1][2] + 1)
        else:
            out.append(K.mv(name, 1))
    return out


def moves_of(steps):
    """Moves of the same direction one after the other joined into one."""
    out = []
    for s in steps:
        if out and s[0] == "move" and out[-1][0] == "move" and out[-1][1] == s[1]:
            out[-1] = K.mv(s[1], out[-1][2] + s[2])
        else:
            out.append(s)
    return out


def flipped(steps):
    """The same steps upside down: up and down swapped, for the mirror half of a board."""
    swap = {"up": "down", "down": "up", "UP": "DOWN", "DOWN": "UP"}
    out = []
    for s in steps:
        kind = s[0]
        if kind == "move":
            out.append(K.mv(swap.get(s[1], s[1]), s[2]))
        elif kind == "task":
            data = dict(s[2] or {})
            if "direction" in data:
                d = data["direction"]
                data["direction"] = {1: 3, 3: 1}.get(d, swap.get(d, d)) if not isinstance(d, bool) else d
            out.append(("task", s[1], data))
        elif kind == "paint":
            d = s[2]
            out.append(("paint", s[1], (-d[0], d[1]) if isinstance(d, tuple) else swap.get(d, d)))
        elif kind == "drawn":
            out.append(("drawn", flipped([s[1]])[0],
                        [(ch, (-d[0], d[1]) if isinstance(d, tuple) else swap.get(d, d)) for ch, d in s[2]]))
        elif kind in ("repeat", "while"):
            out.append((kind, s[1], flipped(s[2])) + tuple(s[3:]))
        elif kind == "if":
            out.append(("if", s[1].replace("FIELD_TOP", "FIELD_TMP").replace("FIELD_BOTTOM", "FIELD_TOP")
                        .replace("FIELD_TMP", "FIELD_BOTTOM"), flipped(s[2]), None if s[3] is None else flipped(s[3])))
        else:
            out.append(s)
    return out


def mirrored(top, middle):
    """A board whose lower half mirrors its upper half across the middle row: Plunio's start in
    the upper half becomes the second hero's below."""
    swap = {"S": "1", "{": "}"}
    return list(top) + [middle] + ["".join(swap.get(ch, ch) for ch in row) for row in reversed(top)]


# --- a quick drawing check --------------------------------------------------------------------
# The level checker plays every level with the game's own core; this only catches a reference
# program that walks off its map, before a build is needed, and finds the cells a ghost walks.

DELTA = dict(K.DELTA)


def _steps(steps):
    for s in steps:
        kind = s[0]
        if kind == "move":
            for _ in range(s[2]):
                yield ("move", s[1])
        elif kind == "wait":
            for _ in range(s[1]):
                yield ("wait",)
        elif kind == "repeat":
            for _ in range(s[1]):
                yield from _steps(s[2])
        elif kind in ("drawn", "hole"):
            yield from _steps([s[1]])
        elif kind == "task":
            yield s
        elif kind in ("if", "while"):
            yield ("unknown",)
        elif kind == "paint":
            continue
        else:
            yield s


def walk(level, programs=None):
    """Each hero's cells, one per task (a wait keeps the cell): {hero: [(row, col), ...]}, for its
    reference program or the steps given in `programs`. A hero on a teleport that its button has
    switched on goes on from the teleport's exit."""
    grid = [r.ljust(max(len(x) for x in level.rows), ".") for r in level.rows]
    found = {}
    for r, line in enumerate(grid):
        for c, ch in enumerate(line):
            if ch in "S1":
                found["main" if ch == "S" else "b1"] = (r, c)
    assert set(found) == {"main", "b1"}, "level %r: needs both starts" % (level.en[0],)
    cells_of = lambda chars: [(r, c) for r, line in enumerate(grid) for c, ch in enumerate(line) if ch in chars]
    teleports, exits, buttons = cells_of("O@"), cells_of("o"), cells_of("t")
    on = [grid[r][c] == "@" for r, c in teleports]
    programs = programs or {"main": level.one, "b1": level.two}
    paths = {}
    for hero, steps in programs.items():
        pos = found[hero]
        cells = [pos]
        for s in _steps(steps):
            if s[0] == "unknown":
                break
            if s[0] == "task" and s[1] == "click" and pos in buttons:
                k = buttons.index(pos)
                on[k] = not on[k]
            if s[0] == "move":
                dr, dc = DELTA[s[1]]
                pos = (pos[0] + dr, pos[1] + dc)
                ok = 0 <= pos[0] < len(grid) and 0 <= pos[1] < len(grid[0])
                ch = grid[pos[0]][pos[1]] if ok else "."
                assert ok and ch != ".", \
                    "level %r: %s steps off the map at %r" % (level.en[0], hero, pos)
                if pos in teleports and on[teleports.index(pos)]:
                    pos = exits[teleports.index(pos)]
            cells.append(pos)
        paths[hero] = cells
    return paths
