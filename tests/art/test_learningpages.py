#!/usr/bin/env python3
"""A help page that draws a board beside its program must show a program that solves that
board: the hero walks only on drawn cells, takes every coin where it lies and ends on the
finish with the last step."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "art", "gen"))

MOVES = {"right": (0, 1), "left": (0, -1), "up": (-1, 0), "down": (1, 0)}
# Cells the hero cannot stand on: nothing drawn, water, walls and the obstacles.
BLOCKED = "_~#RLT"


def unrolled(steps):
    for s in steps:
        if isinstance(s, tuple):
            for _ in range(s[1]):
                yield from unrolled(s[2])
        else:
            yield s


def walk(layout, steps):
    """The first fault of the program on the board, or None when it solves it."""
    grid = [list(r) for r in layout]
    (y, x), = [(r, c) for r, row in enumerate(grid) for c, ch in enumerate(row) if ch == "S"]
    coins = sum(row.count("c") for row in grid)
    flat = list(unrolled(steps))
    for k, step in enumerate(flat):
        if step == "take":
            if grid[y][x] != "c":
                return "step %d takes where no coin lies" % (k + 1)
            grid[y][x] = " "
            coins -= 1
            continue
        y, x = y + MOVES[step][0], x + MOVES[step][1]
        if not (0 <= y < len(grid) and 0 <= x < len(grid[y])) or grid[y][x] in BLOCKED:
            return "step %d walks off the board" % (k + 1)
        if grid[y][x] == "F" and k != len(flat) - 1:
            return "step %d reaches the finish before the program ends" % (k + 1)
    if grid[y][x] != "F":
        return "the program ends away from the finish"
    if coins:
        return "%d coins are left" % coins
    return None


class LearningPages(unittest.TestCase):
    def test_every_drawn_program_solves_its_board(self):
        import scenes
        self.assertTrue(scenes.SOLVED_PAGES)
        for name, (layout, steps) in scenes.SOLVED_PAGES.items():
            with self.subTest(page=name):
                self.assertIsNone(walk(layout, steps))

    def test_the_walk_finds_the_faults_a_page_can_have(self):
        board, row = ["S c  ", "  c F"], ["S   F"]
        cases = [
            ("the old first page, one move too many", board,
             ["right", "right", "take", "down", "right", "take", "right", "right"], "step 6 takes where no coin lies"),
            ("a move past the finish", board, ["right", "right", "take", "down", "take", "right", "right", "right"],
             "step 7 reaches the finish before the program ends"),
            ("a coin left behind", board, ["right", "right", "take", "down", "right", "right"], "1 coins are left"),
            ("ends short of the finish", board, ["right", "right", "take", "down", "take", "right"],
             "the program ends away from the finish"),
            ("a loop that counts too far", row, [("repeat", 5, ["right"])],
             "step 4 reaches the finish before the program ends"),
            ("a step onto a wall", ["S#F"], ["right", "right"], "step 1 walks off the board"),
        ]
        for what, layout, steps, fault in cases:
            with self.subTest(what):
                self.assertEqual(walk(layout, steps), fault)

if __name__ == "__main__":
    unittest.main()
