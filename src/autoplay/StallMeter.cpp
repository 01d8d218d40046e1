/*
 * Decides frame by frame whether the round or single zombies have stalled. ZombieProgress observes
 * every frame for blows on boards and the player. The fuller measure, the count check and the
 * building of lines run only on frames divisible by CHECK_FRAMES. Each round and each zombie is
 * reported once, when its quiet reaches STALL_FRAMES.
 */
#include "autoplay/StallMeter.hpp"

#include "actors/Zombie.hpp"
#include "autoplay/WorldView.hpp"

#include <algorithm>
#include <cmath>

namespace
{
/// Zombies listed in a round's stall line.
constexpr std::size_t LISTED_ZOMBIES = 8;

std::string rounded(float value) { return std::to_string(std::lround(value)); }
} // namespace

void StallMeter::restart(std::int64_t frame)
{
    zombies_.restart();
    progressSinceCheck_ = false;
    lastProgress_ = frame;
    // The value -1 marks that no kill count is known yet, so the first check counts zero kills
    // rather than the run's whole total.
    lastKills_ = -1;
    lastAlive_ = 0;
    round_ = 0;
    reported_ = false;
}

StallReport StallMeter::afterFrame(std::int64_t frame, const WorldView& view, std::uint32_t currentRound,
                                   std::int64_t kills)
{
    // A change of round restarts the quiet clock and allows one more round line.
    if (currentRound != round_)
    {
        round_ = currentRound;
        reported_ = false;
        lastProgress_ = frame;
    }
    if (zombies_.observe(frame, view))
        progressSinceCheck_ = true;
    StallReport report;
    // Only frames 0, 60, 120 and so on are checked, and progress seen by observe in between is
    // carried in progressSinceCheck_.
    if (frame % CHECK_FRAMES != 0)
        return report;

    if (zombies_.measure(frame, view))
        progressSinceCheck_ = true;
    // An empty building or a missing player also resets the clock, so quiet builds up only while
    // zombies are alive and someone can be reached.
    if (countsChanged(view, kills) || progressSinceCheck_ || view.zombies.empty() || !view.player)
        lastProgress_ = frame;
    progressSinceCheck_ = false;
    longestQuiet_ = std::max(longestQuiet_, frame - lastProgress_);
    report.zombies = zombieLines(frame, view);
    // Example: with last progress at frame 1200, the check at frame 4800 gives 3600, so the round
    // line is written then and not again this round.
    if (!reported_ && frame - lastProgress_ >= STALL_FRAMES)
    {
        reported_ = true;
        report.round = roundLine(frame, view);
    }
    return report;
}

bool StallMeter::countsChanged(const WorldView& view, std::int64_t kills)
{
    // Let in: the count grew by more than the kills took away.
    const std::int64_t killed = lastKills_ < 0 ? 0 : kills - lastKills_;
    // Any kill counts. With no kills since the last check, a rise in the live count means zombies
    // were let in: 3 then 4 alive is a change.
    const bool changed = killed > 0 || static_cast<std::int64_t>(view.zombies.size()) >
                                           static_cast<std::int64_t>(lastAlive_) - killed;
    lastKills_ = kills;
    lastAlive_ = view.zombies.size();
    return changed;
}

std::string StallMeter::roundLine(std::int64_t frame, const WorldView& view) const
{
    std::string line = "stall round " + std::to_string(round_) + " frame " + std::to_string(frame) + " alive " +
                       std::to_string(view.zombies.size()) + " at";
    // Lists, in the view's order, the positions of at most LISTED_ZOMBIES zombies, rounded to
    // whole pixels.
    for (std::size_t i = 0; i < view.zombies.size() && i < LISTED_ZOMBIES; ++i)
    {
        const sf::Vector2f at = view.zombies[i]->getPosition();
        line += " (" + rounded(at.x) + "," + rounded(at.y) + ")";
    }
    return line;
}

std::vector<std::string> StallMeter::zombieLines(std::int64_t frame, const WorldView& view)
{
    std::vector<std::string> lines;
    for (const Zombie* zombie : view.zombies)
    {
        ZombieProgress::Record* record = zombies_.find(zombie);
        if (!record)
            continue;
        const std::int64_t stuck = frame - record->lastProgress;
        longestStuck_ = std::max(longestStuck_, stuck);
        // longestStuck_ is updated before this test, so it keeps growing for a zombie already
        // reported.
        if (record->reported || stuck < STALL_FRAMES)
            continue;
        record->reported = true;
        const sf::Vector2f at = zombie->getPosition();
        lines.push_back("stall round " + std::to_string(round_) + " frame " + std::to_string(frame) + " zombie " +
                        std::to_string(record->id) + " at (" + rounded(at.x) + ", " + rounded(at.y) + ") kind " +
                        zombie->getKindName());
    }
    return lines;
}
