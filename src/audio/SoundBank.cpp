#include "audio/SoundBank.hpp"

#include "audio/StderrSilencer.hpp"
#include "audio/VoicePool.hpp"
#include "core/DataFolder.hpp"
#include "core/Gettext.hpp"
#include "core/Log.hpp"

#include <filesystem>
#include <system_error>

void SoundBank::loadNew(const SoundCatalogue& catalogue, VoicePool& voices)
{
    for (std::size_t id = buffers_.size(); id < catalogue.size(); ++id)
    {
        const std::string& path = catalogue.pathOf(static_cast<SoundId>(id));
        std::unique_ptr<sf::SoundBuffer> buffer = load(path);
        if (!buffer)
        {
            logLine(_("Warning: could not load sound %s; it stays silent"), path.c_str());
        }
        else if (!voices.addSound(static_cast<SoundId>(id), *buffer))
        {
            logLine(_("Warning: more than %zu sounds; %s stays silent"), VoicePool::MAX_SOUNDS, path.c_str());
            buffer.reset();
        }
        loaded_ += buffer ? 1 : 0;
        buffers_.push_back(std::move(buffer));
    }
}

std::unique_ptr<sf::SoundBuffer> SoundBank::load(const std::string& path) const
{
    // Paths come from data files: a device or pipe would block or never end.
    const std::string file = DataFolder::instance()->resolve(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    auto buffer = std::make_unique<sf::SoundBuffer>();
    // SFML explains a bad file in lines of its own; ours names the file once.
    const StderrSilencer quiet;
    if (!buffer->loadFromFile(file) || buffer->getSampleCount() == 0)
        return nullptr;
    return buffer;
}
