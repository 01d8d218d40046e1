#pragma once

#include <string>

/// A level in the data folder's maps/ or the player's own maps folder, as the level page lists it.
struct ShippedLevel
{
    /// The level file as the game names data ("data/maps/farm.svg"): the same from a checkout or an install.
    std::string file;
    /// What the page calls it ("Farm").
    std::string name;
    /// Its picture, drawn at build time ("data/previews/farm.png"), or for the player's own level at run
    /// time into the cache; it may be missing.
    std::string preview;
    /// One of the player's own levels, not shipped with the game.
    bool own = false;
};
