"""One chapter of the curriculum: its levels, drawn from their reference solutions, and the plan
a teacher reads (per level: the concept, what is new, the board size and the solution length)."""
import os

import levelkit as K


class Level:
    """A level written as its reference solution. `events` are [(type, annotated steps)] (a
    plain list of steps is Plunio's one program); the board is drawn by walking them, or given
    as `rows`. `en` and `pl` are (name, task)."""

    def __init__(self, en, pl, events, functions=None, concept="", new="", rows=None, extra=None,
                 counts=None, starts=None, finish=True, clock=False, ruler=False, variables=(), theme=None):
        # What the level was written with, so that a longer version of it can be drawn (grown).
        self._written = dict(en=en, pl=pl, events=events, functions=functions, concept=concept, new=new,
                             rows=rows, extra=extra, counts=counts, starts=starts, finish=finish, clock=clock,
                             ruler=ruler, variables=variables, theme=theme)
        if events and isinstance(events[0], tuple) and not (isinstance(events[0][0], str) and
                                                            (events[0][0].startswith("RUN_") or
                                                             events[0][0].startswith("MESSAGE_"))):
            events = [("RUN_main", events)]
        self.en, self.pl = en, pl
        self.events = events
        self.functions = functions or {}
        self.concept, self.new = concept, new
        self.extra, self.counts = extra or {}, counts or {}
        self.clock, self.ruler, self.variables = clock, ruler, tuple(variables)
        if theme:
            # Another obstacle and its tool in the rock's place.
            self.events = [(t, K.rethemed(st, theme)) for t, st in self.events]
            self.functions = {n: (p, K.rethemed(st, theme)) for n, (p, st) in self.functions.items()}
            tool_ch = K.TOOL_ITEM_CHARS[K.OBSTACLE_CHARS[theme]]
            self.counts = {(tool_ch if ch == "p" else ch): n for ch, n in self.counts.items()}
        # A pile of several tools is picked up one by one.
        piles = {ch: n for ch, n in self.counts.items() if ch in K.ITEM_CHARS and n > 1}
        if piles:
            self.events = [(t, _gather_piles(st, piles)) for t, st in self.events]
            self.functions = {n: (p, _gather_piles(st, piles)) for n, (p, st) in self.functions.items()}
        if rows is None:
            try:
                rows = self.draw(starts, finish)
            except AssertionError as e:
                raise AssertionError("level %r: %s" % (en[0], e)) from None
        self.rows = rows

    def draw(self, starts, finish):
        """The map the solution walks; when it ends on a field that holds something, one more
        step onto a free field is added to reach the finish, and when it starts by picking up
        something, a step onto that field comes first."""
        try:
            return self.draw_end(starts, finish)
        except K.StartTaken as taken:
            t, steps = self.events[0]
            for d, back in (("right", (0, -1)), ("down", (-1, 0)), ("left", (0, 1)), ("up", (1, 0))):
                self.events = [(t, [K.mv(d, 1)] + steps)] + self.events[1:]
                try:
                    return self.draw_end({**(starts or {"main": (0, 0)}), "main": back}, finish)
                except (K.StartTaken, AssertionError) as e:
                    last = e
                    self.events = [(t, steps)] + self.events[1:]
            raise AssertionError("%s; with a first step added: %s" % (taken, last))

    def draw_end(self, starts, finish):
        try:
            return K.trace(self.events, self.functions, starts, finish)
        except K.FinishTaken as taken:
            for d, (dr, dc) in (("right", (0, 1)), ("down", (1, 0)), ("up", (-1, 0)), ("left", (0, -1))):
                p = (taken.position[0] + dr, taken.position[1] + dc)
                if taken.cells.get(p, ".") == ".":
                    t, steps = self.events[0]
                    self.events = [(t, steps + [K.mv(d, 1)])] + self.events[1:]
                    return K.trace(self.events, self.functions, starts, finish)
            raise

    def grown(self, factor):
        """The same level with its outer counted loops, its while loops' drawn rounds, the numbers
        it passes to functions and its piles of tools `factor` times as long: a longer path on a
        larger board, drawn anew from the longer solution. None for a level given as a map."""
        w = dict(self._written)
        if w["rows"] is not None:
            return None
        events = w["events"]
        if events and isinstance(events[0], tuple) and not (isinstance(events[0][0], str) and
                                                            (events[0][0].startswith("RUN_") or
                                                             events[0][0].startswith("MESSAGE_"))):
            events = [("RUN_main", events)]
        w["events"] = [(t, _longer(st, factor)) for t, st in events]
        w["functions"] = {n: (p, _longer(st, factor)) for n, (p, st) in (w["functions"] or {}).items()}
        w["counts"] = {ch: n * factor if ch in K.ITEM_CHARS else n for ch, n in (w["counts"] or {}).items()}
        return Level(**w)

    def programs(self):
        fns = {n: (p, K.strip_drawing(s)) for n, (p, s) in self.functions.items()}
        sol = K.Program([(t, K.strip_drawing(s)) for t, s in self.events], fns)
        has_holes = any(st[0] == "hole" for st in _walk_annotated(self.events, self.functions))
        if has_holes:
            sfns = {n: (p, K.strip_drawing(s, True)) for n, (p, s) in self.functions.items()}
            start = K.Program([(t, K.strip_drawing(s, True)) for t, s in self.events], sfns)
        else:
            start = K.Program.of([])
        return sol, start

    def board(self):
        return K.Board(self.rows, extra=self.extra, counts=self.counts)


def _longer(steps, factor, depth=0):
    """Steps whose outermost counted loops repeat `factor` times as often; while loops are drawn
    that much longer, and number arguments of calls and numbers given to variables grow alike."""
    out = []
    for s in steps:
        kind = s[0]
        if kind == "repeat":
            n = s[1] * factor if isinstance(s[1], int) and depth == 0 else s[1]
            out.append(("repeat", n, _longer(s[2], factor, depth + 1)))
        elif kind == "while":
            rest = tuple(s[3:])
            if rest and depth == 0:
                rest = (rest[0] * factor,) + rest[1:]
            out.append(("while", s[1], _longer(s[2], factor, depth + 1)) + rest)
        elif kind == "if":
            out.append(("if", s[1], _longer(s[2], factor, depth), None if s[3] is None else _longer(s[3], factor, depth)))
        elif kind == "hole":
            out.append(("hole", _longer([s[1]], factor, depth)[0]))
        elif kind == "drawn":
            out.append(("drawn", _longer([s[1]], factor, depth)[0], s[2]))
        elif kind == "var" and depth == 0 and s[2].isdigit():
            out.append(("var", s[1], str(int(s[2]) * factor)))
        elif kind == "call" and depth == 0:
            out.append(("call", s[1], [str(int(a) * factor) if a.isdigit() else a for a in s[2]]))
        else:
            out.append(s)
    return out


def _gather_piles(steps, piles):
    out = []
    for s in steps:
        kind = s[0]
        if kind == "drawn" and s[1][0] == "task" and s[1][1] == "collect" and s[2][0][0] in piles:
            out.append(("drawn", K.rep(piles[s[2][0][0]], s[1]), s[2]))
        elif kind in ("repeat",):
            out.append((kind, s[1], _gather_piles(s[2], piles)))
        elif kind == "while":
            out.append((kind, s[1], _gather_piles(s[2], piles)) + tuple(s[3:]))
        elif kind == "if":
            out.append((kind, s[1], _gather_piles(s[2], piles), None if s[3] is None else _gather_piles(s[3], piles)))
        else:
            out.append(s)
    return out


def _walk_annotated(events, functions):
    for _, steps in events:
        yield from K.visit_steps(steps, annotations=True)
    for _, (_, steps) in functions.items():
        yield from K.visit_steps(steps, annotations=True)


class Chapter:
    def __init__(self, number, first, size, category_en, category_pl, subject, levels):
        assert len(levels) == size, "chapter %d has %d levels, its table %d" % (number, len(levels), size)
        self.number, self.first, self.size = number, first, size
        self.category = {"en": category_en, "pl": category_pl}
        self.subject = subject
        self.levels = levels


def ticks(program):
    """A rough count of the steps the solution takes (loops unrolled, ifs on the longer side);
    the step limit of a clock level is set well above it."""
    def count(steps, variables):
        n = 0
        for s in steps:
            kind = s[0]
            if kind in ("move", "wait"):
                n += _num(s[-1], variables)
            elif kind == "task":
                n += 1
            elif kind == "repeat":
                n += _num(s[1], variables) * count(s[2], variables)
            elif kind == "while":
                n += 40
            elif kind == "if":
                n += max(count(s[2], variables), count(s[3] or [], variables))
            elif kind == "var":
                try:
                    variables[s[1]] = _num(s[2], variables)
                except Exception:
                    pass
            elif kind == "call":
                params, body = program.functions[s[1]]
                n += count(body, {p: _num(a, variables) for p, a in zip(params, s[2])})
        return n
    return max(count(steps, {}) for _, steps in program.events)


def _num(v, variables):
    return K.number(v, variables, unknown=5)


def write_plan(path, chapter, rows):
    lines = ["# Chapter %d: %s" % (chapter.number, chapter.category["en"]), "",
             chapter.subject, "",
             "| Level | Name | Concept | New | Board | Blocks |",
             "|---|---|---|---|---|---|"]
    for r in rows:
        lines.append("| %d | %s | %s | %s | %dx%d | %d |" % r)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
