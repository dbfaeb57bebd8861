"""Building blocks of the level maker: boards drawn as character maps, programs written as
nested steps, and the level file that joins them.

Map legend (one character per cell; `Board` pads the map onto the smallest standard board):
  .  nothing             _  floor              S  Plunio's start     1 2  start of b1, b2
  E  the finish          c  a coin             ~  water              %  cracked floor
  R  rock (pick)         L  lianas (knife)     F  fire (bucket)      T  trap (branch)
  G  gate (figurine)     Y  blue snake (blue elixir)
  p  pick   k  knife     b  bucket   r  branch  f  figurine  y  blue elixir  w  wood
  g  gold key            H  gold chest holding a coin
  i  matchstick          q  note 1   Q  note 2  N  figure 1 (steps up)  M  figure 2 (steps down)
  B  box to push
  O  teleport (off until its button is pressed), o its exit, t its button, @ a teleport that is on
  D  door                d  its button
  *  lamp (the cell below it is dark until the lights button l is pressed)
  ^  torch (the cell below it is dark until the fuse x is lit with a matchstick)
Teleports, exits and buttons pair up in reading order. Other characters are declared per level
(random fields, for example) through `extra`.
"""
import json

FLOORS = ["image-1a.png", "image-1b.png", "image-1c.png", "image-1d.png"]
SIZES = [(10, 5), (12, 6), (14, 7), (16, 8), (18, 9)]

COIN_PICTURE = "collect/action-collect-object-primary.png"
ITEM_PICTURES = {
    "KNIFE": 1, "BRANCH": 2, "BUCKET": 3, "PICK": 4, "WOOD": 5, "KEY_GOLD": 6, "KEY_BLUE": 7,
    "KEY_RED": 8, "ELECTRIC_WIRE": 9, "NOTE_1": 10, "NOTE_2": 11, "ELIXIR_BROWN": 12,
    "ELIXIR_BLUE": 13, "ELIXIR_GREEN": 14, "MATCHSTICK": 15, "FUSE_WIRE": 16, "FIGURINE": 18,
}
OBSTACLE_PICTURES = {
    "KNIFE": "traps/action-use-object-1.png", "BRANCH": "traps/action-use-object-2a.png",
    "BUCKET": "traps/action-use-object-3a.png", "PICK": "traps/action-use-object-4a.png",
    "ELIXIR_BLUE": "traps/action-use-object-13.png", "FIGURINE": "traps/action-use-object-18a.png",
}
# What a hero sees on an obstacle's field, by the tool that clears it.
OBSTACLE_NAMES = {"KNIFE": "LIANAS", "BUCKET": "FIRE", "BRANCH": "TRAP", "PICK": "BIGROCK",
                  "ELIXIR_BLUE": "SNAKE_BLUE", "FIGURINE": "GATE"}
OBSTACLE_CHARS = {"R": "PICK", "L": "KNIFE", "F": "BUCKET", "T": "BRANCH", "G": "FIGURINE",
                  "Y": "ELIXIR_BLUE"}
# Tools of the obstacles that a level can put in the rock's place, with the map character of each.
TOOL_ITEM_CHARS = {"PICK": "p", "KNIFE": "k", "BUCKET": "b", "BRANCH": "r", "FIGURINE": "f", "ELIXIR_BLUE": "y"}
ITEM_CHARS = {"p": "PICK", "k": "KNIFE", "b": "BUCKET", "r": "BRANCH", "f": "FIGURINE",
              "y": "ELIXIR_BLUE", "w": "WOOD", "g": "KEY_GOLD", "i": "MATCHSTICK", "q": "NOTE_1",
              "Q": "NOTE_2"}
ORIENTATION = {"right": 0, "down": 1, "left": 2, "up": 3}
NAMES = {"right": "RIGHT", "down": "DOWN", "left": "LEFT", "up": "UP"}


def base(type_, **keys):
    rec = {"type": type_, "image": "", "foreground": "", "item": "", "orientation": 0,
           "objectName": ""}
    rec.update(keys)
    return rec


def floor_image(r, c):
    return FLOORS[(r * 7 + c * 3) % 4]


def coin(image="image-1a.png", count=1):
    return base("GATHER", image=image, item="PLANT", item_type="MUST_BE_COLLECTED",
                foreground=COIN_PICTURE, data_item_count=count)


def item(name, image="image-1a.png", count=1):
    return base("GATHER", image=image, item=name, foreground="collect/action-collect-object-%d.png"
                % ITEM_PICTURES[name], data_item_count=count)


def obstacle(key, image="image-1a.png"):
    return base("OBSTACLE", image=image, data_key=key, foreground=OBSTACLE_PICTURES[key])


def floor(image="image-1a.png"):
    return base("EMPTY", image=image)


def finish():
    return base("END", image="meta-field.png")


def water_tile(wet, r, c):
    """The water picture of cell (r, c): its digits say which neighbours are not water."""
    n, w, e, s = wet(r - 1, c), wet(r, c - 1), wet(r, c + 1), wet(r + 1, c)
    nw = wet(r - 1, c - 1) and n and w
    ne = wet(r - 1, c + 1) and n and e
    sw = wet(r + 1, c - 1) and s and w
    se = wet(r + 1, c + 1) and s and e
    return "water" + "".join("0" if x else "1" for x in (nw, n, ne, w, e, sw, s, se)) + ".png"


def visit_steps(steps, annotations=False):
    """Every step, nested ones included; with `annotations`, also the steps inside holes and
    drawn steps."""
    for s in steps:
        yield s
        if s[0] in ("repeat", "while"):
            yield from visit_steps(s[2], annotations)
        elif s[0] == "if":
            yield from visit_steps(s[2], annotations)
            yield from visit_steps(s[3] or [], annotations)
        elif annotations and s[0] in ("hole", "drawn"):
            yield from visit_steps([s[1]], annotations)


class Board:
    """A character map on the smallest standard board it fits, centred."""

    def __init__(self, rows, extra=None, counts=None, size=None):
        rows = [r for r in rows]
        h, w = len(rows), max(len(r) for r in rows)
        rows = [r.ljust(w, ".") for r in rows]
        if size is None:
            size = next(s for s in SIZES if s[0] >= w and s[1] >= h)
        cols, nrows = size
        assert cols >= w and nrows >= h, "map of %dx%d does not fit %r" % (w, h, size)
        top, left = (nrows - h) // 2, (cols - w) // 2
        self.columns, self.rows = cols, nrows
        self.grid = [["."] * cols for _ in range(nrows)]
        for r, line in enumerate(rows):
            for c, ch in enumerate(line):
                self.grid[top + r][left + c] = ch
        self.extra = extra or {}
        self.counts = counts or {}

    def index(self, r, c):
        return r * self.columns + c

    def cells_of(self, ch):
        return [self.index(r, c) for r in range(self.rows) for c in range(self.columns)
                if self.grid[r][c] == ch]

    def start(self, hero="main"):
        ch = {"main": "S", "b1": "1", "b2": "2"}[hero]
        (i,) = self.cells_of(ch)
        return divmod(i, self.columns)

    def is_water(self, r, c):
        return 0 <= r < self.rows and 0 <= c < self.columns and self.grid[r][c] == "~"

    def water_image(self, r, c):
        return water_tile(self.is_water, r, c)

    def record(self, r, c, ch):
        img = floor_image(r, c)
        count = self.counts.get(ch, 1)
        if ch in self.extra:
            value = self.extra[ch]
            return value(self, r, c) if callable(value) else dict(value)
        if ch == ".":
            return base("INVISIBLE")
        if ch == "_":
            return floor(img)
        if ch in "S12":
            return base("START", image="start.png", data_character={"S": "main", "1": "b1", "2": "b2"}[ch])
        if ch == "E":
            return finish()
        if ch == "c":
            return coin(img, count)
        if ch == "~":
            return base("DEATH", image=self.water_image(r, c), data_death_type="WATER", data_key="WOOD")
        if ch == "%":
            return base("ONE_STEP", image="field-crack-a.png")
        if ch in OBSTACLE_CHARS:
            return obstacle(OBSTACLE_CHARS[ch], img)
        if ch in ITEM_CHARS:
            return item(ITEM_CHARS[ch], img, count)
        if ch == "H":
            return base("CONTAINER", image=img, item="CHEST_GOLD", data_key="KEY_GOLD",
                        foreground="action-use-object-6.png", data_item="PLANT", data_item_count=count,
                        data_item_icon=COIN_PICTURE, data_item_type="MUST_BE_COLLECTED")
        if ch == "N":
            return base("NPC_1", image=img, item="NOTE_1", data_key="NOTE_1", data_direction=3,
                        foreground="action-use-object-10-right.png")
        if ch == "M":
            return base("NPC_2", image=img, item="NOTE_2", data_key="NOTE_2", data_direction=1,
                        foreground="action-use-object-11-left.png")
        if ch == "B":
            return base("PUSH", image=img, item="BOX_WOOD", foreground="action-push-object-1.png")
        if ch == "O":
            k = self.cells_of("O").index(self.index(r, c))
            return base("TELEPORT", image=img, data_out_index=self.cells_of("o")[k], data_toggle_state=False,
                        foreground="image-3a.png", data_close_image="image-3a.png", data_open_image="image-3b.png")
        if ch == "@":
            k = self.cells_of("@").index(self.index(r, c))
            return base("TELEPORT", image=img, data_out_index=self.cells_of("o")[k], data_toggle_state=True,
                        foreground="image-3b.png", data_close_image="image-3a.png", data_open_image="image-3b.png")
        if ch == "o":
            lit = len(self.cells_of("@")) > 0 and not self.cells_of("O")
            return base("EMPTY", image=img, data_toggle_state=lit, foreground="image-3d.png" if lit else "image-3c.png",
                        data_close_image="image-3c.png", data_open_image="image-3d.png")
        if ch == "t":
            k = self.cells_of("t").index(self.index(r, c))
            return base("TELEPORT_BUTTON", image=img, data_out_index=self.cells_of("O")[k], data_toggle_state=False,
                        foreground="action-press-image-3a-3d.png", data_close_image="action-press-image-3a-3d.png",
                        data_open_image="action-press-image-3b-3d.png")
        if ch == "D":
            return base("SWITCH_DOOR", image=img, data_toggle_state=False, foreground="image-4a.png",
                        data_close_image="image-4a.png", data_open_image="image-4b.png")
        if ch == "d":
            k = self.cells_of("d").index(self.index(r, c))
            return base("DOOR_BUTTON", image=img, data_out_index=self.cells_of("D")[k], data_toggle_state=False,
                        foreground="action-press-image-4a.png", data_open_image="action-press-image-4a.png",
                        data_close_image="action-press-image-4b.png")
        if ch == "*":
            return base("BULB", data_toggle_state=False, foreground="image-2a.png",
                        data_close_image="image-2a.png", data_open_image="image-2b.png")
        if ch == "l":
            return {"type": "LIGHTS_BUTTON", "image": img, "orientation": 0, "objectName": "",
                    "foreground": "action-press-image-2a-right.png", "data_toggle_state": False,
                    "data_out_indexes": json.dumps(self.cells_of("*")),
                    "data_close_image": "action-press-image-2a-right.png",
                    "data_open_image": "action-press-image-2b-right.png"}
        if ch == "^":
            return base("TORCH", data_toggle_state=False, foreground="image-6a.png",
                        data_close_image="image-6a.png", data_open_image="image-6b.png")
        if ch == "x":
            return base("FUSE", image=img, data_key="MATCHSTICK", data_toggle_state=False,
                        data_out_indexes=json.dumps(self.cells_of("^")), foreground="action-use-object-15a-right.png",
                        data_close_image="action-use-object-15a-right.png",
                        data_open_image="action-use-object-15b-right.png")
        raise ValueError("unknown map character %r" % ch)

    def to_json(self):
        fields = []
        for r in range(self.rows):
            for c in range(self.columns):
                fields.append(self.record(r, c, self.grid[r][c]))
        # A lamp or a torch darkens the cell below it until it is lit.
        for r in range(self.rows - 1):
            for c in range(self.columns):
                if self.grid[r][c] in "*^":
                    below = fields[self.index(r + 1, c)]
                    below["prevType"] = below["type"]
                    below["type"] = "DARKNESS"
        return {"columns": self.columns, "rows": self.rows, "fields": fields}


def random_field(candidates, mode="RANDOM", group=None):
    """A field decided at Play: one of `candidates` (records), or dealt over `group` in shuffle mode."""
    def make(board, r, c):
        rec = base("RANDOM", image="condition-field-1.png", data_mode=mode,
                   data_fields=json.dumps(candidates))
        if mode == "SHUFFLE":
            rec["data_related_fields"] = json.dumps(board.cells_of(group))
        return rec
    return make


# --- programs --------------------------------------------------------------------------
# Steps: ("move", dir, n), ("wait", n), ("task", name, data), ("repeat", n, steps),
# ("while", cond, steps), ("if", cond, steps, else_steps or None), ("var", name, value),
# ("hero", id), ("call", name, [args]), ("empty",).

def mv(direction, n=1):
    return ("move", direction, n)


def wait(n=1):
    return ("wait", n)


def collect():
    return ("task", "collect", {"direction": -1})


def use(item_name, direction=None):
    data = {"item": item_name, "direction": NAMES[direction] if direction else "UNDER"}
    return ("task", "use", data)


def click():
    return ("task", "click", {"direction": -1})


def push(direction):
    return ("task", "push", {"direction": ORIENTATION[direction]})


def say(direction, note="NOTE_1"):
    return ("task", "say", {"item": note, "direction": NAMES[direction], "message": ""})


def send(envelope, note=None):
    data = {"type": envelope}
    if note:
        data["note"] = note
    return ("task", "send", data)


def rep(n, *steps):
    return ("repeat", n, list(steps))


def whl(cond, *steps):
    return ("while", cond, list(steps))


def if_(cond, steps, otherwise=None):
    return ("if", cond, list(steps), None if otherwise is None else list(otherwise))


def setvar(name, value):
    return ("var", name, str(value))


def hero(h):
    return ("hero", h)


def call(name, *args):
    return ("call", name, [str(a) for a in args])


def empty():
    return ("empty",)


def sees(thing, direction="under"):
    """The condition "that field holds that thing" (an item, an obstacle's name, WATER, END...)."""
    field = {"under": "FIELD_CURRENT", "up": "FIELD_TOP", "right": "FIELD_RIGHT",
             "left": "FIELD_LEFT", "down": "FIELD_BOTTOM"}[direction]
    return "%s == %s" % (thing, field)


def not_sees(thing, direction="under"):
    return sees(thing, direction).replace("==", "!=")


class Program:
    """A program document: event loops (type, steps) and functions name -> (params, steps)."""

    def __init__(self, events, functions=None):
        self.events = events
        self.functions = functions or {}

    @staticmethod
    def of(steps):
        return Program([("RUN_main", list(steps))])

    def to_json(self):
        blocks = []
        ids = iter(range(100000))
        fids = {}

        def add(rec):
            blocks.append(rec)
            return rec

        def build(steps, parent):
            out = []
            for s in steps:
                bid = next(ids)
                kind = s[0]
                if kind in ("move", "wait"):
                    n = s[-1]
                    name = "wait" if kind == "wait" else "move-" + s[1]
                    inner = next(ids)
                    if isinstance(n, int) or str(n).isdigit():
                        add({"id": bid, "parentId": parent, "type": "RepeatLoopBlock", "repeats": int(n), "queue": [inner]})
                    else:
                        add({"id": bid, "parentId": parent, "type": "RepeatLoopFromContextBlock",
                             "contextVariable": n, "queue": [inner]})
                    add({"id": inner, "parentId": bid, "type": "Task",
                         "action": {"type": "CREATE_TASK", "data": {"name": name, "repetitions": n}}})
                elif kind == "task":
                    add({"id": bid, "parentId": parent, "type": "Task",
                         "action": {"type": "CREATE_TASK", "data": {"name": s[1], "data": s[2]}}})
                elif kind == "empty":
                    add({"id": bid, "parentId": parent, "type": "Empty", "action": {"name": "empty", "type": "EMPTY"}})
                elif kind == "repeat":
                    n = s[1]
                    if isinstance(n, int) or str(n).isdigit():
                        rec = add({"id": bid, "parentId": parent, "type": "RepeatLoopBlock", "repeats": int(n), "queue": []})
                    else:
                        rec = add({"id": bid, "parentId": parent, "type": "RepeatLoopFromContextBlock",
                                   "contextVariable": n, "queue": []})
                    rec["queue"] = build(s[2], bid)
                elif kind == "while":
                    rec = add({"id": bid, "parentId": parent, "type": "WhileLoopBlock", "condition": s[1], "queue": []})
                    rec["queue"] = build(s[2], bid)
                elif kind == "if":
                    ifc = bid
                    rec_if = add({"id": ifc, "parentId": None, "type": "ContainerBlock", "queue": []})
                    elsec = -1
                    rec_else = None
                    if s[3] is not None:
                        elsec = next(ids)
                        rec_else = add({"id": elsec, "parentId": None, "type": "ContainerBlock", "queue": []})
                    bid = next(ids)
                    add({"id": bid, "parentId": parent, "type": "Condition-ifelse" if s[3] is not None else "Condition",
                         "ifId": ifc, "elseId": elsec, "condition": s[1]})
                    rec_if["queue"] = build(s[2], ifc)
                    if rec_else is not None:
                        rec_else["queue"] = build(s[3], elsec)
                elif kind == "var":
                    add({"id": bid, "parentId": parent, "type": "VARIABLE", "name": s[1], "value": s[2]})
                elif kind == "hero":
                    add({"id": bid, "parentId": parent, "type": "VARIABLE", "name": "character", "value": s[1]})
                elif kind == "call":
                    params = self.functions[s[1]][0]
                    assert len(params) == len(s[2]), "call of %s with %d arguments" % (s[1], len(s[2]))
                    ctx = ["character"] + [{"name": p, "value": a} for p, a in zip(params, s[2])]
                    add({"id": bid, "parentId": parent, "type": "FunctionContainerBlock", "queue": [fids[s[1]]],
                         "readFromContext": ctx, "copyOfFunction": None, "orginalFunctionId": -1})
                else:
                    raise ValueError(kind)
                out.append(bid)
            return out

        for name, (params, steps) in self.functions.items():
            fid = next(ids)
            fids[name] = fid
        for name, (params, steps) in self.functions.items():
            rec = add({"id": fids[name], "type": "FunctionBlock", "subname": name,
                       "readFromContext": ["character"] + [{"name": p} for p in params], "queue": []})
            rec["queue"] = build(steps, fids[name])
        loops = []
        for k, (etype, steps) in enumerate(self.events):
            mid = next(ids)
            rec = add({"id": mid, "type": "FunctionBlock", "subname": "Main", "readFromContext": [], "queue": []})
            rec["queue"] = build(steps, mid)
            loops.append({"id": k, "events": [mid], "type": etype})
        for b in blocks:
            if b.get("parentId", 0) is None:
                del b["parentId"]
        blocks.sort(key=lambda b: b["id"])
        return {"blocks": blocks, "eventsLoop": loops, "parallel": {"eventsLoops": [l["id"] for l in loops]}}

    # What the program uses, for the toolbox and the plans.
    def walk(self):
        for _, steps in self.events:
            yield from visit_steps(steps)
        for _, (_, steps) in self.functions.items():
            yield from visit_steps(steps)

    def length(self):
        """Blocks the child places (a move of any count is one block)."""
        n = sum(1 for s in self.walk())
        return n + len(self.functions) + max(0, len(self.events) - 1)


def toolbox(used):
    """The palette for a set of block names ("move", "collect", "use", "repeat", "while", ...)."""
    hero_flags = ",".join("1" if h in used else "0" for h in ("hero:main", "hero:b1", "hero:b2"))
    actions = ("click", "collect", "use", "send", "push", "say", "wait", "drop", "send-stuff", "transfer-energy")
    action_flags = ",".join("1" if a in used else "0" for a in actions)
    any_hero = any(h in used for h in ("hero:main", "hero:b1", "hero:b2"))
    return [
        {"name": "hero", "active": any_hero, "blocksActive": hero_flags},
        {"name": "move", "active": True, "blocksActive": "1,1,1,1"},
        {"name": "action", "active": any(a in used for a in actions), "blocksActive": action_flags},
        {"name": "loop", "active": "repeat" in used or "while" in used,
         "blocksActive": "%d,%d" % ("repeat" in used, "while" in used)},
        {"name": "condition", "active": "if" in used or "ifelse" in used,
         "blocksActive": "%d,%d" % ("if" in used, "ifelse" in used)},
        {"name": "variable", "active": "var" in used, "blocksActive": "1" if "var" in used else ""},
        {"name": "function", "active": "function" in used, "blocksActive": "1" if "function" in used else "",
         "paramsInF": "params" in used},
        {"name": "event", "active": "event" in used, "blocksActive": "1" if "event" in used else ""},
    ]


def blocks_used(program):
    used = {"move"}
    for s in program.walk():
        kind = s[0]
        if kind == "task":
            used.add(s[1])
        elif kind == "wait":
            used.add("wait")
        elif kind == "repeat":
            used.add("repeat")
        elif kind == "while":
            used.add("while")
        elif kind == "if":
            used.add("if" if s[3] is None else "ifelse")
        elif kind == "var":
            used.add("var")
        elif kind == "hero":
            used.add("hero:" + s[1])
        elif kind == "call":
            used.add("function")
    if program.functions:
        used.add("function")
        if any(params for params, _ in program.functions.values()):
            used.add("params")
    if len(program.events) > 1:
        used.add("event")

    def nested(steps, depth):
        for s in steps:
            if s[0] in ("repeat", "while"):
                if depth > 0 or nested(s[2], depth + 1):
                    return True
            elif s[0] == "if" and (nested(s[2], depth) or nested(s[3] or [], depth)):
                return True
        return False
    if any(nested(steps, 0) for _, steps in program.events) or \
            any(nested(steps, 0) for _, steps in program.functions.values()):
        used.add("nested")
    return used


def settings(clock=0):
    return [
        {"name": "battery", "state": "off"},
        {"name": "ghost", "state": "off"},
        {"name": "endCondition", "state": "specific", "hero1": "on", "hero2": "off"},
        {"name": "clockMode", "state": "on" if clock else "off", "clockCount": clock},
    ]


def instruction(used, ruler, sentence):
    return {"objectName": "newInstr", "ruller": ruler, "loops": "repeat" in used,
            "loopInLoop": "nested" in used, "whileLoops": "while" in used, "ifInstruction": "if" in used,
            "ifElseInstruction": "ifelse" in used, "variables": "var" in used,
            "functions": "function" in used, "childInstruction": sentence}


def level_file(board, solution, start, used, taught=(), clock=0, ruler=False, sentence="", variables=()):
    return {
        "board": board.to_json(),
        "settings": settings(clock),
        "availableTools": toolbox(set(used) | set(taught)),
        "instruction": instruction(used, ruler, sentence),
        "ghosts": [{}],
        "variables": [{"modelName": v} for v in variables],
        "programsQueue": [{"_id": 0, "code": [], "name": "P1"}],
        "functionsQueue": [],
        "engineCode": (start or Program.of([])).to_json(),
        "validCode": solution.to_json(),
    }


# --- drawing a board by walking its solution ------------------------------------------
# Extra steps that draw but add no block: ("paint", ch, dir). Steps that add a block and draw:
# see the helpers below. `trace` on a while loop says how often the drawing walks its body.

DELTA = {"right": (0, 1), "left": (0, -1), "up": (-1, 0), "down": (1, 0), "under": (0, 0)}


def paint(ch, direction="under"):
    return ("paint", ch, direction)


def drawn(step, *paints):
    """A step that also draws: ("drawn", step, [(ch, dir), ...])."""
    return ("drawn", step, list(paints))


def take(ch="c"):
    """Collect what lies here: a coin, or the item of that map character."""
    return drawn(collect(), (ch, "under"))


def clear(obstacle_ch, direction):
    """Use the obstacle's tool towards it."""
    return drawn(use(OBSTACLE_CHARS[obstacle_ch], direction), (obstacle_ch, direction))


def bridge(direction):
    return drawn(use("WOOD", direction), ("~", direction))


def shove(direction):
    dr, dc = DELTA[direction]
    return drawn(push(direction), ("B", direction), ("_", (2 * dr, 2 * dc)))


def press(ch):
    return drawn(click(), (ch, "under"))


def open_chest():
    return drawn(use("KEY_GOLD"), ("H", "under"))


def jump(dr, dc, lit=False):
    """The hero has just stepped onto a teleport: draw it there and its exit at (dr, dc) from it."""
    return ("jump", (dr, dc), "@" if lit else "O")


FORKS = "ACIJKPaehjmnsuvz"


def fork(*offsets):
    """Draws one shuffle group of its own over the cells at `offsets` (each run of the drawing
    takes the next group character of FORKS)."""
    return ("fork", list(offsets))


# Pools of group characters, one fresh group per run of the drawing (see group_new).
POOLS = {"coin4": "ÀÁÂÃÄÅÆÇ", "rock4": "ÈÉÊËÌÍÎÏ"}


def group_new(pool):
    """Starts a new shuffle group from `pool`; the following group_cell steps draw its cells."""
    return ("gnew", pool)


def group_cell(offset="under"):
    return ("gput", offset)


def hole(step):
    """A block the starting program leaves out (an empty block stands in its place)."""
    return ("hole", step)


def strip_drawing(steps, start=False):
    """The program blocks of annotated steps: drawing-only steps go; holes become empty blocks
    in the starting program."""
    out = []
    for s in steps:
        kind = s[0]
        if kind in ("paint", "jump", "fork", "gnew", "gput"):
            continue
        if kind == "drawn":
            out.extend(strip_drawing([s[1]], start))
        elif kind == "hole":
            out.append(empty() if start else strip_drawing([s[1]], start)[0])
        elif kind in ("repeat",):
            out.append(("repeat", s[1], strip_drawing(s[2], start)))
        elif kind == "while":
            out.append(("while", s[1], strip_drawing(s[2], start)))
        elif kind == "if":
            out.append(("if", s[1], strip_drawing(s[2], start),
                        None if s[3] is None else strip_drawing(s[3], start)))
        else:
            out.append(s)
    return out


def twhl(cond, times, *steps):
    """A while loop whose drawing walks its body `times` times."""
    return ("while", cond, list(steps), times)


def number(v, variables, unknown=None):
    """The number a count or a variable's value text stands for (`unknown` for a name that has
    no value; a KeyError when `unknown` is None)."""
    if isinstance(v, int):
        return v
    v = str(v)
    if v.lstrip("-").isdigit():
        return int(v)
    parts = v.split(" ")
    if len(parts) == 3:
        a, b = number(parts[0], variables, unknown), number(parts[2], variables, unknown)
        return {"+": a + b, "-": a - b, "*": a * b}[parts[1]]
    return variables[v] if unknown is None else variables.get(v, unknown)


class FinishTaken(Exception):
    """The solution ends on a field that already holds something."""

    def __init__(self, position, cells):
        super().__init__("the finish lands on %r" % cells.get(position))
        self.position, self.cells = position, cells


class StartTaken(Exception):
    """The solution draws something on a hero's start cell."""


class Tracer:
    """Walks annotated steps and draws every cell they visit."""

    def __init__(self, starts):
        self.cells = {}
        self.forks = 0
        self.used = {}
        self.group = None
        self.pos = dict(starts)
        for h, p in starts.items():
            self.put(p, {"main": "S", "b1": "1", "b2": "2"}[h])

    def put(self, p, ch):
        old = self.cells.get(p, ".")
        if ch == "_":
            if old == ".":
                self.cells[p] = "_"
            return
        if old in (".", "_") or old == ch:
            self.cells[p] = ch
            return
        if old in "S12" and ch in "S12":
            raise AssertionError("two starts on one cell at %r" % (p,))
        if old in "S12":
            raise StartTaken("a start cell cannot hold %r" % ch)
        raise AssertionError("cell %r holds %r, cannot draw %r" % (p, old, ch))

    def run(self, steps, hero, variables, functions):
        for s in steps:
            hero = self.step(s, hero, variables, functions)
        return hero

    def value(self, v, variables):
        return number(v, variables)

    def step(self, s, hero, variables, functions):
        kind = s[0]
        if kind == "move":
            dr, dc = DELTA[s[1]]
            for _ in range(self.value(s[2], variables)):
                r, c = self.pos[hero]
                self.pos[hero] = (r + dr, c + dc)
                self.put(self.pos[hero], "_")
        elif kind == "paint":
            r, c = self.pos[hero]
            d = s[2]
            dr, dc = d if isinstance(d, tuple) else DELTA[d]
            self.put((r + dr, c + dc), s[1])
        elif kind == "drawn":
            hero = self.step(s[1], hero, variables, functions)
            for ch, d in s[2]:
                hero = self.step(("paint", ch, d), hero, variables, functions)
            if s[1][0] == "task" and s[1][1] == "push":
                dr, dc = [DELTA[k] for k in DELTA if ORIENTATION.get(k) == s[1][2]["direction"]][0]
                r, c = self.pos[hero]
                self.pos[hero] = (r + dr, c + dc)
        elif kind == "hole":
            hero = self.step(s[1], hero, variables, functions)
        elif kind == "fork":
            ch = FORKS[self.forks]
            self.forks += 1
            r, c = self.pos[hero]
            for dr, dc in s[1]:
                self.put((r + dr, c + dc), ch)
        elif kind == "gnew":
            self.used[s[1]] = self.used.get(s[1], -1) + 1
            self.group = POOLS[s[1]][self.used[s[1]]]
        elif kind == "gput":
            r, c = self.pos[hero]
            dr, dc = s[1] if isinstance(s[1], tuple) else DELTA[s[1]]
            self.put((r + dr, c + dc), self.group)
        elif kind == "jump":
            r, c = self.pos[hero]
            self.put((r, c), s[2])
            self.pos[hero] = (r + s[1][0], c + s[1][1])
            self.put(self.pos[hero], "o")
        elif kind == "repeat":
            for _ in range(self.value(s[1], variables)):
                hero = self.run(s[2], hero, variables, functions)
        elif kind == "while":
            times = s[3] if len(s) > 3 else 0
            for _ in range(times):
                hero = self.run(s[2], hero, variables, functions)
        elif kind == "if":
            before = dict(self.pos)
            h1 = self.run(s[2], hero, dict(variables), functions)
            after = dict(self.pos)
            self.pos = dict(before)
            h2 = self.run(s[3] or [], hero, dict(variables), functions)
            assert self.pos == after and h1 == h2, "the branches of %r end in different places" % (s[1],)
        elif kind == "var":
            variables[s[1]] = self.value(s[2], variables)
        elif kind == "hero":
            hero = s[1]
        elif kind == "call":
            params, body = functions[s[1]]
            inner = {p: self.value(a, variables) for p, a in zip(params, s[2])}
            self.run(body, hero, inner, functions)
        return hero

    def rows(self, finish=True, end_hero="main"):
        if finish:
            p = self.pos[end_hero]
            if self.cells.get(p, ".") not in ("_", "."):
                raise FinishTaken(p, self.cells)
            self.cells[p] = "E"
        rs = [p[0] for p in self.cells]
        cs = [p[1] for p in self.cells]
        r0, r1, c0, c1 = min(rs), max(rs), min(cs), max(cs)
        return ["".join(self.cells.get((r, c), ".") for c in range(c0, c1 + 1)) for r in range(r0, r1 + 1)]


def trace(events, functions=None, starts=None, finish=True):
    """Draws the map of a program: events is [(type, annotated steps)]."""
    functions = functions or {}
    t = Tracer(starts or {"main": (0, 0)})
    for _, steps in events:
        t.run(steps, "main", {}, functions)
    return t.rows(finish)


def rethemed(steps, obstacle_ch):
    """The same steps with the rock (and its pick) replaced by another obstacle and its tool."""
    tool = OBSTACLE_CHARS[obstacle_ch]
    chars = {"R": obstacle_ch, "p": TOOL_ITEM_CHARS[tool]}

    def one(s):
        kind = s[0]
        if kind == "paint":
            return ("paint", chars.get(s[1], s[1]), s[2])
        if kind == "drawn":
            return ("drawn", one(s[1]), [(chars.get(ch, ch), d) for ch, d in s[2]])
        if kind == "hole":
            return ("hole", one(s[1]))
        if kind == "task" and s[1] == "use" and s[2].get("item") == "PICK":
            return ("task", "use", dict(s[2], item=tool))
        if kind in ("repeat", "while"):
            return (kind, s[1].replace("BIGROCK", OBSTACLE_NAMES[tool]) if kind == "while" else s[1],
                    [one(x) for x in s[2]]) + tuple(s[3:])
        if kind == "if":
            return ("if", s[1].replace("BIGROCK", OBSTACLE_NAMES[tool]), [one(x) for x in s[2]],
                    None if s[3] is None else [one(x) for x in s[3]])
        return s
    return [one(x) for x in steps]
