#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One zombie kind of a round and how many of it are still to come.
struct SpawnEntry
{
    std::string name;
    std::int32_t count = 0;
};

/// The zombies of one round, in the order the level writes them.
class SpawnList
{
public:
    /// Appends the entry as given: the same name twice stays two entries, and a count of zero or below is
    /// kept but never drawn.
    void addEntry(const std::string& name, std::int32_t count);
    /// Sum of all counts, whatever their sign.
    std::int64_t totalCount() const;
    bool isExhausted() const;
    /// A name drawn with weight by the remaining counts, and used up.
    std::string drawRandom();
    const std::vector<SpawnEntry>& getEntries() const { return entries_; }

private:
    std::vector<SpawnEntry> entries_;
};
