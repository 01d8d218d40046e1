#pragma once

#include <string>

/// What one line of records is kept under, rendered to the records file's table name. The level's file name
/// alone (as every records file has had it) means the level shipped in the data folder; any other level adds
/// its content's hash, "corner_store@0123456789abcdef", so two different files of one name keep apart
/// records. A field added later appends its own part only when it differs from the default, so the tables
/// already written keep their meaning.
struct RecordKey
{
    /// The level's file name without folder or extension.
    std::string level;
    /// The hash of the level file's bytes; empty for a shipped level.
    std::string content;

    static constexpr char CONTENT_MARK = '@';

    /// The key of a level file as the game names it ("data/maps/farm.svg" or a path anywhere).
    static RecordKey forFile(const std::string& levelFile);
    std::string tableName() const;
    /// Reads a table name back; a name without a mark is a shipped level's.
    static RecordKey parse(const std::string& tableName);
};
