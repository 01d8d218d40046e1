#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer build (clang, ASan and UBSan; scripts/common.sh) and runs
# each for the given number of seconds (default 30; `scripts/fuzz.sh 3600` is the hour-long run), two at a
# time, one per core. FUZZ_TARGETS="FuzzLevel ..." runs only those. New inputs found go to
# build-asan/corpus/<target>; crashes are written to build-asan/crashes and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
seconds=${1:-30}
# Short runs use a fixed seed so that a test run explores the same inputs each time; long runs
# (over five minutes) draw a fresh seed. FUZZ_SEED overrides either.
if [ "$seconds" -le 300 ]; then default_seed=1; else default_seed=0; fi
seed=${FUZZ_SEED:-$default_seed}
parallel=${FUZZ_JOBS:-2}
bash scripts/setup.sh
# One X server for every fuzzer (the level fuzzer's scenes want one); xvfb-run started side by side could
# pick the same display.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

out=$SANITIZER_BUILD
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$out" -G Ninja "${launcher[@]}" "${SANITIZER_BUILD_OPTIONS[@]}" >/dev/null
cmake --build "$out" --target fuzzers

mkdir -p "$out/crashes" "$out/fuzz-logs"
targets=${FUZZ_TARGETS:-FuzzWeaponFile FuzzZombieFile FuzzLevel FuzzParsers FuzzSettingsFile FuzzRecordsFile FuzzReplayFile}
run_target() {
    local target=$1 dict=$2 seeds=fuzz/seeds/$3
    local corpus=$out/corpus/$target
    mkdir -p "$corpus"
    # Seeds: our hand-made edge files and the game's own data.
    local files=("$seeds"/*)
    if [ ! -e "${files[0]}" ]; then
        echo "fuzz: no seed files in $seeds"
        return 1
    fi
    cp "${files[@]}" "$corpus"/
    env "${SANITIZER_ENV[@]}" "./$out/$target" "$corpus" \
        -dict="fuzz/dict/$dict" -max_total_time="$seconds" -seed="$seed" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$out/crashes/$target-" -print_final_stats=1 >"$out/fuzz-logs/$target.log" 2>&1
}

mkdir -p "$out/corpus/FuzzWeaponFile" "$out/corpus/FuzzZombieFile" "$out/corpus/FuzzLevel"
cp data/xml/weapons.xml "$out/corpus/FuzzWeaponFile/shipped.xml"
cp data/xml/zombies.xml "$out/corpus/FuzzZombieFile/shipped.xml"
for level in data/maps/*.svg; do
    cp "$level" "$out/corpus/FuzzLevel/shipped_$(basename "$level")"
done

# target, dictionary, seeds
table=(
    "FuzzWeaponFile xml.dict weapons"
    "FuzzZombieFile xml.dict zombies"
    "FuzzLevel level.dict level"
    "FuzzParsers parsers.dict parsers"
    "FuzzSettingsFile toml.dict settings"
    "FuzzRecordsFile toml.dict records"
    "FuzzReplayFile replay.dict replay"
)
chosen=()
for row in "${table[@]}"; do
    [[ " $targets " == *" ${row%% *} "* ]] && chosen+=("$row")
done
# Each fuzzer uses one core: they run side by side, and their reports are shown in the table's order.
pids=()
failed=0
for index in "${!chosen[@]}"; do
    if [ "${#pids[@]}" -ge "$parallel" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
    read -r target dict seeds <<<"${chosen[$index]}"
    run_target "$target" "$dict" "$seeds" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
for row in "${chosen[@]}"; do
    target=${row%% *}
    echo "== $target for ${seconds}s"
    tail -n 25 "$out/fuzz-logs/$target.log"
done

if compgen -G "$out/crashes/*" >/dev/null; then
    echo "fuzzing found crashes:"; ls "$out/crashes"
    exit 1
fi
if [ "$failed" -ne 0 ]; then
    echo "fuzz: a fuzzer failed (its report is above)"
    exit 1
fi
echo "== fuzzing found nothing"
