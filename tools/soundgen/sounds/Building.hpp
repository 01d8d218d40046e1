/*
 * Declares the wall, board, window and door sound generators.
 */
#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

Signal wallHit();
Signal boardHit();
Signal boardBreak();
Signal windowRepair();
Signal doorOpen();

} // namespace soundgen
