#include "autoplay/BotProfile.hpp"

namespace
{
/// About a third of a second at 60 frames a second: a new player's time from seeing to shooting.
constexpr int NOVICE_REACTION_FRAMES = 18;
constexpr float NOVICE_AIM_ERROR_DEGREES = 6.0f;
/// A new hand wanders about four times a second.
constexpr int NOVICE_AIM_ERROR_FRAMES = 15;
/// A fifth of a second between decisions of where to go.
constexpr int NOVICE_DECISION_FRAMES = 12;
} // namespace

BotProfile BotProfile::of(Kind kind)
{
    BotProfile profile;
    if (kind == Kind::NOVICE)
    {
        profile.reactionFrames = NOVICE_REACTION_FRAMES;
        profile.aimErrorDegrees = NOVICE_AIM_ERROR_DEGREES;
        profile.aimErrorFrames = NOVICE_AIM_ERROR_FRAMES;
        profile.leadsShots = false;
        profile.decisionFrames = NOVICE_DECISION_FRAMES;
    }
    return profile;
}

const char* BotProfile::word(Kind kind) { return kind == Kind::NOVICE ? "novice" : "expert"; }

std::optional<BotProfile::Kind> BotProfile::kindFromWord(const std::string& word)
{
    for (Kind kind : {Kind::NOVICE, Kind::EXPERT})
        if (word == BotProfile::word(kind))
            return kind;
    return std::nullopt;
}
