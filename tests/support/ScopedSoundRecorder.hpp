#pragma once

#include "core/SoundEvents.hpp"
#include "core/SoundRandom.hpp"
#include "core/SoundRecorder.hpp"

/// Records the game's sound events for the life of the scope, with the sound's own generator seeded, and
/// puts back the sink that was there before.
class ScopedSoundRecorder : public SoundRecorder
{
public:
    explicit ScopedSoundRecorder(unsigned seed = 1) : previous_(SoundEvents::instance()->getSink())
    {
        seedSoundRandomForTests(seed);
        SoundEvents::instance()->setSink(this);
    }
    ~ScopedSoundRecorder() override { SoundEvents::instance()->setSink(previous_); }
    ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
    ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;

private:
    SoundSink* previous_;
};
