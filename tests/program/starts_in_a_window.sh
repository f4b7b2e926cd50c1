#!/usr/bin/env bash
# Starts the game on a virtual display, lets it run, and closes it as a window manager would.
set -uo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The window system's libraries keep a few allocations until the process ends; the unit tests check
# our own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    program=$1 data=$2
    "$program" --data-dir "$data" 2>"$data/stderr" &
    pid=$!
    sleep 5
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "The game stopped by itself:"; cat "$data/stderr"; exit 1
    fi
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "The game quit with status $status:"; cat "$data/stderr"; exit 1
    fi
    if grep -qi "error" "$data/stderr"; then
        echo "The game logged errors:"; cat "$data/stderr"; exit 1
    fi
' bash "$program" "$data"
