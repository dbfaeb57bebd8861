#!/usr/bin/env bash
# steplog.sh LOG OUTPUT COMMAND...
# Runs one build step and appends "OUTPUT<TAB>user<TAB>system<TAB>wall" (seconds) to LOG: the CPU
# the step and every process it started used, which a loaded machine does not inflate as it does
# the wall times in ninja's log. The build puts it before every compile, link and custom command
# when configured with -DPLUNIO_BUILD_COST_LOG=<file>; summary.py sums the log by kind of step.
log=$1
out=$2
shift 2
TIMEFORMAT="${out//%/%%}	%3U	%3S	%3R"
{ time "$@" 2>&4 ; } 4>&2 2>>"$log"
