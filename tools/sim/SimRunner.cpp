#include "sim/SimRunner.hpp"

#include "RotmarchVersion.hpp"
#include "autoplay/Bot.hpp"
#include "autoplay/RecordingHeader.hpp"
#include "autoplay/ReplayWriter.hpp"
#include "autoplay/RestartPress.hpp"
#include "autoplay/ScriptedInput.hpp"
#include "core/Application.hpp"
#include "core/Exception.hpp"
#include "core/Input.hpp"
#include "core/Random.hpp"
#include "core/SceneManager.hpp"
#include "core/SoundEvents.hpp"
#include "core/SoundRandom.hpp"
#include "game/data/DifficultyScale.hpp"
#include "game/level/CurrentLevel.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/TestScene.hpp"
#include "sim/ResidentMemory.hpp"
#include "sim/SoundLog.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace
{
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

/// The difficulty new game scenes play while a run lasts; Normal again after it.
class DifficultyInPlay
{
public:
    explicit DifficultyInPlay(Difficulty difficulty) { DifficultyScale::setCurrent(difficulty); }
    ~DifficultyInPlay() { DifficultyScale::setCurrent(Difficulty::NORMAL); }
    DifficultyInPlay(const DifficultyInPlay&) = delete;
    DifficultyInPlay& operator=(const DifficultyInPlay&) = delete;
};
} // namespace

SimRunner::SimRunner(SimOptions chosen, std::ostream& stream) : options_(std::move(chosen)), out_(stream) {}

SimResult SimRunner::run()
{
    std::unique_ptr<InputSource> source;
    std::uint32_t seed = options_.seed;
    std::int64_t frames = options_.frames;
    Difficulty difficulty = options_.difficulty;
    if (options_.source == SimOptions::Source::BOT)
    {
        source = std::make_unique<Bot>(BotProfile::of(options_.botProfile));
    }
    else
    {
        InputScript script = InputScript::loadFile(options_.inputFile);
        if (!options_.seedGiven && script.getSeed())
            seed = *script.getSeed();
        if (!options_.framesGiven && script.getFrames())
            frames = *script.getFrames();
        if (!options_.difficultyGiven)
            difficulty = script.getDifficulty();
        // Recordings of another level or version would play a different game; scripts by hand have no header.
        if (script.getVersion() || script.getLevel())
        {
            const std::string mismatch = RecordingHeader::mismatch(
                script, RecordingHeader::stampOf(options_.levelFile), ROTMARCH_VERSION, false);
            if (!mismatch.empty())
                throw Exception(mismatch);
        }
        source = std::make_unique<ScriptedInput>(std::move(script));
    }
    std::optional<ReplayWriter> recording;
    if (!options_.recordFile.empty())
        recording.emplace(options_.recordFile, seed, RecordingHeader::stampOf(options_.levelFile), difficulty);
    std::optional<SoundLog> sounds;
    const SinkRestorer restoreSink;
    if (!options_.soundFile.empty())
        SoundEvents::instance()->setSink(&sounds.emplace(options_.soundFile));
    // A replay carries its own F5 presses; stopping or pressing more would change the run.
    const bool replaying = options_.source == SimOptions::Source::REPLAY;

    resetGameState();
    seedRandomForTests(seed);
    const LevelInPlay level(options_.levelFile);
    const DifficultyInPlay playing(difficulty);
    // The sound's own generator too, so that a sound log repeats with its run.
    seedSoundRandomForTests(seed);
    Application application(0, nullptr);
    application.initHeadless(std::make_unique<Scenes::Test::TestScene>());

    RunLog log(out_);
    const auto started = std::chrono::steady_clock::now();
    std::int64_t deathsHandled = 0;
    RestartPress restart;
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        std::vector<sf::Event> events = source->eventsFor(frame);
        restart.addTo(frame, events);
        if (recording)
            recording->record(frame, events);

        application.runFrame(events);
        log.afterFrame(frame);

        if (options_.untilRound > 0 && log.getTotals().highestRound >= options_.untilRound)
            break;
        if (options_.rssEvery > 0 && (frame + 1) % options_.rssEvery == 0)
            out_ << "rss frame " << frame + 1 << " kb " << residentKilobytes() << std::endl;
        if (log.getTotals().deaths > deathsHandled)
        {
            deathsHandled = log.getTotals().deaths;
            if (!replaying && !options_.restartOnDeath)
                break;
            if (!replaying)
                restart.pressAt(frame + 1);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    resetGameState();

    SimResult result;
    result.log = log.getLines();
    // The last game's tally goes to the output only: the log holds what happened while frames ran, as a game
    // in the window has it before it quits.
    log.finish();
    result.totals = log.getTotals();
    result.seconds = seconds;
    if (recording)
        recording->finish(result.totals.frames);

    result.summary = RunLog::summary(result.totals, seconds);
    out_ << result.summary << std::endl;
    result.coverage = log.getLevelUse().coverage();
    if (options_.coverage)
        for (const std::string& line : result.coverage)
            out_ << line << '\n';
    return result;
}
