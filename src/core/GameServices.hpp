#pragma once

class SoundSink;

/// What the program hands the game scene when it starts, instead of the scene reaching for globals.
struct GameServices
{
    /// Where the game's sounds go: the audio device in the game, a log or recorder in tools and tests,
    /// none to play silently. Borrowed.
    SoundSink* sound = nullptr;
};
