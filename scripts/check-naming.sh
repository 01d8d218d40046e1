#!/usr/bin/env bash
# Runs .clang-tidy's naming check (private and protected data members end in an underscore) over src/ with
# the build's compile commands and fails on any finding.
#
# Usage, from anywhere: bash scripts/check-naming.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "check-naming: no $build/compile_commands.json; build first" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The file pattern is a regular expression on the compile commands' paths: the game's sources only.
if ! run-clang-tidy -p "$build" -quiet "$PWD/src/" >"$log" 2>&1; then
    cat "$log"
    echo "check-naming: clang-tidy failed" >&2
    exit 1
fi
# Colours off, whatever the terminal.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
findings=$(grep -c 'warning: .*\[readability-identifier-naming\]' "$log" || true)
if [ "$findings" -ne 0 ]; then
    grep -A2 'warning: .*\[readability-identifier-naming\]' "$log" | sort -u
    echo "check-naming: $findings name(s) against .clang-tidy in src/" >&2
    exit 1
fi
echo "check-naming: every name in src/ follows .clang-tidy"
