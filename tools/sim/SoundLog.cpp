/*
 * Writes each sound event raised during a run as one text line to a file that is truncated when
 * opened; an unopenable file throws.
 */
#include "sim/SoundLog.hpp"

#include "core/Exception.hpp"

SoundLog::SoundLog(const std::string& path) : out_(path, std::ios::trunc), path_(path)
{
    if (!out_)
        throw Exception("Could not write sound log: " + path);
}

void SoundLog::play(const SoundEvent& event)
{
    out_ << "frame " << frame_ << " cue " << soundCueInfo(event.cue).name << " sound "
         << SoundCatalogue::instance()->pathOf(event.sound) << " at " << event.position.x << ' ' << event.position.y
         << '\n';
    ++events_;
}
