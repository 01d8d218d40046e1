#include "core/SoundCatalogue.hpp"

#include "core/Exception.hpp"

#include <limits>

SoundCatalogue::SoundCatalogue()
{
    for (int cue = 0; cue < static_cast<int>(SoundCue::COUNT); ++cue)
        idOf(soundCueInfo(static_cast<SoundCue>(cue)).defaultFile);
}

SoundId SoundCatalogue::idOf(const std::string& path)
{
    const auto found = ids_.find(path);
    if (found != ids_.end())
        return found->second;
    // Data files name a few dozen sounds; tens of thousands mean the file is garbage.
    if (paths_.size() >= std::numeric_limits<SoundId>::max())
        throw Exception("Too many sound files named: " + path);
    const auto id = static_cast<SoundId>(paths_.size());
    paths_.push_back(path);
    ids_.emplace(path, id);
    return id;
}
