// The tests play through OpenAL's null device: sources start, run in real time and stop as on a sound card,
// and nothing is heard. OpenAL reads the variable once, before the first device opens, so it is set before
// main; a driver the runner chose stays.
#include <cstdlib>

namespace
{
const int NULL_AUDIO_DEVICE = setenv("ALSOFT_DRIVERS", "null", 0);
} // namespace
