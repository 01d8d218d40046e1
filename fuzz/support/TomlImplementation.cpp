// toml++'s compiled part for the fuzz build, from Debian's headers (the game links Debian's library instead).
// toml++ 3.3.0 marks as unreachable a branch of its whitespace test that a stray letter from U+00A1 to U+0499
// after a value reaches (impl::is_non_ascii_horizontal_whitespace); Debian's compiled library answers "not
// whitespace" there and the parse fails cleanly. CMake builds this one file without UBSan's unreachable check,
// so that the fuzzers get past that known spot and every other check stays on. It is built with NDEBUG, as
// Debian's library is, in a sanitizer build that keeps the assertions on: the parser's own assertions are
// checks of its development, which the library as shipped does not make.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
