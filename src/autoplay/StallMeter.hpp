#pragma once

#include "autoplay/ZombieProgress.hpp"

#include <cstdint>
#include <string>
#include <vector>

class Zombie;
struct WorldView;

/// What a frame found stalled: at most one round line and any number of zombie lines.
struct StallReport
{
    std::string round;
    std::vector<std::string> zombies;
};

/// Finds zombies that stall and rounds that stall. A zombie stalls when for a whole minute of game time it
/// neither came nearer to the player along the navigation grid, nor hit window boards or the player, nor
/// waited in a queue behind zombies that did (see ZombieProgress), nor died. A round stalls when zombies
/// are alive, yet for a whole minute none was killed or let in and none made progress of its own.
class StallMeter
{
public:
    static constexpr std::int64_t CHECK_FRAMES = 60;
    static constexpr std::int64_t STALL_FRAMES = 3600;

    /// After every frame; `kills` counts the whole run. A round is reported the first time it stalls, a
    /// zombie the first time it does.
    StallReport afterFrame(std::int64_t frame, const WorldView& view, std::uint32_t round, std::int64_t kills);
    /// Forgets everything measured but the longest quiet stretches: a new game begins.
    void restart(std::int64_t frame);
    /// The longest stretch, in frames, that zombies were alive and none made progress.
    std::int64_t getLongestQuiet() const { return longestQuiet_; }
    /// The longest stretch, in frames, that one zombie went without progress of its own.
    std::int64_t getLongestStuck() const { return longestStuck_; }

private:
    /// Kills and zombies let in by the director.
    bool countsChanged(const WorldView& view, std::int64_t kills);
    std::string roundLine(std::int64_t frame, const WorldView& view) const;
    std::vector<std::string> zombieLines(std::int64_t frame, const WorldView& view);

    ZombieProgress zombies_;
    bool progressSinceCheck_ = false;
    std::int64_t lastProgress_ = 0;
    std::int64_t longestQuiet_ = 0;
    std::int64_t longestStuck_ = 0;
    std::int64_t lastKills_ = 0;
    std::size_t lastAlive_ = 0;
    std::uint32_t round_ = 0;
    bool reported_ = false;
};
