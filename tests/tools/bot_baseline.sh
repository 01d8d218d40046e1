#!/usr/bin/env bash
# The bot's per-round logs on the classic data (the weapon, zombie and level files as they were before
# the data was retuned, kept in tests/fixtures/classic) must stay what they were: a one-player game
# without new rules plays exactly as it always has. Compares seeds 1-5 on every classic level.
# Usage: tests/tools/bot_baseline.sh [build folder] [--update]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-./build}")
update=${2:-}
fixture=tests/fixtures/classic
frames=54000

# The build's own data folder when it assembles one, else the checkout's; the classic files over it.
data=$build/data
[ -f "$data/fonts/VeraBd.ttf" ] || data=$PWD/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
for entry in "$data"/*; do
    name=$(basename "$entry")
    case $name in xml|maps) continue ;; esac
    ln -s "$entry" "$work/data/$name"
done
cp -r "$fixture/data/xml" "$fixture/data/maps" "$work/data/"

failed=0
for map in "$fixture"/data/maps/*.svg; do
    level=$(basename "$map" .svg)
    for seed in 1 2 3 4 5; do
        log="$fixture/logs/$level-seed$seed.log"
        # The per-round lines and the summary; wall-clock figures differ between runs, the rest must not.
        ROTMARCH_DATA=$work/data "$build/rotmarch-sim" --bot --seed "$seed" --frames "$frames" \
            --restart-on-death --level "$work/data/maps/$level.svg" 2>"$work/err" |
            grep -E '^(seed|round|died|stall|summary) ' |
            sed -E "s/ seconds .*\$//" >"$work/out"
        if [ "$update" = --update ]; then
            cp "$work/out" "$log"
        elif ! diff -u "$log" "$work/out" >"$work/diff"; then
            echo "bot_baseline: FAIL: $level seed $seed differs from its classic log:"
            head -20 "$work/diff"
            failed=1
        fi
        if [ -s "$work/err" ]; then
            echo "bot_baseline: FAIL: $level seed $seed wrote to standard error:"
            cat "$work/err"
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "bot_baseline: 15 classic runs match their logs"
exit "$failed"
