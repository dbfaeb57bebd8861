#!/usr/bin/env bash
# refused-options.sh LAUNCHER: a two-player host on this edition, which no client accepts, is
# refused at the start with the reason and exit status 2, before any window opens.
set -u
launcher=$1
err=$(timeout 60 "$launcher" --config pc-server 2>&1 >/dev/null)
status=$?
if [ $status -ne 2 ]; then
  echo "refused options: the launcher ended with $status, not 2" >&2
  echo "$err" | tail -5 >&2
  exit 1
fi
if ! echo "$err" | grep -q 'clients do not accept edition type 27'; then
  echo "refused options: no reason given; stderr was:" >&2
  echo "$err" | tail -5 >&2
  exit 1
fi
