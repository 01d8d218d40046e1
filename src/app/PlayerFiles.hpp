#pragma once

#include "prefs/XdgPaths.hpp"

/// The player's settings and records at their XDG paths, read once when the game starts. Only the game does
/// this: tests and the tools keep both stores in memory and never touch the player's files.
class PlayerFiles
{
public:
    static void load(const XdgPaths& paths = XdgPaths());
};
