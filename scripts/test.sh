#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, the same under ASan/UBSan, and the
# end-to-end tests of the real program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/setup.sh

echo "== build"
build_game build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== unit tests"
run_with_display ./build/rotmarch_tests

echo "== sanitizer build"
build_game build-asan -DCMAKE_BUILD_TYPE=Debug -DROTMARCH_SANITIZE=ON -DROTMARCH_BENCH=OFF
echo "== unit tests under ASan/UBSan"
run_with_display env "${SANITIZER_ENV[@]}" ./build-asan/rotmarch_tests

if [ -d tests/e2e ]; then
    echo "== end-to-end tests"
    for script in tests/e2e/*.sh; do
        bash "$script" ./build/rotmarch
    done
fi
echo "== all tests passed"
