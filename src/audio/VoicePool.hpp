#pragma once

#include "audio/Voice.hpp"
#include "core/SoundCatalogue.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

/// The voices that play effects: at most MAX_PLAYING at once. Each loaded sound gets VOICES_PER_SOUND voices
/// bound to its buffer when it is loaded, so starting a sound never binds a buffer (which allocates in SFML
/// and OpenAL both) and playing allocates nothing.
class VoicePool
{
public:
    static constexpr std::size_t MAX_PLAYING = 32;
    static constexpr std::size_t VOICES_PER_SOUND = 4;
    /// OpenAL Soft makes 256 sources by default; the ambient loop and a margin stay free.
    static constexpr std::size_t MAX_SOUNDS = 60;

    VoicePool();

    /// At load time. False when the pool holds MAX_SOUNDS already: that sound stays silent.
    bool addSound(SoundId id, const sf::SoundBuffer& buffer);
    bool hasSound(SoundId id) const;

    /// A voice of the sound for a new start at this loudness, already stopped: a free one, else the
    /// sound's oldest. When MAX_PLAYING play already, the quietest of them (the oldest among equals) makes
    /// way, unless the new start would be quieter still: then null, and it is not heard.
    Voice* acquire(SoundId id, float loudness);
    /// Lists the voice as playing from now (seconds on the caller's steady clock); the caller has set it up
    /// and started it.
    void markPlaying(Voice& voice, double now);
    /// Takes voices that have finished off the list. Once per frame; only voices due to have ended by now
    /// cost a question to OpenAL.
    void collectFinished(double now);

    std::size_t playingCount() const { return playingCount_; }
    /// Sounds started since the pool was made.
    std::uint64_t startCount() const { return starts_; }
    Voice* playing(std::size_t index) const { return playing_[index]; }
    void pauseAll(double now);
    /// The paused time is added to each voice's end.
    void resumeAll(double now);
    void stopAll();

private:
    using SoundVoices = std::array<Voice, VOICES_PER_SOUND>;

    Voice* freeOrOldestOf(SoundVoices& voices);
    /// Index in the playing list of the quietest voice, the oldest among equals.
    std::size_t quietestPlaying() const;
    void unlist(std::size_t index);

    std::vector<std::unique_ptr<SoundVoices>> bySound_;
    std::size_t soundCount_ = 0;
    std::array<Voice*, MAX_PLAYING> playing_{};
    std::size_t playingCount_ = 0;
    std::uint64_t starts_ = 0;
    double pausedAt_ = 0.0;
};
