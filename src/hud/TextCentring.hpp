#pragma once

#include <SFML/Graphics/Text.hpp>

/// Puts the middle of the text's ink on its position. SFML's bounds start below the line's top,
/// so the offset is added back; each size is truncated and halved toward zero. Does nothing while
/// images are headless.
void centreText(sf::Text& text);
