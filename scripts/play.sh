#!/usr/bin/env bash
# Sets up, builds and starts the game from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh
build_game build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/rotmarch "$@"
