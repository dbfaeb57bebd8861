#!/usr/bin/env python3
"""Writes the translation tables resources/langs/pl.json and en.json.

Sources: texts.json (every text key under "app", English and Polish), pages.json (the help
page lists), the package table in src/shell/appsmodel.cpp (the ids that key the level-name
tables), every resources/data/level-texts/chapter-*.json (level names, categories and task
texts by level index) and resources/data/level-texts/two-player-*.json (the names and
categories of each two-player package's levels, by package type and level). Single-player
levels without written texts get marked placeholders; every other text, the two-player
packages' names included, must be written in both languages, or the script stops without
writing anything. The server edition's table lists every two-player package's levels in
package-table order. Run it again whenever one of these changes; the tables are committed.
"""
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LANGS = ("pl", "en")

# Level counts of the level-name tables by package type.
COURSE_SIZES = [12, 9, 22, 16, 21, 11, 15, 24, 12, 21, 6, 11, 10, 28, 22, 30, 21, 11, 11, 10, 8, 12, 12, 32, 35]
OTHER_SIZES = {26: 120, **{t: 10 for t in range(28, 40)}}
SERVER_TYPE = 26
TWO_PLAYER_TYPES = list(range(28, 40))
EDITION_TYPE = 27
FIRST_CHAPTER = {"en": "Navigating", "pl": "Nawigowanie"}
QUOTED_LEVEL_NAMES = {0: {"en": "Moving in one direction.", "pl": "Ruch w jednym kierunku."}}
QUOTED_TASKS = {1: {"en": "Go right and up the appropriate number of steps.",
                    "pl": "Idź w prawo i w górę odpowiednią ilość kroków."}}
# Tips of the tutorial script by key group: how many tips each level's script shows. Their titles
# and texts live in texts.json and must all be there.
TUTORIAL_TIPS = [("course1.board0", 11), ("course1.board4", 1), ("course1.board7", 1), ("course1.board13", 5),
                 ("course1.board22", 5), ("course1.board81", 5), ("course1.board91", 2), ("course1.board96", 2),
                 ("course1.board106", 4), ("course2.board9", 4), ("course2.board12", 5), ("course2.board130", 6),
                 ("course3.board6", 5), ("course3.board12", 6), ("course3.board17", 8)]
TOP_ORDER = ["courseName", "levelsInstructionData", "multiModeInstructionForCoopMode",
             "multiModeInstructionForCompetitionMode", "data", "views", "entriesList", "blocks",
             "boardTooltips", "toolbars", "popups", "tutorials"]


def package_rows():
    text = open(os.path.join(ROOT, "src/shell/appsmodel.cpp"), encoding="utf-8").read()
    rows = [(int(t), sid) for sid, t in re.findall(r'\{u"([0-9a-f]{32})"_s, (\d+), (?:true|false)\}', text)]
    if [t for t, _ in rows] != list(range(1, 40)):
        sys.exit("generate.py: the package table in appsmodel.cpp must list types 1 to 39 in order")
    return rows


def set_path(table, dotted, value):
    names = dotted.split(".")
    for name in names[:-1]:
        table = table.setdefault(name, {})
    table[names[-1]] = value


def level_texts():
    """Level index -> {lang: {mName, mCategory, instructionText}} from every chapter's texts."""
    merged = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "resources/data/level-texts/chapter-*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for index, langs in data.items():
            entry = merged.setdefault(int(index), {})
            for lang in LANGS:
                entry.setdefault(lang, {}).update(langs.get(lang, {}))
    return merged


def two_player_texts():
    """Package type -> its level-name table [{lang: {mName, mCategory}}, ...] in level order."""
    packages = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "resources/data/level-texts/two-player-*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        levels = data["levels"]
        packages[data["type"]] = [levels[str(k)] for k in range(len(levels))]
    return packages


def check_two_player(packages):
    """The problems of the two-player packages' names: every package with its ten levels, each
    with a name and a category in both languages."""
    problems = []
    for package in TWO_PLAYER_TYPES:
        table = packages.get(package)
        if table is None or len(table) != OTHER_SIZES[package]:
            problems.append("two-player package %d: needs %d levels' names" % (package, OTHER_SIZES[package]))
            continue
        for k, entry in enumerate(table):
            for lang in LANGS:
                for key in ("mName", "mCategory"):
                    text = entry.get(lang, {}).get(key)
                    if not isinstance(text, str) or not text.strip() or is_placeholder(text):
                        problems.append("two-player package %d level %d: no %s %s" % (package, k, lang, key))
    return problems


def is_placeholder(text):
    return text.startswith("[") and text.endswith("]")


def check_sources(texts, pages, packages):
    """Stops with the list of problems when a text is missing, empty or a marked placeholder."""
    problems = check_two_player(packages)

    def check_text(where, value):
        if not isinstance(value, str) or not value.strip():
            problems.append("%s: no text" % where)
        elif is_placeholder(value):
            problems.append("%s: placeholder %r" % (where, value))

    def check_record(where, value):
        if isinstance(value, dict):
            for name, inner in value.items():
                check_record("%s.%s" % (where, name), inner)
        elif isinstance(value, list):
            for i, inner in enumerate(value):
                check_record("%s[%d]" % (where, i), inner)
        else:
            check_text(where, value)

    for key, value in texts.items():
        for lang in LANGS:
            check_text("texts.json %s (%s)" % (key, lang), value.get(lang) if isinstance(value, dict) else None)
    for group, tips in TUTORIAL_TIPS:
        for k in range(tips):
            for part in ("header", "text"):
                key = "tutorials.%s.help%d.%s" % (group, k, part)
                if key not in texts:
                    problems.append("texts.json %s: missing" % key)
    for key, rows in pages.items():
        for i, row in enumerate(rows):
            for lang in LANGS:
                if lang not in row:
                    problems.append("pages.json %s[%d]: no %s" % (key, i, lang))
                else:
                    check_record("pages.json %s[%d] (%s)" % (key, i, lang), row[lang])
            if set(LANGS) <= set(row) and shape(row[LANGS[0]]) != shape(row[LANGS[1]]):
                problems.append("pages.json %s[%d]: the languages differ in shape" % (key, i))
    for key in ("multiModeInstructionForCoopMode", "multiModeInstructionForCompetitionMode"):
        if len(pages.get(key, [])) != 6:
            problems.append("pages.json %s: needs 6 missions" % key)
    if problems:
        sys.exit("generate.py: nothing written:\n  " + "\n  ".join(problems))


def shape(value):
    if isinstance(value, dict):
        return {name: shape(inner) for name, inner in value.items()}
    if isinstance(value, list):
        return [shape(inner) for inner in value]
    return type(value).__name__


def build(lang, rows, texts, pages, written, packages):
    app = {}
    for key, value in texts.items():
        set_path(app, key, value[lang])
    for key, value in pages.items():
        set_path(app, key, [page[lang] for page in value])

    placeholder_level = {"en": "[level %d]", "pl": "[poziom %d]"}[lang]
    placeholder_chapter = {"en": "[chapter %d]", "pl": "[rozdział %d]"}[lang]
    placeholder_task = {"en": "[level %d task]", "pl": "[zadanie poziomu %d]"}[lang]

    levels = {}
    tasks = []
    index = 0
    for (row_type, serial_id), size in zip(rows, COURSE_SIZES):
        table = []
        for _ in range(size):
            category = FIRST_CHAPTER[lang] if row_type == 1 else placeholder_chapter % row_type
            name = QUOTED_LEVEL_NAMES.get(index, {}).get(lang, placeholder_level % index)
            task = QUOTED_TASKS.get(index, {}).get(lang, placeholder_task % index)
            own = written.get(index, {}).get(lang, {})
            table.append({"mName": own.get("mName", name), "mCategory": own.get("mCategory", category)})
            tasks.append({"instructionText": own.get("instructionText", task)})
            index += 1
        levels[serial_id] = table
    ids = dict(rows)
    for package in TWO_PLAYER_TYPES:
        levels[ids[package]] = [entry[lang] for entry in packages[package]]
    levels[ids[SERVER_TYPE]] = [entry for package in TWO_PLAYER_TYPES for entry in levels[ids[package]]]
    ordered_levels = {sid: levels[sid] for t, sid in rows if t != EDITION_TYPE}
    app["data"] = {"levels": ordered_levels}
    app["levelsInstructionData"] = tasks

    ordered = {key: app[key] for key in TOP_ORDER if key in app}
    ordered.update({key: value for key, value in app.items() if key not in ordered})
    return {"app": ordered}


def main():
    rows = package_rows()
    with open(os.path.join(HERE, "texts.json"), encoding="utf-8") as f:
        texts = json.load(f)
    with open(os.path.join(HERE, "pages.json"), encoding="utf-8") as f:
        pages = json.load(f)
    packages = two_player_texts()
    check_sources(texts, pages, packages)
    written = level_texts()
    out_dir = os.path.join(ROOT, "resources/langs")
    os.makedirs(out_dir, exist_ok=True)
    for lang in LANGS:
        table = build(lang, rows, texts, pages, written, packages)
        path = os.path.join(out_dir, lang + ".json")
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=1)
            f.write("\n")
        os.replace(tmp, path)
    print("generate.py: wrote %s (%d levels with own texts)" % (", ".join(l + ".json" for l in LANGS), len(written)))


if __name__ == "__main__":
    main()
