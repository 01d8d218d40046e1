#pragma once

#include "kit/Maths.hpp"

#include <cstdint>

namespace assetgen
{

// Hash of a lattice point to [0,1): per-pixel grain and per-block tones.
float hash2(int x, int y, std::uint32_t seed);

// Value noise in [0,1]. A period of 0 means "does not repeat"; otherwise the lattice wraps so a texture
// sampled over exactly one period tiles without a seam.
float valueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Tileable fractal noise over texture coordinates u,v in [0,1); cellsX/cellsY set the coarsest scale.
float fbm(float u, float v, int cellsX, int cellsY, int octaves, std::uint32_t seed, float gain = 0.5f);

// Non-repeating fractal noise in pixel space, for sprites.
float fbmFree(Vec p, float scale, int octaves, std::uint32_t seed);

} // namespace assetgen
