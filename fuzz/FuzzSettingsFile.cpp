// The settings reader on arbitrary text: it must never crash, and the settings it keeps must write out as a
// file that reads back the same (what the store writes after any start).
#include "prefs/SettingsToml.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TomlReading<Settings> reading =
        SettingsToml::read(std::string_view(reinterpret_cast<const char*>(data), size));
    const TomlReading<Settings> again = SettingsToml::read(SettingsToml::write(reading.value));
    if (!again.error.empty() || !again.badKeys.empty() || again.value != reading.value)
        std::abort();
    return 0;
}
