#!/usr/bin/env bash
# The map checker (checking and --list) and the sim run with no X server at all, as on a level author's CI
# or a server; --preview, which draws, refuses in one error line.
# Usage (from anywhere): tests/tools/no_display.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-./build}")
map=data/maps/test_map.svg
# Without DISPLAY, Xlib opens no server, whatever runs on this machine.
unset DISPLAY

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "no_display: FAIL: $1"
    failed=1
}

# Runs a tool, keeping its output; a crash or a failure shows what it printed.
run() {
    local name=$1
    shift
    local status=0
    "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    if [ "$status" -ne 0 ]; then
        fail "'$*' exited with status $status"
        cat "$work/$name.out" "$work/$name.err"
    fi
}

run check "$build/rotmarch-mapcheck" "$map"
grep -q "the level loads and plays" "$work/check.out" || fail "the check of $map reported no verdict"

run list "$build/rotmarch-mapcheck" --list "$map"
grep -q "^player " "$work/list.out" || fail "the listing of $map holds no player"

frames=1800
run sim "$build/rotmarch-sim" --bot --seed 1 --frames "$frames"
grep -q "^summary frames $frames " "$work/sim.out" || fail "the sim did not play $frames frames"

status=0
"$build/rotmarch-mapcheck" --preview "$work/preview.png" "$map" >"$work/preview.out" 2>"$work/preview.err" ||
    status=$?
if [ "$status" -ne 255 ] || [ -s "$work/preview.out" ] || [ "$(wc -l <"$work/preview.err")" -ne 1 ] ||
    ! grep -q "^Error: --preview needs an X display" "$work/preview.err" || [ -e "$work/preview.png" ]; then
    fail "--preview without a display should stop with status 255 and one error line; it exited $status with:"
    cat "$work/preview.out" "$work/preview.err"
fi

# The sim's standard output is its run log, read by scripts: what goes wrong is said on standard error.
echo "not a level" >"$work/broken.svg"
status=0
"$build/rotmarch-sim" --level "$work/broken.svg" --frames 5 >"$work/broken.out" 2>"$work/broken.err" || status=$?
if [ "$status" -ne 255 ] || [ -s "$work/broken.out" ] ||
    ! grep -qx "Error: Could not load level: $work/broken.svg" "$work/broken.err"; then
    fail "the sim on a broken level should exit 255 with its error on standard error alone; it exited $status with:"
    cat "$work/broken.out" "$work/broken.err"
fi

if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "no_display: the map checker and the sim ran without a display"
