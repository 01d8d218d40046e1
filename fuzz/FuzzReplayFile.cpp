// The recording reader on arbitrary text, as players share recordings: it must never crash or hang, a
// recording it accepts must write out as one that reads back the same, and the header check must answer.
#include "autoplay/InputScript.hpp"
#include "autoplay/RecordingHeader.hpp"
#include "core/Exception.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
/// The script as a recorder would write it.
std::string written(const InputScript& script)
{
    std::string text;
    if (script.getVersion())
        text += InputScript::formatVersion(*script.getVersion()) + "\n";
    if (script.getLevel())
        text += InputScript::formatLevel(*script.getLevel()) + "\n";
    if (script.getSeed())
        text += InputScript::formatSeed(*script.getSeed()) + "\n";
    for (const TimedEvent& event : script.getEvents())
    {
        const std::string line = InputScript::formatEvent(event);
        // Every event read has a word, or the run it came from could not be written again.
        if (line.empty())
            std::abort();
        text += line + "\n";
    }
    if (script.getFrames())
        text += InputScript::formatFrames(*script.getFrames()) + "\n";
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    InputScript script;
    try
    {
        script = InputScript::parse(in, "fuzz.replay");
    }
    catch (const Exception&)
    {
        return 0;
    }
    RecordingHeader::mismatch(script, {"test_map", "0123456789abcdef"}, "1.0.0", true);

    const std::string text = written(script);
    std::istringstream back(text);
    try
    {
        const InputScript again = InputScript::parse(back, "written.replay");
        if (written(again) != text || again.getEvents().size() != script.getEvents().size())
            std::abort();
    }
    catch (const Exception&)
    {
        std::abort();
    }
    return 0;
}
