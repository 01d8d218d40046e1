#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

Signal weaponBought();
Signal ammoBought();
Signal refused();
// The sting that opens each round.
Signal roundStart();
// Eight seconds of low rumble and wind whose end runs into its start without a seam.
Signal ambientLoop();

} // namespace soundgen
