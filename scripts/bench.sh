#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks: path search, then frame update, drawing, CPU use at the
# frame cap and start-up of the real game. Each bench exits non-zero on a wrong answer, a heap call where it
# claims none, a load that is not what it claims (paused, drawing nothing, idle), a CPU figure above its
# regression guard or a missed start-up target, and this script stops
# there. First it plants one fault of each kind the benches check and requires each to fail its bench, so
# that a clean run means the checks were live. Arguments go to PathBench (e.g. --filter=maze512);
# ROTMARCH_BENCH_FAULTS=0 skips the planted faults; ROTMARCH_BENCH_FAULTS=only runs nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh
# Only the benches and what they need; two jobs, as the machine is shared.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTMARCH_BENCH=ON >/dev/null
cmake --build build-release -j2 --target PathBench GameBench BareWindow

# Runs a bench with a planted fault: it must exit 1 reporting the failure the fault causes, not pass, crash
# or reject its arguments.
expect_fault_caught() {
    local expected=$1 output status=0
    shift
    output=$(run_with_display "$@" 2>&1 >/dev/null) || status=$?
    if [ "$status" -ne 1 ] || ! grep -Eq "$expected" <<<"$output"; then
        echo "bench.sh: planted fault not caught (exit $status): $*" >&2
        echo "$output" >&2
        exit 1
    fi
    echo "planted fault caught: ${*:2}"
}

if [ "${ROTMARCH_BENCH_FAULTS:-1}" != 0 ]; then
    path_case=(./build-release/PathBench --filter=building64x48/pairs --no-generic)
    expect_fault_caught '^FAIL .*findPath: [1-9][0-9]* reachability' "${path_case[@]}" --inject-fault=reach
    expect_fault_caught '^FAIL .*findPath: 0 reachability mismatches, [1-9][0-9]* invalid' \
        "${path_case[@]}" --inject-fault=step
    expect_fault_caught '^FAIL .*findPath: .* [1-9][0-9]* above the optimum' "${path_case[@]}" --inject-fault=cost
    expect_fault_caught '^FAIL .*findPath: [1-9][0-9]* heap calls' "${path_case[@]}" --inject-fault=allocation
    expect_fault_caught '^FAIL stress 50: [1-9][0-9]* heap calls' \
        ./build-release/GameBench --only=stress --stress-zombies=50 --frames=60 --inject-fault=allocation
    expect_fault_caught '^FAIL stress 50: 51 zombies' \
        ./build-release/GameBench --only=stress --stress-zombies=50 --frames=60 --inject-fault=alive
    expect_fault_caught '^FAIL play: fewer than the cap' \
        ./build-release/GameBench --only=play --play-frames=600 --inject-fault=alive
    expect_fault_caught '^FAIL play: [1-9][0-9]* heap calls in the audio layer' \
        ./build-release/GameBench --only=play --play-frames=600 --inject-fault=allocation
    # The bot held still, its gun emptied, its points taken, the sound muted, the audio layer slowed.
    play_faults=('stand-still:the bot hardly moved' 'empty-gun:the bot shot no zombie dead'
                 'broke:the bot bought nothing' 'muted:no sound was started'
                 'slow-audio:the audio layer takes [0-9.]+ % of the frame update')
    for fault in "${play_faults[@]}"; do
        expect_fault_caught "^FAIL play: ${fault#*:}" \
            ./build-release/GameBench --only=play --play-frames=600 --inject-fault="${fault%%:*}"
    done
    effects_faults=('allocation:[1-9][0-9]* heap calls' 'out-of-view:[1-9][0-9]* frames .* fewer than 50 zombies'
                    'draw-calls:[4-9] more draw calls' 'floor:([1-9][0-9]* frames .* floor not full|the floor never)'
                    'paused:[1-9][0-9]* frames .* while the game was paused' 'blank:[1-9][0-9]* frames .* drew nothing'
                    'no-shots:0 shots fired' 'no-particles:[1-9][0-9]* frames with effects on and no particle')
    for fault in "${effects_faults[@]}"; do
        expect_fault_caught "^FAIL effects: ${fault#*:}" \
            ./build-release/GameBench --only=effects --frames=60 --inject-fault="${fault%%:*}"
    done
    # The floors drawn as before they were optimised: above the CPU guards. The measured game ending, paused or
    # drawing nothing.
    cpu_faults=('overdraw:.* times the reference' 'end-early:.* a program ended during the measurement'
                'paused:.* [1-9][0-9]* frames paused' 'blank:.* [1-9][0-9]* that drew nothing')
    for fault in "${cpu_faults[@]}"; do
        expect_fault_caught "^FAIL cpu ${fault#*:}" \
            ./build-release/GameBench --only=cpu --cpu-runs=1 --cpu-seconds=2 --inject-fault="${fault%%:*}"
    done
    # A start-up slowed down, and a game child that ends with a failing status.
    expect_fault_caught '^FAIL start-up: the game takes' ./build-release/GameBench --startup --inject-fault=slow-start
    expect_fault_caught '^FAIL start-up: --startup-child did not end with status 0 \(status 3\)' \
        ./build-release/GameBench --startup --inject-fault=child-status
fi
if [ "${ROTMARCH_BENCH_FAULTS:-1}" = only ]; then
    exit 0
fi

run_with_display ./build-release/PathBench "$@"
run_with_display ./build-release/GameBench
