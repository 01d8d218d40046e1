#pragma once

#include "core/Difficulty.hpp"

#include <SFML/Window/Event.hpp>

#include <cstddef>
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

/// The level a recording was made on: the key its records go under and a hash of the file's bytes, so that
/// a recording refuses a level edited since as well as another level.
struct LevelStamp
{
    std::string key;
    std::string hash;

    bool operator==(const LevelStamp& other) const { return key == other.key && hash == other.hash; }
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
        VERSION,
        LEVEL,
        DIFFICULTY,
    };
    Kind kind = BLANK;
    TimedEvent timed;
    std::uint32_t seed = 0;
    std::int64_t frames = 0;
    std::string version;
    LevelStamp level;
    Difficulty difficulty = Difficulty::NORMAL;
};

/// The text format of scripted input and of recorded replays: one event per line, e.g.
/// "120 key_down W", "121 button_up left", "122 cursor 400 300", plus "seed N" and "frames N", and in
/// recordings "version V", "level KEY HASH" (the key with %XX for characters other than letters,
/// digits, '.', '_' and '-'; the hash 16 hexadecimal digits) and "difficulty easy|normal|hard".
class InputScript
{
public:
    /// Frames and cursor coordinates beyond these are refused rather than wrapped.
    static constexpr std::int64_t MAX_FRAME = std::int64_t{1} << 40;
    static constexpr int MAX_CURSOR = 1000000;
    /// A recording is a file players share: longer lines and more events than these are refused rather
    /// than read into memory. An hour of the bot's play holds about 240000 events (5 MB).
    static constexpr std::size_t MAX_LINE_LENGTH = 4096;
    static constexpr std::size_t MAX_EVENTS = 10000000;
    static constexpr std::size_t MAX_VERSION_LENGTH = 64;
    static constexpr std::size_t HASH_DIGITS = 16;

    /// Parses one line; returns an empty string on success, else what is wrong with it.
    static std::string parseLine(const std::string& text, ScriptLine& line);
    /// The line parseLine reads back as the same event; empty for events the format has no word for.
    static std::string formatEvent(const TimedEvent& timed);
    static std::string formatSeed(std::uint32_t seed);
    static std::string formatFrames(std::int64_t frames);
    static std::string formatVersion(const std::string& version);
    static std::string formatLevel(const LevelStamp& level);
    static std::string formatDifficulty(Difficulty difficulty);

    /// Reads a whole script; throws Exception naming the source and line of the first bad line.
    static InputScript parse(std::istream& in, const std::string& sourceName, std::size_t maxEvents = MAX_EVENTS);
    /// `what` names the file in the message when it cannot be read ("input script", "recording").
    static InputScript loadFile(const std::string& path, const std::string& what = "input script");

    const std::vector<TimedEvent>& getEvents() const { return events_; }
    std::optional<std::uint32_t> getSeed() const { return seed_; }
    std::optional<std::int64_t> getFrames() const { return frames_; }
    /// Written by recorders of this version on; scripts by hand and older recordings have neither.
    const std::optional<std::string>& getVersion() const { return version_; }
    const std::optional<LevelStamp>& getLevel() const { return level_; }
    /// Recordings made before difficulties were chosen have none: they play as Normal.
    Difficulty getDifficulty() const { return difficulty_.value_or(Difficulty::NORMAL); }
    bool hasDifficulty() const { return difficulty_.has_value(); }

    /// Key name as scripts write it ("W", "F5", "Space"); empty for keys without one.
    static std::string keyName(sf::Keyboard::Key key);
    /// False for names that are not in the table.
    static bool keyFromName(const std::string& name, sf::Keyboard::Key& key);

private:
    std::vector<TimedEvent> events_;
    std::optional<std::uint32_t> seed_;
    std::optional<std::int64_t> frames_;
    std::optional<std::string> version_;
    std::optional<LevelStamp> level_;
    std::optional<Difficulty> difficulty_;
};
