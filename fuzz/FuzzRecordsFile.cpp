// The records reader on arbitrary text: it must never crash, and the records it keeps must write out as a
// file that reads back the same (what the store writes when the next game ends).
#include "prefs/RecordsToml.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TomlReading<RecordsToml::Records> reading =
        RecordsToml::read(std::string_view(reinterpret_cast<const char*>(data), size));
    const TomlReading<RecordsToml::Records> again = RecordsToml::read(RecordsToml::write(reading.value));
    if (!again.error.empty() || !again.badKeys.empty() || again.value != reading.value)
        std::abort();
    return 0;
}
