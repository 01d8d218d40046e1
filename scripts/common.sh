# Shared by the play and test scripts.

# Runs a command under a virtual X server when there is no display. -noreset: by default the server
# resets when its last client leaves, and a client connecting during the reset is refused.
run_with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$@"
    fi
}

build_game() {
    local dir=$1
    shift
    local launcher=()
    # Paths relative to the checkout, so builds in other checkouts of the project share the cache.
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir"
}

# The sanitizer build: clang with AddressSanitizer and UndefinedBehaviorSanitizer, its layers instrumented for
# libFuzzer as well, so that one build serves the sanitizer tests, the bad-input matrix, the soak and the
# fuzzers. Optimised a little (-O1) with the assertions on: fast enough to fuzz, quick to build.
SANITIZER_BUILD=${SANITIZER_BUILD:-build-asan}
SANITIZER_BUILD_OPTIONS=(
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
    -DROTMARCH_SANITIZE=ON -DROTMARCH_FUZZ=ON -DROTMARCH_BENCH=OFF
)

# Mesa's software driver is unloaded at exit and its blocks would read as leaks of an unknown
# module; keeping it loaded hides nothing of ours.
SANITIZER_ENV=(
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
    ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:abort_on_error=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
