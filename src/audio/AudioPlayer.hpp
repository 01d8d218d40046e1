#pragma once

#include "audio/SoundBank.hpp"
#include "audio/VoicePool.hpp"
#include "core/SoundSink.hpp"

#include <SFML/Audio/Music.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>

constexpr const char* AMBIENT_FILE = "data/sounds/ambient_loop.wav";
/// The ambient loop under play, before the ambient volume: a bed, not a tune.
constexpr float AMBIENT_GAIN = 0.3f;
/// The ambient loop's share of its loudness while the game is paused.
constexpr float PAUSED_AMBIENT = 0.3f;
/// Each repeat of a sound in one frame adds this much to the one start that plays, up to MAX_REPEAT_BOOST.
constexpr float REPEAT_BOOST = 0.15f;
constexpr float MAX_REPEAT_BOOST = 1.6f;

/// The game's sound: plays the events of a frame at its end through a fixed pool of voices, placed around
/// the listener, at the volumes of the settings; streams the ambient loop. Without an audio device it says
/// so in one line and stays silent; nothing it does can stop the game.
class AudioPlayer : public SoundSink
{
public:
    /// Opens the default device, or finds there is none.
    AudioPlayer();
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // the sink
    /// Keeps the event for the frame's end; repeats of a sound in a frame become one louder start.
    void play(const SoundEvent& event) override;
    /// Loads newly named sounds, applies the volumes, places the voices around the listener and starts
    /// the frame's sounds.
    void endFrame(sf::Vector2f listener) override;
    void setPaused(bool paused) override;
    void setAmbient(bool on) override;

    bool hasDevice() const { return device_ != nullptr; }
    const VoicePool& voices() const { return voices_; }
    const SoundBank& bank() const { return bank_; }
    /// The ambient loop's volume now, 0 to 100 before the master volume; 0 when it is not playing.
    float ambientVolume() const;

private:
    struct Pending
    {
        SoundEvent event;
        int repeats = 0;
    };
    static constexpr std::size_t MAX_PENDING = 64;

    /// Seconds on a steady clock, for the voices' ends.
    double now() const;
    void applyVolumes();
    void setAmbientVolume();
    void placeVoices(sf::Vector2f listener);
    void startPending(sf::Vector2f listener);
    void startOne(const Pending& pending, sf::Vector2f listener);
    bool openAmbient();

    /// Holds SFML's audio device open for as long as the player lives; null without a device.
    std::unique_ptr<sf::SoundBuffer> device_;
    SoundBank bank_;
    VoicePool voices_;
    std::unique_ptr<sf::Music> ambient_;
    bool ambientFailed_ = false;
    bool ambientOn_ = false;
    std::array<Pending, MAX_PENDING> pending_{};
    std::size_t pendingCount_ = 0;
    bool paused_ = false;
    float effectsVolume_ = 1.0f;
    float ambientVolume_ = 1.0f;
    float masterVolume_ = -1.0f;
    float ambientSet_ = -1.0f;
    std::chrono::steady_clock::time_point born_ = std::chrono::steady_clock::now();
};
