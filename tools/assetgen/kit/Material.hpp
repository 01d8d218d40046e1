#pragma once

#include "kit/Rgba.hpp"
#include "kit/Shapes.hpp"

#include <functional>

namespace assetgen
{

// Surface colour at a pixel, before lighting.
using Albedo = std::function<Rgba(Vec)>;

// How a shape's surface looks: its colour and how it catches the light.
struct Material
{
    Albedo albedo;
    float round = 4;    // how far in from the edge the surface bulges (px); 0 = flat
    float gloss = 0.1f; // highlight strength
    float shine = 12;   // highlight tightness
};

// One colour all over.
Material flat(Rgba c, float round = 4, float gloss = 0.08f, float shine = 12);

// Lights a point of a shape as a low dome under the key light from the upper left.
Rgba shade(const Sdf& sdf, Vec p, Rgba base, const Material& m);

} // namespace assetgen
