#pragma once

#include "kit/Canvas.hpp"
#include "kit/Material.hpp"

#include <cstdint>

namespace assetgen
{

// What characters are painted with (top-down, facing up the picture).
// Colours stay light: the game multiplies them towards red.

// Woven fabric with a faint per-pixel weave.
Albedo cloth(Rgba base, std::uint32_t seed, float weave = 0.08f);
// Rotting skin with bruises; `blood` adds dark red patches.
Albedo zombieSkin(Rgba base, Rgba bruise, std::uint32_t seed, float blood = 0);
// Torn clothing: a few holes show skin, old blood darkens it.
Albedo tornCloth(Rgba base, Rgba skin, std::uint32_t seed);
// A fan of `count` fingers of length `len` from a hand at `at`, pointing along dirAng.
void fingers(Canvas& c, Vec at, float dirAng, float r, const Material& skin, int count, float len);

} // namespace assetgen
