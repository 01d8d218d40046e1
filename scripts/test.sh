#!/usr/bin/env bash
# Sets up, builds and runs every test: the tools with no X server, unit tests, the same under
# ASan/UBSan, the bad-input matrix, the end-to-end tests of the real program, the installed game and
# its Debian package, a short soak and short fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
export ROTMARCH_WITH_INKSCAPE=1
bash scripts/setup.sh

echo "== includes follow the layer order"
bash scripts/check-includes.sh
echo "== build"
build_game build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== the map checker and the sim with no X server"
env -u DISPLAY bash tests/tools/no_display.sh ./build
echo "== the catalogues translate every text"
bash tests/tools/catalogues.sh
echo "== the bot's logs on the classic data, unchanged"
bash tests/tools/bot_baseline.sh ./build
echo "== unit tests"
run_with_display ./build/rotmarch_tests
run_with_display bash tests/tools/inkscape_roundtrip.sh ./build/rotmarch-mapcheck

echo "== sanitizer build"
build_game build-asan -DCMAKE_BUILD_TYPE=Debug -DROTMARCH_SANITIZE=ON -DROTMARCH_BENCH=OFF
echo "== unit tests under ASan/UBSan"
run_with_display env "${SANITIZER_ENV[@]}" ./build-asan/rotmarch_tests
echo "== bad-input matrix on the real game under ASan/UBSan"
python3 tests/matrix/bad_input_matrix.py ./build-asan/rotmarch

if [ -d tests/e2e ]; then
    echo "== end-to-end tests"
    for script in tests/e2e/*.sh; do
        bash "$script" ./build/rotmarch
    done
    echo "== end-to-end sound through OpenAL Soft's wave writer"
    python3 tests/e2e/sound_e2e.py ./build/rotmarch
fi
echo "== install: into a prefix and as the Debian package, started away from the source tree"
bash tests/install/install.sh ./build
echo "== a short soak: the bot plays three minutes of game time under ASan/UBSan (scripts/soak.sh 60 for the hour)"
bash scripts/soak.sh 3
echo "== fuzzers, briefly (scripts/fuzz.sh 3600 for the long run)"
bash scripts/fuzz.sh 30
echo "== all tests passed"
