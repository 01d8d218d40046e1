#pragma once

#include "core/SoundCatalogue.hpp"

#include <SFML/Audio/SoundBuffer.hpp>

#include <cstddef>
#include <memory>
#include <vector>

class VoicePool;

/// The decoded sounds, one per catalogue entry, loaded when the catalogue names them (at start-up and when
/// a game reads its data), never while sounds play. A file that cannot be read leaves its sound silent
/// with one warning line naming it; the game goes on.
class SoundBank
{
public:
    /// Loads what the catalogue gained since the last call and gives each sound its voices.
    void loadNew(const SoundCatalogue& catalogue, VoicePool& voices);
    bool isLoaded(SoundId id) const { return id < buffers_.size() && buffers_[id]; }
    std::size_t loadedCount() const { return loaded_; }
    /// Catalogue entries tried so far, loaded or not.
    std::size_t triedCount() const { return buffers_.size(); }

private:
    std::unique_ptr<sf::SoundBuffer> load(const std::string& path) const;

    std::vector<std::unique_ptr<sf::SoundBuffer>> buffers_;
    std::size_t loaded_ = 0;
};
