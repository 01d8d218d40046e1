/*
 * Exercises AudioPlayer on the null device: loading every shipped sound, merging repeats within a
 * frame, placing voices around a moving listener, applying settings volumes, pausing, and warning
 * about unreadable files. Each fixture test resets the SettingsStore singleton to default Settings
 * in both SetUp and TearDown, so volume changes do not leak from one test into the next. Sounds
 * are passed to play and take effect at endFrame. playFrame wraps that pair and picks out the
 * voice started after the previous newest start. A last test runs the same seeded bot sim with and
 * without the player attached and expects identical logs and points.
 */
#include "audio/AudioPlayer.hpp"

#include "audio/SoundPlacement.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "objects/GameSounds.hpp"
#include "prefs/SettingsStore.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"
#include "support/GameHarness.hpp"

#include <SFML/Audio/Listener.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Every offset in the placement cases is measured from this listener position.
const sf::Vector2f LISTENER{1000.0f, 1000.0f};

SoundEvent eventAt(SoundCue cue, sf::Vector2f at)
{
    // Uses the cue's default sound, so events differ only in cue and position.
    return {cue, SoundCatalogue::defaultFor(cue), at};
}

/// The voice of the sound started last, when that was after the given start; else null.
const Voice* startedAfter(const AudioPlayer& player, SoundId id, std::uint64_t start)
{
    // Keeps the newest voice with a matching id whose start is strictly later than the given one,
    // so a voice still playing from an earlier frame is never mistaken for a new start.
    const Voice* newest = nullptr;
    for (std::size_t i = 0; i < player.voices().playingCount(); ++i)
    {
        const Voice* voice = player.voices().playing(i);
        if (voice->id == id && voice->startedAt > start && (!newest || voice->startedAt > newest->startedAt))
            newest = voice;
    }
    return newest;
}

std::uint64_t lastStart(const AudioPlayer& player)
{
    // Starts at zero, so when nothing is playing any positive start counts as newer.
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < player.voices().playingCount(); ++i)
        last = std::max(last, player.voices().playing(i)->startedAt);
    return last;
}

/// A player on the null device with every shipped sound loaded, at the default settings.
class AudioPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsStore::instance()->update(Settings{});
        ASSERT_TRUE(player_.hasDevice());
        player_.endFrame(LISTENER);
    }
    void TearDown() override { SettingsStore::instance()->update(Settings{}); }

    /// Plays the events in one frame and returns the voice that started for the first one's sound, or null.
    const Voice* playFrame(const std::vector<SoundEvent>& events)
    {
        // Takes the newest start before this frame, so only voices begun by these events can be
        // returned.
        const std::uint64_t before = lastStart(player_);
        for (const SoundEvent& event : events)
            player_.play(event);
        player_.endFrame(LISTENER);
        // Only the first event's sound is looked up, and with repeats of one event that is the
        // single merged voice.
        return events.empty() ? nullptr : startedAfter(player_, events.front().sound, before);
    }

    AudioPlayer player_;
};
} // namespace

TEST_F(AudioPlayerTest, EveryShippedSoundLoads)
{
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    // The list holds the auto-shot sound, then each cue's default, then every weapon's fire sound
    // and every zombie's groan from the registries loaded above, so an unloaded sound from any of
    // these sources fails with its path.
    std::vector<SoundId> shipped = {SoundCatalogue::instance()->idOf(AUTO_SHOT_SOUND)};
    for (int cue = 0; cue < static_cast<int>(SoundCue::COUNT); ++cue)
        shipped.push_back(SoundCatalogue::defaultFor(static_cast<SoundCue>(cue)));
    for (const auto& [name, weapon] : WeaponRegistry::instance()->getWeapons())
        shipped.push_back(weapon.fireSound);
    for (const auto& [name, zombie] : ZombieRegistry::instance()->getZombies())
        shipped.push_back(zombie.groanSound);
    // Stdout is captured over two frames, the second with the ambient loop on, to check that no
    // load warning names the ambient file.
    testing::internal::CaptureStdout();
    player_.endFrame(LISTENER);
    player_.setAmbient(true);
    player_.endFrame(LISTENER);
    const std::string printed = testing::internal::GetCapturedStdout();

    for (const SoundId id : shipped)
        EXPECT_TRUE(player_.bank().isLoaded(id)) << SoundCatalogue::instance()->pathOf(id);
    EXPECT_EQ(printed.find(AMBIENT_FILE), std::string::npos) << printed;
    EXPECT_GT(player_.ambientVolume(), 0.0f) << "the ambient loop plays";
    player_.setAmbient(false);
    EXPECT_EQ(player_.ambientVolume(), 0.0f);
}

TEST_F(AudioPlayerTest, RepeatsInOneFramePlayOnceALittleLouder)
{
    const SoundEvent hit = eventAt(SoundCue::ROUND_START, LISTENER);
    // One play alone gives the baseline loudness for the repeat cases.
    const Voice* once = playFrame({hit});
    ASSERT_NE(once, nullptr);
    const float single = once->loudness;

    const Voice* thrice = playFrame({hit, hit, hit});
    ASSERT_NE(thrice, nullptr);
    // For three plays in one frame, the loudness is the single value scaled by one plus
    // REPEAT_BOOST for each of the two extra repeats.
    EXPECT_NEAR(thrice->loudness, single * (1.0f + 2.0f * REPEAT_BOOST), 1e-4f);
    // Two voices are playing: the first frame's sting, which is still going, and one voice for the
    // three repeats.
    EXPECT_EQ(player_.voices().playingCount(), 2u) << "one voice for the three (the sting lasts seconds)";

    const Voice* many = playFrame(std::vector<SoundEvent>(40, hit));
    ASSERT_NE(many, nullptr);
    // Forty repeats would give 1 + 39 × REPEAT_BOOST, so the expected value shows that the boost
    // stops at MAX_REPEAT_BOOST.
    EXPECT_NEAR(many->loudness, single * MAX_REPEAT_BOOST, 1e-4f);
}

TEST_F(AudioPlayerTest, VoicesArePlacedAroundTheListenerAndFollowIt)
{
    struct Case
    {
        const char* where;
        sf::Vector2f offset;
        bool heard;
        float side;
    };
    // side is the expected x of the voice's position. An offset of -400 gives -0.8 and 250 gives
    // 0.5, which is 500 world units per unit of side, and a sound due north stays centred. Beyond
    // AUDIBLE_DISTANCE no voice starts at all.
    const Case cases[] = {
        {"at the listener", {0.0f, 0.0f}, true, 0.0f},
        {"at a west window", {-400.0f, 0.0f}, true, -0.8f},
        {"to the east", {250.0f, 0.0f}, true, 0.5f},
        {"north, up the screen", {0.0f, -300.0f}, true, 0.0f},
        {"too far away", {AUDIBLE_DISTANCE + 1.0f, 0.0f}, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        const SoundEvent groan = eventAt(SoundCue::GROAN, LISTENER + c.offset);
        const Voice* voice = playFrame({groan});
        ASSERT_EQ(voice != nullptr, c.heard) << c.where;
        if (!voice)
            continue;
        const SoundPlacement placement = SoundPlacement::of(LISTENER, groan.position);
        EXPECT_NEAR(voice->sound.getPosition().x, c.side, 1e-4f) << c.where;
        // Loudness is the cue's own gain times the distance gain that SoundPlacement computes for
        // the same two points.
        EXPECT_NEAR(voice->loudness, soundCueInfo(SoundCue::GROAN).gain * placement.gain, 1e-4f) << c.where;
        // Positions are relative to the listener, so they are recomputed by the player rather than
        // by SFML's listener position.
        EXPECT_TRUE(voice->sound.isRelativeToListener()) << c.where;
    }

    // The listener walks to the east of the west window's groan: it now comes from further left and softer.
    const SoundEvent groan = eventAt(SoundCue::BOARD_HIT, LISTENER + sf::Vector2f(-400.0f, 0.0f));
    const Voice* voice = playFrame({groan});
    ASSERT_NE(voice, nullptr);
    const float before = voice->loudness;
    // Each voice is placed anew every fourth frame.
    for (int frame = 0; frame < 4; ++frame)
        player_.endFrame(LISTENER + sf::Vector2f(200.0f, 0.0f));
    // After the move, the listener is 600 units east of the sound, which would give a side of
    // -1.2, so the side is held at the edge value -1.
    EXPECT_NEAR(voice->sound.getPosition().x, -1.0f, 1e-4f);
    EXPECT_LT(voice->loudness, before);
}

TEST_F(AudioPlayerTest, VolumesFromTheSettingsApplyAtOnce)
{
    const Voice* voice = playFrame({eventAt(SoundCue::ROUND_START, LISTENER)});
    ASSERT_NE(voice, nullptr);
    // Volumes are read before the change, so the expected values are ratios against the default
    // settings.
    const float full = voice->sound.getVolume();
    player_.setAmbient(true);
    player_.endFrame(LISTENER);
    const float ambientFull = player_.ambientVolume();

    Settings quieter;
    quieter.masterVolume = 0.5f;
    quieter.effectsVolume = 0.25f;
    quieter.ambientVolume = 0.3f;
    // The new settings must reach voices that are already playing within the four frames run next.
    SettingsStore::instance()->update(quieter);
    for (int frame = 0; frame < 4; ++frame)
        player_.endFrame(LISTENER);

    // The master volume goes to SFML's global volume on its 0–100 scale, so 0.5 becomes 50.
    EXPECT_FLOAT_EQ(sf::Listener::getGlobalVolume(), 50.0f);
    // The effects volume scales each voice by the new value over the default one, and the ambient
    // loop is scaled the same way.
    EXPECT_NEAR(voice->sound.getVolume(), full * 0.25f / Settings{}.effectsVolume, 0.01f);
    EXPECT_NEAR(player_.ambientVolume(), ambientFull * 0.3f / Settings{}.ambientVolume, 0.01f);
    player_.setAmbient(false);
}

TEST_F(AudioPlayerTest, PauseSilencesEffectsAndDimsTheAmbientLoop)
{
    player_.setAmbient(true);
    const Voice* voice = playFrame({eventAt(SoundCue::ROUND_START, LISTENER)});
    ASSERT_NE(voice, nullptr);
    const float ambient = player_.ambientVolume();

    // Pausing through GameSounds acts on the player at once, with no endFrame in between.
    GameSounds sounds(&player_);
    sounds.setPaused(true);
    EXPECT_EQ(voice->sound.getStatus(), sf::Sound::Paused);
    EXPECT_NEAR(player_.ambientVolume(), ambient * PAUSED_AMBIENT, 1e-3f);
    // A sound played while paused starts no voice.
    EXPECT_EQ(playFrame({eventAt(SoundCue::SHOT, LISTENER)}), nullptr) << "nothing starts while paused";

    sounds.setPaused(false);
    EXPECT_EQ(voice->sound.getStatus(), sf::Sound::Playing);
    EXPECT_NEAR(player_.ambientVolume(), ambient, 1e-3f);
    EXPECT_NE(playFrame({eventAt(SoundCue::SHOT, LISTENER)}), nullptr);
    player_.setAmbient(false);
}

TEST_F(AudioPlayerTest, AnUnreadableSoundWarnsOnceNamingItAndStaysSilent)
{
    const std::string notASound = GameHarness::writeFile("not_a_sound.wav", "this is no sound\n");
    struct Case
    {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", "data/sounds/no_such_sound.wav"},
        {"not a sound", notASound},
        {"a device", "/dev/zero"},
    };
    for (const Case& c : cases)
    {
        // Two frames are captured but exactly one warning is expected, so a sound that fails to
        // load warns only once.
        const SoundId id = SoundCatalogue::instance()->idOf(c.path);
        testing::internal::CaptureStdout();
        player_.endFrame(LISTENER);
        player_.endFrame(LISTENER);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, "Warning: could not load sound " + c.path + "; it stays silent\n") << c.what;
        // Its id then plays nothing, while the default shot sound below still does.
        EXPECT_EQ(playFrame({{SoundCue::SHOT, id, LISTENER}}), nullptr) << c.what;
    }
    EXPECT_NE(playFrame({eventAt(SoundCue::SHOT, LISTENER)}), nullptr) << "the other sounds still play";
}

TEST(AudioPlayerGameTest, TheBotPlaysTheSameGameWithTheSoundOn)
{
    // A seeded run that restarts on death, so both runs follow the same path unless sound changes
    // the game.
    const std::vector<std::string> arguments = {"--bot",    "--seed", "5",
                                                "--frames", "2400",   "--restart-on-death"};
    std::ostringstream silentOut;
    const SimResult silent = SimRunner(SimOptions::parse(arguments), silentOut).run();

    AudioPlayer player;
    ASSERT_TRUE(player.hasDevice());
    std::ostringstream heardOut;
    SimRunner heardRun(SimOptions::parse(arguments), heardOut);
    heardRun.setSoundSink(&player);
    const SimResult heard = heardRun.run();

    EXPECT_EQ(heard.log, silent.log);
    EXPECT_EQ(heard.totals.points, silent.totals.points);
    // More loaded sounds than cues shows the player was given sounds, and the matching logs show
    // that playing them left the game unchanged.
    EXPECT_GT(player.bank().loadedCount(), static_cast<std::size_t>(SoundCue::COUNT))
        << "the sounds were played";
}
