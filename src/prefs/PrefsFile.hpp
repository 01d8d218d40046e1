#pragma once

#include "prefs/TomlReading.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One of the player's files (settings or records) as a store uses it: read as untrusted input, put aside
/// as "<file>.bad" when bad, written atomically. Every problem is one warning line and play goes on.
class PrefsFile
{
public:
    /// Larger files are not ours: no reader is asked to parse them.
    static constexpr std::size_t MAX_BYTES = 4 << 20;

    /// what names the file in warnings: "settings", "records".
    PrefsFile(std::string path, std::string what);

    /// The file's values: defaults when it is missing (silently) or unusable (warned, moved aside); a copy
    /// is kept aside when some keys were bad.
    template <class T>
    T load(TomlReading<T> (*parse)(std::string_view text));

    /// Writes the whole file; a failure warns once until a write succeeds again. True when written.
    bool save(const std::string& text);
    /// A store found it cannot write what it holds as a file that reads back the same.
    void warnUnsavable();

    const std::string& path() const { return path_; }
    std::string badPath() const { return path_ + ".bad"; }

    /// "Warning: <message>" on one line: control characters (a path or parser message may hold any) are
    /// replaced so that the warning stays one line.
    static void warn(const std::string& message);

private:
    /// Null when the file is missing or unreadable (then warned and moved aside).
    std::optional<std::string> readText();
    void setAside(const std::string& reason);
    void keepBadCopy(const std::string& text, const std::vector<std::string>& keys);

    std::string path_;
    std::string what_;
    bool failing_ = false;
};

template <class T>
T PrefsFile::load(TomlReading<T> (*parse)(std::string_view text))
{
    const std::optional<std::string> text = readText();
    if (!text)
        return T{};
    TomlReading<T> reading = parse(*text);
    if (!reading.error.empty())
    {
        setAside(reading.error);
        return T{};
    }
    if (!reading.badKeys.empty())
        keepBadCopy(*text, reading.badKeys);
    return std::move(reading.value);
}
