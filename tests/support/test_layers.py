#!/usr/bin/env python3
"""The layer check (layers.py) over small trees: a drawing of three layers and one file whose
include is the case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layers.py")

DRAWING = """# Tree

## Layers

```
top                 the top
middle side         two peers
ground              the ground
```

## Next
"""


class LayerCheck(unittest.TestCase):
    def check(self, include, drawing=DRAWING, folder="middle"):
        with tempfile.TemporaryDirectory() as repo:
            with open(os.path.join(repo, "README.md"), "w", encoding="utf-8") as f:
                f.write(drawing)
            for name in ("top", "middle", "side", "ground"):
                os.makedirs(os.path.join(repo, "src", name, "qml"))
            with open(os.path.join(repo, "src", folder, "qml", "thing.cpp"), "w", encoding="utf-8") as f:
                f.write(f'#include "{folder}/thing.h"\n#include <QtCore/QObject>\n{include}\n')
            run = subprocess.run([sys.executable, CHECKER, repo], capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def test_includes(self):
        cases = [
            ("a layer below", '#include "ground/base.h"', 0, "0 upward includes"),
            ("a system header", "#include <memory>", 0, "0 upward includes"),
            ("a layer above", '#include "top/root.h"', 1, "src/middle/qml/thing.cpp:3: middle includes top/"),
            ("a peer on the same line", '#  include <side/peer.h>', 1, "middle includes side/"),
        ]
        for name, include, code, said in cases:
            with self.subTest(name):
                returncode, output = self.check(include)
                self.assertEqual(returncode, code, output)
                self.assertIn(said, output)

    def test_a_tree_the_drawing_does_not_cover(self):
        returncode, output = self.check("", drawing=DRAWING.replace("middle side", "middle"))
        self.assertEqual(returncode, 2, output)
        self.assertIn("src/side is in no layer", output)
        returncode, output = self.check("", drawing="# Tree\n")
        self.assertEqual(returncode, 2, output)
        self.assertIn("no drawing", output)


if __name__ == "__main__":
    unittest.main()
