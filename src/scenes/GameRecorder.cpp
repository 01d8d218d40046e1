#include "scenes/GameRecorder.hpp"

#include "actors/Player.hpp"
#include "core/Timer.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

#include <algorithm>
#include <climits>

namespace
{
int clampedToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
} // namespace

GameRecorder::GameRecorder(std::string levelKey) : levelKey_(std::move(levelKey)) {}

void GameRecorder::afterStep(const Player* player, const RoundCounter* counter)
{
    if (finished_)
        return;
    // A player leaves its scene only by dying (marked in one step, removed at the next update).
    if (!player)
    {
        finish();
        return;
    }
    started_ = true;
    ++framesPlayed_;
    // Without a counter the game cannot have gone past its first round, as the game-over notice says.
    result_.round = counter ? clampedToInt(counter->getRound()) : 1;
    result_.kills = player->getKills();
    result_.points = clampedToInt(player->getPointsEarned());
    result_.seconds = static_cast<double>(framesPlayed_) * static_cast<double>(TIMER_STEP);
    if (player->isDead())
        finish();
}

void GameRecorder::finish()
{
    if (finished_ || !started_)
        return;
    finished_ = true;
    RecordsStore* records = RecordsStore::instance();
    const LevelRecord* before = records->find(levelKey_);
    bestRoundBefore_ = before ? before->bestRound : 0;
    newBest_ = records->addGame(levelKey_, result_);
    // The first few finished games teach; after them the hints turn themselves off.
    SettingsStore* store = SettingsStore::instance();
    Settings settings = store->settings();
    if (settings.hints)
    {
        ++settings.hintedGames;
        settings.hints = settings.hintedGames < HINTED_GAMES;
        store->update(settings);
    }
}
