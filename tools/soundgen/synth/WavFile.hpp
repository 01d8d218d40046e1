#pragma once

#include "synth/Signal.hpp"

#include <filesystem>

namespace soundgen
{

// 16-bit mono PCM WAV; samples beyond [-1, 1] are clipped. Throws std::runtime_error when it cannot write.
void writeWav(const Signal& signal, const std::filesystem::path& file);

} // namespace soundgen
