#!/usr/bin/env python3
"""Writes every level file with its texts in both languages, the chapter plans, and the board
tests' fixture levels. Run it again after changing a level; then check the levels with
`plunio-levels verify` (the ctest `levels_shipped` does it for every file).

The first chapter is drawn below as small character maps; the other chapters live in the
course modules (course1.py, course2.py, course3.py), each level written as its reference
solution, from which its board is drawn (levelkit.py, chapterkit.py). The two-player missions
live in modules of their own (mission_*.py, with twoplayerkit.py): twelve packages of ten levels,
each mission's competition and co-operation, written with both players' reference programs; they
go into the packages' own level folders, with their names, an index of the packages and their
meant outcomes (two-player.json) and a plan per mission. Map legend here:
  .  nothing (INVISIBLE)     _  floor           S  Plunio's start     E  the finish
  c  a coin                  ~  water           R  a rock (needs a pick, so walk around it)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
LEVEL_DIR = os.path.join(ROOT, "resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46")
TEXTS_DIR = os.path.join(ROOT, "resources/data/level-texts")
TEXTS = os.path.join(TEXTS_DIR, "chapter-01.json")
PLANS = os.path.join(HERE, "plans")
sys.path.insert(0, HERE)
from levelkit import FLOORS, base, water_tile  # noqa: E402
FIXTURES = os.path.join(ROOT, "tests/board/fixtures")
DATA_DIR = os.path.join(ROOT, "resources/data")



def water_image(grid, r, c):
    rows, cols = len(grid), len(grid[0])
    return water_tile(lambda rr, cc: 0 <= rr < rows and 0 <= cc < cols and grid[rr][cc] == "~", r, c)


def cell(grid, r, c, i):
    ch = grid[r][c]
    floor = FLOORS[(r * 7 + c * 3) % 4]
    if ch == ".":
        return base("INVISIBLE")
    if ch == "_":
        return base("EMPTY", image=floor)
    if ch == "S":
        return base("START", image="start.png", data_character="main")
    if ch == "E":
        return base("END", image="meta-field.png")
    if ch == "c":
        return base("GATHER", image=floor, item="PLANT", item_type="MUST_BE_COLLECTED",
                    foreground="collect/action-collect-object-primary.png", data_item_count=1)
    if ch == "~":
        return base("DEATH", image=water_image(grid, r, c), data_death_type="WATER",
                    data_key="WOOD")
    if ch == "R":
        return base("OBSTACLE", image=floor, data_key="PICK",
                    foreground="traps/action-use-object-4a.png")
    raise ValueError("unknown map character " + ch)


def board(rows):
    grid = [list(r) for r in rows]
    height, width = len(grid), len(grid[0])
    assert all(len(r) == width for r in grid), rows
    fields = [cell(grid, r, c, r * width + c) for r in range(height) for c in range(width)]
    return {"columns": width, "rows": height, "fields": fields}


# --- programs --------------------------------------------------------------------------

def program(steps):
    """A program of moves and collects for Plunio: steps like ("move-right", 3), ("collect",)."""
    blocks = [{"id": 0, "type": "FunctionBlock", "queue": [], "readFromContext": [], "subname": "Main"}]
    next_id = 1
    for step in steps:
        name = step[0]
        if name == "collect":
            blocks.append({"id": next_id, "parentId": 0, "type": "Task",
                           "action": {"type": "CREATE_TASK", "data": {"name": "collect", "data": None}}})
            blocks[0]["queue"].append(next_id)
            next_id += 1
            continue
        loop, task = next_id, next_id + 1
        blocks.append({"id": loop, "parentId": 0, "type": "RepeatLoopBlock", "repeats": step[1],
                       "queue": [task]})
        blocks.append({"id": task, "parentId": loop, "type": "Task",
                       "action": {"type": "CREATE_TASK",
                                  "data": {"name": name, "repetitions": step[1]}}})
        blocks[0]["queue"].append(loop)
        next_id += 2
    return {"blocks": blocks, "eventsLoop": [{"id": 0, "events": [0], "type": "RUN_main"}],
            "parallel": {"eventsLoops": [0]}}


def tools(moves, collect=False):
    """moves: the set of move blocks offered, of "up", "down", "left", "right"."""
    move_flags = ",".join("1" if m in moves else "0" for m in ("up", "down", "left", "right"))
    action_flags = ",".join(["0", "1" if collect else "0"] + ["0"] * 8)
    return [
        {"name": "hero", "active": False, "blocksActive": "0,0,0"},
        {"name": "move", "active": True, "blocksActive": move_flags},
        {"name": "action", "active": collect, "blocksActive": action_flags},
        {"name": "loop", "active": False, "blocksActive": "0,0"},
        {"name": "condition", "active": False, "blocksActive": "0,0"},
        {"name": "variable", "active": False, "blocksActive": ""},
        {"name": "function", "active": False, "blocksActive": "", "paramsInF": False},
        {"name": "event", "active": False, "blocksActive": ""},
    ]


def settings():
    return [
        {"name": "battery", "state": "off"},
        {"name": "ghost", "state": "off"},
        {"name": "endCondition", "state": "specific", "hero1": "on", "hero2": "off"},
        {"name": "clockMode", "state": "off", "clockCount": 0},
    ]


def instruction(ruler, sentence):
    return {"objectName": "newInstr", "ruller": ruler, "loops": False, "loopInLoop": False,
            "whileLoops": False, "ifInstruction": False, "ifElseInstruction": False,
            "variables": False, "functions": False, "childInstruction": sentence}


def level(rows, solution, moves, collect=False, ruler=True, sentence=""):
    return {
        "board": board(rows),
        "settings": settings(),
        "availableTools": tools(moves, collect),
        "instruction": instruction(ruler, sentence),
        "ghosts": [{}],
        "variables": [],
        "programsQueue": [{"_id": 0, "code": [], "name": "P1"}],
        "functionsQueue": [],
        "engineCode": program([]),
        "validCode": program(solution),
    }


ALL = {"up", "down", "left", "right"}

# Each level: map, reference solution, move blocks offered, collect offered, and its texts.
CHAPTER = [
    dict(rows=["..........",
               "..........",
               ".S____E...",
               "..........",
               ".........."],
         solution=[("move-right", 5)], moves={"right"},
         en=("Moving in one direction.", "Lead Plunio to the exit. Go right the appropriate number of steps."),
         pl=("Ruch w jednym kierunku.", "Doprowadź Pluniego do wyjścia. Idź w prawo odpowiednią ilość kroków.")),
    dict(rows=["..........",
               "....E.....",
               "...._.....",
               ".S___.....",
               ".........."],
         solution=[("move-right", 3), ("move-up", 2)], moves={"right", "up"},
         en=("Right and up.", "Go right and up the appropriate number of steps."),
         pl=("W prawo i w górę.", "Idź w prawo i w górę odpowiednią ilość kroków.")),
    dict(rows=["..........",
               "..S.......",
               ".._.......",
               ".._____E..",
               ".........."],
         solution=[("move-down", 2), ("move-right", 5)], moves={"down", "right"},
         en=("Down and right.", "Go down first, then right to the exit."),
         pl=("W dół i w prawo.", "Najpierw idź w dół, a potem w prawo do wyjścia.")),
    dict(rows=["..........",
               "..........",
               "..E_____S.",
               "..........",
               ".........."],
         solution=[("move-left", 6)], moves={"left", "right"},
         en=("Moving left.", "The exit is on the left. Count the steps and go left."),
         pl=("Ruch w lewo.", "Wyjście jest po lewej. Policz kroki i idź w lewo.")),
    dict(rows=["..........",
               ".___S.....",
               "._........",
               "._____E...",
               ".........."],
         solution=[("move-left", 3), ("move-down", 2), ("move-right", 5)], moves=ALL,
         en=("A longer path.", "Follow the path: left, down and right to the exit."),
         pl=("Dłuższa droga.", "Idź ścieżką: w lewo, w dół i w prawo do wyjścia.")),
    dict(rows=["........E.",
               "......___.",
               "......_...",
               "..S____...",
               ".........."],
         solution=[("move-right", 4), ("move-up", 2), ("move-right", 2), ("move-up", 1)],
         moves=ALL,
         en=("Up the stairs.", "Climb the stairs step by step: right and up, right and up again."),
         pl=("Po schodach.", "Wejdź po schodach krok po kroku: w prawo i w górę, i jeszcze raz.")),
    dict(rows=["..........",
               "..........",
               ".S__c__E..",
               "..........",
               ".........."],
         solution=[("move-right", 3), ("collect",), ("move-right", 3)], moves=ALL, collect=True,
         en=("Collect the coin.", "Stop on the coin, collect it and go on to the exit."),
         pl=("Zbierz monetę.", "Zatrzymaj się na monecie, zbierz ją i idź dalej do wyjścia.")),
    dict(rows=["..........",
               ".S_c......",
               "...__c_E..",
               "..........",
               ".........."],
         solution=[("move-right", 2), ("collect",), ("move-down", 1), ("move-right", 2),
                   ("collect",), ("move-right", 2)],
         moves=ALL, collect=True,
         en=("Two coins.", "Collect both coins before you reach the exit."),
         pl=("Dwie monety.", "Zbierz obie monety, zanim dojdziesz do wyjścia.")),
    dict(rows=["..........",
               "..______..",
               ".S_R__RE..",
               "..........",
               ".........."],
         solution=[("move-right", 1), ("move-up", 1), ("move-right", 5), ("move-down", 1)],
         moves=ALL,
         en=("Around the rocks.", "Rocks block the way. Walk around them to the exit."),
         pl=("Dookoła skał.", "Skały zagradzają drogę. Obejdź je, aby dojść do wyjścia.")),
    dict(rows=["..........",
               ".S~~~E....",
               "._~~~_....",
               ".______...",
               ".........."],
         solution=[("move-down", 2), ("move-right", 4), ("move-up", 2)], moves=ALL,
         en=("Watch out for water!", "Plunio cannot swim. Go around the water to the exit."),
         pl=("Uwaga na wodę!", "Pluni nie umie pływać. Obejdź wodę, aby dojść do wyjścia.")),
    dict(rows=["..........",
               ".S_c_~~...",
               "..~~_~~...",
               "..~~_c__E.",
               ".........."],
         solution=[("move-right", 2), ("collect",), ("move-right", 1), ("move-down", 2),
                   ("move-right", 1), ("collect",), ("move-right", 3)],
         moves=ALL, collect=True,
         en=("Coins by the water.", "Collect the coins on the bridge path and keep away from the water."),
         pl=("Monety nad wodą.", "Zbierz monety na ścieżce i trzymaj się z dala od wody.")),
    dict(rows=[".S__c.....",
               "..~~_~__E.",
               "..~~_R_~..",
               "....c__~..",
               ".........."],
         solution=[("move-right", 3), ("collect",), ("move-down", 3), ("collect",), ("move-right", 2), ("move-up", 2), ("move-right", 2)],
         moves=ALL, collect=True,
         en=("The long way to the exit.", "Use everything you have learned: collect both coins and find the safe way to the exit."),
         pl=("Długa droga do wyjścia.", "Wykorzystaj wszystko, czego się nauczyłeś: zbierz obie monety i znajdź bezpieczną drogę do wyjścia.")),
]

CATEGORY = {"en": "Navigating", "pl": "Nawigowanie"}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, indent=4, sort_keys=True, ensure_ascii=False) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# --- fixtures: small levels that together hold every field type the rules know ----------

def fixture_level(columns, rows, records):
    assert len(records) == columns * rows
    lvl = level(["S" + "." * (columns - 1)] + ["." * columns] * (rows - 1), [], ALL)
    lvl["board"] = {"columns": columns, "rows": rows, "fields": records}
    return lvl


def fixtures():
    inv = lambda: base("INVISIBLE")
    floor = lambda i=0: base("EMPTY", image=FLOORS[i % 4])
    out = {}

    # Ground things: floor, start, finish, items, obstacles, water, boxes, figures, random.
    cand = json.dumps([base("GATHER", item="PLANT", item_type="MUST_BE_COLLECTED",
                            foreground="collect/action-collect-object-primary.png", data_item_count=1),
                       base("EMPTY", image="image-1a.png"),
                       base("OBSTACLE", data_key="KNIFE", foreground="traps/action-use-object-2a.png")])
    r = [
        base("START", image="start.png", data_character="main"), floor(1),
        base("GATHER", image="image-1c.png", item="PICK", foreground="collect/action-collect-object-4.png", data_item_count=3),
        base("GATHER", image="image-1d.png", item="PLANT", item_type="MUST_BE_COLLECTED", foreground="collect/action-collect-object-primary.png", data_item_count=1),
        base("OBSTACLE", image="image-1a.png", data_key="PICK", foreground="traps/action-use-object-4a.png"),
        base("DEATH", image="water11111111.png", data_death_type="WATER", data_key="WOOD"),
        base("PUSH", image="image-1b.png", item="BOX_WOOD", foreground="action-push-object-1.png"),
        base("ONE_STEP", image="field-crack-a.png"),
        base("END", image="meta-field.png"),
        base("START", image="start.png", data_character="b1"),
        # second row
        base("CONTAINER", image="image-1a.png", item="CHEST_GOLD", data_key="KEY_GOLD", foreground="action-use-object-6.png",
             data_item="PLANT", data_item_count=2, data_item_icon="collect/action-collect-object-primary.png", data_item_type="MUST_BE_COLLECTED"),
        base("NPC_1", image="image-1b.png", item="NOTE_1", data_key="NOTE_1", data_direction=0, foreground="action-use-object-10-right.png"),
        floor(2),
        base("NPC_2", image="image-1c.png", item="NOTE_2", data_key="NOTE_2", data_direction=2, foreground="action-use-object-11-left.png"),
        base("NPC", image="image-1d.png", foreground="action-use-object-10-right.png"),
        base("RANDOM", image="condition-field-1.png", data_mode="RANDOM", data_fields=cand),
        base("END_main", image="meta-field-main.png"),
        base("END_b1", image="meta-field-b1.png"),
        base("BOMB", image="image-1a.png", foreground="bomb.png"),
        base("OBSTACLE", image="water11111111.png", item="FISH", data_key="ROD", foreground="fish.png"),
    ]
    shuffle = json.dumps([base("GATHER", item="PLANT", item_type="MUST_BE_COLLECTED",
                               foreground="collect/action-collect-object-primary.png", data_item_count=1),
                          base("EMPTY", image="image-1b.png"), base("END", image="meta-field.png")])
    group = json.dumps([20, 21, 22])
    r += [base("RANDOM", image="condition-field-1.png", data_mode="SHUFFLE", data_fields=shuffle, data_related_fields=group)
          for _ in range(3)]
    r += [floor(i) for i in range(7)]
    r += [inv() for _ in range(10)]
    out["level-ground"] = fixture_level(10, 4, r)

    # Switches and lights: teleports, buttons, doors, lamps, torches, fuse, wires, traps.
    c = 10
    r = [inv() for _ in range(c * 5)]

    def put(i, rec):
        r[i] = rec
    for i in range(10, 50):
        put(i, floor(i))
    put(10, base("START", image="start.png", data_character="main"))
    put(0, base("BULB", data_toggle_state=False, foreground="image-2a-right.png", data_close_image="image-2a-right.png", data_open_image="image-2b-right.png"))
    put(1, base("TOGGLE_ELEMENT", data_toggle_state=False, foreground="image-7a.png", data_close_image="image-7a.png", data_open_image="image-7b.png"))
    put(2, base("DAMAGED_WIRE", data_toggle_state=False, data_key="ELECTRIC_WIRE", data_in_index=3, data_out_indexes="[0, 1]", foreground="action-use-object-9a.png", data_close_image="action-use-object-9a.png", data_open_image="action-use-object-9b.png"))
    put(3, base("LIGHTS_BUTTON", data_toggle_state=False, data_out_indexes="[0, 1]", foreground="action-press-image-2a-left.png", data_close_image="action-press-image-2a-left.png", data_open_image="action-press-image-2b-left.png"))
    put(5, base("TORCH", data_toggle_state=False, foreground="image-6a-right.png", data_close_image="image-6a-right.png", data_open_image="image-6b-right.png"))
    put(6, base("FUSE_WIRE", data_toggle_state=False, foreground="action-use-object-16b.png", data_close_image="action-use-object-16b.png", data_open_image="action-use-object-16c.png"))
    put(7, base("DAMAGED_FUSE_WIRE", data_toggle_state=False, data_key="FUSE_WIRE", data_in_index=8, data_out_indexes="[5, 6]", foreground="action-use-object-16b.png", data_close_image="action-use-object-16b.png", data_open_image="action-use-object-16c.png"))
    put(8, base("FUSE", data_toggle_state=False, data_key="MATCHSTICK", data_out_indexes="[5, 6]", foreground="action-use-object-15a-left", data_close_image="action-use-object-15a-left", data_open_image="action-use-object-15b-left"))
    put(9, base("REPAIRED_WIRE", foreground="action-use-object-9b.png"))
    put(15, base("DARKNESS", image="image-1b.png", prevType="GATHER", item="PLANT", item_type="MUST_BE_COLLECTED", foreground="collect/action-collect-object-primary.png", data_item_count=2))
    put(12, base("TELEPORT", image="image-1a.png", data_out_index=19, data_toggle_state=False, foreground="image-3a.png", data_close_image="image-3a.png", data_open_image="image-3b.png"))
    put(19, base("EMPTY", image="image-1c.png", data_toggle_state=False, foreground="image-3c.png", data_close_image="image-3c.png", data_open_image="image-3d.png"))
    put(13, base("TELEPORT_BUTTON", image="image-1b.png", data_out_index=12, data_toggle_state=False, foreground="action-press-image-3a-3d.png", data_close_image="action-press-image-3a-3d.png", data_open_image="action-press-image-3b-3d.png"))
    put(21, base("DOOR_BUTTON", image="image-1a.png", data_out_index=23, data_toggle_state=False, foreground="action-press-image-4a.png", data_open_image="action-press-image-4a.png", data_close_image="action-press-image-4b.png"))
    put(23, base("SWITCH_DOOR", image="image-1c.png", data_toggle_state=False, foreground="image-4a.png", data_close_image="image-4a.png", data_open_image="image-4b.png"))
    put(24, base("SWITCH_DOOR_OPEN", image="image-1d.png", data_toggle_state=True, foreground="image-4b.png", data_close_image="image-4a.png", data_open_image="image-4b.png"))
    put(31, base("TRAPS_BUTTON", image="image-1b.png", data_toggle_state=False, data_out_indexes="[33, 34]", foreground="button-traps-off-red.png", data_close_image="button-traps-off-red.png", data_open_image="button-traps-on-red.png"))
    put(33, base("TRAP", image="image-1a.png", data_toggle_state=True, foreground="traps/trap-on-horizontal-red.png", data_close_image="traps/trap-off-horizontal-red.png", data_open_image="traps/trap-on-horizontal-red.png"))
    put(34, base("TRAP", image="image-1a.png", data_toggle_state=False, foreground="traps/trap-off-vertical-red.png", data_close_image="traps/trap-off-vertical-red.png", data_open_image="traps/trap-on-vertical-red.png"))
    put(36, base("END", image="meta-field.png"))
    out["level-switches"] = fixture_level(c, 5, r)

    # Things that move or change the hero: platforms, moving obstacles, enemies, self-switching
    # traps, snakes, health and energy, ghost marks.
    r = [inv() for _ in range(c * 5)]
    for i in list(range(10, 20)) + list(range(30, 40)):
        put(i, floor(i))
    put(10, base("START", image="start.png", data_character="main"))
    put(21, base("MOVE_FIELD", image="image-1a.png", data_positions="21,22,23", data_returning=True, data_frequency=1, data_current_position=21))
    put(22, base("MOVE_FIELD_SLOT", image="image-1a.png", data_current_position=21))
    put(23, base("MOVE_FIELD_SLOT", image="image-1a.png", data_current_position=21))
    put(24, base("MOVE_FIELD_INVALID"))
    put(25, base("MOVE_OBSTACLE", image="image-1b.png", foreground="traps/action-use-object-4a.png", data_positions="25,26,27", data_returning=False, data_frequency=0, data_current_position=25))
    put(26, base("MOVE_OBSTACLE_SLOT", image="image-1b.png", data_current_position=25))
    put(27, base("MOVE_OBSTACLE_SLOT", image="image-1b.png", data_current_position=25))
    put(28, base("MOVE_OBSTACLE_INVALID"))
    put(12, base("OPPONENT", image="image-1c.png", item="OPPONENT_ball", data_image="opponent-ball.png", data_sections="[[12, 13, 14]]", data_returning=True, data_current_section=0, data_current_position=12))
    put(13, base("OPPONENT_SLOT", image="image-1c.png", data_image="opponent-ball.png", data_sections="[[12, 13, 14]]", data_current_position=12))
    put(14, base("OPPONENT_SLOT", image="image-1c.png", data_image="opponent-ball.png", data_sections="[[12, 13, 14]]", data_current_position=12))
    put(16, base("SWAP_TRAP", image="image-1a.png", data_frequency=2, data_toggle_state=False, foreground="traps/trap-off-horizontal-blue.png", data_close_image="traps/trap-off-horizontal-blue.png", data_open_image="traps/trap-on-horizontal-blue.png"))
    put(17, base("SNAKES", image="image-1b.png", data_effect="INVISIBILITY"))
    put(30, base("HP_ADD", image="image-1a.png", data_hp=10, foreground="additional-live.png"))
    put(31, base("HP_SUB", image="image-1b.png", data_hp=10, foreground="negative-live.png"))
    put(32, base("ENERGY_ADD", image="image-1c.png", data_energy=50, foreground="energy-add.png"))
    put(33, base("ENERGY_SUB", image="image-1d.png", data_energy=10, foreground="energy-sub.png"))
    put(34, base("GHOST", image="image-1a.png", typeBeforeGhost="EMPTY"))
    put(35, base("PLUNIO", image="image-1b.png"))
    put(36, base("VOVODIVU", image="image-1c.png"))
    put(39, base("END", image="meta-field.png"))
    out["level-moving"] = fixture_level(c, 5, r)

    # The largest board, 18 x 9, busy with things to lay out (the load benchmark).
    rows = []
    for y in range(9):
        line = ""
        for x in range(18):
            line += "~" if (x + y) % 7 == 0 else ("c" if (x * y) % 5 == 1 else "_")
        rows.append(line)
    rows[0] = "S" + rows[0][1:]
    rows[8] = rows[8][:17] + "E"
    out["level-large"] = level(rows, [], ALL, collect=True)
    return out


def check(n, plan):
    """Walks the reference solution on the map: it must stay on safe cells, gather every coin
    and reach the finish only with its very last step."""
    grid = [list(r) for r in plan["rows"]]
    (y, x), = [(r, c) for r, row in enumerate(grid) for c, ch in enumerate(row) if ch == "S"]
    coins = sum(row.count("c") for row in grid)
    delta = {"move-right": (0, 1), "move-left": (0, -1), "move-up": (-1, 0), "move-down": (1, 0)}
    steps = [s for s in plan["solution"] for _ in range(1 if s[0] == "collect" else s[1])]
    for k, step in enumerate(steps):
        if step[0] == "collect":
            assert grid[y][x] == "c", "level %d: nothing to collect at step %d" % (n, k)
            grid[y][x] = "_"
            coins -= 1
            continue
        assert step[0].split("-")[1] in plan["moves"], "level %d: move not offered" % n
        y, x = y + delta[step[0]][0], x + delta[step[0]][1]
        assert 0 <= y < len(grid) and 0 <= x < len(grid[0]), "level %d walks off the board" % n
        assert grid[y][x] in "_cSE", "level %d: step %d lands on %r" % (n, k, grid[y][x])
        if grid[y][x] == "E":
            assert coins == 0 and k == len(steps) - 1, "level %d reaches the finish early" % n
    assert grid[y][x] == "E" and coins == 0, "level %d does not end on the finish" % n


def write_first_plan():
    import chapterkit
    chapter = chapterkit.Chapter(1, 0, len(CHAPTER), CATEGORY["en"], CATEGORY["pl"],
                                 "Navigation: moves, coins and the ways around rocks and water.", [None] * len(CHAPTER))
    news = ["moves in one direction", "two directions", "down, then right", "moving left", "three directions",
            "stairs", "collecting a coin", "two coins", "walking round rocks", "walking round water",
            "coins by the water", "everything at once"]
    rows = []
    for n, plan in enumerate(CHAPTER):
        drawn = board(plan["rows"])
        rows.append((n, plan["en"][0], "navigation", news[n], drawn["columns"], drawn["rows"], len(plan["solution"])))
    chapterkit.write_plan(os.path.join(PLANS, "chapter-01.md"), chapter, rows)


def write_courses():
    import chapterkit
    import levelkit
    import course1
    import course2
    import course3
    names = {"en": {}, "pl": {}}
    for lang in names:
        for n, plan in enumerate(CHAPTER):
            names[lang][plan[lang][0]] = n
    index = len(CHAPTER)
    clashes = []
    for course in (course1, course2, course3):
        taught = set(course.TAUGHT_BEFORE)
        for chapter in course.chapters():
            assert chapter.first == index, "chapter %d starts at %d, not %d" % (chapter.number, chapter.first, index)
            texts, plan = {}, []
            chapter_used = set()
            for k, lvl in enumerate(chapter.levels):
                n = index + k
                solution, start = lvl.programs()
                used = levelkit.blocks_used(solution)
                chapter_used |= used
                board = lvl.board()
                clock = chapterkit.ticks(solution) + 10 if lvl.clock else 0
                data = levelkit.level_file(board, solution, start, used, taught, clock=clock,
                                           ruler=lvl.ruler, sentence=lvl.pl[1], variables=lvl.variables)
                write_json(os.path.join(LEVEL_DIR, "basic-%d.json" % n), data)
                for lang in ("en", "pl"):
                    name = getattr(lvl, lang)[0]
                    if name in names[lang]:
                        clashes.append("level %d: the %s name %r is taken by level %d" % (n, lang, name, names[lang][name]))
                    names[lang][name] = n
                texts[str(n)] = {lang: {"mName": getattr(lvl, lang)[0], "mCategory": chapter.category[lang],
                                        "instructionText": getattr(lvl, lang)[1]} for lang in ("pl", "en")}
                plan.append((n, lvl.en[0], lvl.concept, lvl.new, board.columns, board.rows, solution.length()))
            taught |= chapter_used - {"hero:main"}
            write_json(os.path.join(TEXTS_DIR, "chapter-%02d.json" % chapter.number), texts)
            chapterkit.write_plan(os.path.join(PLANS, "chapter-%02d.md" % chapter.number), chapter, plan)
            index += chapter.size
    assert not clashes, "\n".join(clashes)


def package_rows():
    """(type, serial id) of every package-table row, as the translation generator reads them."""
    sys.path.insert(0, os.path.join(ROOT, "tools/langs"))
    import generate
    return generate.package_rows()


def write_two_player():
    import mission_building
    import mission_ghost
    import mission_maze
    import mission_obstacles
    import mission_resources
    import mission_traps
    import twoplayerkit as T
    modules = {"maze": mission_maze, "obstacles": mission_obstacles, "resources": mission_resources,
               "building": mission_building, "traps": mission_traps, "ghost": mission_ghost}
    ids = dict(package_rows())
    names = {"en": {}, "pl": {}}
    index = {"server": {"type": T.SERVER_TYPE, "serialId": ids[T.SERVER_TYPE]}, "packages": []}
    clashes = []
    for number, (mission, mode, competition_end, cooperation_end) in enumerate(T.MISSIONS):
        plan = []
        for k, kind in enumerate(T.KINDS):
            coop = kind == "cooperation"
            package = T.FIRST_PACKAGE_TYPE + 2 * number + k
            serial = ids[package]
            levels = getattr(modules[mission], kind)()
            assert len(levels) == T.PACKAGE_SIZE, "%s %s has %d levels" % (mission, kind, len(levels))
            texts, entries = {}, []
            offered = set(T.ALWAYS_OFFERED)
            for n, lvl in enumerate(levels):
                T.walk(lvl)
                data = T.level_file(lvl, mode, coop, cooperation_end if coop else competition_end, offered)
                offered |= T.toolbox(lvl, offered)[1]
                write_json(os.path.join(DATA_DIR, "local-app-desc", serial, "basic-%d.json" % n), data)
                category = T.category(mission, kind)
                texts[str(n)] = {lang: {"mName": getattr(lvl, lang)[0], "mCategory": category[lang]}
                                 for lang in ("pl", "en")}
                for lang in ("en", "pl"):
                    name = getattr(lvl, lang)[0]
                    if name in names[lang]:
                        clashes.append("%s %s %d: the %s name %r is taken by %s" % (mission, kind, n, lang, name,
                                                                                     names[lang][name]))
                    names[lang][name] = "%s %s %d" % (mission, kind, n)
                entries.append({"file": "basic-%d.json" % n, "outcome": lvl.expect})
                board = lvl.board()
                one, two = lvl.programs()
                plan.append((kind, n, lvl.en[0], lvl.new, board.columns, board.rows,
                             one.length() - 1, two.length() - 1, lvl.expect))
            write_json(os.path.join(TEXTS_DIR, "two-player-%s-%s.json" % (mission, kind)),
                       {"type": package, "levels": texts})
            index["packages"].append({"type": package, "serialId": serial, "mission": mission, "kind": kind,
                                      "mode": mode, "coop": coop, "levels": entries})
        T.write_plan(os.path.join(PLANS, "two-player-%s.md" % mission), mission, plan, modules[mission].__doc__)
    assert not clashes, "\n".join(clashes)
    write_json(os.path.join(DATA_DIR, "two-player.json"), index)


def main():
    texts = {}
    for n, plan in enumerate(CHAPTER):
        check(n, plan)
        lvl = level(plan["rows"], plan["solution"], plan["moves"], plan.get("collect", False),
                    ruler=n < 6, sentence=plan["pl"][1])
        write_json(os.path.join(LEVEL_DIR, "basic-%d.json" % n), lvl)
        texts[str(n)] = {lang: {"mName": plan[lang][0], "mCategory": CATEGORY[lang],
                                "instructionText": plan[lang][1]} for lang in ("pl", "en")}
    write_json(TEXTS, texts)
    write_first_plan()
    write_courses()
    write_two_player()
    for name, lvl in fixtures().items():
        write_json(os.path.join(FIXTURES, name + ".json"), lvl)


if __name__ == "__main__":
    sys.exit(main())
