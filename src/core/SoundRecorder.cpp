/*
 * Stamps each event with the number of frames ended before it, so events before the first endFrame
 * carry frame 0.
 */
#include "core/SoundRecorder.hpp"

#include <algorithm>

void SoundRecorder::endFrame(sf::Vector2f listener)
{
    listener_ = listener;
    ++frame_;
}

int SoundRecorder::count(SoundCue cue) const
{
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [cue](const Entry& e) { return e.event.cue == cue; }));
}
