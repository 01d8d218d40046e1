#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

// Groans, one per kind of data/xml/zombies.xml, and the common one.
Signal walkerGroan();
Signal runnerGroan();
Signal bruteGroan();
Signal commonGroan();

Signal zombieStrike();
Signal zombieDeath();
Signal fleshHit();
Signal playerHurt();
Signal playerDeath();

} // namespace soundgen
