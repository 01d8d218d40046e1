#pragma once

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

/// One window event and the frame (counted from 0) at whose start it arrives.
struct TimedEvent
{
    std::int64_t frame = 0;
    sf::Event event{};
};

/// One line of an input script after parsing.
struct ScriptLine
{
    enum Kind
    {
        BLANK,
        EVENT,
        SEED,
        FRAMES,
    };
    Kind kind = BLANK;
    TimedEvent timed;
    std::uint32_t seed = 0;
    std::int64_t frames = 0;
};

/// The text format of scripted input and of recorded replays: one event per line, e.g.
/// "120 key_down W", "121 button_up left", "122 cursor 400 300", plus "seed N" and "frames N".
class InputScript
{
public:
    /// Frames and cursor coordinates beyond these are refused rather than wrapped.
    static constexpr std::int64_t MAX_FRAME = std::int64_t{1} << 40;
    static constexpr int MAX_CURSOR = 1000000;

    /// Parses one line; returns an empty string on success, else what is wrong with it.
    static std::string parseLine(const std::string& text, ScriptLine& line);
    /// The line parseLine reads back as the same event; empty for events the format has no word for.
    static std::string formatEvent(const TimedEvent& timed);
    static std::string formatSeed(std::uint32_t seed);
    static std::string formatFrames(std::int64_t frames);

    /// Reads a whole script; throws Exception naming the source and line of the first bad line.
    static InputScript parse(std::istream& in, const std::string& sourceName);
    static InputScript loadFile(const std::string& path);

    const std::vector<TimedEvent>& getEvents() const { return events_; }
    std::optional<std::uint32_t> getSeed() const { return seed_; }
    std::optional<std::int64_t> getFrames() const { return frames_; }

    /// Key name as scripts write it ("W", "F5", "Space"); empty for keys without one.
    static std::string keyName(sf::Keyboard::Key key);
    /// False for names that are not in the table.
    static bool keyFromName(const std::string& name, sf::Keyboard::Key& key);

private:
    std::vector<TimedEvent> events_;
    std::optional<std::uint32_t> seed_;
    std::optional<std::int64_t> frames_;
};
