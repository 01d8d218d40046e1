/*
 * Reads and writes the line-based script format. parse pulls lines through readLine, which cuts
 * them at MAX_LINE_LENGTH, and hands each to parseLine. parseLine drops everything after a '#',
 * splits on whitespace and fills one ScriptLine. parse then requires frames that never go
 * backward, caps the number of events, and stores each header kind, with a later header line
 * replacing an earlier one. The format functions write lines that parseLine reads back, sharing
 * the key and button tables and the encodeKey/decodeKey pair for level keys.
 */
#include "autoplay/InputScript.hpp"

#include "core/Exception.hpp"
#include "core/MadeEvents.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace
{
struct KeyEntry
{
    const char* name;
    sf::Keyboard::Key key;
};

// Names for keys outside the letter, digit and F ranges that keyName computes. keyFromName matches
// them without regard to case, and keyName writes them as spelled here.
constexpr KeyEntry NAMED_KEYS[] = {
    {"Escape", sf::Keyboard::Escape},       {"Space", sf::Keyboard::Space},
    {"Enter", sf::Keyboard::Enter},         {"Tab", sf::Keyboard::Tab},
    {"Backspace", sf::Keyboard::BackSpace}, {"LShift", sf::Keyboard::LShift},
    {"RShift", sf::Keyboard::RShift},       {"LControl", sf::Keyboard::LControl},
    {"RControl", sf::Keyboard::RControl},   {"LAlt", sf::Keyboard::LAlt},
    {"RAlt", sf::Keyboard::RAlt},           {"Left", sf::Keyboard::Left},
    {"Right", sf::Keyboard::Right},         {"Up", sf::Keyboard::Up},
    {"Down", sf::Keyboard::Down},
};

struct ButtonEntry
{
    const char* name;
    sf::Mouse::Button button;
};

// The names are lower case; buttonFromName lowers its input, so "Left" matches too.
constexpr ButtonEntry BUTTONS[] = {
    {"left", sf::Mouse::Left},
    {"right", sf::Mouse::Right},
    {"middle", sf::Mouse::Middle},
};

// Each byte goes through unsigned char, because passing a negative char to tolower is undefined.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// A whole decimal integer within [min, max]; no sign games, no trailing characters.
bool readInteger(const std::string& word, long long min, long long max, long long& value)
{
    if (word.empty())
        return false;
    const char* text = word.c_str();
    // The first character must be a digit or a sign, which refuses the leading whitespace strtoll
    // would otherwise skip.
    if (!(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+'))
        return false;
    // errno is cleared first so an ERANGE left by an earlier call is not mistaken for an overflow
    // here.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    // Refuses input with no digits, such as "-", trailing characters, such as "12x", overflow and
    // values outside [min, max].
    if (errno == ERANGE || end == text || *end != '\0' || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

bool buttonFromName(const std::string& name, sf::Mouse::Button& button)
{
    for (const ButtonEntry& entry : BUTTONS)
        if (lowerCase(name) == entry.name)
        {
            button = entry.button;
            return true;
        }
    return false;
}

// Returns null for buttons missing from the table; formatEvent writes no line for them.
const char* buttonName(sf::Mouse::Button button)
{
    for (const ButtonEntry& entry : BUTTONS)
        if (entry.button == button)
            return entry.name;
    return nullptr;
}

// The bytes encodeKey leaves as they are and decodeKey accepts without escaping.
bool plainKeyCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

/// Letters, digits, '.', '_' and '-' as they are; every other byte as %XX, so the key is one word.
std::string encodeKey(const std::string& key)
{
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : key)
    {
        if (plainKeyCharacter(c))
        {
            encoded += c;
            continue;
        }
        // Example: a space, byte 0x20, becomes "%20", written as the high nibble and then the low
        // nibble.
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += DIGITS[byte >> 4];
        encoded += DIGITS[byte & 0xF];
    }
    return encoded;
}

// Accepts either case; encodeKey writes only upper case.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// False for a character that should have been escaped or an escape that is not %XX.
bool decodeKey(const std::string& word, std::string& key)
{
    key.clear();
    for (std::size_t i = 0; i < word.size(); ++i)
    {
        if (word[i] != '%')
        {
            if (!plainKeyCharacter(word[i]))
                return false;
            key += word[i];
            continue;
        }
        // An escape needs two characters after '%', so a word ending in "%4" fails.
        if (i + 2 >= word.size())
            return false;
        const int high = hexValue(word[i + 1]);
        const int low = hexValue(word[i + 2]);
        if (high < 0 || low < 0)
            return false;
        // Example: "%2F" gives 2*16 + 15 = 47.
        key += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // An empty key is refused.
    return !key.empty();
}

bool isHash(const std::string& word)
{
    // Exactly HASH_DIGITS lower-case hexadecimal digits; upper-case digits are refused.
    return word.size() == InputScript::HASH_DIGITS &&
           std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isVersion(const std::string& word)
{
    // One to MAX_VERSION_LENGTH printable ASCII characters with no space.
    return !word.empty() && word.size() <= InputScript::MAX_VERSION_LENGTH &&
           std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 127; });
}

/// One line without its line break; false at the end of the input. A line longer than the limit is cut
/// there and reported by `tooLong`, without reading the rest of it into memory.
bool readLine(std::istream& in, std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    // Reads byte by byte from the stream buffer, so an overlong line never reaches memory.
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return false;
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc())
    {
        any = true;
        if (c == '\n')
            return true;
        // The rest of an overlong line stays unread; parse throws on such a line before it reads
        // another.
        if (line.size() == InputScript::MAX_LINE_LENGTH)
        {
            tooLong = true;
            return true;
        }
        line += static_cast<char>(c);
    }
    // A last line without a line break still counts, and empty input gives false. A '\r' before
    // the break stays in the line and is later dropped by splitWords as whitespace.
    return any;
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    // Words are split on any run of whitespace, so words are never empty.
    while (in >> word)
        words.push_back(word);
    return words;
}
} // namespace

std::string InputScript::keyName(sf::Keyboard::Key key)
{
    // Relies on A..Z, Num0..Num9 and F1..F15 each being contiguous in the key enum. Examples: "W",
    // "Num3", "F5".
    if (key >= sf::Keyboard::A && key <= sf::Keyboard::Z)
        return std::string(1, static_cast<char>('A' + (key - sf::Keyboard::A)));
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9)
        return "Num" + std::to_string(key - sf::Keyboard::Num0);
    if (key >= sf::Keyboard::F1 && key <= sf::Keyboard::F15)
        return "F" + std::to_string(key - sf::Keyboard::F1 + 1);
    for (const KeyEntry& entry : NAMED_KEYS)
        if (entry.key == key)
            return entry.name;
    // Empty for keys without a name, which makes formatEvent skip them.
    return "";
}

bool InputScript::keyFromName(const std::string& name, sf::Keyboard::Key& key)
{
    const std::string lower = lowerCase(name);
    // Matching ignores case, so "w" and "W" both give W.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
    {
        key = static_cast<sf::Keyboard::Key>(sf::Keyboard::A + (lower[0] - 'a'));
        return true;
    }
    long long number = 0;
    // Only "num" followed by exactly one digit is accepted.
    if (lower.size() == 4 && lower.compare(0, 3, "num") == 0 && readInteger(lower.substr(3), 0, 9, number))
    {
        key = static_cast<sf::Keyboard::Key>(sf::Keyboard::Num0 + number);
        return true;
    }
    // 'f' followed by a digit, read as 1 to 15. "f0" and "f16" fail, while "f05" is read as F5.
    if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1])) &&
        readInteger(lower.substr(1), 1, 15, number))
    {
        key = static_cast<sf::Keyboard::Key>(sf::Keyboard::F1 + (number - 1));
        return true;
    }
    for (const KeyEntry& entry : NAMED_KEYS)
        if (lowerCase(entry.name) == lower)
        {
            key = entry.key;
            return true;
        }
    return false;
}

std::string InputScript::parseLine(const std::string& text, ScriptLine& line)
{
    // The line is reset first, so a failed parse leaves it BLANK.
    line = ScriptLine{};
    // Everything from the first '#' on is a comment. A blank or comment-only line succeeds as
    // BLANK.
    const std::vector<std::string> words = splitWords(text.substr(0, text.find('#')));
    if (words.empty())
        return "";

    if (words[0] == "version")
    {
        if (words.size() != 2 || !isVersion(words[1]))
            return "'version' takes one word of at most " + std::to_string(MAX_VERSION_LENGTH) + " characters";
        line.kind = ScriptLine::VERSION;
        line.version = words[1];
        return "";
    }
    if (words[0] == "level")
    {
        // The key is decoded straight into line.level.key; the hash is kept as written.
        if (words.size() != 3 || !decodeKey(words[1], line.level.key) || !isHash(words[2]))
            return "'level' takes the level's name (%XX for other characters than letters, digits, '.', '_' "
                   "and '-') and its hash of " +
                   std::to_string(HASH_DIGITS) + " hexadecimal digits";
        line.kind = ScriptLine::LEVEL;
        line.level.hash = words[2];
        return "";
    }

    if (words[0] == "difficulty")
    {
        const std::optional<Difficulty> difficulty =
            words.size() == 2 ? difficultyFromWord(words[1]) : std::nullopt;
        if (!difficulty)
            return "'difficulty' takes one of easy, normal and hard";
        line.kind = ScriptLine::DIFFICULTY;
        line.difficulty = *difficulty;
        return "";
    }

    long long number = 0;
    if (words[0] == "seed" || words[0] == "frames")
    {
        if (words.size() != 2)
            return "'" + words[0] + "' takes one number";
        if (words[0] == "seed")
        {
            // Seeds must fit in std::uint32_t, so the cast below cannot wrap.
            if (!readInteger(words[1], 0, UINT32_MAX, number))
                return "seed must be a whole number from 0 to " + std::to_string(UINT32_MAX);
            line.kind = ScriptLine::SEED;
            line.seed = static_cast<std::uint32_t>(number);
            return "";
        }
        if (!readInteger(words[1], 0, MAX_FRAME, number))
            return "frames must be a whole number from 0 to " + std::to_string(MAX_FRAME);
        line.kind = ScriptLine::FRAMES;
        line.frames = number;
        return "";
    }

    // Any line that is not a header must start with a frame number.
    if (!readInteger(words[0], 0, MAX_FRAME, number))
        return "a line starts with a frame number from 0 to " + std::to_string(MAX_FRAME) +
               ", 'seed' or 'frames'";
    if (words.size() < 2)
        return "missing event after the frame number";
    line.timed.frame = number;
    sf::Event& event = line.timed.event;
    const std::string& what = words[1];

    if (what == "key_down" || what == "key_up")
    {
        if (words.size() != 3)
            return what + " takes one key name";
        sf::Keyboard::Key key = sf::Keyboard::Unknown;
        if (!keyFromName(words[2], key))
            return "unknown key '" + words[2] + "'";
        event = MadeEvents::key(what == "key_down", key);
    }
    else if (what == "button_down" || what == "button_up")
    {
        if (words.size() != 3)
            return what + " takes one button name (left, right or middle)";
        sf::Mouse::Button button = sf::Mouse::Left;
        if (!buttonFromName(words[2], button))
            return "unknown button '" + words[2] + "' (left, right or middle)";
        event = MadeEvents::button(what == "button_down", button);
    }
    else if (what == "cursor")
    {
        long long x = 0;
        long long y = 0;
        // Coordinates are limited to plus or minus MAX_CURSOR, so the casts to int below fit.
        if (words.size() != 4 || !readInteger(words[2], -MAX_CURSOR, MAX_CURSOR, x) ||
            !readInteger(words[3], -MAX_CURSOR, MAX_CURSOR, y))
            return "cursor takes two whole window pixels within +-" + std::to_string(MAX_CURSOR);
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {static_cast<int>(x), static_cast<int>(y)};
    }
    else
    {
        return "unknown event '" + what + "' (key_down, key_up, button_down, button_up or cursor)";
    }
    // The kind is set only after the event has been built, so an error return leaves the line
    // BLANK.
    line.kind = ScriptLine::EVENT;
    return "";
}

std::string InputScript::formatEvent(const TimedEvent& timed)
{
    const sf::Event& event = timed.event;
    const std::string frame = std::to_string(timed.frame) + " ";
    switch (event.type)
    {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
    {
        const std::string name = keyName(event.key.code);
        // Keys without a name give no line at all rather than a line parse would refuse.
        if (name.empty())
            return "";
        return frame + (event.type == sf::Event::KeyPressed ? "key_down " : "key_up ") + name;
    }
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
    {
        const char* name = buttonName(event.mouseButton.button);
        if (!name)
            return "";
        return frame + (event.type == sf::Event::MouseButtonPressed ? "button_down " : "button_up ") + name;
    }
    case sf::Event::MouseMoved:
        // Coordinates are written as they are; parse refuses values beyond MAX_CURSOR when reading
        // them back.
        return frame + "cursor " + std::to_string(event.mouseMove.x) + " " +
               std::to_string(event.mouseMove.y);
    default:
        return "";
    }
}

std::string InputScript::formatSeed(std::uint32_t seed)
{
    return "seed " + std::to_string(seed);
}

std::string InputScript::formatFrames(std::int64_t frames)
{
    return "frames " + std::to_string(frames);
}

std::string InputScript::formatVersion(const std::string& version)
{
    return "version " + version;
}

std::string InputScript::formatLevel(const LevelStamp& level)
{
    // encodeKey keeps a key with spaces as one word; the hash is written unchanged.
    return "level " + encodeKey(level.key) + " " + level.hash;
}

std::string InputScript::formatDifficulty(Difficulty difficulty)
{
    return std::string("difficulty ") + difficultyWord(difficulty);
}

InputScript InputScript::parse(std::istream& in, const std::string& sourceName, std::size_t maxEvents)
{
    InputScript script;
    std::string text;
    bool tooLong = false;
    long long lineNumber = 0;
    // Frames may repeat but not go back. Example: a line at frame 3 after one at frame 5 fails
    // with "frame 3 comes after frame 5".
    std::int64_t lastFrame = 0;
    while (readLine(in, text, tooLong))
    {
        ++lineNumber;
        ScriptLine line;
        std::string error = tooLong ? "line longer than " + std::to_string(MAX_LINE_LENGTH) + " characters"
                                    : parseLine(text, line);
        if (error.empty() && line.kind == ScriptLine::EVENT && line.timed.frame < lastFrame)
            error = "frame " + std::to_string(line.timed.frame) + " comes after frame " +
                    std::to_string(lastFrame);
        // The event after the first maxEvents is refused before it is stored.
        if (error.empty() && line.kind == ScriptLine::EVENT && script.events_.size() == maxEvents)
            error = "more than " + std::to_string(maxEvents) + " events";
        if (!error.empty())
            throw Exception(sourceName + ":" + std::to_string(lineNumber) + ": " + error);
        switch (line.kind)
        {
        case ScriptLine::EVENT:
            lastFrame = line.timed.frame;
            script.events_.push_back(line.timed);
            break;
        case ScriptLine::SEED:
            script.seed_ = line.seed;
            break;
        case ScriptLine::FRAMES:
            script.frames_ = line.frames;
            break;
        case ScriptLine::VERSION:
            script.version_ = line.version;
            break;
        case ScriptLine::LEVEL:
            script.level_ = line.level;
            break;
        case ScriptLine::DIFFICULTY:
            script.difficulty_ = line.difficulty;
            break;
        case ScriptLine::BLANK:
            break;
        }
    }
    return script;
}

InputScript InputScript::loadFile(const std::string& path, const std::string& what)
{
    std::error_code error;
    std::ifstream in;
    // The error_code overload keeps a missing path or a directory from throwing; the stream then
    // stays closed and the message below is thrown.
    if (std::filesystem::is_regular_file(path, error))
        in.open(path, std::ios::binary);
    if (!in.is_open())
        throw Exception("Could not read " + what + ": " + path);
    InputScript script = parse(in, path);
    // bad() after parsing catches read failures partway through the file.
    if (in.bad())
        throw Exception("Could not read " + what + ": " + path);
    return script;
}
