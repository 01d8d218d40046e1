#pragma once

#include "core/Picture.hpp"
#include "core/ResourceManager.hpp"
#include "core/Singleton.hpp"

#include <string>

/// Every picture the game shows, loaded once by path and kept until shutdown. Textures are
/// smoothed on load; walls and floors switch smoothing off for theirs.
///
/// Tools that draw nothing switch it to headless: each file is still decoded, so a missing or broken
/// image fails as it does in the game, but only its size is kept and no texture is made. A headless
/// run also lays out no text, as measuring glyphs makes textures too.
class ImageManager : public ResourceManager<std::string, Picture>, public Singleton<ImageManager>
{
public:
    using Singleton<ImageManager>::instance;

    /// Changing the mode empties the cache: call it before anything holds a picture.
    void setHeadless(bool on);
    bool isHeadless() const { return headless_; }

protected:
    std::unique_ptr<Picture> load(const std::string& path) override;
    std::string describe(const std::string& path) const override;

private:
    friend class Singleton<ImageManager>;
    ImageManager() = default;

    bool headless_ = false;
};
