/*
 * Turns the game's state after each frame into log lines and running totals. afterFrame notices a
 * new game by a new top scene, counts kills, rounds, hits and deaths, and passes the frame on to
 * the level-use and stall trackers, whose lines it writes too. write both keeps each line and
 * sends it to the stream. finish sends the level-use tally only to the stream, and summary formats
 * the totals as one line.
 */
#include "autoplay/RunLog.hpp"

#include "actors/Player.hpp"
#include "autoplay/WorldView.hpp"
#include "core/SceneManager.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "objects/PhysicalScene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

RunLog::RunLog(std::ostream& stream) : out_(stream) {}

void RunLog::write(const std::string& line)
{
    lines_.push_back(line);
    out_ << line << '\n';
    out_.flush();
}

void RunLog::afterFrame(std::int64_t frame)
{
    // Frames are numbered from 0, so frame 99 means 100 have run.
    totals_.frames = frame + 1;
    const Scene* top = SceneManager::instance()->topmost<const Scene>();
    if (!top)
        return;
    if (top != scene_)
    {
        // The first scene starts the run; each later one counts as a restart, and per-game state
        // starts over with it.
        if (scene_)
            ++totals_.restarts;
        scene_ = top;
        // With round_ at 0, the new game logs its first non-zero round as soon as the player is
        // alive.
        round_ = 0;
        playerDead_ = false;
        struck_ = false;
        lastHealth_ = Player::currentPlayer ? Player::currentPlayer->getHealth() : 0.0f;
        stalls_.restart(frame);
    }

    // A zombie killed in a frame is listed, marked dead, until the next frame's update removes it.
    for (std::size_t i = 0; i < top->getObjectCount(); ++i)
    {
        const Object* object = top->getObject(i);
        if (object && object->getType() == OBJECT_TYPE_ZOMBIE && object->isDead())
            ++totals_.kills;
    }

    const WorldView view = WorldView::capture();
    const Player* player = Player::currentPlayer;
    const bool alive = player && !player->isDead();
    if (alive)
        totals_.points = player->getPoints();
    const std::uint32_t current = RoundCounter::current ? RoundCounter::current->getRound() : 0;
    if (alive && current != round_)
    {
        round_ = current;
        totals_.highestRound = std::max(totals_.highestRound, round_);
        char line[256];
        std::snprintf(line, sizeof line, "round %u frame %lld points %d health %.0f kills %lld weapon %s",
                      round_, static_cast<long long>(frame), player->getPoints(),
                      static_cast<double>(player->getHealth()), static_cast<long long>(totals_.kills),
                      player->getWeapon().name.c_str());
        write(line);
    }
    // Only a game's first drop in health is logged. lastHealth_ follows every frame, so the drop
    // is measured against the frame before.
    if (player && !struck_ && player->getHealth() < lastHealth_)
    {
        struck_ = true;
        char line[128];
        std::snprintf(line, sizeof line, "struck round %u frame %lld health %.0f", round_,
                      static_cast<long long>(frame), static_cast<double>(player->getHealth()));
        write(line);
    }
    if (player)
        lastHealth_ = player->getHealth();
    // Logged once per game: playerDead_ holds until a new scene resets it.
    if (!alive && !playerDead_)
    {
        playerDead_ = true;
        ++totals_.deaths;
        char line[160];
        std::snprintf(line, sizeof line, "died round %u frame %lld points %lld kills %lld", round_,
                      static_cast<long long>(frame), static_cast<long long>(totals_.points),
                      static_cast<long long>(totals_.kills));
        write(line);
    }

    if (view.scene)
        for (const std::string& line : use_.afterFrame(*view.scene, frame))
            write(line);

    const StallReport stalled = stalls_.afterFrame(frame, view, round_, totals_.kills);
    // Kept as maximums, so a later game with shorter stretches does not lower them.
    totals_.longestQuiet = std::max(totals_.longestQuiet, stalls_.getLongestQuiet());
    totals_.longestStuck = std::max(totals_.longestStuck, stalls_.getLongestStuck());
    if (!stalled.round.empty())
    {
        ++totals_.stalls;
        write(stalled.round);
    }
    for (const std::string& line : stalled.zombies)
    {
        ++totals_.stuck;
        write(line);
    }
}

void RunLog::finish()
{
    // Output only: the lines kept are what happened while frames ran, the same for a game and the sim.
    for (const std::string& line : use_.finish())
        out_ << line << '\n';
    out_.flush();
}

std::string RunLog::summary(const RunTotals& t, double seconds)
{
    char line[320];
    // fps is frames per second of wall time, or 0 when no time was measured: 6000 frames in 2.5 s
    // give 2400.
    std::snprintf(line, sizeof line,
                  "summary frames %lld rounds %u kills %lld deaths %lld restarts %lld stalls %lld quiet %lld "
                  "stuck %lld stuck-longest %lld points %lld seconds %.2f fps %.0f",
                  static_cast<long long>(t.frames), t.highestRound, static_cast<long long>(t.kills),
                  static_cast<long long>(t.deaths), static_cast<long long>(t.restarts),
                  static_cast<long long>(t.stalls), static_cast<long long>(t.longestQuiet),
                  static_cast<long long>(t.stuck), static_cast<long long>(t.longestStuck),
                  static_cast<long long>(t.points), seconds,
                  seconds > 0.0 ? static_cast<double>(t.frames) / seconds : 0.0);
    return line;
}
