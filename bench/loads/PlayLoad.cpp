/*
 * Plays the game headless with a bot: a lead-in of LEAD_IN_FRAMES numbered below zero from round
 * 1, then a jump to ROUND at frame 0, after which the zombies are topped up to the cap before
 * every frame. Frames from WARM_UP_FRAMES on are measured: gameFrame times the scene update and
 * the audio layer's frame end apart, counting heap calls in each, and tally compares the player
 * with what remember stored after the previous frame. Planted faults from FaultInjection change
 * the game's state around each frame, and verdict reports every check that failed.
 */
#include "PlayLoad.hpp"

#include "BenchScene.hpp"

#include "support/AllocationCounter.hpp"
#include "support/FaultInjection.hpp"

#include "actors/Player.hpp"
#include "audio/AudioPlayer.hpp"
#include "autoplay/Bot.hpp"
#include "core/Application.hpp"
#include "core/Clock.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "core/SoundEvents.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/SpawnList.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/TestScene.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
constexpr int WARM_UP_FRAMES = 120;
constexpr std::uint32_t SEED = 11;
// The player's health is set to this before every frame, so one game lasts the whole run.
constexpr float UNDYING = 1e9f;
/// Four minutes of the game as it comes, from round 1, in which the bot buys a better gun and opens doors.
constexpr int LEAD_IN_FRAMES = 14400;
/// Less than this walked over the run is standing still.
constexpr double LEAST_WALK = 200.0;
/// The audio layer's share of the frame update that the bench claims at most.
constexpr double AUDIO_SHARE = 0.02;
/// What the planted fault adds to the audio layer's frame end.
constexpr auto SLOW_AUDIO_SPIN = std::chrono::microseconds(200);
} // namespace

PlayLoad::PlayLoad(int frames, FaultInjection& faults) : frames_(frames), faults_(faults) {}

bool PlayLoad::run()
{
    // Clears scenes and input state left from an earlier run before this game is built.
    SceneManager::instance()->popAll();
    Input::instance()->resetEdges();
    Input::instance()->clearLiveState();
    seedRandomForTests(SEED);
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    // The raw pointer is taken before ownership moves into initHeadless.
    scene_ = owned.get();
    AudioPlayer audio;
    SoundEvents::instance()->setSink(&audio);
    application.initHeadless(std::move(owned));
    parts_ = BenchScene::of(*scene_);
    Bot bot;
    // Saved so the run's changes, such as the muted effects volume of the MUTED fault, are put
    // back at the end.
    const Settings saved = SettingsStore::instance()->settings();
    if (faults_.kind() == FaultInjection::MUTED)
    {
        Settings muted = saved;
        muted.effectsVolume = 0.0f;
        SettingsStore::instance()->update(muted);
    }

    // The cap is the scene's own; held below it by one when the planted fault asks, which the cap check must
    // catch.
    const int cap = parts_.director->getMaxAlive();
    const int target = cap - (faults_.kind() == FaultInjection::ALIVE ? 1 : 0);
    // Applies the faults before the first lead-in frame; with a negative frame only BROKE takes
    // effect here.
    plantAfter(-LEAD_IN_FRAMES, Player::currentPlayer->getPosition());
    // Gives the first frame's comparisons of points, clip and position a baseline.
    remember(*Player::currentPlayer);
    // E.g. with 1000 measured frames this runs from -14400 to 1119: the lead-in, 120 warm-up
    // frames, then the measured ones.
    for (int frame = -LEAD_IN_FRAMES; frame < WARM_UP_FRAMES + frames_; ++frame)
    {
        if (frame == 0)
            jumpToLateRound();
        // Before frame 0 the game spawns on its own and the zombies are only counted; from then on
        // alive is the count after topping up, before the frame runs.
        const int alive = frame >= 0 ? topUp(target) : scene_->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
        Player::currentPlayer->setHealth(UNDYING);
        // The position before the frame, which the STAND_STILL fault restores afterwards.
        const sf::Vector2f heldAt = Player::currentPlayer->getPosition();
        plantBefore(frame);
        const FrameCost cost =
            gameFrame(bot.eventsFor(frame + LEAD_IN_FRAMES), audio, frame >= WARM_UP_FRAMES);
        // A scene other than the game on top, a finished scene or no player means the game ended,
        // and nothing after it could be measured.
        if (SceneManager::instance()->top() != scene_ || scene_->isFinished() || !Player::currentPlayer)
        {
            std::fprintf(stderr, "FAIL play: the game ended at frame %d\n", frame);
            return false;
        }
        plantAfter(frame, heldAt);
        // The count after the frame, against alive, gives the deaths and the check that the cap
        // was never exceeded.
        const int after = scene_->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
        if (frame >= WARM_UP_FRAMES)
        {
            samples_.add(cost.updateMs, scene_->getLastStepSeconds() * 1000.0, alive, cost.heapCalls);
            audio_.add(cost.audioMs, cost.updateMs, cost.audioHeapCalls, cost.soundsStarted);
            audioHeapCallsElsewhere_ += cost.heapCallsElsewhere;
            tally(*Player::currentPlayer, cap, alive, after);
        }
        else if (frame < 0 && Player::currentPlayer->getPoints() < lastPoints_)
        {
            ++leadInPurchases_;
        }
        remember(*Player::currentPlayer);
    }
    SceneManager::instance()->popAll();
    SettingsStore::instance()->update(saved);
    if (!audio.hasDevice())
    {
        std::fprintf(stderr, "FAIL play: no audio device (GameBench plays on OpenAL's null device)\n");
        return false;
    }
    return verdict();
}

void PlayLoad::jumpToLateRound()
{
    // The director made its round counter when it was added; the rounds between are skipped.
    while (RoundCounter::current->getRound() < ROUND)
        RoundCounter::current->advance();
    strength_ = parts_.director->getStrengthMultiplier();
}

int PlayLoad::topUp(int target)
{
    // Makes one spawn call per missing zombie and none when the target is already met.
    for (int alive = scene_->countObjectsOfType(OBJECT_TYPE_ZOMBIE); alive < target; ++alive)
    {
        // An exhausted mix is refilled with the last of the director's round templates.
        if (mix_.isExhausted())
            mix_ = parts_.director->getRoundTemplates().back();
        const int point = randomInt(0, static_cast<int>(parts_.spawnPoints.size()) - 1);
        parts_.spawnPoints[static_cast<std::size_t>(point)]->spawn(mix_.drawRandom(), strength_);
    }
    // Counted again: a spawn that made no zombie must not pass for one.
    return scene_->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
}

void PlayLoad::plantBefore(int frame)
{
    // Empties clip and reserve on every frame from 0, so no shot can be counted.
    if (frame >= 0 && faults_.kind() == FaultInjection::EMPTY_GUN)
    {
        WeaponInfo& weapon = Player::currentPlayer->getWeapon();
        weapon.clip = 0;
        weapon.reserve = 0;
    }
}

void PlayLoad::plantAfter(int frame, sf::Vector2f heldAt)
{
    Player& player = *Player::currentPlayer;
    // Empties the gun again after the frame, so the clip that remember stores is also zero.
    plantBefore(frame);
    if (frame >= 0 && faults_.kind() == FaultInjection::STAND_STILL)
    {
        // Undoes the frame's movement, so the walking check sees the player stand still.
        player.setPosition(heldAt);
        player.setVelocity(0.0f, 0.0f);
    }
    // Zeroing points every frame, the lead-in included, leaves no drop in points to count as a
    // purchase.
    if (faults_.kind() == FaultInjection::BROKE)
        player.setPoints(0);
}

PlayLoad::FrameCost PlayLoad::gameFrame(const std::vector<sf::Event>& events, const AudioPlayer& audio,
                                        bool measured)
{
    // The game's frame (Application::runFrame), with the scene update and the audio layer timed on their own.
    using SteadyClock = std::chrono::steady_clock;
    FrameCost cost;
    // Edges are reset before this frame's events, so only these events set them.
    Input::instance()->resetEdges();
    EventHandler::instance()->pumpEvents();
    for (const sf::Event& event : events)
        EventHandler::instance()->handleEvent(event);
    Clock::instance()->tick();
    RenderWindowUser::instance()->clear();
    std::uint64_t before = AllocationCounter::calls();
    AllocationCounter::start();
    SteadyClock::time_point started = SteadyClock::now();
    scene_->update();
    cost.updateMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
    AllocationCounter::stop();
    // The difference in the counter's total across the started window is the update's heap calls.
    cost.heapCalls = AllocationCounter::calls() - before;

    // The audio layer's heap calls are this thread's: OpenAL's mixer and the ambient loop's stream run
    // on threads of their own meanwhile, whose calls are counted apart.
    const std::uint64_t startsBefore = audio.voices().startCount();
    before = AllocationCounter::calls();
    const std::uint64_t ownBefore = AllocationCounter::callsOnThisThread();
    AllocationCounter::start();
    started = SteadyClock::now();
    SoundEvents::instance()->endFrame();
    // The planted allocation falls inside the audio layer's timed and counted window, and only on
    // measured frames.
    if (measured && faults_.plantNow(FaultInjection::ALLOCATION))
        AllocationCounter::touchHeap();
    if (measured && faults_.kind() == FaultInjection::SLOW_AUDIO)
        for (const auto spun = SteadyClock::now(); SteadyClock::now() - spun < SLOW_AUDIO_SPIN;)
        {
        }
    cost.audioMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
    const std::uint64_t own = AllocationCounter::callsOnThisThread() - ownBefore;
    AllocationCounter::stop();
    cost.audioHeapCalls = own;
    // Calls from other threads in the same window, e.g. 7 in all with 2 on this thread leaves 5.
    cost.heapCallsElsewhere = AllocationCounter::calls() - before - own;
    cost.soundsStarted = audio.voices().startCount() - startsBefore;

    // Drawing follows the timed windows and is not measured.
    RenderWindowUser::instance()->applyCamera();
    scene_->draw();
    RenderWindowUser::instance()->display();
    return cost;
}

void PlayLoad::tally(const Player& player, int cap, int aliveBefore, int aliveAfter)
{
    // Below the cap is judged on the count before the frame, above it on the count after.
    framesBelowCap_ += aliveBefore < cap ? 1 : 0;
    framesAboveCap_ += aliveAfter > cap ? 1 : 0;
    const sf::Vector2f position = player.getPosition();
    // Walking is the sum of straight-line steps between the positions after consecutive frames.
    walked_ += std::hypot(position.x - lastPosition_.x, position.y - lastPosition_.y);
    const std::int32_t clip = player.getWeapon().clip;
    // Only a drop in the clip counts as shots, e.g. 30 to 27 is 3; a reload raises it and adds
    // nothing.
    shots_ += clip < lastClip_ ? lastClip_ - clip : 0;
    // Deaths are the net drop in zombies over the frame.
    removed_ += aliveBefore > aliveAfter ? aliveBefore - aliveAfter : 0;
    // Any drop in points counts as one purchase of the points lost.
    if (player.getPoints() < lastPoints_)
    {
        ++purchases_;
        pointsSpent_ += lastPoints_ - player.getPoints();
    }
}

void PlayLoad::remember(const Player& player)
{
    lastPosition_ = player.getPosition();
    lastPoints_ = player.getPoints();
    lastClip_ = player.getWeapon().clip;
}

bool PlayLoad::verdict() const
{
    bool good = true;
    // Reports each failed check and keeps going, so one run lists every failure.
    auto expect = [&](bool holds, const char* what)
    {
        if (!holds)
            std::fprintf(stderr, "FAIL play: %s\n", what);
        good = good && holds;
    };
    expect(framesBelowCap_ == 0, "fewer than the cap of zombies alive at the start of a frame");
    expect(framesAboveCap_ == 0, "more zombies alive than the cap after a frame");
    expect(walked_ >= LEAST_WALK, "the bot hardly moved");
    expect(shots_ > 0 && removed_ > 0, "the bot shot no zombie dead");
    expect(leadInPurchases_ + purchases_ > 0, "the bot bought nothing");
    expect(audio_.started() > 0, "no sound was started");
    // Any heap call in the audio layer's frame ends fails the run.
    if (audio_.heapCalls() > 0)
        std::fprintf(stderr, "FAIL play: %llu heap calls in the audio layer's frame ends\n",
                     static_cast<unsigned long long>(audio_.heapCalls()));
    good = good && audio_.heapCalls() == 0;
    // Fails when the audio layer's share of the update reaches AUDIO_SHARE or more.
    if (audio_.share() >= AUDIO_SHARE)
        std::fprintf(stderr, "FAIL play: the audio layer takes %.1f %% of the frame update\n",
                     100.0 * audio_.share());
    good = good && audio_.share() < AUDIO_SHARE;
    return good;
}

void PlayLoad::printActivity() const
{
    std::printf(
        "play: after %d frames of the game from round 1 (%lld purchases), round %u: %zu frames at %.1f "
        "zombies alive on average (%d frames below the cap of %d, %d above), in which the bot walked %.0f "
        "units, fired %lld shots, %lld zombies died, %lld purchases for %lld points\n",
        LEAD_IN_FRAMES, static_cast<long long>(leadInPurchases_), ROUND, samples_.frames(),
        samples_.zombiesMean(), framesBelowCap_, MAX_ALIVE_ZOMBIES, framesAboveCap_, walked_,
        static_cast<long long>(shots_), static_cast<long long>(removed_), static_cast<long long>(purchases_),
        static_cast<long long>(pointsSpent_));
    // Audio times are kept in milliseconds and printed in microseconds, and the share in percent.
    std::printf(
        "play, sound: the audio layer's frame end %.2f us (trimmed mean; mean %.2f, p99 %.2f), %.2f %% of "
        "the update's %.1f us (trimmed mean); %llu sounds started in %d frames, %llu heap calls in its frame "
        "ends (other threads meanwhile: %llu)\n",
        1000.0 * audio_.audioTrimmedMean(), 1000.0 * audio_.audioMean(), 1000.0 * audio_.audioP99(),
        100.0 * audio_.share(), 1000.0 * audio_.updateTrimmedMean(),
        static_cast<unsigned long long>(audio_.started()), audio_.framesWithStarts(),
        static_cast<unsigned long long>(audio_.heapCalls()),
        static_cast<unsigned long long>(audioHeapCallsElsewhere_));
}
