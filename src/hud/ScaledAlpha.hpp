#pragma once

#include <SFML/Config.hpp>

/// Full alpha scaled by a fade factor, truncated and kept within 0..255.
sf::Uint8 scaledAlpha(float fullAlpha, float factor);
