#pragma once

#include "core/Singleton.hpp"

#include <SFML/Graphics/View.hpp>

/// The view the world is drawn through; the player moves it every frame.
class Camera : public sf::View, public Singleton<Camera>
{
public:
    using Singleton<Camera>::instance;

    /// Centre and half-size become half the game's 800 by 600 screen, whatever the window's size: the
    /// letterbox scales that picture to the window.
    void fitToWindow();
    /// Moves the centre by factor times the distance to (x, y).
    void moveTowards(float x, float y, float factor);
    sf::Vector2f getHalfSize() const;
    /// Strict overlap with the visible rectangle: touching edges do not count.
    bool intersects(float left, float top, float right, float bottom) const;

private:
    friend class Singleton<Camera>;
    Camera();
};
