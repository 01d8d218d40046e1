/*
 * Two settings are equal when every member tied here matches; a member not tied here never counts
 * as a change, so updateUnsaved ignores it.
 */
#include "prefs/Settings.hpp"

#include <tuple>

bool Settings::operator==(const Settings& other) const
{
    auto fields = [](const Settings& s)
    {
        return std::tie(s.masterVolume, s.effectsVolume, s.ambientVolume, s.fullscreen, s.verticalSync, s.showFps,
                        s.pauseOnFocusLoss, s.screenShake, s.effects, s.difficulty, s.hints, s.hintedGames, s.level,
                        s.language);
    };
    return fields(*this) == fields(other);
}
