#!/usr/bin/env bash
# How hard each shipped level is at each difficulty, measured with rotmarch-sim over seeds 1-10: when an idle
# player (no input at all) is first struck, and the highest round the novice and the expert bot reach
# (medians; a run stops when round CAP begins, shown as "CAP+"). Prints a Markdown table for the README.
# Usage: scripts/difficulty-table.sh [build folder] [--check]
#   --check also fails (status 1) when a level misses its goals: an idle player struck no sooner than 25 s on
#   Normal; the novice's median round at least 6 on Easy and 4 on Normal; the expert's at least 12 on Normal
#   and 8 on Hard.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-./build}")
check=${2:-}
sim=$build/rotmarch-sim
seeds=$(seq 1 10)
cap=16
# An hour of game time: a run that neither dies nor reaches the cap by then has stalled.
frames=216000
jobs=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy, so that a build replacing the program meanwhile cannot change a run.
cp "$sim" "$work/rotmarch-sim"
sim=$work/rotmarch-sim
: >"$work/idle.script"

# One line per run: "level difficulty profile seed", run in parallel, each writing its own result file.
for map in data/maps/*.svg; do
    level=$(basename "$map" .svg)
    for difficulty in easy normal hard; do
        for profile in idle novice expert; do
            for seed in $seeds; do echo "$level $difficulty $profile $seed"; done
        done
    done
done >"$work/runs"

run_one() {
    local level=$1 difficulty=$2 profile=$3 seed=$4 sim=$5 work=$6 cap=$7 frames=$8
    local input=(--bot --bot-profile "$profile")
    [ "$profile" = idle ] && input=(--script "$work/idle.script")
    "$sim" "${input[@]}" --level "data/maps/$level.svg" --difficulty "$difficulty" --seed "$seed" \
        --frames "$frames" --until-round "$cap" >"$work/$level.$difficulty.$profile.$seed.log"
}
export -f run_one
xargs -P "$jobs" -L 1 bash -c 'run_one "$@" '"$sim $work $cap $frames" _ <"$work/runs"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The highest round of each run of a kind, one a line.
rounds() { for seed in $seeds; do awk '/^summary/ { print $5 }' "$work/$1.$2.$3.$seed.log"; done; }
# Seconds to the idle player's first blow, one a line (an unstruck run counts as the whole run).
strikes() {
    for seed in $seeds; do
        awk -v frames="$frames" '/^struck/ { s = $5 } END { printf "%.1f\n", (s == "" ? frames : s) / 60 }' \
            "$work/$1.$2.idle.$seed.log"
    done
}
shown() { awk -v cap="$cap" '{ print ($1 >= cap ? cap "+" : $1) }'; }

failed=0
goal() { # value minimum what
    if awk -v v="$1" -v m="$2" 'BEGIN { exit !(v < m) }'; then
        echo "difficulty-table: goal missed: $3 is $1, below $2" >&2
        failed=1
    fi
}

echo "| Level | Difficulty | Idle: first struck (s), earliest / median | Novice: median round | Expert: median round |"
echo "|---|---|---|---|---|"
for map in data/maps/*.svg; do
    level=$(basename "$map" .svg)
    for difficulty in easy normal hard; do
        earliest=$(strikes "$level" "$difficulty" | sort -n | head -1)
        typical=$(strikes "$level" "$difficulty" | median)
        novice=$(rounds "$level" "$difficulty" novice | median)
        expert=$(rounds "$level" "$difficulty" expert | median)
        echo "| $level | $difficulty | $earliest / $typical | $(echo "$novice" | shown) | $(echo "$expert" | shown) |"
        case $difficulty in
        easy) goal "$novice" 6 "$level easy novice median round" ;;
        normal)
            goal "$earliest" 25 "$level normal idle first strike (s)"
            goal "$novice" 4 "$level normal novice median round"
            goal "$expert" 12 "$level normal expert median round"
            ;;
        hard) goal "$expert" 8 "$level hard expert median round" ;;
        esac
    done
done
if [ "$check" = --check ]; then
    exit "$failed"
fi
