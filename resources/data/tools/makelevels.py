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
import re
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
         en=("Moving in one direction", "Lead Plunio to the exit. Go right the appropriate number of steps."),
         pl=("Ruch w jednym kierunku", "Doprowadź Pluniego do wyjścia. Idź w prawo odpowiednią liczbę kroków.")),
    dict(rows=["..........",
               "....E.....",
               "...._.....",
               ".S___.....",
               ".........."],
         solution=[("move-right", 3), ("move-up", 2)], moves={"right", "up"},
         en=("Right and up", "Go right and up the appropriate number of steps."),
         pl=("W prawo i w górę", "Idź w prawo i w górę odpowiednią liczbę kroków.")),
    dict(rows=["..........",
               "..S.......",
               ".._.......",
               ".._____E..",
               ".........."],
         solution=[("move-down", 2), ("move-right", 5)], moves={"down", "right"},
         en=("Down and right", "Go down first, then right to the exit."),
         pl=("W dół i w prawo", "Najpierw idź w dół, a potem w prawo do wyjścia.")),
    dict(rows=["..........",
               "..........",
               ".E______S.",
               "..........",
               ".........."],
         solution=[("move-left", 7)], moves={"left", "right"},
         en=("Moving left", "The exit is on the left. Count the steps and go left."),
         pl=("Ruch w lewo", "Wyjście jest po lewej. Policz kroki i idź w lewo.")),
    dict(rows=["..........",
               ".___S.....",
               "._........",
               "._____E...",
               ".........."],
         solution=[("move-left", 3), ("move-down", 2), ("move-right", 5)], moves=ALL,
         en=("A longer path", "Follow the path: left, down and right to the exit."),
         pl=("Dłuższa droga", "Idź ścieżką: w lewo, w dół i w prawo do wyjścia.")),
    dict(rows=["........E.",
               "......___.",
               "......_...",
               "..S____...",
               ".........."],
         solution=[("move-right", 4), ("move-up", 2), ("move-right", 2), ("move-up", 1)],
         moves=ALL,
         en=("Up the stairs", "Climb the stairs step by step: right and up, right and up again."),
         pl=("Po schodach", "Wejdź po schodach krok po kroku: w prawo i w górę, i jeszcze raz.")),
    dict(rows=["..........",
               "..........",
               ".S__c__E..",
               "..........",
               ".........."],
         solution=[("move-right", 3), ("collect",), ("move-right", 3)], moves=ALL, collect=True,
         en=("Collect the coin", "Stop on the coin, collect it and go on to the exit."),
         pl=("Zbierz monetę", "Zatrzymaj się na monecie, zbierz ją i idź dalej do wyjścia.")),
    dict(rows=["..........",
               ".S_c......",
               "...__c_E..",
               "..........",
               ".........."],
         solution=[("move-right", 2), ("collect",), ("move-down", 1), ("move-right", 2),
                   ("collect",), ("move-right", 2)],
         moves=ALL, collect=True,
         en=("Two coins", "Collect both coins before you reach the exit."),
         pl=("Dwie monety", "Zbierz obie monety, zanim dojdziesz do wyjścia.")),
    dict(rows=["..........",
               "..______..",
               ".S_R__RE..",
               "..........",
               ".........."],
         solution=[("move-right", 1), ("move-up", 1), ("move-right", 5), ("move-down", 1)],
         moves=ALL,
         en=("Around the rocks", "Rocks block the way. Walk around them to the exit."),
         pl=("Dookoła skał", "Skały zagradzają drogę. Obejdź je, aby dojść do wyjścia.")),
    dict(rows=["..........",
               ".S~~~E....",
               "._~~~_....",
               ".______...",
               ".........."],
         solution=[("move-down", 2), ("move-right", 4), ("move-up", 2)], moves=ALL,
         en=("Watch out for water!", "Plunio cannot swim. Go around the water to the exit."),
         pl=("Uwaga na wodę!", "Plunio nie umie pływać. Obejdź wodę, aby dojść do wyjścia.")),
    dict(rows=["..........",
               ".S_c_~~...",
               "..~~_~~...",
               "..~~_c__E.",
               ".........."],
         solution=[("move-right", 2), ("collect",), ("move-right", 1), ("move-down", 2),
                   ("move-right", 1), ("collect",), ("move-right", 3)],
         moves=ALL, collect=True,
         en=("Coins by the water", "Collect the coins on the bridge path and keep away from the water."),
         pl=("Monety nad wodą", "Zbierz monety na ścieżce i trzymaj się z dala od wody.")),
    dict(rows=[".S__c.....",
               "..~~_~__E.",
               "..~~_R_~..",
               "....c__~..",
               ".........."],
         solution=[("move-right", 3), ("collect",), ("move-down", 3), ("collect",), ("move-right", 2), ("move-up", 2), ("move-right", 2)],
         moves=ALL, collect=True,
         en=("The long way to the exit", "Use everything you have learned: collect both coins and find the safe way to the exit."),
         pl=("Długa droga do wyjścia", "Wykorzystaj wszystko, czego się nauczyłeś: zbierz obie monety i znajdź bezpieczną drogę do wyjścia.")),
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


# What a chapter's levels must need, by the concept they teach; the level checker measures it.
NEEDS = {"counted loop": "loop", "nested loops": "loop", "nested loops with ifs": "loop",
         "if": "if", "if-else": "if", "if inside a loop": "if", "if-else inside a loop": "if",
         "loop with a condition": "while", "nested loops with a condition": "while",
         "variables": "variable", "functions": "function", "functions with parameters": "function"}
# What each of the tutorial's lessons teaches (its level, by number): no level before it offers
# that, and the lesson's level is the first that needs it. The lessons of the first levels teach
# the screen, not a concept.
LESSONS = {0: "", 4: "", 7: "", 13: "if", 22: "loop", 81: "while", 91: "variable", 96: "", 106: "function",
           130: "hero", 142: "ifelse", 260: "params", 276: "events", 282: "wait", 287: "message"}
# The courses: the levels each spans. Each builds on the moves and the collecting of the first
# chapter and brings in every other block itself.
COURSES = [(1, 0, 130), (2, 130, 140), (3, 270, 152)]


# How much longer than written each chapter's paths are drawn: the first chapters of each course
# stay small, the later ones walk the large boards. A level keeps its written length when its
# texts count things, when the tutorial's lessons point at its cells, or when the longer
# version does not fit the largest board.
GROWTH = {3: 2, 4: 2, 5: 2, 6: 3, 7: 3,
          11: 2, 12: 3, 13: 2, 15: 3,
          19: 2, 20: 3, 21: 2, 22: 3, 23: 3, 24: 3}
# The first loop chapter of each course grows its short paths onto middle boards, no larger:
# the largest boards are for the chapters after it.
LARGEST = {3: (14, 7), 11: (14, 7), 19: (14, 7)}
TUTORIAL_LEVELS = {0, 4, 7, 13, 22, 81, 91, 96, 106, 130, 142, 260, 276, 282, 287}
COUNTING_WORDS = re.compile(r"\b(two|three|four|five|six|twice|\d+|dwa|dwie|dwóch|trzy|trzech|cztery|pięć|sześć|dwa razy)\b",
                            re.IGNORECASE)
# Levels whose texts count blocks, heroes or what one round holds, which a longer path keeps
# true: they grow with their chapter all the same.
COUNTS_BLOCKS = {35, 62, 92, 100, 109, 127, 181, 207, 216, 219, 223, 235, 238, 245, 254, 259, 311, 339, 352,
                 374, 382, 396, 403, 407, 418}
# Levels whose longer version the level checker does not pass (a friend's timing, a step limit
# too tight for the longer path): they keep their written length.
KEEP_LENGTH = {80, 300, 360, 372, 375, 384, 392, 419, 421}
# Levels whose step limit and board the editor's window tests build by presses.
PRESSED_IN_TESTS = {39, 42}
# Levels that keep the chapter's length even where an earlier level has their shape.
SAME_LENGTH = set()


def shape(lvl):
    """The cells a level's board draws, wherever they lie on it (as the level checker compares
    boards)."""
    return rows_shape(lvl.board().grid)


def rows_shape(grid):
    cells = [(r, c) for r, row in enumerate(grid) for c, ch in enumerate(row) if ch != "."]
    r0, c0 = min(r for r, _ in cells), min(c for _, c in cells)
    return frozenset((r - r0, c - c0) for r, c in cells)


def longer(lvl, factor, largest=(18, 9)):
    """The level drawn `factor` times as long, or None when it cannot be or its board would be
    larger than `largest`."""
    try:
        out = lvl.grown(factor)
        if out is not None:
            board = out.board()
            if board.columns > largest[0] or board.rows > largest[1]:
                return None
        return out
    except (AssertionError, StopIteration, IndexError, KeyError, ValueError):
        return None


def grown(n, chapter, lvl, shapes):
    """The level as the chapter draws it: grown by the chapter's factor, and longer still when
    an earlier level of the chapter has the same board shape."""
    if (n in TUTORIAL_LEVELS or n in KEEP_LENGTH or n in PRESSED_IN_TESTS
            or (n not in COUNTS_BLOCKS and any(COUNTING_WORDS.search(t) for t in lvl.en + lvl.pl))):
        return lvl
    factor = GROWTH.get(chapter.number, 1)
    largest = LARGEST.get(chapter.number, (18, 9))
    chosen = lvl
    for f in range(factor, 1, -1):
        other = longer(lvl, f, largest)
        if other is not None:
            chosen = other
            break
    if shape(chosen) not in shapes or n in SAME_LENGTH:
        return chosen
    for f in (factor + 1, factor + 2):
        other = longer(lvl, f)
        if other is not None and shape(other) not in shapes:
            return other
    return chosen


# The smallest board of the chapters after a course's first ones: a short path lies on a
# middle board, with room around it, so that the course's boards move toward the larger sizes.
# The tutorial's lessons and the levels the window tests build by presses keep theirs, and a
# path that would use fewer than half of the larger board's rows keeps the smallest.
SMALLEST = {c: (12, 6) for c in (3, 5, 7, 8, 14, 15, 16, 18, 19, 24, 25)}


def on_board(n, chapter, lvl):
    """The board a level is written on: the smallest it fits, or its chapter's smallest."""
    import levelkit as K
    board = lvl.board()
    floor = SMALLEST.get(chapter.number)
    if (floor is None or n in TUTORIAL_LEVELS or n in PRESSED_IN_TESTS
            or (board.columns, board.rows) >= floor):
        return board
    larger = K.Board(lvl.rows, extra=lvl.extra, counts=lvl.counts, size=floor)
    return larger if not plain(larger) else board


# --- paths worth reading: a way in and a way out, turning round walls -------------------
# A level whose board repeats the shape of an earlier level of its chapter, or whose path is a
# plain corridor (fewer than TURNS turns, or fewer than half of its board's rows), is given a
# way in (Plunio starts a few fields away and walks to where its path began) and a way out (the
# finish lies a few fields on from where the path ended), each turning round a wall: a rock or
# water on the inside of its corner. The tutorial's lessons and the levels the window tests
# build by presses keep their paths. tests/board/test_shippedlevels.cpp checks the same figures.
TURNS = 2


def _moves(*pairs):
    import levelkit as K
    return [K.mv(d, n) for d, n in pairs]


ENTRIES = [
    _moves(("down", 2), ("right", 2)), _moves(("up", 2), ("right", 2)),
    _moves(("right", 2), ("down", 2)), _moves(("right", 2), ("up", 2)),
    _moves(("down", 1), ("right", 2), ("down", 1)), _moves(("up", 1), ("right", 2), ("up", 1)),
    _moves(("left", 1), ("down", 2), ("right", 1)), _moves(("left", 1), ("up", 2), ("right", 1)),
    _moves(("down", 3), ("right", 1)), _moves(("up", 3), ("right", 1)),
    _moves(("down", 2), ("right", 2), ("down", 2)), _moves(("up", 2), ("right", 2), ("up", 2)),
    _moves(("left", 1), ("down", 4), ("right", 1)), _moves(("left", 1), ("up", 4), ("right", 1)),
]
EXITS = [
    _moves(("down", 2), ("right", 2)), _moves(("up", 2), ("right", 2)),
    _moves(("right", 1), ("down", 2), ("right", 1)), _moves(("right", 1), ("up", 2), ("right", 1)),
    _moves(("down", 2), ("left", 2)), _moves(("up", 2), ("left", 2)),
    _moves(("right", 2), ("down", 2)), _moves(("right", 2), ("up", 2)),
    _moves(("left", 2), ("down", 2)), _moves(("left", 2), ("up", 2)),
    _moves(("down", 2), ("right", 2), ("down", 2)), _moves(("up", 2), ("right", 2), ("up", 2)),
]
# How large the boards of a course's first chapters may grow with a way in or out: the first
# two chapters of each course stay on the smallest board, the if and parallel chapters that
# open a course go one size up at most.
SHAPED_LARGEST = {2: (10, 5), 9: (10, 5), 10: (12, 6), 17: (12, 6), 18: (12, 6)}


def path_figures(board):
    """(turns, rows used) of a board: its walkable fields with a walkable neighbour both across
    and along, and the rows that hold any field."""
    g = board.grid
    walk = {(r, c) for r, row in enumerate(g) for c, ch in enumerate(row) if ch not in ".~"}
    turns = sum(1 for r, c in walk if ((r, c - 1) in walk or (r, c + 1) in walk)
                and ((r - 1, c) in walk or (r + 1, c) in walk))
    rows = sum(1 for row in g if any(ch != "." for ch in row))
    return turns, rows


def plain(board):
    turns, rows = path_figures(board)
    return turns < TURNS or 2 * rows < board.rows


def loop_figures(program):
    """(blocks, blocks with every counted loop written out), as the level checker counts them."""
    def walk(steps, values):
        blocks = unrolled = 0
        for s in steps:
            kind = s[0]
            if kind == "repeat":
                count = s[1] if isinstance(s[1], int) else values.get(s[1], 1)
                b, u = walk(s[2], values)
                blocks, unrolled = blocks + 1 + b, unrolled + u * max(count, 0)
            elif kind == "while":
                b, u = walk(s[2], values)
                blocks, unrolled = blocks + 1 + b, unrolled + u
            elif kind == "if":
                b1, u1 = walk(s[2], values)
                b2, u2 = walk(s[3] or [], values)
                blocks, unrolled = blocks + 1 + b1 + b2, unrolled + 1 + u1 + u2
            else:
                if kind == "var":
                    try:
                        import levelkit as K
                        values[s[1]] = K.number(s[2], values)
                    except (KeyError, ValueError):
                        pass
                blocks, unrolled = blocks + 1, unrolled + 1
        return blocks, unrolled
    blocks = unrolled = max(0, len(program.events) - 1)
    for _, steps in program.events:
        b, u = walk(steps, {})
        blocks, unrolled = blocks + b, unrolled + u
    for _, (_, steps) in program.functions.items():
        b, u = walk(steps, {})
        blocks, unrolled = blocks + 1 + b, unrolled + 1 + u
    return blocks, unrolled


def functions_pay(program):
    """Whether written out, every call replaced by its function's blocks, the program takes half
    as many blocks again as it does (as the level checker counts them)."""
    def written(steps):
        n = 0
        for s in steps:
            if s[0] == "call":
                n += written(program.functions[s[1]][1])
            elif s[0] in ("repeat", "while"):
                n += 1 + written(s[2])
            elif s[0] == "if":
                n += 1 + written(s[2]) + written(s[3] or [])
            else:
                n += 1
        return n
    inlined = max(0, len(program.events) - 1) + sum(written(steps) for _, steps in program.events)
    return 2 * inlined >= 3 * program.length()


def _events(events):
    if events and isinstance(events[0], tuple) and not (isinstance(events[0][0], str) and
                                                        (events[0][0].startswith("RUN_") or
                                                         events[0][0].startswith("MESSAGE_"))):
        return [("RUN_main", list(events))]
    return [(t, list(s)) for t, s in events]


def _last_hero(steps):
    h = "main"
    for s in steps:
        if s[0] == "hero":
            h = s[1]
    return h


def _walked(start, moves):
    import levelkit as K
    cells = [start]
    for _, d, n in moves:
        dr, dc = K.DELTA[d]
        for _ in range(n):
            cells.append((cells[-1][0] + dr, cells[-1][1] + dc))
    return cells


def _walls(cells, junction, drawn):
    """Free cells on the inside of the corners of a way in or out: beside two of its fields and
    beside no other drawn field, nor the field where the way joins the path."""
    own = set(cells) - {junction}
    out = []
    for r, c in sorted(own):
        for dr, dc in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
            w = (r + dr, c + dc)
            if w in drawn or w in out:
                continue
            near = [(w[0] + a, w[1] + b) for a, b in ((0, 1), (0, -1), (1, 0), (-1, 0))]
            if sum(1 for p in near if p in own) >= 2 and all(p in own or p not in drawn for p in near):
                out.append(w)
    return out


def with_ways(lvl, entry, exit_, wall):
    """The level with a way in and a way out (either may be None), walls drawn at their corners;
    None when it cannot be drawn."""
    import chapterkit
    import levelkit as K
    w = dict(lvl._written)
    if w["rows"] is not None:
        return None
    events = _events(w["events"])
    starts = dict(w["starts"] or {"main": (0, 0)})
    home = starts["main"]
    # The way in goes where Plunio's own steps begin: at the start of a program, or after the
    # block that hands a program over from a friend to Plunio.
    first, at = None, 0
    for i, (_, st) in enumerate(events):
        if not (st and st[0][0] == "hero"):
            first, at = i, 0
            break
        back = next((j for j, s in enumerate(st) if s == ("hero", "main")), None)
        if back is not None:
            first, at = i, back + 1
            break
    last = max((i for i, (_, st) in enumerate(events) if _last_hero(st) == "main"), default=None)
    if entry and first is None or exit_ and (last is None or not w["finish"]):
        return None
    # A program that walks until the board's edge would walk on along a way in or out; one that
    # looks for water or rocks must not meet a wall of them.
    looks = " ".join(str(s[1]) for _, st in events for s in K.visit_steps(st, True) if s[0] in ("while", "if"))
    looks += " ".join(str(s[1]) for _, (_, st) in (w["functions"] or {}).items() for s in K.visit_steps(st, True)
                      if s[0] in ("while", "if"))
    # The sides on which the program looks for the board's edge: no way in or out may lie there.
    edges = [K.DELTA[d] for d, field in (("right", "FIELD_RIGHT"), ("left", "FIELD_LEFT"), ("up", "FIELD_TOP"),
                                          ("down", "FIELD_BOTTOM")) if "INVISIBLE != " + field in looks
             or "INVISIBLE == " + field in looks]
    if "INVISIBLE" in looks and not edges:
        return None
    if wall and {"~": "WATER", "R": "BIGROCK"}[wall] in looks:
        wall = next((ch for ch, name in (("R", "BIGROCK"), ("~", "WATER")) if name not in looks), None)
    try:
        if entry:
            dr = sum(K.DELTA[d][0] * n for _, d, n in entry)
            dc = sum(K.DELTA[d][1] * n for _, d, n in entry)
            starts["main"] = (home[0] - dr, home[1] - dc)
            t, st = events[first]
            events[first] = (t, st[:at] + list(entry) + st[at:])
        if exit_:
            # A program that looks for the finish would walk past it onto the way out.
            if "END" in looks:
                return None
            t, st = events[last]
            split = len(st)
            events[last] = (t, st + list(exit_))
        w.update(events=events, starts=starts)
        out = chapterkit.Level(**w)
        # Where the ways lie: trace the level as drawn, then put walls at their corners. A way
        # goes over fields of its own, never back along the path.
        tracer = K.Tracer(starts)
        ends = {}
        for k, (_, st) in enumerate(out.events):
            if k == last and exit_:
                # The level may have put a step before the program or after the way out.
                split = max(i for i in range(len(st) - len(exit_) + 1) if st[i:i + len(exit_)] == list(exit_))
                tracer.run(st[:split], "main", {}, out.functions)
                ends["exit"] = tracer.pos["main"]
                before = set(tracer.cells)
                tracer.run(st[split:], "main", {}, out.functions)
                if set(_walked(ends["exit"], exit_)[1:]) & before:
                    return None
            else:
                tracer.run(st, "main", {}, out.functions)
        if entry:
            alone = K.Tracer(dict(lvl._written["starts"] or {"main": (0, 0)}))
            for _, st in lvl.events:
                alone.run(st, "main", {}, lvl.functions)
            if (set(_walked(starts["main"], entry)) - {home}) & set(alone.cells):
                return None
        drawn = set(tracer.cells)
        ways = set()
        if entry:
            ways |= set(_walked(starts["main"], entry)) - {home}
        if exit_:
            ways |= set(_walked(ends["exit"], exit_)[1:])
        path = drawn - ways
        if any((r - dr, c - dc) in path for r, c in ways for dr, dc in edges):
            return None
        if not wall:
            return out
        if entry:
            cells = _walked(starts["main"], entry)
            walls = _walls(cells, home, drawn)[:1]
            t, st = events[first]
            events[first] = (t, st[:at] + [K.paint(wall, (r - cells[0][0], c - cells[0][1])) for r, c in walls] + st[at:])
            drawn |= set(walls)
        if exit_:
            cells = _walked(ends["exit"], exit_)
            walls = _walls(cells, ends["exit"], drawn)[:1]
            t, st = events[last]
            at_end = max(i for i in range(len(st) - len(exit_) + 1) if st[i:i + len(exit_)] == list(exit_)) + len(exit_)
            events[last] = (t, st[:at_end] + [K.paint(wall, (r - cells[-1][0], c - cells[-1][1])) for r, c in walls]
                            + st[at_end:])
        w.update(events=events)
        return chapterkit.Level(**w)
    except (AssertionError, StopIteration, IndexError, KeyError, ValueError, K.FinishTaken, K.StartTaken):
        return None


def shaped(n, chapter, lvl, shapes):
    """The level with a way in and out when its board repeats an earlier shape of the chapter or
    its path is a plain corridor; as it is when no way in or out mends that."""
    if n in TUTORIAL_LEVELS:
        return lvl
    board = lvl.board()
    if shape(lvl) not in shapes and not plain(board):
        return lvl
    largest = SHAPED_LARGEST.get(chapter.number, LARGEST.get(chapter.number, (18, 9)))
    largest = (max(largest[0], board.columns), max(largest[1], board.rows))
    solution, _ = lvl.programs()
    blocks, unrolled = loop_figures(solution)
    loop_needed = NEEDS.get(lvl.concept) == "loop" and unrolled >= 2 * blocks
    function_needed = NEEDS.get(lvl.concept) == "function" and functions_pay(solution)
    wall = "~" if n % 2 else "R"
    options = [(a, b) for a in [None] + ENTRIES for b in [None] + EXITS if a or b]
    options.sort(key=lambda ab: len(ab[0] or []) + len(ab[1] or []))
    k = n % len(options)
    best, best_turns = None, -1
    for entry, exit_ in options[k:] + options[:k]:
        other = with_ways(lvl, entry, exit_, wall)
        if other is None:
            continue
        try:
            b = other.board()
        except StopIteration:
            continue
        if b.columns > largest[0] or b.rows > largest[1] or shape(other) in shapes:
            continue
        if loop_needed:
            blocks, unrolled = loop_figures(other.programs()[0])
            if unrolled < 2 * blocks:
                continue
        if function_needed and not functions_pay(other.programs()[0]):
            continue
        if not plain(b):
            return other
        turns = path_figures(b)[0]
        if turns > best_turns:
            best, best_turns = other, turns
    if best is not None and (shape(lvl) in shapes or best_turns > path_figures(board)[0]):
        return best
    return lvl


# --- what is new in a level, said at the start of its help text -------------------------
# A level's help text starts by saying what it brings that no level before it in its course
# did: a block of its palette, a thing on its board or in its solution, or a size larger than
# any before it. The level checker reads the same features from the level files (its course
# report) and holds each "New:" line to them, so they are found here as it finds them; a level
# that brings nothing new says nothing of the kind. Every block a palette offers is named new at
# the latest on the level that first offers it, by its own phrase or by a thing that brings it
# (a tool brings the Use block).
NEWS = [
    # (feature, English, Polish), in the order a level names them.
    ("block:move-right", "the move right", "ruch w prawo"),
    ("block:move-up", "the move up", "ruch w górę"),
    ("block:move-down", "the move down", "ruch w dół"),
    ("block:move-left", "the move left", "ruch w lewo"),
    ("block:collect", "collecting coins", "zbieranie monet"),
    ("block:repeat", "the Repeat block", "bloczek Powtarzaj"),
    ("block:while", "the loop with a condition", "pętla z warunkiem"),
    ("block:if", "the If-then block", "bloczek Wykonaj, jeżeli"),
    ("block:ifelse", "the If-then-else block", "bloczek Jeżeli, jeżeli nie"),
    ("block:var", "a variable", "zmienna"),
    ("block:function", "a function", "funkcja"),
    ("block:params", "a function with a parameter", "funkcja z parametrem"),
    ("block:event", "programs that run at once", "programy, które działają naraz"),
    ("block:wait", "the Wait block", "bloczek Czekaj"),
    ("block:send", "messages", "wiadomości"),
    ("friend:b1", "a second hero", "drugi bohater"),
    ("friend:b2", "a third hero", "trzeci bohater"),
    ("nested", "a loop inside a loop", "pętla w pętli"),
    ("nested-while", "a loop with a condition inside a loop", "pętla z warunkiem w pętli"),
    ("if-in-loop", "an If-then block inside a loop", "bloczek Wykonaj, jeżeli w pętli"),
    ("ifelse-in-loop", "an If-then-else block inside a loop", "bloczek Jeżeli, jeżeli nie w pętli"),
    ("random", "fields that change at every start", "pola, które zmieniają się przy każdym starcie"),
    ("tool:PICK", "rocks and the pick", "skały i kilof"),
    ("tool:KNIFE", "lianas and the knife", "liany i nóż"),
    ("tool:BUCKET", "fire and the bucket", "ogień i wiadro"),
    ("tool:BRANCH", "traps and the branch", "pułapki i gałąź"),
    ("tool:FIGURINE", "gates and the figurine", "bramy i figurka"),
    ("tool:ELIXIR_BLUE", "blue snakes and the blue elixir", "niebieskie węże i niebieski eliksir"),
    # A tool for an obstacle that an earlier level showed already.
    ("item:PICK", "the pick for the rocks", "kilof na skały"),
    ("item:KNIFE", "the knife for the lianas", "nóż na liany"),
    ("item:BUCKET", "the bucket for the fire", "wiadro na ogień"),
    ("item:BRANCH", "the branch for the traps", "gałąź na pułapki"),
    ("item:FIGURINE", "the figurine for the gates", "figurka na bramy"),
    ("item:ELIXIR_BLUE", "the blue elixir for the blue snakes", "niebieski eliksir na niebieskie węże"),
    ("bridge", "bridges of wood over water", "mosty z drewna nad wodą"),
    ("chest", "keys and chests", "klucze i skrzynie"),
    ("door", "doors and their buttons", "drzwi i ich przyciski"),
    ("teleport", "a teleport", "teleport"),
    ("lamp", "lamps and the light switch", "lampy i włącznik światła"),
    ("torch", "a torch, a fuse and a match", "pochodnia, lont i zapałka"),
    ("figure", "figures that move at a note", "figurki, które ruszają na liścik"),
    ("box", "a box to push", "skrzynka do pchania"),
    ("cracked", "cracked floor", "pęknięta podłoga"),
    ("clock", "a step limit", "limit kroków"),
    ("hole", "a program to fill in", "program do uzupełnienia"),
    ("wall:PICK", "rocks to walk round", "skały do obejścia"),
    ("water", "water to walk round", "woda do obejścia"),
    # Blocks that come with no thing of their own (a level with such a block names it).
    ("block:use", "the Use block", "bloczek Użyj"),
    ("block:click", "the Press block", "bloczek Naciśnij"),
    ("block:push", "the Push block", "bloczek Pchnij"),
    ("block:say", "the Say block", "bloczek Powiedz"),
    ("more:board", "a bigger board", "większa plansza"),
    ("more:path", "a longer path", "dłuższa droga"),
    ("more:turns", "more turns", "więcej zakrętów"),
    ("more:coins", "more coins", "więcej monet"),
    ("more:random", "more fields that change", "więcej zmiennych pól"),
    ("more:obstacles", "more obstacles", "więcej przeszkód"),
    ("more:heroes", "more heroes", "więcej bohaterów"),
]
# Things that are only scenery when a level does not ask for them: named new only where the
# first chapter teaches walking round them.
SCENERY = {"wall:PICK", "water"}
# The blocks a thing brings when it is named new (as the checker has them).
BRINGS = {"bridge": {"use"}, "chest": {"use"}, "torch": {"use"}, "door": {"click"}, "teleport": {"click"},
          "lamp": {"click"}, "box": {"push"}, "figure": {"say"}, "friend:b1": {"hero:main", "hero:b1"},
          "friend:b2": {"hero:b2"}}
# The blocks a course takes as known: the first level's move right (its lesson shows it), then
# the first chapter's moves and collecting.
KNOWN = {1: {"move-right"}, 2: {"move-up", "move-down", "move-left", "move-right", "collect"},
         3: {"move-up", "move-down", "move-left", "move-right", "collect"}}

HERO_BLOCKS = ("hero:main", "hero:b1", "hero:b2")
MOVE_BLOCKS = ("move-up", "move-down", "move-left", "move-right")
ACTION_BLOCKS = ("click", "collect", "use", "send", "push", "say", "wait", "drop", "send-stuff", "transfer-energy")


def brings(thing):
    return {"use"} if thing.startswith(("tool:", "item:")) else BRINGS.get(thing, set())


def kinds_of(things):
    """The kinds of field a level's board shows, whatever its programs do with them: an obstacle
    walked round or broken alike, water walked round or bridged."""
    out = {"obstacle:" + t[5:] for t in things if t.startswith(("tool:", "wall:"))}
    return out | ({"water"} if things & {"water", "bridge"} else set())


def program_blocks(program):
    """The blocks a program shows, by the palette's names (a move with a count is one block)."""
    blocks = _blocks_by_id(program)
    out = set()
    for b in blocks.values():
        t = b["type"]
        action = b.get("action") if isinstance(b.get("action"), dict) else {}
        if t == "Task" and (action.get("data") or {}).get("name"):
            out.add(action["data"]["name"])
        elif t == "WhileLoopBlock":
            out.add("while")
        elif _is_loop(blocks, b):
            out.add("repeat")
        elif t in ("Condition", "Condition-ifelse"):
            out.add("if" if t == "Condition" else "ifelse")
        elif t == "VARIABLE":
            out.add("hero:" + b.get("value", "") if b.get("name") == "character" else "var")
        elif t == "FunctionContainerBlock":
            out.add("function")
    return out


def _blocks_by_id(program):
    return {b["id"]: b for b in program["blocks"]}


def _is_loop(blocks, b):
    t = b["type"]
    if t == "WhileLoopBlock":
        return True
    if t not in ("RepeatLoopBlock", "RepeatLoopFromContextBlock"):
        return False
    q = b.get("queue", [])
    if len(q) != 1:
        return True
    inner = blocks.get(q[0])
    return inner is None or inner["type"] != "Task" or "repetitions" not in inner["action"]["data"]


def _loops_around(blocks, bid):
    out, seen, at = [], set(), bid
    while at not in seen:
        seen.add(at)
        b = blocks.get(at)
        if b is None:
            break
        nxt = b.get("parentId", -1)
        if nxt is None or nxt < 0:
            nxt = next((o for o, ob in blocks.items() if ob.get("ifId", -2) == at or ob.get("elseId", -2) == at), -1)
        up = blocks.get(nxt)
        if up is None:
            break
        if _is_loop(blocks, up):
            out.append(up["type"])
        at = nxt
    return out


def file_features(data):
    """(palette, things, sizes) of a level file, as the level checker reads them."""
    palette = set()
    for tool in data["availableTools"]:
        if not tool["active"]:
            continue
        flags = tool["blocksActive"].split(",")
        names = {"hero": HERO_BLOCKS, "move": MOVE_BLOCKS, "action": ACTION_BLOCKS, "loop": ("repeat", "while"),
                 "condition": ("if", "ifelse"), "variable": ("var",), "event": ("event",),
                 "function": ("function",)}.get(tool["name"], ())
        palette |= {n for n, f in zip(names, flags) if f == "1"}
        if tool["name"] == "function" and tool.get("paramsInF"):
            palette.add("params")
    things = set()
    solution = data["validCode"]
    blocks = _blocks_by_id(solution)
    used_items = set()
    for bid, b in blocks.items():
        t = b["type"]
        d = b.get("action", {}).get("data", {}) if isinstance(b.get("action"), dict) else {}
        if t == "Task" and d.get("name") == "use":
            used_items.add((d.get("data") or {}).get("item", ""))
        around = _loops_around(blocks, bid)
        if _is_loop(blocks, b) and around:
            things.add("nested")
            if t == "WhileLoopBlock" or "WhileLoopBlock" in around:
                things.add("nested-while")
        if t in ("Condition", "Condition-ifelse") and around:
            things.add("if-in-loop" if t == "Condition" else "ifelse-in-loop")
        if t == "FunctionBlock" and b.get("subname") != "Main":
            if any(isinstance(e, dict) for e in b.get("readFromContext", [])):
                things.add("parameter")
    if any(b["type"].startswith("Empty") for b in data["engineCode"]["blocks"]):
        things.add("hole")
    if any(s["name"] == "clockMode" and s["state"] == "on" for s in data["settings"]):
        things.add("clock")
    board = data["board"]
    cols = board["columns"]
    named = {"CONTAINER": "chest", "SWITCH_DOOR": "door", "TELEPORT": "teleport", "BULB": "lamp", "TORCH": "torch",
             "NPC_1": "figure", "NPC_2": "figure", "PUSH": "box", "ONE_STEP": "cracked", "RANDOM": "random"}
    walk = set()
    coins = random = obstacles = heroes = 0

    def obstacle(f):
        key = f.get("data_key", "")
        things.add(("tool:" if key in used_items else "wall:") + key)
    for i, f in enumerate(board["fields"]):
        t = f["type"] if f["type"] != "DARKNESS" else f.get("prevType", "")
        if t == "INVISIBLE":
            continue
        if t != "DEATH":
            walk.add((i % cols, i // cols))
        if t in named:
            things.add(named[t])
        if t == "OBSTACLE":
            obstacle(f)
            obstacles += 1
        elif t == "DEATH":
            things.add("bridge" if "WOOD" in used_items else "water")
            obstacles += 1
        elif t == "START":
            heroes += 1
            if f.get("data_character") != "main":
                things.add("friend:" + f.get("data_character"))
        elif t == "RANDOM":
            random += 1
        if (t == "GATHER" and f.get("item") == "PLANT") or (t == "CONTAINER" and f.get("data_item") == "PLANT"):
            coins += 1
        if t == "RANDOM":
            for c in json.loads(f["data_fields"]):
                if c["type"] == "OBSTACLE":
                    obstacle(c)
    turns = sum(1 for x, y in walk if ((x + 1, y) in walk or (x - 1, y) in walk)
                and ((x, y + 1) in walk or (x, y - 1) in walk))
    sizes = {"board": cols * board["rows"], "path": len(walk), "turns": turns, "coins": coins, "random": random,
             "obstacles": obstacles, "heroes": heroes}
    return palette, things, sizes


class News:
    """What each level of a course brings that no level before it in the course did."""

    def __init__(self):
        self.course = None

    def level(self, n, data, scenery=False):
        course = course_of(n)
        if course != self.course:
            self.course = course
            self.introduced = set(KNOWN[course])
            self.things = set()
            self.kinds = set()
            self.largest = {}
        palette, things, sizes = file_features(data)
        palette = palette | program_blocks(data["engineCode"])
        phrases = {row[0]: row for row in NEWS}

        def named(t):
            # A tool for an obstacle shown before is the tool alone; an obstacle or water shown
            # before is nothing new.
            if t.startswith("tool:") and "obstacle:" + t[5:] in self.kinds:
                return "item:" + t[5:]
            if (t.startswith("wall:") and "obstacle:" + t[5:] in self.kinds) or (t == "water" and "water" in self.kinds):
                return None
            return t
        claims = []
        # Every block offered or shown for the first time, by itself or by a thing that brings it.
        for b in sorted(palette - self.introduced):
            thing = next((named(t) for t in sorted(things) if b in brings(t) and t not in self.things
                          and named(t) in phrases), None)
            claim = thing or "block:" + b
            assert claim in phrases, "level %d offers %s, which no news phrase names" % (n, b)
            if claim not in claims:
                claims.append(claim)
        # Then the first new thing or two.
        for t in [row[0] for row in NEWS]:
            if len(claims) >= 2:
                break
            if t in things and t not in self.things and named(t) and named(t) not in claims \
                    and (scenery or t not in SCENERY):
                claims.append(named(t))
        if not claims:
            claims = ["more:" + k for k in ("board", "path", "turns", "coins", "random", "obstacles", "heroes")
                      if self.largest and sizes[k] > self.largest.get(k, 0)][:1]
        self.things |= things
        self.kinds |= kinds_of(things)
        for c in claims:
            self.introduced |= brings(c) | ({c[6:]} if c.startswith("block:") else set())
        self.introduced |= palette
        self.largest = {k: max(v, self.largest.get(k, 0)) for k, v in sizes.items()}
        if not claims:
            return None
        rows = [phrases[c] for c in sorted(claims, key=[row[0] for row in NEWS].index)]
        en = [r[1] for r in rows]
        pl = [r[2] for r in rows]
        join = lambda words, last: words[0] if len(words) == 1 else ", ".join(words[:-1]) + last + words[-1]
        return {"en": "New: %s." % join(en, ", and " if len(en) > 2 or any(" and " in w or "," in w for w in en) else " and "),
                "pl": "Nowość: %s." % join(pl, " oraz " if len(pl) > 2 or any(" i " in w or "," in w for w in pl) else " i ")}


NEWS_SAID = News()


def with_news(texts, n, data, scenery=False):
    """The level's texts with its help text led by what is new in it."""
    said = NEWS_SAID.level(n, data, scenery)
    if said:
        for lang in ("en", "pl"):
            texts[lang]["instructionText"] = said[lang] + " " + texts[lang]["instructionText"]
    return texts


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
    chapters = [{"number": 1, "first": 0, "size": len(CHAPTER), "concept": "navigation", "need": "", "course": 1}]
    # No two levels of the course share a board shape, the first chapter's included.
    shapes = {rows_shape(plan["rows"]) for plan in CHAPTER}
    for course in (course1, course2, course3):
        taught = set(course.TAUGHT_BEFORE)
        for chapter in course.chapters():
            assert chapter.first == index, "chapter %d starts at %d, not %d" % (chapter.number, chapter.first, index)
            texts, plan = {}, []
            chapter_used = set()
            for k, lvl in enumerate(chapter.levels):
                n = index + k
                written, lvl = lvl, grown(n, chapter, lvl, shapes)
                was_grown = lvl is not written
                lvl = shaped(n, chapter, lvl, shapes)
                # A path too long for a way in or out on the largest board is drawn shorter.
                for f in range(GROWTH.get(chapter.number, 1) - 1 if was_grown else 0, 0, -1):
                    if n in TUTORIAL_LEVELS or (shape(lvl) not in shapes and not plain(lvl.board())):
                        break
                    shorter = longer(written, f) if f > 1 else written
                    if shorter is not None:
                        shorter = shaped(n, chapter, shorter, shapes)
                        if shape(shorter) not in shapes and not plain(shorter.board()):
                            lvl = shorter
                shapes.add(shape(lvl))
                solution, start = lvl.programs()
                used = levelkit.blocks_used(solution)
                chapter_used |= used
                board = on_board(n, chapter, lvl)
                data = levelkit.level_file(board, solution, start, used, taught, clock=0,
                                           ruler=lvl.ruler, sentence=lvl.pl[1], variables=lvl.variables)
                if lvl.clock:
                    data["settings"] = levelkit.settings(STEPS.limit(n, data))
                write_json(os.path.join(LEVEL_DIR, "basic-%d.json" % n), data)
                for lang in ("en", "pl"):
                    name = getattr(lvl, lang)[0]
                    if name in names[lang]:
                        clashes.append("level %d: the %s name %r is taken by level %d" % (n, lang, name, names[lang][name]))
                    names[lang][name] = n
                task = {"en": lvl.en[1], "pl": lvl.pl[1]}
                if lvl.clock:
                    # A step limit asks for the shortest way, and a loop saves no step.
                    if LOOP_WORDS.search(task["en"] + " " + task["pl"]):
                        clashes.append("level %d: a step limit's text names loops" % n)
                    task = {lang: task[lang] + " " + SHORTEST[lang] for lang in task}
                texts[str(n)] = with_news({lang: {"mName": getattr(lvl, lang)[0], "mCategory": chapter.category[lang],
                                                  "instructionText": task[lang]} for lang in ("pl", "en")},
                                          n, data)
                plan.append((n, lvl.en[0], lvl.concept, lvl.new, board.columns, board.rows, solution.length()))
            taught |= chapter_used - {"hero:main"}
            concepts = sorted({lvl.concept for lvl in chapter.levels})
            assert len(concepts) == 1, "chapter %d teaches %r" % (chapter.number, concepts)
            entry = {"number": chapter.number, "first": chapter.first, "size": chapter.size,
                     "concept": concepts[0], "need": NEEDS.get(concepts[0], ""), "course": course_of(chapter.first)}
            # A chapter whose lesson comes after its first level needs its concept from the lesson on.
            lesson = [n for n, taught in LESSONS.items() if chapter.first <= n < chapter.first + chapter.size
                      and taught and (taught == entry["need"] or (taught, entry["need"]) == ("ifelse", "if"))]
            if lesson and lesson[0] > chapter.first:
                entry["from"] = lesson[0]
            chapters.append(entry)
            write_json(os.path.join(TEXTS_DIR, "chapter-%02d.json" % chapter.number), texts)
            chapterkit.write_plan(os.path.join(PLANS, "chapter-%02d.md" % chapter.number), chapter, plan)
            index += chapter.size
    assert not clashes, "\n".join(clashes)
    write_json(os.path.join(PLANS, "chapters.json"),
               {"serialId": os.path.basename(LEVEL_DIR), "chapters": chapters,
                "courses": [{"number": c, "first": first, "size": size, "known": sorted(KNOWN[c])}
                            for c, first, size in COURSES],
                "news": [{"feature": f, "en": en, "pl": pl} for f, en, pl in NEWS],
                "lessons": [{"level": n, "concept": taught} for n, taught in sorted(LESSONS.items())]})


# What a step limit asks, said after the task of every level that has one.
SHORTEST = {"en": "Take the shortest way: no step to spare.",
            "pl": "Idź najkrótszą drogą: bez zapasu kroków."}
LOOP_WORDS = re.compile(r"loop|pętl", re.IGNORECASE)


class Steps:
    """The steps each step-limit level's reference solution takes, as the level checker counts
    them (the longest run under its worst of DEALS deals, the deals its step-limit rule judges
    by), kept in plans/steps.json by a fingerprint of the level without its limit: the limit is
    those steps and one more. A level whose fingerprint is new, or that was measured over other
    deals, is played by the checker (PLUNIO_LEVELS, or the build folder's plunio-levels) when the
    maker runs, and the file is written anew."""

    SLACK = 1
    DEALS = 400

    def __init__(self):
        self.path = os.path.join(PLANS, "steps.json")
        self.known = json.load(open(self.path)) if os.path.exists(self.path) else {}
        self.used = {}
        self.stale = []

    @staticmethod
    def fingerprint(data):
        import hashlib
        return hashlib.sha1(json.dumps(data, sort_keys=True).encode()).hexdigest()[:16]

    def limit(self, n, data):
        key = self.fingerprint(data)
        entry = self.known.get(str(n))
        if entry and entry["key"] == key and entry.get("deals") == self.DEALS:
            self.used[str(n)] = entry
            return entry["steps"] + self.SLACK
        self.stale.append((n, key))
        # Unmeasured for now: room enough to be played and measured.
        return 2000

    def measure(self):
        """Plays the stale levels (written with a limit out of reach) and writes their steps."""
        if self.stale:
            import subprocess
            checker = os.environ.get("PLUNIO_LEVELS", os.path.join(ROOT, "build/tools/levels/plunio-levels"))
            files = [os.path.join(LEVEL_DIR, "basic-%d.json" % n) for n, _ in self.stale]
            out = subprocess.run([checker, "verify", "--seeds", str(self.DEALS)] + files,
                                 capture_output=True, text=True).stdout
            ticks = {json.loads(line)["file"]: json.loads(line) for line in out.splitlines() if line.strip()}
            for (n, key), f in zip(self.stale, files):
                report = ticks[f]
                assert report["outcome"] == "win", "level %d: the reference solution does not win: %s" % (n, report)
                self.used[str(n)] = {"key": key, "steps": report["ticks"], "deals": self.DEALS}
        write_json(self.path, dict(sorted(self.used.items(), key=lambda kv: int(kv[0]))))
        return bool(self.stale)


STEPS = Steps()


def course_of(level):
    return next(c for c, first, size in COURSES if first <= level < first + size)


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


def write_first_chapter():
    texts = {}
    for n, plan in enumerate(CHAPTER):
        check(n, plan)
        lvl = level(plan["rows"], plan["solution"], plan["moves"], plan.get("collect", False),
                    ruler=n < 6, sentence=plan["pl"][1])
        write_json(os.path.join(LEVEL_DIR, "basic-%d.json" % n), lvl)
        texts[str(n)] = with_news({lang: {"mName": plan[lang][0], "mCategory": CATEGORY[lang],
                                          "instructionText": plan[lang][1]} for lang in ("pl", "en")},
                                  n, lvl, scenery=True)
    write_json(TEXTS, texts)


def main():
    global STEPS, NEWS_SAID
    write_first_chapter()
    write_first_plan()
    write_courses()
    if STEPS.measure():
        # The new step limits measured: the courses again, with every limit set.
        STEPS, NEWS_SAID = Steps(), News()
        write_first_chapter()
        write_courses()
        assert not STEPS.stale, "unmeasured step limits: %r" % STEPS.stale
        STEPS.measure()
    write_two_player()
    for name, lvl in fixtures().items():
        write_json(os.path.join(FIXTURES, name + ".json"), lvl)


if __name__ == "__main__":
    sys.exit(main())
