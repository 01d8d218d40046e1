#pragma once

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

protected:
    void load() override;
    void draw() override;

private:
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::string texturePath_;
};
