#pragma once

#include "core/ImageManager.hpp"

/// Images loaded headless or as textures until the end of the scope, then as before. A change of mode
/// empties the image cache, so nothing may hold a picture across either end.
class ScopedImageMode
{
public:
    explicit ScopedImageMode(bool headless) : previous_(ImageManager::instance()->isHeadless())
    {
        ImageManager::instance()->setHeadless(headless);
    }
    ~ScopedImageMode() { ImageManager::instance()->setHeadless(previous_); }
    ScopedImageMode(const ScopedImageMode&) = delete;
    ScopedImageMode& operator=(const ScopedImageMode&) = delete;

private:
    bool previous_;
};
