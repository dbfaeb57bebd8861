#!/usr/bin/env bash
# smoke-run.sh LAUNCHER: runs the launcher with --runTests in a fresh state folder and passes
# when it prints END_TEST, quits by itself with 0 and has stored its state.
set -u
launcher=$1
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
out=$(XDG_DATA_HOME="$state" timeout 90 "$launcher" --runTests 2>&1)
status=$?
echo "$out" | grep -v '^qt\.' | tail -20
if [ $status -ne 0 ]; then
  echo "smoke run: the launcher ended with $status" >&2
  exit 1
fi
if ! echo "$out" | grep -qx 'END_TEST'; then
  echo "smoke run: no END_TEST line" >&2
  exit 1
fi
if ! ls "$state"/Quorvel/plunio/state/*.json >/dev/null 2>&1; then
  echo "smoke run: the player kept no application state" >&2
  exit 1
fi
