#pragma once

#include "sim/NavGrid.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Zombie;
struct WorldView;

/// Finds rounds that stall: zombies alive, yet for a whole minute of game time none was killed or let
/// in, no window board was hit and no zombie came nearer to the player along the navigation grid than it
/// had been before.
class StallMeter
{
public:
    static constexpr std::int64_t CHECK_FRAMES = 60;
    static constexpr std::int64_t STALL_FRAMES = 3600;

    /// After every frame; `kills` counts the whole run. Returns a description of the stall the first time
    /// a round stalls, else an empty string.
    std::string afterFrame(std::int64_t frame, const WorldView& view, std::uint32_t round,
                           std::int64_t kills);
    /// Forgets everything measured but the longest quiet stretch: a new game begins.
    void restart(std::int64_t frame);
    /// The longest stretch, in frames, that zombies were alive without any of the progress above.
    std::int64_t getLongestQuiet() const { return longestQuiet; }

private:
    bool measureProgress(const WorldView& view, std::int64_t kills);

    NavGrid grid;
    std::vector<float> field;
    std::map<const Zombie*, float> nearest;
    std::int64_t lastProgress = 0;
    std::int64_t longestQuiet = 0;
    std::int64_t lastKills = 0;
    std::size_t lastAlive = 0;
    float lastBoards = 0.0f;
    std::uint32_t round = 0;
    bool reported = false;
};
