#pragma once

#include <optional>
#include <string>

/// How well the bot plays: how fast it reacts, how true it aims, whether it leads its shots and how often it
/// makes up its mind. The expert is the bot as it always was; the novice stands in for a new player.
struct BotProfile
{
    enum class Kind
    {
        NOVICE,
        EXPERT,
    };

    /// Frames a zombie must be in the sights before the first shot at it.
    int reactionFrames = 0;
    /// Each aim misses by an angle drawn from [-error, error] degrees.
    float aimErrorDegrees = 0.0f;
    /// Frames a drawn miss lasts before the hand wanders again.
    int aimErrorFrames = 1;
    /// Aims where a zombie will be when the bullet gets there, not where it is.
    bool leadsShots = true;
    /// Frames between choices of where to walk and what to do there.
    int decisionFrames = 1;

    static BotProfile of(Kind kind);
    /// "novice" or "expert".
    static const char* word(Kind kind);
    static std::optional<Kind> kindFromWord(const std::string& word);
};
