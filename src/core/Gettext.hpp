#pragma once

#include <SFML/System/String.hpp>
#include <libintl.h>

#include <string>

// The game's texts in the player's language. English is the key: without a catalogue the text shows as
// written. N_ marks a text kept in a table; it is translated where it is shown.
#define _(text) gettext(text)
#define N_(text) (text)

/// printf into a string. Patterns come translated, so each language puts the numbers where it wants them.
std::string textf(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
/// A translated text for sf::Text, which reads a std::string in the C locale's charset otherwise.
sf::String utf8(const std::string& text);
