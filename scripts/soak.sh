#!/usr/bin/env bash
# Soak test: the bot plays the real game under ASan/UBSan for some minutes of game time (default 60),
# restarting after each death, with the resident memory printed every game minute. Fails on any
# sanitizer report, on any stall (a zombie, or a whole round, without progress for a minute of game
# time), on a failed run, or when memory grows more than 20 % from minute 1 to the end.
#   scripts/soak.sh [minutes]    SOAK_SEED=N picks the seed (default 1), SOAK_BUILD_DIR the build (build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

minutes=${1:-60}
seed=${SOAK_SEED:-1}
build_dir=${SOAK_BUILD_DIR:-$SANITIZER_BUILD}
if ! [[ "$minutes" =~ ^[1-9][0-9]{0,4}$ ]]; then
    echo "Error: minutes must be a whole number from 1 to 99999, not '$minutes'"
    exit 255
fi
frames=$((minutes * 3600))
max_growth_percent=20

echo "== sanitizer build"
build_game "$build_dir" "${SANITIZER_BUILD_OPTIONS[@]}"

echo "== soak: ${minutes} min of game time (${frames} frames), seed ${seed}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# A small quarantine: ASan's default 256 MB of held-back frees would read as growth of our own.
set +e
run_with_display env "${SANITIZER_ENV[@]}" \
    ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:abort_on_error=0:quarantine_size_mb=16" \
    "./$build_dir/rotmarch-sim" --bot --seed "$seed" --frames "$frames" --restart-on-death --rss-every 3600 \
    >"$log" 2>&1
status=$?
set -e
cat "$log"

failed=0
if [ "$status" -ne 0 ]; then
    echo "soak: rotmarch-sim exited with status $status"
    failed=1
fi
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer" "$log"; then
    echo "soak: sanitizer report above"
    failed=1
fi
if grep -q "^stall " "$log"; then
    echo "soak: $(grep -c "^stall " "$log") stall line(s) above"
    failed=1
fi
if ! grep -q "^summary frames ${frames} " "$log"; then
    echo "soak: the run did not reach ${frames} frames"
    failed=1
fi

first=$(awk '$1 == "rss" { print $5; exit }' "$log")
last=$(awk '$1 == "rss" { value = $5 } END { print value }' "$log")
if [ -z "$first" ] || [ "$first" -le 0 ]; then
    echo "soak: no resident memory figures"
    failed=1
elif [ "$minutes" -gt 1 ]; then
    growth=$(((last - first) * 100 / first))
    echo "soak: resident memory ${first} kB at minute 1, ${last} kB at the end (${growth} %)"
    if [ "$growth" -gt "$max_growth_percent" ]; then
        echo "soak: memory grew more than ${max_growth_percent} %"
        failed=1
    fi
fi

if [ "$failed" -ne 0 ]; then
    echo "== soak FAILED"
    exit 1
fi
echo "== soak passed"
