/*
 * Turns the game's state after each frame into run totals and log lines. afterFrame inspects the
 * top scene, the player, the round counter and a stall detector; write keeps each line and echoes
 * it to the stream. A new top scene counts as a restart and resets the per-game round, the death
 * latch and the stall timing, while the first scene seen is not counted.
 */
#include "sim/RunLog.hpp"

#include "actors/Player.hpp"
#include "core/SceneManager.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "objects/Scene.hpp"
#include "sim/WorldView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

RunLog::RunLog(std::ostream& stream) : out(stream) {}

void RunLog::write(const std::string& line)
{
    lines.push_back(line);
    out << line << '\n';
    // Flushing puts each line on the stream at once, even if the run ends abruptly later.
    out.flush();
}

void RunLog::afterFrame(std::int64_t frame)
{
    totals.frames = frame + 1;
    const Scene* top = dynamic_cast<const Scene*>(SceneManager::instance()->top());
    if (!top)
        return;
    if (top != scene)
    {
        if (scene)
            ++totals.restarts;
        scene = top;
        round = 0;
        playerDead = false;
        stalls.restart(frame);
    }

    // A zombie killed in a frame is listed, marked dead, until the next frame's update removes it.
    for (std::size_t i = 0; i < top->getObjectCount(); ++i)
    {
        // Each dead zombie is counted once, in the frame it died, because it is no longer listed
        // by the next frame.
        const Object* object = top->getObject(i);
        if (object && object->getType() == OBJECT_TYPE_ZOMBIE && object->isDead())
            ++totals.kills;
    }

    const WorldView view = WorldView::capture();
    const Player* player = Player::currentPlayer;
    const bool alive = player && !player->isDead();
    if (alive)
        totals.points = player->getPoints();
    const std::uint32_t current = RoundCounter::current ? RoundCounter::current->getRound() : 0;
    // A line is written only when the round changes while the player lives, e.g. from 0 to 1 after
    // a restart; highestRound keeps the maximum across games.
    if (alive && current != round)
    {
        round = current;
        totals.highestRound = std::max(totals.highestRound, round);
        char line[256];
        std::snprintf(line, sizeof line, "round %u frame %lld points %d health %.0f kills %lld weapon %s",
                      round, static_cast<long long>(frame), player->getPoints(),
                      static_cast<double>(player->getHealth()), static_cast<long long>(totals.kills),
                      player->getWeapon().name.c_str());
        write(line);
    }
    // playerDead latches, so a death is counted and logged once per game until a new scene clears
    // it.
    if (!alive && !playerDead)
    {
        playerDead = true;
        ++totals.deaths;
        char line[160];
        std::snprintf(line, sizeof line, "died round %u frame %lld points %lld kills %lld", round,
                      static_cast<long long>(frame), static_cast<long long>(totals.points),
                      static_cast<long long>(totals.kills));
        write(line);
    }

    const StallReport stalled = stalls.afterFrame(frame, view, round, totals.kills);
    totals.longestQuiet = std::max(totals.longestQuiet, stalls.getLongestQuiet());
    totals.longestStuck = std::max(totals.longestStuck, stalls.getLongestStuck());
    // Each non-empty round report counts as one stall, and each zombie line as one stuck zombie.
    if (!stalled.round.empty())
    {
        ++totals.stalls;
        write(stalled.round);
    }
    for (const std::string& line : stalled.zombies)
    {
        ++totals.stuck;
        write(line);
    }
}
