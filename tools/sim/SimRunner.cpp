#include "sim/SimRunner.hpp"

#include "core/Application.hpp"
#include "core/Input.hpp"
#include "core/Random.hpp"
#include "core/SceneManager.hpp"
#include "core/SoundEvents.hpp"
#include "core/SoundRandom.hpp"
#include "game/level/CurrentLevel.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/TestScene.hpp"
#include "sim/Bot.hpp"
#include "sim/ReplayWriter.hpp"
#include "sim/ResidentMemory.hpp"
#include "sim/ScriptedInput.hpp"
#include "sim/SoundLog.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace
{
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key = {key, false, false, false, false};
    return event;
}

/// Puts back the sound sink that was there before the run, however the run ends.
class SinkRestorer
{
public:
    SinkRestorer() : previous_(SoundEvents::instance()->getSink()) {}
    ~SinkRestorer() { SoundEvents::instance()->setSink(previous_); }
    SinkRestorer(const SinkRestorer&) = delete;
    SinkRestorer& operator=(const SinkRestorer&) = delete;

private:
    SoundSink* previous_;
};

/// Input and scene stack as a fresh process has them, so that runs in one process repeat each other.
void resetGameState()
{
    SceneManager::instance()->popAll();
    Input::instance()->resetEdges();
    Input::instance()->clearLiveState();
    PhysicalObject::setDebugDrawAll(false);
}

/// The level new game scenes load (restarts too) while a run lasts; the default one again after it, however
/// the run ends.
class LevelInPlay
{
public:
    explicit LevelInPlay(const std::string& levelFile) { CurrentLevel::set(levelFile); }
    ~LevelInPlay() { CurrentLevel::reset(); }
    LevelInPlay(const LevelInPlay&) = delete;
    LevelInPlay& operator=(const LevelInPlay&) = delete;
};
} // namespace

SimRunner::SimRunner(SimOptions chosen, std::ostream& stream) : options_(std::move(chosen)), out_(stream) {}

SimResult SimRunner::run()
{
    std::unique_ptr<InputSource> source;
    std::uint32_t seed = options_.seed;
    std::int64_t frames = options_.frames;
    if (options_.source == SimOptions::Source::BOT)
    {
        source = std::make_unique<Bot>();
    }
    else
    {
        InputScript script = InputScript::loadFile(options_.inputFile);
        if (!options_.seedGiven && script.getSeed())
            seed = *script.getSeed();
        if (!options_.framesGiven && script.getFrames())
            frames = *script.getFrames();
        source = std::make_unique<ScriptedInput>(std::move(script));
    }
    std::optional<ReplayWriter> recording;
    if (!options_.recordFile.empty())
        recording.emplace(options_.recordFile, seed);
    std::optional<SoundLog> sounds;
    const SinkRestorer restoreSink;
    if (!options_.soundFile.empty())
        SoundEvents::instance()->setSink(&sounds.emplace(options_.soundFile));
    // A replay carries its own F5 presses; stopping or pressing more would change the run.
    const bool replaying = options_.source == SimOptions::Source::REPLAY;

    resetGameState();
    seedRandomForTests(seed);
    const LevelInPlay level(options_.levelFile);
    // The sound's own generator too, so that a sound log repeats with its run.
    seedSoundRandomForTests(seed);
    Application application(0, nullptr);
    application.initHeadless(std::make_unique<Scenes::Test::TestScene>());

    RunLog log(out_);
    const auto started = std::chrono::steady_clock::now();
    std::int64_t deathsHandled = 0;
    int restartStep = 0;
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        std::vector<sf::Event> events = source->eventsFor(frame);
        if (restartStep == 1)
            events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::F5));
        else if (restartStep == 2)
            events.push_back(keyEvent(sf::Event::KeyReleased, sf::Keyboard::F5));
        restartStep = restartStep == 1 ? 2 : 0;
        if (recording)
            recording->record(frame, events);

        application.runFrame(events);
        log.afterFrame(frame);

        if (options_.rssEvery > 0 && (frame + 1) % options_.rssEvery == 0)
            out_ << "rss frame " << frame + 1 << " kb " << residentKilobytes() << std::endl;
        if (log.getTotals().deaths > deathsHandled)
        {
            deathsHandled = log.getTotals().deaths;
            if (!replaying && !options_.restartOnDeath)
                break;
            if (!replaying)
                restartStep = 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    resetGameState();

    SimResult result;
    result.log = log.getLines();
    result.totals = log.getTotals();
    result.seconds = seconds;
    if (recording)
        recording->finish(result.totals.frames);

    const RunTotals& t = result.totals;
    char summary[320];
    std::snprintf(summary, sizeof summary,
                  "summary frames %lld rounds %u kills %lld deaths %lld restarts %lld stalls %lld quiet %lld "
                  "stuck %lld stuck-longest %lld points %lld seconds %.2f fps %.0f",
                  static_cast<long long>(t.frames), t.highestRound, static_cast<long long>(t.kills),
                  static_cast<long long>(t.deaths), static_cast<long long>(t.restarts),
                  static_cast<long long>(t.stalls), static_cast<long long>(t.longestQuiet),
                  static_cast<long long>(t.stuck), static_cast<long long>(t.longestStuck),
                  static_cast<long long>(t.points), seconds,
                  seconds > 0.0 ? static_cast<double>(t.frames) / seconds : 0.0);
    result.summary = summary;
    out_ << summary << std::endl;
    return result;
}
