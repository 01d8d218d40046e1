#pragma once

#include "actors/HiddenTiles.hpp"
#include "objects/Object.hpp"

#include <string>

/// Textured rectangle under everything; no body.
class Floor : public Object
{
public:
    Floor();

    /// Before the floor is added; the picture is read and stretched at load.
    void setSizeAndTexture(float width, float height, const std::string& texturePath);
    const std::string& getTexturePath() const { return texturePath_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    /// A whole-number rectangle with its picture drawn at the picture's own size: every tile then starts
    /// on a whole pixel, wherever the camera is.
    bool isTiledAtWholePixels() const;
    /// Tiled at whole pixels with an opaque picture, untinted: what it covers does not show through.
    bool hidesWhatIsUnder() const;
    /// Tiles skipped because floors drawn later hide them (found on the floor's first frame).
    std::size_t hiddenTileCount() const { return hiddenTiles_.count(); }
    /// Off: every floor draws all its tiles, as before hidden ones were skipped (for comparing pictures).
    static void setSkippingHiddenTiles(bool enabled) { skippingHiddenTiles_ = enabled; }

protected:
    void load() override;
    void draw() override;

private:
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::string texturePath_;
    bool opaque_ = false;
    HiddenTiles hiddenTiles_;
    bool hiddenTilesFound_ = false;
    static inline bool skippingHiddenTiles_ = true;
};
