#!/usr/bin/env bash
# What a player sees of the command line before any window opens.
set -uo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0
fail() { echo "$1"; failed=1; }

help=$("$program" --help 2>&1) || fail "--help did not exit 0"
grep -q -- "--data-dir" <<<"$help" || fail "--help does not list the options: $help"

unknown=$("$program" --no-such-option 2>&1) && fail "an unknown option was accepted"
grep -q -- "--data-dir" <<<"$unknown" || fail "an unknown option does not print the usage: $unknown"

nodisplay=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
    "$program" --data-dir "$data" 2>&1) && fail "the game started with no display"
[ "$(wc -l <<<"$nodisplay")" -eq 1 ] || fail "with no display it said more than one line: $nodisplay"
grep -qi "display" <<<"$nodisplay" || fail "with no display it said: $nodisplay"

exit $failed
