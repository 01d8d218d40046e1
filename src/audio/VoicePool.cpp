/*
 * Keeps a fixed set of voices for each loaded sound and a flat list of those playing. acquire()
 * picks a voice: it reuses the sound's oldest when all of its voices are busy, and when the list
 * is full it evicts the quietest voice unless that one is louder. The caller plays the voice and
 * then calls markPlaying() to list it. collectFinished() unlists voices whose end time has passed
 * and that OpenAL reports stopped.
 */
#include "audio/VoicePool.hpp"

#include <cassert>

VoicePool::VoicePool() { bySound_.reserve(MAX_SOUNDS); }

bool VoicePool::addSound(SoundId id, const sf::SoundBuffer& buffer)
{
    // Adding a sound twice succeeds and changes nothing.
    if (hasSound(id))
        return true;
    if (soundCount_ >= MAX_SOUNDS)
        return false;
    // bySound_ is indexed by SoundId and grows to the highest id added, leaving null entries for
    // ids never added.
    if (bySound_.size() <= id)
        bySound_.resize(static_cast<std::size_t>(id) + 1);
    auto voices = std::make_unique<SoundVoices>();
    for (Voice& voice : *voices)
    {
        voice.id = id;
        voice.seconds = buffer.getDuration().asSeconds();
        voice.sound.setBuffer(buffer);
        // Distance and side are worked out by the game (SoundPlacement): OpenAL only pans what it is given.
        voice.sound.setRelativeToListener(true);
        voice.sound.setAttenuation(0.0f);
    }
    bySound_[id] = std::move(voices);
    ++soundCount_;
    return true;
}

bool VoicePool::hasSound(SoundId id) const { return id < bySound_.size() && bySound_[id]; }

Voice* VoicePool::acquire(SoundId id, float loudness)
{
    if (!hasSound(id))
        return nullptr;
    Voice* voice = freeOrOldestOf(*bySound_[id]);
    // Only a free voice adds to the list; reusing an active voice keeps the count, so it needs no
    // eviction.
    if (!voice->active && playingCount_ == MAX_PLAYING)
    {
        const std::size_t quietest = quietestPlaying();
        // Ties go to the newcomer: an equally loud voice is evicted.
        if (playing_[quietest]->loudness > loudness)
            return nullptr;
        playing_[quietest]->sound.stop();
        unlist(quietest);
    }
    // A free voice has stopped already; each call to OpenAL counts at this rate.
    if (voice->active)
        voice->sound.stop();
    return voice;
}

Voice* VoicePool::freeOrOldestOf(SoundVoices& voices)
{
    Voice* oldest = &voices.front();
    for (Voice& voice : voices)
    {
        if (!voice.active)
            return &voice;
        if (voice.startedAt < oldest->startedAt)
            oldest = &voice;
    }
    return oldest;
}

std::size_t VoicePool::quietestPlaying() const
{
    assert(playingCount_ > 0);
    std::size_t quietest = 0;
    for (std::size_t i = 1; i < playingCount_; ++i)
    {
        const Voice& candidate = *playing_[i];
        const Voice& best = *playing_[quietest];
        if (candidate.loudness < best.loudness ||
            (candidate.loudness == best.loudness && candidate.startedAt < best.startedAt))
            quietest = i;
    }
    return quietest;
}

void VoicePool::markPlaying(Voice& voice, double now)
{
    // starts_ counts every start, so startedAt orders voices by age even within one frame.
    voice.startedAt = ++starts_;
    voice.endsAt = now + voice.seconds;
    // A reused voice is already listed; only its stamps change.
    if (voice.active)
        return;
    assert(playingCount_ < MAX_PLAYING);
    voice.active = true;
    playing_[playingCount_++] = &voice;
}

void VoicePool::collectFinished(double now)
{
    // The walk goes backwards because unlist moves the last entry into the removed slot, which has
    // then already been visited.
    for (std::size_t i = playingCount_; i-- > 0;)
    {
        if (playing_[i]->endsAt <= now && playing_[i]->sound.getStatus() == sf::Sound::Stopped)
            unlist(i);
    }
}

void VoicePool::unlist(std::size_t index)
{
    playing_[index]->active = false;
    // The last entry fills the gap, so the list's order is not kept.
    playing_[index] = playing_[playingCount_ - 1];
    --playingCount_;
}

void VoicePool::pauseAll(double now)
{
    pausedAt_ = now;
    for (std::size_t i = 0; i < playingCount_; ++i)
        playing_[i]->sound.pause();
}

void VoicePool::resumeAll(double now)
{
    for (std::size_t i = 0; i < playingCount_; ++i)
    {
        // Each end moves by the time spent paused, so a resumed voice is not collected early.
        playing_[i]->endsAt += now - pausedAt_;
        playing_[i]->sound.play();
    }
}

void VoicePool::stopAll()
{
    for (std::size_t i = 0; i < playingCount_; ++i)
    {
        playing_[i]->sound.stop();
        playing_[i]->active = false;
    }
    playingCount_ = 0;
}
