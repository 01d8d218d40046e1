/*
 * Publishes the loaded counter as current; unloading clears it only while it is current.
 */
#include "game/rounds/RoundCounter.hpp"

RoundCounter* RoundCounter::current = nullptr;

RoundCounter::RoundCounter() : Object("") {}

void RoundCounter::load() { current = this; }

void RoundCounter::unload()
{
    if (current == this)
        current = nullptr;
}
