/*
 * Runs the game's test scene headless with a fixed number of walkers and a player kept alive,
 * timing each scene update and counting the heap calls made inside it. run seeds the random
 * source, lays the bench's rules over the level's and holds the director at the bench's count. It
 * then steps WARM_UP_FRAMES plus frames_ updates, checking the zombie count in every frame and
 * sampling only after warm-up. At the end it empties the scene stack and sets the rules back to
 * CLASSIC, so a later load starts from the game's defaults.
 */
#include "StressLoad.hpp"

#include "BenchScene.hpp"

#include "support/AllocationCounter.hpp"
#include "support/FaultInjection.hpp"

#include "actors/Player.hpp"
#include "core/Application.hpp"
#include "core/Random.hpp"
#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "scenes/TestScene.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
constexpr int WARM_UP_FRAMES = 120;
// A fixed seed, so each run with the same count starts from the same random draws.
constexpr std::uint32_t SEED = 7;
constexpr float UNDYING = 1e9f;
} // namespace

StressLoad::StressLoad(int zombies, int frames, FaultInjection& faults, RuleSet rules)
    : zombies_(zombies), frames_(frames), faults_(faults), rules_(rules)
{
}

bool StressLoad::claimsNoHeapCalls() const
{
    // Above the cap, heap calls are expected: neither checked for nor planted.
    return zombies_ <= MAX_ALIVE_ZOMBIES;
}

bool StressLoad::run()
{
    using Clock = std::chrono::steady_clock;
    seedRandomForTests(SEED);
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    const BenchScene parts = BenchScene::of(*scene);
    // The level loaded has set its own rules; the bench's are laid over them.
    LevelRules::set(rules_);
    // Exactly the bench's zombies: the director, held at that many, adds none of its round.
    parts.director->setMaxAlive(zombies_);
    // One too many when the planted fault asks, which the count check must catch.
    const int placed = zombies_ + (faults_.kind() == FaultInjection::ALIVE ? 1 : 0);
    for (int i = 0; i < placed; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);

    bool good = true;
    for (int frame = 0; frame < WARM_UP_FRAMES + frames_; ++frame)
    {
        if (Player::currentPlayer)
            Player::currentPlayer->setHealth(UNDYING);
        // Read before start, so heapCalls covers only the update and, when planted, touchHeap's
        // two calls.
        const std::uint64_t before = AllocationCounter::calls();
        AllocationCounter::start();
        const Clock::time_point started = Clock::now();
        scene->update();
        if (frame >= WARM_UP_FRAMES && claimsNoHeapCalls() && faults_.plantNow(FaultInjection::ALLOCATION))
            AllocationCounter::touchHeap();
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        AllocationCounter::stop();
        const std::uint64_t heapCalls = AllocationCounter::calls() - before;
        // Checked in warm-up frames too, but only the first mismatch is reported.
        const int alive = scene->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
        if (alive != zombies_ && good)
        {
            std::fprintf(stderr, "FAIL stress %d: %d zombies in the scene at frame %d\n", zombies_, alive,
                         frame);
            good = false;
        }
        if (frame >= WARM_UP_FRAMES)
            samples_.add(elapsed, scene->getLastStepSeconds() * 1000.0, alive, heapCalls);
    }
    SceneManager::instance()->popAll();
    LevelRules::set(RuleSet::CLASSIC);
    if (claimsNoHeapCalls() && samples_.heapCalls() > 0)
    {
        std::fprintf(
            stderr, "FAIL stress %d: %llu heap calls in %d frames after warm-up, where none are claimed\n",
            zombies_, static_cast<unsigned long long>(samples_.heapCalls()), samples_.framesWithHeapCalls());
        good = false;
    }
    return good;
}
