#!/usr/bin/env python3
"""Fails when a file of src/ reaches a subsystem of a higher layer.

    layers.py REPO [--figures]

The layers are the drawing in REPO/README.md under "## Layers": its first fenced block, the
top layer on the first line and the ground on the last, each line naming its subsystems (the
folders under src/) before the first run of two spaces. A file of src/<name>/ may reach its
own folder and any lower layer, never a peer of the same layer nor a higher one:

- a C++ file by `#include "X/..."`;
- a QML document by `import <URI>`, the URI of a module some src/X/.../CMakeLists.txt declares
  with plunio_qml_module(... URI <URI>);
- a QML document by naming a published id (a context property) that belongs to X. An id
  belongs to the subsystem of the published object's class (its member's declared type,
  followed through ->member and .get()), whichever file publishes it (add/publisher/
  setContextProperty with u"<id>"_s): the composition root publishes the objects of every
  layer, and an assembly may publish an object of a layer below its own. When the expression
  cannot be followed, the id belongs to the subsystem whose file publishes it.

A QML document also never names another module's document by a relative path ("../../X/..."):
other modules' documents come in by their module's import.

Known uses that are still to go are listed in tests/support/qml-upward-uses.txt, one
"<file> <id, URI or document>" a line: they are printed, not failed, and a listed use that is
gone fails the check, so the list only shrinks. Prints each other use as "file:line: ..." and
exits 1 when there is one, 2 when the drawing cannot be read or a folder of src/ is in no
layer. --figures also prints, per subsystem, how many distinct published ids its QML names and
how often, the upward ones among them, its upward imports and its relative document paths."""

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
    for own in subsystems(src, heights):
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


QML_SUFFIX = ".qml"
KNOWN = os.path.join("tests", "support", "qml-upward-uses.txt")
PUBLISH = re.compile(r'\b(?:add|publisher|setContextProperty)\s*\(\s*u"(\w+)"_s\s*,')
MODULE = re.compile(r"\bplunio_qml_module\s*\(\s*\w+\s+URI\s+([\w.]+)")
IMPORT = re.compile(r"^\s*import\s+([A-Za-z_][\w.]*)", re.M)
CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:\w+\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::|\{|$)", re.M)


def subsystems(src, heights):
    """The folders of src/ that hold a subsystem; raises ValueError for one in no layer."""
    names = []
    for own in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, own)):
            if own not in heights:
                raise ValueError(f"src/{own} is in no layer of the drawing")
            names.append(own)
    return names


def files_of(src, own, suffixes):
    for folder, _, files in sorted(os.walk(os.path.join(src, own))):
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def module_owners(src, names):
    """{QML module URI: subsystem}, from the plunio_qml_module calls of each subsystem's folder."""
    owners = {}
    for own in names:
        for path in files_of(src, own, ("CMakeLists.txt",)):
            for uri in MODULE.findall(read(path)):
                owners[uri] = own
    return owners


def call_argument(text, start):
    """The text from start up to the parenthesis that closes the call it is in."""
    depth = 0
    for at in range(start, len(text)):
        if text[at] in "([{":
            depth += 1
        elif text[at] in ")]}":
            if depth == 0:
                return text[start:at]
            depth -= 1
    return text[start:]


def member_class(text, name):
    """The class a member or local `name` of a C++ text points to: `T *name`, `std::unique_ptr<T>
    name`, `auto *name = new T(...)`; None when the text declares no such pointer."""
    patterns = (
        rf"\bauto\s*\*?\s*{name}\s*=\s*new\s+(?:\w+::)*(\w+)",
        rf"(?:std::unique_ptr|QPointer|std::shared_ptr)<\s*(?:\w+::)*(\w+)\s*>\s*{name}\s*(?:\[|=|;|\{{)",
        rf"(?<![\w:])(?:\w+::)*(\w+)\s*\*\s*{name}\s*(?:\[|=|;|\{{)",
    )
    for pattern in patterns:
        for match in re.finditer(pattern, text):
            if match.group(1) not in ("return", "delete", "const", "new"):
                return match.group(1)
    return None


def published_class(expression, texts, headers):
    """The class of the object a publish call hands out: the expression's first name in the
    publishing file or its header, then each ->member or .member in the header of the class
    before it. None when a step cannot be followed."""
    expression = re.sub(r"\[[^\]]*\]|\.get\(\)|\(\)", "", expression.strip().lstrip("*&"))
    new = re.match(r"new\s+(?:\w+::)*(\w+)", expression)
    if new:
        return new.group(1)
    steps = re.split(r"->|\.", expression)
    if not all(re.fullmatch(r"\w+", step.strip()) for step in steps):
        return None
    found = None
    for step in steps:
        for text in texts:
            found = member_class(text, step.strip())
            if found:
                break
        if not found:
            return None
        header = headers.get(found)
        texts = [read(header)] if header else []
    return found


def id_owners(src, names):
    """{published id: subsystem}: the subsystem that declares the published object's class, or
    the publishing file's own when the class cannot be followed."""
    headers = {}
    for own in names:
        for path in files_of(src, own, (".h", ".hpp")):
            for name in CLASS.findall(read(path)):
                # One class a file: the file named after a class declares it, whichever other
                # header nests a class of the same name.
                if name not in headers or os.path.basename(path) == name.lower() + ".h":
                    headers[name] = path
    owners = {}
    for own in names:
        for path in files_of(src, own, (".cpp", ".cc")):
            text = read(path)
            header = os.path.splitext(path)[0] + ".h"
            texts = [text] + ([read(header)] if os.path.exists(header) else [])
            for match in PUBLISH.finditer(text):
                owner = own
                cls = published_class(call_argument(text, match.end()), texts, headers)
                if cls in headers:
                    owner = os.path.relpath(headers[cls], src).split(os.sep)[0]
                owners.setdefault(match.group(1), owner)
    return owners


def code_only(text):
    """The QML text with its comments and the insides of its strings blanked (newlines kept, so
    lines keep their numbers), and the string literals found, each with its offset."""
    out = []
    strings = []
    at = 0
    n = len(text)
    while at < n:
        c = text[at]
        if text.startswith("//", at):
            end = text.find("\n", at)
            end = n if end < 0 else end
            out.append(" " * (end - at))
            at = end
        elif text.startswith("/*", at):
            end = text.find("*/", at + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[at:end]))
            at = end
        elif c in "\"'`":
            end = at + 1
            while end < n and text[end] != c and not (c != "`" and text[end] == "\n"):
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            strings.append((at, text[at + 1:end - 1]))
            out.append(c + re.sub(r"[^\n]", " ", text[at + 1:end - 1]) + (c if end - at > 1 else ""))
            at = end
        else:
            out.append(c)
            at += 1
    return "".join(out)[:n], strings


DECLARED = (
    re.compile(r"\bid\s*:\s*(\w+)"),
    re.compile(r"\bproperty\s+[\w.<>]+\s+(\w+)"),
    re.compile(r"\b(?:function|signal|component)\s+(\w+)"),
    re.compile(r"\b(?:let|const|var)\s+(\w+)"),
    re.compile(r"(\w+)\s*=>"),
)
PARAMETERS = re.compile(r"\b(?:function\s+\w*|signal\s+\w+)\s*\(([^)]*)\)|\(([^()]*)\)\s*=>")
NAME = re.compile(r"[A-Za-z_$][\w$]*")


def declared_names(code):
    """The names a document declares itself (ids, properties, functions and their parameters,
    variables): where it names one, it means its own, not a published id."""
    names = set()
    for pattern in DECLARED:
        names.update(pattern.findall(code))
    for match in PARAMETERS.finditer(code):
        for parameter in (match.group(1) or match.group(2) or "").split(","):
            words = NAME.findall(parameter)
            if words:
                names.add(words[-1])
    return names


def named_ids(code, ids):
    """(line number, id) of each use of a published id in the document's code: a name that is
    not a member (after a dot), not a property being bound (`name:` at a binding's start) and
    not declared by the document itself."""
    own = declared_names(code)
    uses = []
    for match in NAME.finditer(code):
        name = match.group(0)
        if name not in ids or name in own:
            continue
        before = code[:match.start()].rstrip(" \t")
        if before.endswith(".") and not before.endswith(".."):
            continue
        after = code[match.end():].lstrip(" \t")
        if after.startswith(":") and (not before or before[-1] in "{;,\n"):
            continue
        uses.append((code.count("\n", 0, match.start()) + 1, name))
    return uses


def qml_uses(src, heights, names, uris, ids):
    """Every reach of a QML document: (file, line, subsystem, what, kind, upward), kind one of
    "import", "id" and "path" (a document named by a relative path, always a fault)."""
    found = []
    for own in names:
        for path in files_of(src, own, (QML_SUFFIX,)):
            text = read(path)
            code, strings = code_only(text)
            rel = os.path.relpath(path, os.path.dirname(src))

            def higher(other):
                return other != own and heights[other] >= heights[own]

            for match in IMPORT.finditer(code):
                other = uris.get(match.group(1))
                if other:
                    found.append((rel, code.count("\n", 0, match.start()) + 1, own, match.group(1), "import",
                                  higher(other)))
            for number, name in named_ids(code, ids):
                found.append((rel, number, own, name, "id", higher(ids[name])))
            for offset, literal in strings:
                if "../" in literal and (literal.endswith(QML_SUFFIX) or "/qml/" in literal):
                    found.append((rel, text.count("\n", 0, offset) + 1, own, literal, "path", True))
    return found


def read_known(repo):
    """The listed known uses: {(file, what): line number of the list}."""
    known = {}
    path = os.path.join(repo, KNOWN)
    if not os.path.exists(path):
        return known
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if line:
                file, _, what = line.partition(" ")
                known[(file, what.strip())] = number
    return known


def figures(found, names, ids):
    """Per subsystem: the distinct published ids its QML names, their uses, its upward uses and
    its relative document paths."""
    lines = [f"{'subsystem':14}{'ids':>5}{'uses':>6}{'upward ids':>12}{'upward uses':>13}{'imports up':>12}{'paths':>7}"]
    for own in names:
        mine = [f for f in found if f[2] == own]
        named = {f[3] for f in mine if f[4] == "id"}
        upward = [f for f in mine if f[4] == "id" and f[5]]
        if not mine:
            continue
        lines.append(f"{own:14}{len(named):5}{sum(1 for f in mine if f[4] == 'id'):6}"
                     f"{len({f[3] for f in upward}):12}{len(upward):13}"
                     f"{sum(1 for f in mine if f[4] == 'import' and f[5]):12}{sum(1 for f in mine if f[4] == 'path'):7}")
    return lines


def main(argv):
    args = [a for a in argv[1:] if a != "--figures"]
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    repo = args[0]
    src = os.path.join(repo, "src")
    try:
        heights = read_layers(os.path.join(repo, "README.md"))
        includes = upward_includes(src, heights)
        names = subsystems(src, heights)
        ids = id_owners(src, names)
        found = qml_uses(src, heights, names, module_owners(src, names), ids)
        known = read_known(repo)
    except (OSError, ValueError) as error:
        print(f"layers: {error}", file=sys.stderr)
        return 2
    faults = 0
    for path, number, included, own in includes:
        print(f"{path}:{number}: {own} includes {included}/, which is not below it")
        faults += 1
    said = {"import": "imports", "id": "names the id", "path": "names a document by a relative path,"}
    seen = set()
    listed = 0
    for path, number, own, what, kind, upward in found:
        if not upward:
            continue
        key = (path, what)
        seen.add(key)
        whose = f" ({ids[what]})" if kind == "id" else ""
        reach = "not its own module's" if kind == "path" else "which is not below it"
        if key in known:
            listed += 1
            print(f"{path}:{number}: still {said[kind]} {what}{whose}, {reach} (listed in {KNOWN})")
            continue
        print(f"{path}:{number}: {own} {said[kind]} {what}{whose}, {reach}")
        faults += 1
    for key, number in sorted(known.items(), key=lambda item: item[1]):
        if key not in seen:
            print(f"{KNOWN}:{number}: {key[0]} no longer reaches {key[1]}: take the line out")
            faults += 1
    if "--figures" in argv:
        print("\n".join(figures(found, names, ids)))
    print(f"{len(includes)} upward includes, {sum(1 for f in found if f[5]) - listed} upward QML uses"
          f" besides {listed} listed ones")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
