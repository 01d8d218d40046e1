/*
 * Measures what the effects cost by running the test scene's frame by hand, timing update and
 * drawing apart, in alternating 30-frame blocks with effects off and on. setUp builds the scene in
 * a real window, pins the zombies in a grid in view and arms the player. run then warms up until
 * the floor's marks are full and runs blocks until each side has at least frames_ samples. frame
 * raises scripted hits, times update and draw and counts heap calls, and tally adds them to the
 * side given. verdict checks the on side for update heap calls, a full floor, zombies in view and
 * particles, and both sides for shots, pauses and undrawn frames; the FaultInjection kinds plant
 * failures those checks must catch.
 */
#include "EffectsLoad.hpp"

#include "BenchScene.hpp"
#include "FrameSamples.hpp"

#include "support/AllocationCounter.hpp"
#include "support/FaultInjection.hpp"

#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/Application.hpp"
#include "core/Camera.hpp"
#include "core/Clock.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "effects/Effects.hpp"
#include "effects/EffectsLayer.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/EffectEvents.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace
{
constexpr std::uint32_t SEED = 5;
// Health set on the player and on every zombie each frame, so nothing dies between frames.
constexpr float UNDYING = 1e9f;
/// A room of the shipped level with floor all round.
const sf::Vector2f VIEW_CENTRE(1000.0f, 750.0f);
constexpr int ZOMBIES_PER_ROW = 20;
constexpr float ZOMBIE_SPACING_X = 35.0f;
constexpr float ZOMBIE_SPACING_Y = 50.0f;
/// Frames of each setting in turn.
constexpr int BLOCK_FRAMES = 30;
/// Effects on until the floor is full, at least this long.
constexpr int WARM_UP_FRAMES = 240;
// Upper bound on warm-up frames; reaching it without a full floor fails the load.
constexpr int FILL_LIMIT_FRAMES = 3000;
// The schedule of what the actors would tell, in frames.
constexpr int KILL_EVERY = 8;
constexpr int BLOW_EVERY = 30;
constexpr int REPAIR_EVERY = 45;
constexpr int HURT_EVERY = 60;
/// Where the planted fault puts a zombie: well outside the view.
const sf::Vector2f OUT_OF_VIEW(2000.0f, 0.0f);
/// Draw calls the planted fault adds.
constexpr int EXTRA_DRAW_CALLS = 4;

// Effects and screen shake switch together, so the on side includes both.
void setEffects(bool on)
{
    Settings settings = SettingsStore::instance()->settings();
    settings.effects = on;
    settings.screenShake = on;
    // Alone under Xvfb the window may never get the focus; paused, the world would stand still under the menu.
    settings.pauseOnFocusLoss = false;
    SettingsStore::instance()->update(settings);
}

sf::Event cursorAt(int x, int y)
{
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

/// CPU time of every thread of the process (the software renderer draws on threads of its own): on a machine
/// shared with other work it counts the drawing's own work, where the clock on the wall also counts waiting.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

sf::Event leftButton(sf::Event::EventType type)
{
    sf::Event event;
    event.type = type;
    event.mouseButton = {sf::Mouse::Left, 0, 0};
    return event;
}

} // namespace

EffectsLoad::EffectsLoad(int frames, FaultInjection& faults) : frames_(frames), faults_(faults) {}

bool EffectsLoad::run()
{
    // The blocks toggle effects, so the settings are saved here and put back at the end.
    const Settings saved = SettingsStore::instance()->settings();
    setUp();
    bool filled = true;
    // The planted fault measures from the first frame, before anything lies on the floor.
    const int warmUp = faults_.kind() == FaultInjection::FLOOR ? 0 : WARM_UP_FRAMES;
    for (int index = 0; faults_.kind() != FaultInjection::FLOOR &&
                        (index < warmUp || effects_->getEffects().marks().count() < GroundMarks::CAPACITY);
         ++index)
    {
        // Checked before each warm-up frame, so at most 3000 run.
        if (index >= FILL_LIMIT_FRAMES)
        {
            std::fprintf(stderr, "FAIL effects: the floor never filled\n");
            filled = false;
            break;
        }
        frame(index, nullptr);
    }
    // Blocks alternate off (even) and on (odd), starting with off, and stop once on_ has frames_
    // samples, rounded up to whole blocks. off_ then has as many: 100 frames give 4 blocks each,
    // 120 samples per side. index keeps counting across blocks, so the event schedule and the aim
    // sweep carry on.
    for (int block = 0, index = 0; filled && on_.drawMs.size() < static_cast<std::size_t>(frames_); ++block)
    {
        const bool on = block % 2 == 1;
        setEffects(on);
        for (int i = 0; i < BLOCK_FRAMES; ++i, ++index)
            frame(index, on ? &on_ : &off_);
    }
    SettingsStore::instance()->update(saved);
    SceneManager::instance()->popAll();
    RenderWindowUser::instance()->closeWindow();
    return filled && verdict();
}

void EffectsLoad::setUp()
{
    // Clears any scene and input left by an earlier load.
    SceneManager::instance()->popAll();
    Input::instance()->resetEdges();
    Input::instance()->clearLiveState();
    seedRandomForTests(SEED);
    setEffects(true);
    RenderWindowUser::instance()->openWindow(800, 600, 32, "Rotmarch bench");
    // The Application is local to setUp; the frames that follow are run by frame, not through it.
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    scene_ = owned.get();
    application.initHeadless(std::move(owned));
    player_ = Player::currentPlayer;
    // Takes the first object that is an EffectsLayer.
    for (std::size_t i = 0; i < scene_->getObjectCount() && !effects_; ++i)
        effects_ = dynamic_cast<const EffectsLayer*>(scene_->getObject(i));
    placeZombies();
    player_->setPosition(VIEW_CENTRE.x, VIEW_CENTRE.y + 200.0f);
    // Arms the player with the weapon registered as lmg.
    player_->getWeapon() = WeaponRegistry::instance()->getWeapon("lmg");
    // Each side reserves frames_ plus one block, more than the rounding up to whole blocks can
    // reach.
    const std::size_t frames = static_cast<std::size_t>(frames_) + BLOCK_FRAMES;
    for (Side* side : {&on_, &off_})
    {
        side->drawMs.reserve(frames);
        side->drawCpuMs.reserve(frames);
        side->updateMs.reserve(frames);
    }
}

void EffectsLoad::placeZombies()
{
    const BenchScene parts = BenchScene::of(*scene_);
    // Exactly the bench's zombies: the director, held at that many, adds none of its round.
    parts.director->setMaxAlive(ZOMBIES);
    // The ALIVE fault spawns one fewer, so fewer than ZOMBIES stand in view.
    const int placed = ZOMBIES - (faults_.kind() == FaultInjection::ALIVE ? 1 : 0);
    for (int i = 0; i < placed; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);
    for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
        if (auto* zombie = dynamic_cast<Zombie*>(scene_->getObject(i)))
        {
            // n is the count placed so far: column n mod 20 at 35 apart, row n / 20 at 50 apart,
            // starting 350 left of and 250 above the centre. Zombie 25 lands at (825, 550).
            const auto n = static_cast<float>(zombies_.size());
            const float row = std::floor(n / ZOMBIES_PER_ROW);
            zombie->setPosition(VIEW_CENTRE.x - 350.0f + (n - row * ZOMBIES_PER_ROW) * ZOMBIE_SPACING_X,
                                VIEW_CENTRE.y - 250.0f + row * ZOMBIE_SPACING_Y);
            // They stand and take the fire.
            zombie->getBody()->SetType(b2_staticBody);
            zombies_.push_back(zombie);
        }
    // The OUT_OF_VIEW fault moves the last zombie to (3000, 750).
    if (faults_.kind() == FaultInjection::OUT_OF_VIEW && !zombies_.empty())
        zombies_.back()->setPosition(VIEW_CENTRE + OUT_OF_VIEW);
}

void EffectsLoad::raiseEvents(int index)
{
    // Kills as the zombies tell them; these stand up again, so the view stays full.
    if (index % KILL_EVERY == 0)
    {
        // Victim k = index / 8 is zombie 7k mod count; with 50 zombies, 7 and 50 share no factor,
        // so all 50 are hit before any repeats.
        const Zombie& victim = *zombies_[static_cast<std::size_t>(index / KILL_EVERY * 7) % zombies_.size()];
        EffectEvents::zombieHit(victim, {0.0f, -1300.0f}, true);
    }
    const sf::FloatRect boards(VIEW_CENTRE.x + 150.0f, VIEW_CENTRE.y, 100.0f, 20.0f);
    // Boards are hit every 30 frames; the second argument is true only on every 150th.
    if (index % BLOW_EVERY == 0)
        EffectEvents::boardsHit(boards, index % (BLOW_EVERY * 5) == 0);
    if (index % REPAIR_EVERY == 0)
        EffectEvents::boardsRepaired(boards);
    // Damage every 60 frames; health goes back to UNDYING at the next frame.
    if (index % HURT_EVERY == 0)
        player_->damage(30.0f);
}

void EffectsLoad::frame(int index, Side* side)
{
    using SteadyClock = std::chrono::steady_clock;
    // The game's frame (Application::runFrame), with the update and the drawing timed apart.
    Input::instance()->resetEdges();
    EventHandler::instance()->pumpEvents();
    // The aim sweeps to and fro along the rows of zombies.
    const int sweep = 60 + static_cast<int>(680.0 * (0.5 + 0.5 * std::sin(index * 0.05)));
    EventHandler::instance()->handleEvent(cursorAt(sweep, 120));
    // The button is pressed once, at frame 0, and held from then on; NO_SHOTS skips the press.
    if (index == 0 && faults_.kind() != FaultInjection::NO_SHOTS)
        EventHandler::instance()->handleEvent(leftButton(sf::Event::MouseButtonPressed));
    // On measured frames NO_PARTICLES releases the button and skips the scripted events.
    const bool silenced = side && faults_.kind() == FaultInjection::NO_PARTICLES;
    if (silenced)
        EventHandler::instance()->handleEvent(leftButton(sf::Event::MouseButtonReleased));
    if (side && faults_.plantNow(FaultInjection::PAUSED))
        EventHandler::instance()->handleEvent(BenchScene::escapePressed());
    Clock::instance()->tick();
    player_->setHealth(UNDYING);
    WeaponInfo& weapon = player_->getWeapon();
    // A full clip before each update makes clipSize minus clip the shots of this frame's update.
    weapon.clip = weapon.clipSize;
    for (Zombie* zombie : zombies_)
        zombie->setHealth(UNDYING);

    // Heap calls are counted up to after the update and again up to after drawing, so the two are
    // told apart.
    const std::uint64_t heapBefore = AllocationCounter::calls();
    AllocationCounter::start();
    const SteadyClock::time_point started = SteadyClock::now();
    if (!silenced)
        raiseEvents(index);
    scene_->update();
    const std::int32_t shots = weapon.clipSize - weapon.clip;
    if (side == &on_ && faults_.plantNow(FaultInjection::ALLOCATION))
        AllocationCounter::touchHeap();
    const SteadyClock::time_point updated = SteadyClock::now();
    const std::uint64_t heapUpdated = AllocationCounter::calls();

    const double cpuBefore = processCpuMs();
    RenderWindowUser* window = RenderWindowUser::instance();
    Camera::instance()->setCenter(VIEW_CENTRE);
    window->clear();
    window->applyCamera();
    // BLANK leaves the scene undrawn on measured frames only.
    if (!side || faults_.kind() != FaultInjection::BLANK)
        scene_->draw();
    // DRAW_CALLS adds four one-pixel rectangles on the on side, one more than the 3 allowed.
    if (side == &on_ && faults_.kind() == FaultInjection::DRAW_CALLS)
    {
        const sf::RectangleShape speck({1.0f, 1.0f});
        for (int i = 0; i < EXTRA_DRAW_CALLS; ++i)
            window->draw(&speck);
    }
    window->flushSprites();
    // Read after the flush and before display.
    const unsigned calls = RenderWindowUser::getDrawCalls();
    window->display();
    const SteadyClock::time_point drawn = SteadyClock::now();
    const double cpuDraw = processCpuMs() - cpuBefore;
    AllocationCounter::stop();
    // Warm-up frames pass no side and are not counted.
    if (side)
        tally(*side, std::chrono::duration<double, std::milli>(updated - started).count(),
              std::chrono::duration<double, std::milli>(drawn - updated).count(), cpuDraw, calls,
              heapUpdated - heapBefore, AllocationCounter::calls() - heapUpdated, shots);
}

void EffectsLoad::tally(Side& side, double updateMs, double drawMs, double drawCpuMs, unsigned calls,
                        std::uint64_t updateHeapCalls, std::uint64_t drawHeapCalls, std::int32_t shots)
{
    side.shots += shots > 0 ? shots : 0;
    side.framesPaused += BenchScene::paused(*scene_) ? 1 : 0;
    side.framesUndrawn += calls == 0 ? 1 : 0;
    side.updateMs.push_back(updateMs);
    side.drawMs.push_back(drawMs);
    side.drawCpuMs.push_back(drawCpuMs);
    // Keeps the most draw calls of any frame, not a sum.
    side.drawCalls = std::max(side.drawCalls, calls);
    side.updateHeapCalls += updateHeapCalls;
    side.framesWithUpdateHeapCalls += updateHeapCalls > 0 ? 1 : 0;
    side.drawHeapCalls += drawHeapCalls;
    const Effects& effects = effects_->getEffects();
    side.particles += static_cast<double>(effects.particles().count());
    // The checks below concern only the on side.
    if (&side != &on_)
        return;
    framesNotFull_ += effects.marks().count() < GroundMarks::CAPACITY ? 1 : 0;
    framesWithoutParticles_ += effects.particles().count() == 0 ? 1 : 0;
    const sf::Vector2f half = Camera::instance()->getHalfSize();
    int inView = 0;
    for (const Zombie* zombie : zombies_)
    {
        const sf::Vector2f at = zombie->getPosition() - VIEW_CENTRE;
        // In view when both offsets are strictly under the camera's half size.
        inView += std::fabs(at.x) < half.x && std::fabs(at.y) < half.y ? 1 : 0;
    }
    framesNotInView_ += inView < ZOMBIES ? 1 : 0;
}

bool EffectsLoad::verdict() const
{
    bool good = true;
    auto expect = [&](bool holds, long long count, const char* what)
    {
        if (!holds)
            std::fprintf(stderr, "FAIL effects: %lld %s\n", count, what);
        good = good && holds;
    };
    expect(on_.updateHeapCalls == 0, static_cast<long long>(on_.updateHeapCalls),
           "heap calls in frame updates with effects on, where none are claimed");
    expect(framesNotFull_ == 0, framesNotFull_, "frames with effects on and the floor not full");
    expect(framesNotInView_ == 0, framesNotInView_,
           "frames with effects on and fewer than 50 zombies in view");
    expect(framesWithoutParticles_ == 0, framesWithoutParticles_,
           "frames with effects on and no particle in flight");
    // Each side reports every failure it has before the result is combined, so one run shows them
    // all.
    for (const auto& [name, side] : {std::pair<const char*, const Side*>{"off", &off_}, {"on", &on_}})
    {
        if (side->shots == 0)
            std::fprintf(stderr, "FAIL effects: 0 shots fired with effects %s\n", name);
        if (side->framesPaused > 0)
            std::fprintf(stderr,
                         "FAIL effects: %d frames with effects %s measured while the game was paused\n",
                         side->framesPaused, name);
        if (side->framesUndrawn > 0)
            std::fprintf(stderr, "FAIL effects: %d frames with effects %s that drew nothing\n",
                         side->framesUndrawn, name);
        good = good && side->shots > 0 && side->framesPaused == 0 && side->framesUndrawn == 0;
    }
    // Signed, so fewer draw calls with effects on always pass.
    const long long moreCalls =
        static_cast<long long>(on_.drawCalls) - static_cast<long long>(off_.drawCalls);
    expect(moreCalls <= 3, moreCalls,
           "more draw calls with effects on than off, where at most 3 are allowed");
    return good;
}

void EffectsLoad::print() const
{
    for (const auto& [label, side] : {std::pair<const char*, const Side*>{"off", &off_}, {"on ", &on_}})
    {
        // Particles and draw heap calls are sums over the side's frames, shown here per frame.
        const auto frames = static_cast<double>(side->drawMs.size());
        std::printf(
            "effects %s | draw %6.3f ms/frame p99 %6.3f, cpu %6.3f ms | %3u draw calls | update %6.3f ms "
            "p99 %6.3f | %5.1f particles | %5lld shots | heap calls: update %llu in %d frames, draw "
            "%.1f/frame\n",
            label, FrameSamples::mean(side->drawMs), FrameSamples::percentile(side->drawMs, 0.99),
            FrameSamples::mean(side->drawCpuMs), side->drawCalls, FrameSamples::mean(side->updateMs),
            FrameSamples::percentile(side->updateMs, 0.99), side->particles / frames,
            static_cast<long long>(side->shots), static_cast<unsigned long long>(side->updateHeapCalls),
            side->framesWithUpdateHeapCalls, static_cast<double>(side->drawHeapCalls) / frames);
    }
    // Ratios of mean times, on over off: 1.10 means drawing with effects on took 10% longer.
    const double wall = FrameSamples::mean(on_.drawMs) / FrameSamples::mean(off_.drawMs);
    const double cpu = FrameSamples::mean(on_.drawCpuMs) / FrameSamples::mean(off_.drawCpuMs);
    std::printf(
        "effects on/off: drawing %.2fx by the clock, %.2fx in cpu time (target at most 1.20x); %+d draw "
        "calls (at most +3); %zu frames each in alternating blocks of %d, %d zombies and %zu marks on the "
        "floor in view\n",
        wall, cpu, static_cast<int>(on_.drawCalls) - static_cast<int>(off_.drawCalls), on_.drawMs.size(),
        BLOCK_FRAMES, ZOMBIES, GroundMarks::CAPACITY);
}
