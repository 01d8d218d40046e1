#pragma once

#include "core/Random.hpp"
#include "core/SoundRecorder.hpp"
#include "objects/GameSounds.hpp"
#include "objects/Scene.hpp"

/// Records the sounds of a scene's game events for the life of the scope, with the sound's own generator
/// seeded.
class ScopedSoundRecorder : public SoundRecorder
{
public:
    explicit ScopedSoundRecorder(Scene& scene, unsigned seed = 1) : scene_(scene), sounds_(this)
    {
        soundRandom().seed(seed);
        scene_.events().subscribe(&sounds_);
    }
    ~ScopedSoundRecorder() override { scene_.events().unsubscribe(&sounds_); }
    ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
    ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;

private:
    Scene& scene_;
    GameSounds sounds_;
};
