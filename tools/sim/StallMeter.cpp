/*
 * Decides, once every CHECK_FRAMES frames, whether a round is still moving. afterFrame keeps the
 * round and the frame of the last progress. measureProgress compares the current check with what
 * it stored at the previous one: kill count, zombie count, total window health and each zombie's
 * best cost to the player on the grid. A round whose quiet stretch reaches STALL_FRAMES yields one
 * report line. restart must run when a new game begins, so counts stored from the old game are not
 * read as progress.
 */
#include "sim/StallMeter.hpp"

#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "sim/WorldView.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
/// A new best distance must beat the old by a step along the grid to count.
constexpr float PROGRESS_COST = 1.0f;
/// Stuck zombies listed in a stall report.
constexpr std::size_t LISTED_ZOMBIES = 8;
} // namespace

void StallMeter::restart(std::int64_t frame)
{
    grid.rebuild({});
    nearest.clear();
    lastProgress = frame;
    // Minus one means no kill count is stored yet, so the first check takes no kills from a count
    // that spans earlier games.
    lastKills = -1;
    lastAlive = 0;
    lastBoards = 0.0f;
    round = 0;
    reported = false;
}

std::string StallMeter::afterFrame(std::int64_t frame, const WorldView& view, std::uint32_t currentRound,
                                   std::int64_t kills)
{
    // This is checked before the CHECK_FRAMES gate, so a new round resets the quiet stretch on the
    // frame it starts and can be reported again.
    if (currentRound != round)
    {
        round = currentRound;
        reported = false;
        lastProgress = frame;
    }
    if (frame % CHECK_FRAMES != 0)
        return "";
    if (measureProgress(view, kills))
        lastProgress = frame;
    longestQuiet = std::max(longestQuiet, frame - lastProgress);
    // There is at most one report per round. With checks every 60 frames, a last progress at frame
    // 1200 gives the report at the check of frame 4800.
    if (reported || frame - lastProgress < STALL_FRAMES)
        return "";
    reported = true;
    std::string report = "stall round " + std::to_string(round) + " frame " + std::to_string(frame) +
                         " alive " + std::to_string(view.zombies.size()) + " at";
    for (std::size_t i = 0; i < view.zombies.size() && i < LISTED_ZOMBIES; ++i)
    {
        const sf::Vector2f at = view.zombies[i]->getPosition();
        report += " (" + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) + ")";
    }
    return report;
}

bool StallMeter::measureProgress(const WorldView& view, std::int64_t kills)
{
    bool progress = view.zombies.empty() || !view.player;
    // Kills, and zombies let in by the director (the count grew by more than the kills took away).
    const std::int64_t killed = lastKills < 0 ? 0 : kills - lastKills;
    // Example: 10 alive at the last check and 3 kills since leaves 7 expected, so 9 alive now
    // means 2 were let in, which counts as progress.
    if (killed > 0 ||
        static_cast<std::int64_t>(view.zombies.size()) > static_cast<std::int64_t>(lastAlive) - killed)
        progress = true;
    lastKills = kills;
    lastAlive = view.zombies.size();

    float boards = 0.0f;
    for (const Window* window : view.windows)
        boards += window->getHealth();
    if (boards < lastBoards)
        progress = true;
    lastBoards = boards;

    if (!view.player)
    {
        nearest.clear();
        return true;
    }
    grid.zombieCostField(grid.cellAt(view.player->getPosition()), field);
    std::map<const Zombie*, float> still;
    for (const Zombie* zombie : view.zombies)
    {
        const int cell = grid.cellAt(zombie->getPosition());
        const float cost = cell == NavGrid::NO_CELL ? -1.0f : field[static_cast<std::size_t>(cell)];
        auto known = nearest.find(zombie);
        float best = cost;
        if (known != nearest.end())
        {
            best = known->second;
            // The cost is compared with the best recorded cost, not the last one. A zombie
            // creeping half a step per check therefore still counts once its total gain passes
            // PROGRESS_COST: with a best of 12, a cost of 10.9 counts, while 11.2 does not and
            // keeps 12.
            if (cost >= 0.0f && cost < best - PROGRESS_COST)
            {
                best = cost;
                progress = true;
            }
        }
        // A zombie seen for the first time, or with a negative best, starts from its current cost
        // without counting as progress. The swap drops zombies no longer in view.
        still[zombie] = best < 0.0f ? cost : best;
    }
    nearest.swap(still);
    return progress;
}
