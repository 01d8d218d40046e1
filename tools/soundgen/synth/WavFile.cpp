/*
 * Writes a signal as a 44-byte RIFF/WAVE header followed by 16-bit samples, with the sizes in the
 * header computed from the sample count.
 */
#include "synth/WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace soundgen
{
namespace
{
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS = 16;
constexpr std::uint16_t PCM = 1;

// Writes the low bytes of value least significant first, the little-endian order WAV requires.
void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

void writeWav(const Signal& signal, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * CHANNELS * BITS / 8);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, PCM, 2);
    put(out, CHANNELS, 2);
    put(out, SAMPLE_RATE, 4);
    put(out, SAMPLE_RATE * CHANNELS * BITS / 8, 4);
    put(out, CHANNELS * BITS / 8, 2);
    put(out, BITS, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const float sample : signal.samples())
    {
        // Clamps then rounds to nearest: 0.5 becomes 16384 and -1 becomes -32767; the unsigned
        // cast keeps the two's-complement bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    // Stream errors are sticky, so a failed open or any failed write earlier reaches this single
    // check.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace soundgen
