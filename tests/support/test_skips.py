#!/usr/bin/env python3
"""The CI's skip rule (skips.py) over small ctest logs: a skip for a reason of the machine passes,
any other skip fails the run and is named, and a log that cannot be read is an error."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "skips.py")
REASONS = os.path.join(HERE, "machine-skip-reasons.txt")


def log_of(*tests):
    """A LastTest.log with one block per (name, output lines)."""
    lines = ["Start testing: Dec 16 07:41 UTC"]
    for n, (name, output) in enumerate(tests, 1):
        lines += [f"{n}/{len(tests)} Testing: {name}", f"{n}/{len(tests)} Test: {name}",
                  "Output:", "-" * 58, *output, "<end of output>", "Test Passed."]
    return "\n".join(lines) + "\n"


class SkipRule(unittest.TestCase):
    def run_checker(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "LastTest.log")
            if text is not None:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECKER, path, REASONS], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_cases(self):
        machine = ("test_window", ["SKIP   : TestWindow::shot(at 1024 x 768) needs a display: no DISPLAY",
                                   "Totals: 4 passed, 0 failed, 1 skipped, 0 blacklisted, 5ms"])
        game = ("test_tutorialplay", ["SKIP   : TestTutorialPlay::lesson(level 0) the screen still shows a stand-in",
                                      "Totals: 0 passed, 0 failed, 1 skipped, 0 blacklisted, 5ms"])
        rows = [
            ("no skip at all", log_of(("test_a", ["Totals: 7 passed, 0 failed, 0 skipped, 0 blacklisted, 1ms"])),
             0, "Functions: 7 passed, 0 failed, 0 skipped", None),
            ("a skip for a reason of the machine", log_of(machine), 0,
             "Skips: 1, of them 1 for a reason of the machine", None),
            ("a skip that hides a state of the game", log_of(machine, game), 1,
             "Functions: 4 passed, 0 failed, 2 skipped",
             "skipped for no reason of the machine: test_tutorialplay: TestTutorialPlay::lesson(level 0)"),
            ("a log that is not there", None, 2, None, None),
        ]
        for name, text, status, summary, named in rows:
            with self.subTest(name):
                code, out = self.run_checker(text)
                self.assertEqual(code, status, out)
                if summary:
                    self.assertIn(summary, out)
                if named:
                    self.assertIn(named, out)
                elif text is not None:
                    self.assertNotIn("no reason of the machine", out)


if __name__ == "__main__":
    unittest.main()
