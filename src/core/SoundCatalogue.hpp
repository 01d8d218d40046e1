#pragma once

#include "core/Singleton.hpp"
#include "core/SoundCue.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using SoundId = std::uint16_t;

/// Every sound file the game may play, each with a small number: data files name sounds once when they
/// are read, and events carry the number. The cues' own files come first, numbered as the cues.
/// Entries are never removed, so a number stays valid for the whole run.
class SoundCatalogue : public Singleton<SoundCatalogue>
{
public:
    /// The file's number, given it the first time it is asked for (read time, not play time).
    SoundId idOf(const std::string& path);
    /// The cue's own file.
    static SoundId defaultFor(SoundCue cue) { return static_cast<SoundId>(cue); }
    const std::string& pathOf(SoundId id) const { return paths_.at(id); }
    std::size_t size() const { return paths_.size(); }

private:
    friend class Singleton<SoundCatalogue>;
    SoundCatalogue();

    std::vector<std::string> paths_;
    std::map<std::string, SoundId> ids_;
};
