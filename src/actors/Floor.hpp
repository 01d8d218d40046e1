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
    const std::string& getTexturePath() const { return texturePath; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }

protected:
    void load() override;
    void draw() override;

private:
    float width = 0.0f;
    float height = 0.0f;
    std::string texturePath;
};
