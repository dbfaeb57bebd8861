#!/usr/bin/env python3
"""Sums the build's step log (-DPLUNIO_BUILD_COST_LOG, tools/buildcost/steplog.sh) by kind of step.

    summary.py LOG [--top N]

Each line of the log is one command of a step: its first output, user and system CPU seconds and
wall seconds. A custom command of several commands logs each of them; they are summed per output.
"""
import collections
import re
import sys

# First match wins: (kind, pattern on the step's output).
KINDS = [
    ("compile: compiled QML units", r"/\.rcc/qmlcache/.*\.cpp\.o$|_unity/unity_.*\.cpp\.o$"),
    ("compile: moc", r"_autogen/.*\.cpp\.o$|mocs_compilation"),
    ("compile: rcc resources", r"qrc_.*\.cpp\.o$|/\.rcc/.*\.cpp\.o$"),
    ("compile: Qt QML glue", r"(qmltyperegistrations|_qmlplugin|_plugin_import|qmlcache_loader|_init)\.cpp\.o$|/\.qt/.*\.cpp\.o$"),
    ("compile: tests", r"^(.*/)?tests/.*\.o$"),
    ("compile: tools", r"^(.*/)?tools/.*\.o$"),
    ("compile: src", r"^(.*/)?(src|resources)/.*\.o$"),
    ("compile: other", r"\.o$"),
    ("link: shared library", r"\.so(\.[0-9.]+)?$"),
    ("archive: static library", r"\.a$"),
    ("autogen (moc/uic/rcc scan)", r"_autogen/timestamp$|_autogen/mocs_compilation\.cpp$|_autogen\b"),
    ("qmlcachegen", r"/\.rcc/qmlcache/.*\.(cpp|mjs|js|qml)$|qmlcache_loader\.cpp$"),
    ("qmltyperegistrar/metatypes", r"qmltyperegistrations\.cpp$|metatypes|\.qmltypes$|json_file_list"),
    ("rcc", r"qrc_.*\.cpp$|\.qrc$|/\.rcc/"),
    ("qmlimportscanner", r"\.qt_plugins/|qmlimportscanner|_plugin_imports"),
    ("qml files copied", r"\.(qml|js|mjs)$|qmldir$"),
    ("art and sounds made", r"\.(png|svg|wav|stamp)$"),
    ("shaders", r"\.qsb$"),
]


def kind_of(out):
    for kind, pattern in KINDS:
        if re.search(pattern, out):
            return kind
    return "link: executable" if "/" in out and "." not in out.rsplit("/", 1)[-1] else "other"


def main():
    args = sys.argv[1:]
    top = 0
    if "--top" in args:
        i = args.index("--top")
        top = int(args[i + 1])
        del args[i:i + 2]
    cpu = collections.Counter()
    wall = collections.Counter()
    for line in open(args[0], encoding="utf-8", errors="replace"):
        parts = line.rstrip("\n").split("\t")
        if len(parts) != 4:
            continue
        out, user, system, real = parts
        cpu[out] += float(user) + float(system)
        wall[out] += float(real)
    by_kind = collections.Counter()
    steps = collections.Counter()
    for out, seconds in cpu.items():
        kind = kind_of(out)
        by_kind[kind] += seconds
        steps[kind] += 1
    total = sum(by_kind.values())
    for kind, seconds in by_kind.most_common():
        print(f"{kind:30s} {seconds / 60:7.2f} CPU-min {100 * seconds / total:5.1f}%  ({steps[kind]} steps)")
    print(f"{'total':30s} {total / 60:7.2f} CPU-min  ({len(cpu)} steps)")
    if top:
        print()
        for out, seconds in cpu.most_common(top):
            print(f"{seconds:8.1f} s  {kind_of(out):30s} {out}")


if __name__ == "__main__":
    main()
