#!/usr/bin/env bash
# Runs a test under its own Xvfb server: xvfb-test.sh WxHxD COMMAND [ARGS...].
# The server chooses a free display itself (-displayfd), so tests of several build trees can
# start at the same moment without two of them taking one display number, which xvfb-run -a
# allows. The server ends with the test; the test's exit code is returned.
set -u
screen=$1
shift
work=$(mktemp -d)
server=
# A test stopped by ctest's time-out takes its server with it.
test_pid=
cleanup() {
  [ -n "$test_pid" ] && kill "$test_pid" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xvfb-test: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "xvfb-test: Xvfb announced no display" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
# In the background, so a TERM reaches the trap at once instead of after the test.
"$@" &
test_pid=$!
wait "$test_pid"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
server=
test_pid=
exit $status
