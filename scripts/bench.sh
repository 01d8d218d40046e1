#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks: path search, then frame update, drawing and
# start-up of the real game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh
build_game build-release -DCMAKE_BUILD_TYPE=Release -DROTMARCH_BENCH=ON
run_with_display ./build-release/PathBench "$@"
run_with_display ./build-release/GameBench
