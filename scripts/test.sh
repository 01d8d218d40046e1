#!/usr/bin/env bash
# Sets up, builds and runs every test: the tools with no X server, unit tests, the same under
# ASan/UBSan, the bad-input matrix, the end-to-end tests of the real program, the installed game and
# its Debian package, a short soak and short fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
export ROTMARCH_WITH_INKSCAPE=1
bash scripts/setup.sh

# Each stage's title, after how long the one before it took.
stage_started=""
stage() {
    if [ -n "$stage_started" ]; then
        echo "   (took $((SECONDS - stage_started)) s; $((SECONDS / 60)) min so far)"
    fi
    stage_started=$SECONDS
    echo "== $*"
}

# beside NAME COMMAND...: runs a command (or function) at the lowest CPU priority beside the stages that
# follow, its output kept in build-logs/NAME.log. Those stages run first and mostly wait on real time (a
# game played in a window, a package installed), so their timing hardly changes; the command takes the
# CPU they leave. joined NAME waits for it and fails the run when it failed.
declare -A beside_pids
mkdir -p build-logs
beside() {
    local name=$1
    shift
    echo "   ($name runs beside the stages below; its output goes to build-logs/$name.log)"
    # A process group of its own, so that an early exit stops all of it.
    set -m
    (
        renice -n 19 -p "$BASHPID" >/dev/null
        "$@"
    ) >"build-logs/$name.log" 2>&1 &
    beside_pids[$name]=$!
    set +m
}
joined() {
    local name=$1 status=0
    wait "${beside_pids[$name]}" || status=$?
    unset "beside_pids[$name]"
    if [ "$status" -ne 0 ]; then
        cat "build-logs/$name.log"
        echo "== $name FAILED (status $status)"
        exit 1
    fi
    tail -n "${2:-3}" "build-logs/$name.log"
}
stop_beside() {
    local pid
    for pid in "${beside_pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
}
trap stop_beside EXIT

stage "includes follow the layer order"
bash scripts/check-includes.sh
stage "build"
build_game build -DCMAKE_BUILD_TYPE=RelWithDebInfo
beside sanitizer-build build_game "$SANITIZER_BUILD" "${SANITIZER_BUILD_OPTIONS[@]}"
stage "the map checker and the sim with no X server"
env -u DISPLAY bash tests/tools/no_display.sh ./build
stage "the catalogues translate every text"
bash tests/tools/catalogues.sh
stage "the bot's logs on the classic data, unchanged"
bash tests/tools/bot_baseline.sh ./build
stage "unit tests"
run_with_display ./build/rotmarch_tests
run_with_display bash tests/tools/inkscape_roundtrip.sh ./build/rotmarch-mapcheck

if [ -d tests/e2e ]; then
    stage "end-to-end tests"
    for script in tests/e2e/*.sh; do
        bash "$script" ./build/rotmarch
    done
    stage "end-to-end sound through OpenAL Soft's wave writer"
    python3 tests/e2e/sound_e2e.py ./build/rotmarch
fi
stage "install: into a prefix and as the Debian package, started away from the source tree"
bash tests/install/install.sh ./build

stage "sanitizer build (clang; the fuzzers' too), finishing"
joined sanitizer-build
stage "unit tests under ASan/UBSan"
run_with_display env "${SANITIZER_ENV[@]}" "./$SANITIZER_BUILD/rotmarch_tests"
# The soak counts game time, not the clock: it plays at whatever pace the matrix leaves it.
beside soak bash scripts/soak.sh 3
stage "bad-input matrix on the real game under ASan/UBSan"
python3 tests/matrix/bad_input_matrix.py "./$SANITIZER_BUILD/rotmarch"
stage "a short soak: the bot plays three minutes of game time under ASan/UBSan (scripts/soak.sh 60 for the hour)"
joined soak 12
stage "fuzzers, briefly, two at a time (scripts/fuzz.sh 3600 for the long run)"
bash scripts/fuzz.sh 30
stage "all tests passed"
