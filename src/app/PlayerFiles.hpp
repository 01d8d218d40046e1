#pragma once

#include "prefs/XdgPaths.hpp"

class RecordsStore;
class SettingsStore;

/// The player's settings and records, which main reads once when the game starts and hands to what it makes
/// (the driver of watched and recorded games, the display). Only the game reads the files: tests and the
/// tools keep both stores in memory and never touch the player's.
struct PlayerFiles
{
    SettingsStore& settings;
    RecordsStore& records;

    /// The stores, read from their XDG paths; without a home folder one warning, and nothing is saved.
    static PlayerFiles load(const XdgPaths& paths = XdgPaths());
    /// The stores as they are, files unread: what tests and tools hand over.
    static PlayerFiles inMemory();
};
