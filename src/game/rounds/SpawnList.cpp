/*
 * Keeps a round's zombie kinds with their remaining counts and draws names weighted by those
 * counts, using up one of the drawn entry.
 */
#include "game/rounds/SpawnList.hpp"

#include "core/Random.hpp"

#include <algorithm>
#include <climits>

void SpawnList::addEntry(const std::string& name, std::int32_t count) { entries_.push_back({name, count}); }

std::int64_t SpawnList::totalCount() const
{
    std::int64_t total = 0;
    for (const SpawnEntry& entry : entries_)
        total += entry.count;
    return total;
}

bool SpawnList::isExhausted() const
{
    return std::none_of(entries_.begin(), entries_.end(), [](const SpawnEntry& e) { return e.count > 0; });
}

std::string SpawnList::drawRandom()
{
    // Widened and clamped: counts from the level may sum past what an int holds.
    const std::int64_t last = std::min<std::int64_t>(totalCount() - 1, INT_MAX);
    // With counts a:2, b:0, c:3 the total is 5 and c falls in 0..4; b is skipped, so 0 and 1 pick
    // a, and 2 to 4 pick c.
    const std::int64_t c = last < 0 ? 0 : randomInt(0, static_cast<int>(last));
    std::int64_t sum = 0;
    for (SpawnEntry& entry : entries_)
    {
        if (entry.count <= 0)
            continue;
        sum += entry.count;
        if (c < sum)
        {
            entry.count -= 1;
            return entry.name;
        }
    }
    // Reached only when no entry has a positive count; nothing is used up.
    return "out_of_range_zombie_error";
}
