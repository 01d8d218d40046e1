#pragma once

#include "kit/Rgba.hpp"

#include <SFML/Graphics/Image.hpp>

#include <vector>

namespace assetgen
{

// A picture being painted, in float colour.
class Canvas
{
public:
    Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});

    // The game tiles textures with one pixel of overlap, so a tiling picture of size S repeats every
    // S-1 pixels: marks wrap at the period and the last row and column repeat the first.
    static Canvas tiling(int size);

    int width() const { return w_; }
    int height() const { return h_; }
    int period() const { return period_; }

    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y * w_ + x)]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y * w_ + x)]; }

    // Porter-Duff "over" with coverage; a tiling canvas wraps out-of-range pixels around.
    void blend(int x, int y, Rgba c, float cover);
    // Copies the first period into the overlap row and column of a tiling canvas.
    void closeSeam();

    sf::Image toImage() const;

private:
    Canvas(int w, int h, Rgba fill, int period);

    int w_, h_;
    int period_ = 0;
    std::vector<Rgba> px_;
};

} // namespace assetgen
