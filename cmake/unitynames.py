#!/usr/bin/env python3
"""Fails when two sources of one unity batch define the same name at file scope.

    unitynames.py FILE...

FILE is a unity batch or its object (Unity/unity_<n>_cxx.cxx.o); other files are passed over, so
a target's objects ($<TARGET_OBJECTS:...>) may be given as they are.

A unity batch (CMake's Unity/unity_<n>_cxx.cxx) includes its sources one after the other, so a
name a source keeps to itself (in an anonymous namespace, static at namespace scope, or a
using-declaration or alias at namespace scope) is seen by every source after it in the batch.
Two sources that define the same such name either do not compile together or, worse, compile
with one's helper taking the other's calls as an overload. Each such name is reported with the
files that define it; rename one of them, or move it into the class or function that uses it.
An alias or using-declaration that two sources write word for word is no clash.
"""
import collections
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")
KEYWORDS = {
    "const", "constexpr", "consteval", "constinit", "static", "inline", "extern", "volatile",
    "unsigned", "signed", "thread_local", "mutable", "typename", "template", "noexcept",
    "auto", "void", "bool", "char", "int", "long", "short", "float", "double", "operator",
    "struct", "class", "enum", "union", "namespace", "using", "return", "sizeof", "decltype",
    "final", "override", "explicit", "friend", "virtual", "typedef", "alignas",
}


def strip(text):
    """The source without comments, string and character literals or preprocessor lines."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A directive, with its continuation lines.
            while i < n and text[i] != "\n":
                i += 2 if text[i] == "\\" else 1
            continue
        if c == "/" and text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
            continue
        if c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""')
                continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
            line_start = False
            continue
        out.append(c)
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        i += 1
    return "".join(out)


def skip_angles(tokens, i):
    """The index after the template argument list that starts at tokens[i] ('<')."""
    depth = 0
    while i < len(tokens):
        if tokens[i] == "<":
            depth += 1
        elif tokens[i] == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif tokens[i] in ";{}":
            return i
        i += 1
    return i


def declared_name(statement):
    """The name a declaration at namespace scope introduces, or None."""
    toks = []
    i = 0
    while i < len(statement):
        if statement[i] == "template" and i + 1 < len(statement) and statement[i + 1] == "<":
            i = skip_angles(statement, i + 1)
            continue
        toks.append(statement[i])
        i += 1
    if not toks:
        return None
    if toks[0] == "using":
        if len(toks) > 1 and toks[1] == "namespace":
            return None
        if "=" in toks:
            return toks[1]
        return toks[-1] if re.match(r"[A-Za-z_]\w*$", toks[-1]) else None
    if toks[0] == "typedef":
        names = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t)]
        return names[-1] if names else None
    for kind in ("struct", "class", "enum", "union"):
        if kind in toks[:3]:
            k = toks.index(kind) + 1
            while k < len(toks) and toks[k] in ("class", "struct"):
                k += 1
            if k < len(toks) and re.match(r"[A-Za-z_]\w*$", toks[k]) and toks[k] not in KEYWORDS:
                return toks[k]
            return None
    # A function (the name before the first parenthesis) or a variable (the name before its
    # initialiser or its array bounds).
    for k, t in enumerate(toks):
        if t in ("(", "=", "[", "{"):
            j = k - 1
            while j >= 0 and toks[j] in (">",):
                j = skip_back_angles(toks, j)
            if j >= 0 and re.match(r"[A-Za-z_]\w*$", toks[j]) and toks[j] not in KEYWORDS:
                if j >= 1 and toks[j - 1] == "::":
                    return None  # a member defined out of its class, not a new name
                return toks[j]
            return None
    names = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
    if len(names) >= 2:
        return names[-1]
    return None


def skip_back_angles(toks, j):
    depth = 0
    while j >= 0:
        if toks[j] == ">":
            depth += 1
        elif toks[j] == "<":
            depth -= 1
            if depth == 0:
                return j - 1
        j -= 1
    return j


def file_scope_names(path):
    """{name: text} for the names a source keeps to itself at namespace scope. The text is the
    declaration of an alias or a using-declaration, which two sources may repeat word for word;
    None for everything else, which may be defined once per batch."""
    with open(path, encoding="utf-8", errors="replace") as f:
        tokens = TOKEN.findall(strip(f.read()))
    names = {}
    scopes = []  # per open brace: True/False for an (anonymous) namespace, None for a body
    statement = []

    def at_namespace_scope():
        return all(s is not None for s in scopes)

    def take():
        nonlocal statement
        # A macro's invocation without a ';' of its own (Q_LOGGING_CATEGORY(...)) runs into the
        # declaration after it.
        while re.match(r"[A-Z][A-Z0-9_]+$", statement[0]) and len(statement) > 1 and statement[1] == "(":
            depth, k = 0, 1
            for k in range(1, len(statement)):
                depth += {"(": 1, ")": -1}.get(statement[k], 0)
                if depth == 0:
                    break
            statement = statement[k + 1:]
            if not statement:
                return
        internal = any(scopes) or "static" in statement[:3] or statement[0] in ("using", "typedef")
        if not internal:
            return
        name = declared_name(statement)
        if not name or (re.match(r"[A-Z][A-Z0-9_]+$", name) and "(" in statement):
            return  # nothing named, or a macro's invocation
        alias = statement[0] in ("using", "typedef")
        names[name] = " ".join(statement) if alias else None

    for t in tokens:
        if not at_namespace_scope():
            if t == "{":
                scopes.append(None)
            elif t == "}":
                scopes.pop()
                if at_namespace_scope():
                    statement = []
            continue
        if t == "{":
            if "namespace" in statement[:2]:
                scopes.append(statement[-1] == "namespace")
            elif statement[:2] == ["extern", '""']:
                scopes.append(False)
            else:
                if statement:
                    take()
                scopes.append(None)
            statement = []
        elif t == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif t == ";":
            if statement:
                take()
            statement = []
        else:
            statement.append(t)
    return names


def main():
    unity_files = []
    for path in sys.argv[1:]:
        if re.search(r"/Unity/unity_\d+_cxx\.cxx(\.o)?$", path):
            unity_files.append(path[:-2] if path.endswith(".o") else path)
    clashes = []
    for unity in unity_files:
        with open(unity, encoding="utf-8") as f:
            sources = INCLUDE.findall(f.read())
        owners = collections.defaultdict(list)
        for source in sources:
            for name, text in file_scope_names(source).items():
                owners[name].append((source, text))
        for name, defs in sorted(owners.items()):
            texts = {text for _, text in defs}
            if len(defs) > 1 and (None in texts or len(texts) > 1):
                clashes.append((unity, name, [source for source, _ in defs]))
    for unity, name, files in clashes:
        print(f"unity batch {unity}: '{name}' is defined at file scope in", file=sys.stderr)
        for path in files:
            print(f"    {path}", file=sys.stderr)
    if clashes:
        print("Each source of a batch sees the file-scope names of the sources before it: rename "
              "one of them, or move it into the class or function that uses it.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
