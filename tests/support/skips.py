#!/usr/bin/env python3
"""Counts the skipped test functions of a ctest run and fails on any that skipped for a reason
other than the machine's.

    skips.py LASTTEST_LOG REASONS_FILE

LASTTEST_LOG is ctest's Testing/Temporary/LastTest.log, which holds the whole output of every
test; REASONS_FILE lists the allowed beginnings of a skip's message, one a line. Prints the
skips that are not allowed, one a line, then the count of skips and of the test functions run,
and exits 1 when a skip is not allowed, 2 when the log cannot be read."""

import re
import sys

# "SKIP   : Class::function(data tag) message": a tag may hold spaces and brackets, so a skip is
# told by the ") " that ends the function's name before the message.
SKIP = re.compile(r"^SKIP\s*:\s*(.*)$")
TOTALS = re.compile(r"^Totals:\s*(\d+) passed, (\d+) failed, (\d+) skipped")
# ctest's line before each test's output: "<n>/<m> Testing: <name>".
TESTING = re.compile(r"^\d+/\d+ Testing: (.+)$")


def reasons_of(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        reasons = reasons_of(argv[2])
        with open(argv[1], encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError as error:
        print(f"skips: {error}", file=sys.stderr)
        return 2

    test = "?"
    skipped = []
    passed = failed = 0
    for line in lines:
        if m := TESTING.match(line):
            test = m.group(1).strip()
        elif m := SKIP.match(line):
            skipped.append((test, m.group(1).strip()))
        elif m := TOTALS.match(line):
            passed += int(m.group(1))
            failed += int(m.group(2))

    refused = [s for s in skipped if not any(f") {r}" in s[1] for r in reasons)]
    for test, what in refused:
        print(f"skipped for no reason of the machine: {test}: {what}")
    machine = len(skipped) - len(refused)
    print(f"Skips: {len(skipped)}, of them {machine} for a reason of the machine "
          f"(the list: {argv[2]})")
    print(f"Functions: {passed} passed, {failed} failed, {len(skipped)} skipped")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
