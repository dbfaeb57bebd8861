#!/usr/bin/env python3
"""Fails when a file of src/ includes a subsystem of a higher layer.

    layers.py REPO

The layers are the drawing in REPO/README.md under "## Layers": its first fenced block, the
top layer on the first line and the ground on the last, each line naming its subsystems (the
folders under src/) before the first run of two spaces. A file of src/<name>/ may include its
own folder's headers and those of any lower layer, never a peer's of the same layer nor a
higher one's. Prints each upward include as "file:line: Y includes X/, ..." and exits 1
when there is one, 2 when the drawing cannot be read or a folder of src/ is in no layer."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([a-z_]+)/')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def read_layers(readme):
    """{subsystem: height}, the ground at 0; raises ValueError when there is no drawing."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = re.search(r"^## Layers\s*$(.*?)(?=^## |\Z)", text, re.M | re.S)
    block = section and re.search(r"^```[^\n]*\n(.*?)^```", section.group(1), re.M | re.S)
    if not block:
        raise ValueError("no drawing of the layers under '## Layers'")
    rows = [line for line in block.group(1).splitlines() if line.strip()]
    heights = {}
    for height, line in enumerate(reversed(rows)):
        for name in re.split(r"\s{2,}", line.strip())[0].split():
            if name in heights:
                raise ValueError(f"{name} is drawn in two layers")
            heights[name] = height
    return heights


def upward_includes(src, heights):
    """(file, line number, included subsystem, own subsystem) of every include that runs up or
    sideways; raises ValueError for a folder of src/ that is in no layer."""
    found = []
    for own in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, own)):
            continue
        if own not in heights:
            raise ValueError(f"src/{own} is in no layer of the drawing")
        for folder, _, files in os.walk(os.path.join(src, own)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) == own or match.group(1) not in heights:
                            continue
                        if heights[match.group(1)] >= heights[own]:
                            found.append((os.path.relpath(path, os.path.dirname(src)), number, match.group(1), own))
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    repo = argv[1]
    try:
        heights = read_layers(os.path.join(repo, "README.md"))
        found = upward_includes(os.path.join(repo, "src"), heights)
    except (OSError, ValueError) as error:
        print(f"layers: {error}", file=sys.stderr)
        return 2
    for path, number, included, own in found:
        print(f"{path}:{number}: {own} includes {included}/, which is not below it")
    print(f"{len(found)} upward includes")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
