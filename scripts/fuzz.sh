#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, and runs each for the given number of
# seconds (default 30; `scripts/fuzz.sh 3600` is the hour-long run). FUZZ_TARGETS="FuzzLevel ..."
# runs only those. New inputs found go to build-fuzz/corpus/<target>; crashes are written to
# build-fuzz/crashes and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
seconds=${1:-30}
# Short runs use a fixed seed so that a test run explores the same inputs each time; long runs
# (over five minutes) draw a fresh seed. FUZZ_SEED overrides either.
if [ "$seconds" -le 300 ]; then default_seed=1; else default_seed=0; fi
seed=${FUZZ_SEED:-$default_seed}
bash scripts/setup.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROTMARCH_FUZZ=ON -DROTMARCH_SANITIZE=ON -DROTMARCH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers assets

mkdir -p build-fuzz/crashes
targets=${FUZZ_TARGETS:-FuzzWeaponFile FuzzZombieFile FuzzLevel FuzzParsers FuzzSettingsFile FuzzRecordsFile}
run_target() {
    local target=$1 dict=$2 seeds=fuzz/seeds/$3
    [[ " $targets " == *" $target "* ]] || return 0
    local corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    # Seeds: our hand-made edge files and the game's own data.
    local files=("$seeds"/*)
    if [ ! -e "${files[0]}" ]; then
        echo "fuzz: no seed files in $seeds"
        exit 1
    fi
    cp "${files[@]}" "$corpus"/
    echo "== $target for ${seconds}s"
    run_with_display env "${SANITIZER_ENV[@]}" "./build-fuzz/$target" "$corpus" \
        -dict="fuzz/dict/$dict" -max_total_time="$seconds" -seed="$seed" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix=build-fuzz/crashes/"$target"- -print_final_stats=1 2>&1 | tail -n 25
}

cp -n data/xml/weapons.xml build-fuzz/ 2>/dev/null || true
mkdir -p build-fuzz/corpus/FuzzWeaponFile build-fuzz/corpus/FuzzZombieFile build-fuzz/corpus/FuzzLevel
cp data/xml/weapons.xml build-fuzz/corpus/FuzzWeaponFile/shipped.xml
cp data/xml/zombies.xml build-fuzz/corpus/FuzzZombieFile/shipped.xml
for level in data/maps/*.svg; do
    cp "$level" "build-fuzz/corpus/FuzzLevel/shipped_$(basename "$level")"
done

run_target FuzzWeaponFile xml.dict weapons
run_target FuzzZombieFile xml.dict zombies
run_target FuzzLevel level.dict level
run_target FuzzParsers parsers.dict parsers
run_target FuzzSettingsFile toml.dict settings
run_target FuzzRecordsFile toml.dict records

if compgen -G "build-fuzz/crashes/*" >/dev/null; then
    echo "fuzzing found crashes:"; ls build-fuzz/crashes
    exit 1
fi
echo "== fuzzing found nothing"
