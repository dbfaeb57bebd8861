#!/usr/bin/env python3
"""Makes every picture of the game as SVG sources plus a render list for artrender.

  plunioart.py --out DIR --src DIR --list-file FILE   write SVGs, kept SVGs and the render list
  plunioart.py --names                                 print the produced qrc paths, one a line
  plunioart.py --manifest FILE                         write the manifest (path and pixel size)
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import fields  # noqa: E402
import icons  # noqa: E402
import items  # noqa: E402
import objects  # noqa: E402
import scenes  # noqa: E402
from svg import Registry, write_if_changed  # noqa: E402


def build():
    reg = Registry()
    for mod in (fields, items, objects, characters, icons, scenes):
        mod.make(reg)
    return reg


def manifest_text(reg):
    entries = [{"path": p, "width": it["w"], "height": it["h"]} for p, it in sorted(reg.items.items())]
    return json.dumps({"pictures": entries}, indent=1) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out")
    ap.add_argument("--src")
    ap.add_argument("--list-file")
    ap.add_argument("--names", action="store_true")
    ap.add_argument("--manifest")
    a = ap.parse_args()
    reg = build()
    if a.names:
        sys.stdout.write(";".join(sorted(reg.items)))
    if a.manifest:
        write_if_changed(os.path.abspath(a.manifest), manifest_text(reg))
    if a.out:
        jobs = reg.write(os.path.abspath(a.out), os.path.abspath(a.src or a.out + "-svg"))
        write_if_changed(os.path.join(os.path.abspath(a.out), "manifest.json"), manifest_text(reg))
        if a.list_file:
            write_if_changed(os.path.abspath(a.list_file), "\n".join(jobs) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
