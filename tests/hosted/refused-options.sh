#!/usr/bin/env bash
# refused-options.sh LAUNCHER_FOLDER: a launcher's command line that cannot work ends at once,
# before any window opens, with status 2 and its reason on stderr: an option it does not use or
# no launcher knows, an edition without levels, a host no client accepts, and a host whose port
# is taken (in a network namespace of the test's own, where the two-player port is free to take).
set -u
folder=$1
failures=0

# expect LAUNCHER REASON ARGUMENTS...
expect() {
  local launcher=$1 reason=$2
  shift 2
  local err status
  err=$(timeout 60 "$folder/$launcher" "$@" 2>&1 >/dev/null)
  status=$?
  if [ $status -ne 2 ] || ! grep -qF -- "$reason" <<<"$err"; then
    echo "FAIL: $launcher $*: status $status, expected 2 with \"$reason\"; stderr ends:" >&2
    tail -3 <<<"$err" >&2
    failures=$((failures + 1))
  else
    echo "PASS: $launcher $*: $(grep -F -- "$reason" <<<"$err" | head -1)"
  fi
}

expect plunio-quorvel-viewer "clients do not accept edition type 27" --config pc-server
expect plunio-quorvel-viewer "clients do not accept edition type 27" --config=pc-server
expect plunio-quorvel-viewer "edition type 5 has no levels in this build" --type 5
expect plunio-quorvel-viewer "unknown option \"--bogus\"" --bogus
expect plunio-viewer-server "this launcher does not take --type" --type 26
expect plunio-viewer-client "this launcher does not take --config" --config pc-server
expect plunio-viewer "this launcher does not take --config" --config=pc-standard

# A second host on a taken port: in a namespace of its own the port is this test's alone.
if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
  out=$(unshare -n bash -c '
    ip link set lo up
    python3 -c "
import socket, subprocess, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((\"0.0.0.0\", 12349)); s.listen(1)
p = subprocess.run([sys.argv[1]], capture_output=True, text=True, timeout=60)
print(p.returncode); print(p.stderr)
" "$0"' "$folder/plunio-viewer-server" 2>&1)
  status=$(head -1 <<<"$out")
  if [ "$status" != 2 ] || ! grep -q "cannot listen for players on port 12349" <<<"$out"; then
    echo "FAIL: plunio-viewer-server on a taken port: $(tail -3 <<<"$out")" >&2
    failures=$((failures + 1))
  else
    echo "PASS: plunio-viewer-server on a taken port: $(grep "cannot listen" <<<"$out")"
  fi
else
  echo "SKIP: a host on a taken port needs root and network namespaces"
fi

[ $failures -eq 0 ]
