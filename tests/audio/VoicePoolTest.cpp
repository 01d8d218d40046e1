/*
 * Drives VoicePool with real SFML buffers of a sine tone. The tests check which voice the pool
 * stops when the playing count is at its cap, how one sound reuses its own voices, and how pausing
 * shifts the end times it keeps. The start helper repeats the caller's sequence of acquire, set
 * loudness, play and markPlaying. Each test passes its own clock values to the pool instead of
 * real time.
 */
#include "audio/VoicePool.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// A buffer of s seconds holds s * RATE mono samples, so 3.0 s gives 132300 and 0.05 s gives 2205.
constexpr unsigned RATE = 44100;

/// Real buffers of a plain tone, one per sound, and the pool that plays them.
class VoicePoolTest : public ::testing::Test
{
protected:
    void addSounds(std::size_t count, float seconds)
    {
        std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * RATE));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(0.05 * static_cast<double>(i)));
        for (std::size_t i = 0; i < count; ++i)
        {
            // Each buffer sits behind a unique_ptr, so its address stays fixed while buffers_
            // reallocates.
            auto buffer = std::make_unique<sf::SoundBuffer>();
            ASSERT_TRUE(buffer->loadFromSamples(samples.data(), samples.size(), 1, RATE));
            // The id is the buffer's index, read before the push, so ids count up from zero.
            ASSERT_TRUE(pool_.addSound(static_cast<SoundId>(buffers_.size()), *buffer));
            buffers_.push_back(std::move(buffer));
        }
    }

    /// Starts the sound as the player does; null when the pool turned it down.
    Voice* start(SoundId id, float loudness)
    {
        // The loudness lets the pool weigh the new sound against the voices already playing; null
        // means the sound goes unheard.
        Voice* voice = pool_.acquire(id, loudness);
        if (!voice)
            return nullptr;
        voice->loudness = loudness;
        voice->sound.play();
        pool_.markPlaying(*voice, 0.0);
        return voice;
    }

    // Declared before pool_, so it is destroyed after it: members go in reverse order, and the
    // pool is gone before the buffers it was given.
    std::vector<std::unique_ptr<sf::SoundBuffer>> buffers_;
    VoicePool pool_;
};
} // namespace

TEST_F(VoicePoolTest, AtMostThirtyTwoPlayAndTheOldestOfEquallyLoudOnesMakesWay)
{
    // Three-second sounds, so none ends during the test and every slot stays taken.
    addSounds(VoicePool::MAX_PLAYING + 1, 3.0f);
    std::vector<Voice*> started;
    for (std::size_t id = 0; id < VoicePool::MAX_PLAYING; ++id)
        started.push_back(start(static_cast<SoundId>(id), 0.5f));
    ASSERT_EQ(pool_.playingCount(), VoicePool::MAX_PLAYING);

    // One start past the cap at the same loudness of 0.5. The pool stops the first voice started
    // rather than refusing the new one.
    Voice* extra = start(static_cast<SoundId>(VoicePool::MAX_PLAYING), 0.5f);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool_.playingCount(), VoicePool::MAX_PLAYING);
    EXPECT_EQ(started.front()->sound.getStatus(), sf::Sound::Stopped) << "the oldest made way";
    EXPECT_FALSE(started.front()->active);
    for (std::size_t i = 1; i < started.size(); ++i)
        EXPECT_EQ(started[i]->sound.getStatus(), sf::Sound::Playing) << "voice " << i;
}

TEST_F(VoicePoolTest, TheQuietestMakesWayUnlessTheNewSoundIsQuieterStill)
{
    addSounds(VoicePool::MAX_PLAYING + 1, 3.0f);
    constexpr SoundId QUIET = 7;
    Voice* quiet = nullptr;
    for (std::size_t id = 0; id < VoicePool::MAX_PLAYING; ++id)
    {
        Voice* voice = start(static_cast<SoundId>(id), id == QUIET ? 0.2f : 0.5f);
        if (id == QUIET)
            quiet = voice;
    }
    const auto newcomer = static_cast<SoundId>(VoicePool::MAX_PLAYING);

    // 0.1 is below the quietest playing voice at 0.2, so nothing is stopped and the newcomer gets
    // no voice.
    EXPECT_EQ(start(newcomer, 0.1f), nullptr) << "quieter than everything playing: not heard";
    EXPECT_EQ(quiet->sound.getStatus(), sf::Sound::Playing);

    // 0.3 beats 0.2, so the quiet voice is stopped to make room.
    ASSERT_NE(start(newcomer, 0.3f), nullptr);
    EXPECT_EQ(quiet->sound.getStatus(), sf::Sound::Stopped) << "the quietest made way";
    EXPECT_EQ(pool_.playingCount(), VoicePool::MAX_PLAYING);
}

TEST_F(VoicePoolTest, ASoundStartedMoreOftenThanItHasVoicesRestartsItsOldest)
{
    addSounds(1, 3.0f);
    std::vector<Voice*> voices;
    for (std::size_t i = 0; i < VoicePool::VOICES_PER_SOUND; ++i)
        voices.push_back(start(0, 0.5f));
    // One start beyond the sound's own voices hands back its first voice, restarted.
    Voice* again = start(0, 0.5f);
    EXPECT_EQ(again, voices.front());
    EXPECT_EQ(pool_.playingCount(), VoicePool::VOICES_PER_SOUND);
    EXPECT_EQ(again->sound.getStatus(), sf::Sound::Playing);
}

TEST_F(VoicePoolTest, FinishedVoicesLeaveTheListAndPausedOnesStay)
{
    addSounds(2, 0.05f);
    // The sounds last 0.05 s from time 0; the pool's clock is given by the caller.
    start(0, 0.5f);
    start(1, 0.5f);
    // Pausing at clock 0.0 holds both voices before they can finish.
    pool_.pauseAll(0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pool_.collectFinished(0.3);
    EXPECT_EQ(pool_.playingCount(), 2u) << "paused voices wait";

    pool_.resumeAll(0.3);
    EXPECT_EQ(pool_.playing(0)->sound.getStatus(), sf::Sound::Playing);
    // The end was 0.05. Resuming at 0.3 after pausing at 0.0 adds the 0.3 spent paused, giving
    // 0.35.
    EXPECT_NEAR(pool_.playing(0)->endsAt, 0.35, 1e-6) << "the pause moved the end";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // In real time the sounds have ended, but at clock 0.34 their end of 0.35 is not yet due, so
    // both stay.
    pool_.collectFinished(0.34);
    EXPECT_EQ(pool_.playingCount(), 2u) << "not asked before their end is due";
    pool_.collectFinished(0.6);
    EXPECT_EQ(pool_.playingCount(), 0u);
}
