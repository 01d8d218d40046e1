#pragma once

#include <SFML/Graphics/Text.hpp>

/// The frames-per-second figure in the picture's top-right corner, averaged over half a second so that it
/// can be read.
class FpsCounter
{
public:
    /// Seconds over which frames are averaged before the figure changes.
    static constexpr float AVERAGING_TIME = 0.5f;

    /// Counts one frame that took the given seconds.
    void countFrame(float seconds);
    /// Frames per second of the last whole averaging time, rounded; 0 before the first one.
    int getFps() const { return fps_; }
    /// Draws "N FPS" in screen space, right-aligned in the top-right corner.
    void draw();

private:
    int fps_ = 0;
    int frames_ = 0;
    float seconds_ = 0.0f;
    int shownFps_ = -1;
    sf::Text text_;
};
