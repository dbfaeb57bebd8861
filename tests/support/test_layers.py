#!/usr/bin/env python3
"""The layer check (layers.py) over small trees: a drawing of four layers and one file whose
include, import or named id is the case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layers.py")

DRAWING = """# Tree

## Layers

```
shell               the composition root
top                 the top
middle side         two peers
ground              the ground
```

## Next
"""


def run_check(files):
    """(exit code, output) of the check over a tree of the five subsystem folders and `files`
    ({path: text})."""
    with tempfile.TemporaryDirectory() as repo:
        for name in ("shell", "top", "middle", "side", "ground"):
            os.makedirs(os.path.join(repo, "src", name, "qml"))
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(repo, name)), exist_ok=True)
            with open(os.path.join(repo, name), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, CHECKER, repo], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


def check_cases(test, cases):
    """Each case (name, the file's text, exit code, a line of the output) checked by test.check."""
    for name, text, code, said in cases:
        with test.subTest(name):
            returncode, output = test.check(text)
            test.assertEqual(returncode, code, output)
            test.assertIn(said, output)


class LayerCheck(unittest.TestCase):
    def check(self, include, drawing=DRAWING, folder="middle"):
        return run_check({"README.md": drawing, f"src/{folder}/qml/thing.cpp":
                          f'#include "{folder}/thing.h"\n#include <QtCore/QObject>\n{include}\n'})

    def test_includes(self):
        cases = [
            ("a layer below", '#include "ground/base.h"', 0, "0 upward includes"),
            ("a system header", "#include <memory>", 0, "0 upward includes"),
            ("a layer above", '#include "top/root.h"', 1, "src/middle/qml/thing.cpp:3: middle includes top/"),
            ("a peer on the same line", '#  include <side/peer.h>', 1, "middle includes side/"),
        ]
        check_cases(self, cases)

    def test_a_tree_the_drawing_does_not_cover(self):
        returncode, output = self.check("", drawing=DRAWING.replace("middle side", "middle"))
        self.assertEqual(returncode, 2, output)
        self.assertIn("src/side is in no layer", output)
        returncode, output = self.check("", drawing="# Tree\n")
        self.assertEqual(returncode, 2, output)
        self.assertIn("no drawing", output)


# Each subsystem's QML module; the top and the composition root publish ids, each for the
# subsystem of the class of the object it hands out where that can be followed.
TREE = {
    "src/top/CMakeLists.txt": "plunio_qml_module(top URI Tree.Top\n  QML_FILES qml/Thing.qml)\n",
    "src/side/CMakeLists.txt": "plunio_qml_module(side URI Tree.Side)\n",
    "src/ground/CMakeLists.txt": "plunio_qml_module(ground URI Tree.Ground)\n",
    "src/top/topassembly.cpp": 'void TopAssembly::publish(const Add &add) const\n{\n    add(u"topThing"_s, thing);\n'
                               '    add(u"groundQueue"_s, m_queue.get());\n}\n',
    "src/top/topassembly.h": "class TopAssembly\n{\n    std::unique_ptr<GroundQueue> m_queue;\n};\n",
    "src/ground/groundqueue.h": "class GroundQueue : public QObject\n{\n};\n",
    "src/top/game.h": "class Game : public QObject\n{\n};\n",
    "src/ground/groundstyle.h": "class GroundStyle : public QObject\n{\n};\n",
    "src/shell/compositionroot.h": "class Game;\nclass Root\n{\n    Game *m_game = nullptr;\n"
                                   "    std::unique_ptr<Parts> m_parts;\n};\n",
    "src/shell/parts.h": "struct Parts {\n    std::unique_ptr<GroundStyle> style;\n};\n",
    "src/shell/compositionroot.cpp": 'Root::Root()\n{\n    add(u"game"_s, m_game);\n'
                                     '    add(u"groundStyle"_s, m_parts->style.get());\n'
                                     '    add(u"shellOwn"_s, new Translations(this));\n}\n',
}


class QmlLayerCheck(unittest.TestCase):
    def check(self, document, known=""):
        return run_check(dict(TREE, **{"README.md": DRAWING, "src/middle/qml/View.qml": document,
                                       "tests/support/qml-upward-uses.txt": known}))

    def test_imports_ids_and_paths(self):
        view = "src/middle/qml/View.qml"
        cases = [
            ("a module below", "import Tree.Ground\nItem {}\n", 0, "0 upward QML uses"),
            ("Qt's own module", "import QtQuick\nItem {}\n", 0, "0 upward QML uses"),
            ("a module above", "import QtQuick\nimport Tree.Top\n", 1, f"{view}:2: middle imports Tree.Top"),
            ("a peer's module", "import Tree.Side as S\n", 1, "middle imports Tree.Side"),
            ("an id of a layer below, by the root's object", "Item { width: groundStyle.size }\n", 0,
             "0 upward QML uses"),
            ("an id a higher layer's assembly publishes for a lower layer's class",
             "Item { visible: groundQueue.open }\n", 0, "0 upward QML uses"),
            ("an id a higher layer publishes", "Item {\n    visible: topThing.shown\n}\n", 1,
             f"{view}:2: middle names the id topThing (top)"),
            ("an id the root publishes for a higher layer's class", "Item { width: game.width }\n", 1,
             "names the id game (top)"),
            ("an id the root publishes for itself", "Item { Component.onCompleted: shellOwn.load() }\n", 1,
             "names the id shellOwn (shell)"),
            ("names that are not the ids",
             "Item {\n    // topThing in a comment\n    property string a: \"topThing\"\n    game: parent.topThing\n"
             "    property int topThing: 2\n    width: topThing\n    function f(game) { return game }\n}\n",
             0, "0 upward QML uses"),
            ("a document by a relative path", 'Loader { source: "../../Top/qml/Thing.qml" }\n', 1,
             "middle names a document by a relative path, ../../Top/qml/Thing.qml"),
        ]
        check_cases(self, cases)

    def test_known_uses_only_shrink(self):
        view = "src/middle/qml/View.qml"
        document = "Item { visible: topThing.shown }\n"
        returncode, output = self.check(document, known=f"# still to go\n{view} topThing\n")
        self.assertEqual(returncode, 0, output)
        self.assertIn("still names the id topThing (top)", output)
        returncode, output = self.check("Item {}\n", known=f"{view} topThing\n")
        self.assertEqual(returncode, 1, output)
        self.assertIn(f"{view} no longer reaches topThing: take the line out", output)


if __name__ == "__main__":
    unittest.main()
