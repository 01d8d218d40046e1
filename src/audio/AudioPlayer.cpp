/*
 * Turns each frame's sound events into OpenAL voices. play() only collects events and merges
 * repeats of one sound. endFrame() does the work once per frame: it loads newly catalogued sounds,
 * reads the volumes, drops finished voices, updates a share of the playing ones and starts what
 * was collected. Loudness and side are worked out here from SoundPlacement, so OpenAL only gets a
 * volume and a direction. Without a device, every entry point returns early.
 */
#include "audio/AudioPlayer.hpp"

#include "audio/SoundPlacement.hpp"
#include "audio/StderrSilencer.hpp"
#include "core/DataFolder.hpp"
#include "core/Gettext.hpp"
#include "core/Log.hpp"
#include "core/SoundEvents.hpp"
#include "prefs/SettingsStore.hpp"

#include <SFML/Audio/Listener.hpp>

#include <alc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace
{
/// Changes smaller than these (a fraction of the loudness; a share of the stereo width) are not sent to
/// OpenAL: each call costs more than the frame's arithmetic, and nobody hears a step of 0.4 dB.
constexpr float LOUDNESS_STEP = 0.05f;
constexpr float PAN_STEP = 0.03f;
// Each frame updates only every fourth playing voice, starting at frames_ % 4, so each voice is
// revisited every four frames.
constexpr std::size_t PLACEMENT_STRIDE = 4;

float volumeSetting(float value)
{
    // Settings are clamped to 0..1; NaN or infinity is read as full volume.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

/// A direction at unit distance in front of the listener, as far to the side as the pan says.
sf::Vector3f panDirection(float pan)
{
    // x = pan and z = -sqrt(1 - pan²) keep the direction on the unit circle in front: pan 0.6
    // gives (0.6, 0, -0.8). The max keeps the root from going negative.
    return {pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan))};
}

SoundPlacement placementOf(const Voice& voice, sf::Vector2f listener)
{
    return voice.placed ? SoundPlacement::of(listener, voice.position) : SoundPlacement::everywhere();
}
} // namespace

AudioPlayer::AudioPlayer()
{
    // SFML opens the device with its first audio object and only complains (at length) when it cannot;
    // whether it managed shows in OpenAL's current context.
    const StderrSilencer quiet;
    device_ = std::make_unique<sf::SoundBuffer>();
    // Without a current context, device_ is reset, so hasDevice() is false and later calls return
    // at once.
    if (alcGetCurrentContext())
        return;
    device_.reset();
    logLine("%s", _("Warning: no audio device could be opened; the game plays without sound"));
}

AudioPlayer::~AudioPlayer()
{
    if (SoundEvents::instance()->getSink() == this)
        SoundEvents::instance()->setSink(nullptr);
    voices_.stopAll();
    if (ambient_)
        ambient_->stop();
}

void AudioPlayer::play(const SoundEvent& event)
{
    if (!device_ || paused_)
        return;
    // A sound already pending only has its repeat count raised, so three hits of one sound in a
    // frame become one start with repeats 3.
    for (std::size_t i = 0; i < pendingCount_; ++i)
    {
        if (pending_[i].event.sound == event.sound)
        {
            ++pending_[i].repeats;
            return;
        }
    }
    // Beyond this many different sounds in one frame the rest would not be made out anyway.
    if (pendingCount_ < MAX_PENDING)
        pending_[pendingCount_++] = Pending{event, 1};
}

void AudioPlayer::endFrame(sf::Vector2f listener)
{
    if (!device_)
        return;
    const SoundCatalogue& catalogue = *SoundCatalogue::instance();
    // Loading runs only when the catalogue has grown since the last frame.
    if (bank_.triedCount() < catalogue.size())
        bank_.loadNew(catalogue, voices_);
    applyVolumes();
    const double time = now();
    voices_.collectFinished(time);
    if (!paused_)
    {
        placeVoices(listener);
        startPending(listener, time);
    }
    // Events collected while paused are dropped, not kept for later.
    pendingCount_ = 0;
    ++frames_;
}

void AudioPlayer::applyVolumes()
{
    // Read every frame, so a change in the settings is heard at once.
    const Settings& settings = SettingsStore::instance()->settings();
    const float master = volumeSetting(settings.masterVolume);
    // masterVolume_ starts at -1, so the first frame always sets the listener's global volume;
    // after that, only changes are sent.
    if (master != masterVolume_)
    {
        masterVolume_ = master;
        sf::Listener::setGlobalVolume(100.0f * master);
    }
    effectsVolume_ = volumeSetting(settings.effectsVolume);
    ambientVolume_ = volumeSetting(settings.ambientVolume);
    setAmbientVolume();
}

void AudioPlayer::setAmbientVolume()
{
    const float volume = ambientVolume();
    if (!ambient_ || volume == ambientSet_)
        return;
    ambientSet_ = volume;
    ambient_->setVolume(volume);
}

double AudioPlayer::now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - born_).count();
}

void AudioPlayer::placeVoices(sf::Vector2f listener)
{
    for (std::size_t i = frames_ % PLACEMENT_STRIDE; i < voices_.playingCount(); i += PLACEMENT_STRIDE)
    {
        Voice& voice = *voices_.playing(i);
        const SoundPlacement placement = placementOf(voice, listener);
        const float loudness = voice.gain * placement.gain * effectsVolume_;
        // The volume is set again when the change exceeds 5% of the last loudness, or when it
        // crosses to or from silence, which a relative step never catches from 0.
        if (std::abs(loudness - voice.loudness) > LOUDNESS_STEP * voice.loudness ||
            (loudness == 0.0f) != (voice.loudness == 0.0f))
        {
            voice.loudness = loudness;
            voice.sound.setVolume(100.0f * loudness);
        }
        if (std::abs(placement.pan - voice.pan) > PAN_STEP)
        {
            voice.pan = placement.pan;
            voice.sound.setPosition(panDirection(placement.pan));
        }
    }
}

void AudioPlayer::startPending(sf::Vector2f listener, double now)
{
    for (std::size_t i = 0; i < pendingCount_; ++i)
        startOne(pending_[i], listener, now);
}

void AudioPlayer::startOne(const Pending& pending, sf::Vector2f listener, double now)
{
    const SoundCueInfo& cue = soundCueInfo(pending.event.cue);
    // The boost is 1 + 0.15 per extra repeat, capped at 1.6: repeats 3 give 1.3, and five or more
    // give 1.6.
    const float boost =
        std::min(1.0f + REPEAT_BOOST * static_cast<float>(pending.repeats - 1), MAX_REPEAT_BOOST);
    const SoundPlacement placement =
        cue.placed ? SoundPlacement::of(listener, pending.event.position) : SoundPlacement::everywhere();
    const float loudness = cue.gain * boost * placement.gain * effectsVolume_;
    // A sound out of hearing or at zero volume takes no voice.
    if (loudness <= 0.0f)
        return;
    // Null when the sound has no voices or a full pool holds only louder ones.
    Voice* voice = voices_.acquire(pending.event.sound, loudness);
    if (!voice)
        return;
    // gain keeps only the cue and the boost, so that placeVoices can redo distance and volumes as
    // the listener moves.
    voice->gain = cue.gain * boost;
    voice->position = pending.event.position;
    voice->placed = cue.placed;
    voice->loudness = loudness;
    voice->pan = placement.pan;
    voice->sound.setVolume(100.0f * loudness);
    voice->sound.setPosition(panDirection(placement.pan));
    voice->sound.play();
    voices_.markPlaying(*voice, now);
}

void AudioPlayer::setPaused(bool paused)
{
    if (!device_ || paused == paused_)
        return;
    paused_ = paused;
    // Pending events are cleared at each switch; on resume, the pool shifts the voices' end times
    // by the length of the pause.
    pendingCount_ = 0;
    if (paused)
        voices_.pauseAll(now());
    else
        voices_.resumeAll(now());
    setAmbientVolume();
}

void AudioPlayer::setAmbient(bool on)
{
    ambientOn_ = on;
    if (!device_)
        return;
    if (!on)
    {
        if (ambient_)
            ambient_->stop();
        return;
    }
    if (!ambient_ && !openAmbient())
        return;
    setAmbientVolume();
    if (ambient_->getStatus() != sf::Music::Playing)
        ambient_->play();
}

bool AudioPlayer::openAmbient()
{
    // A failed open is never retried, so the warning appears once.
    if (ambientFailed_)
        return false;
    std::error_code error;
    auto music = std::make_unique<sf::Music>();
    bool opened = false;
    const std::string file = DataFolder::instance()->resolve(AMBIENT_FILE);
    if (std::filesystem::is_regular_file(file, error))
    {
        const StderrSilencer quiet;
        opened = music->openFromFile(file);
    }
    if (!opened)
    {
        ambientFailed_ = true;
        logLine(_("Warning: could not load sound %s; it stays silent"), AMBIENT_FILE);
        return false;
    }
    music->setLoop(true);
    music->setRelativeToListener(true);
    music->setAttenuation(0.0f);
    ambient_ = std::move(music);
    return true;
}

float AudioPlayer::ambientVolume() const
{
    if (!ambient_ || !ambientOn_)
        return 0.0f;
    // The result is on the 0..100 scale of sf::Music: ambient setting 0.5 while paused gives 100 ×
    // 0.3 × 0.5 × 0.3 = 4.5.
    return 100.0f * AMBIENT_GAIN * ambientVolume_ * (paused_ ? PAUSED_AMBIENT : 1.0f);
}
