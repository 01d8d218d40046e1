#pragma once

#include <cstdint>

/// What happened, as far as the ears are concerned. The game logic raises cues; which file each plays
/// is the sound catalogue's business.
enum class SoundCue : std::uint8_t
{
    SHOT,
    DRY_FIRE,
    RELOAD_START,
    RELOAD_DONE,
    HIT_ZOMBIE,
    HIT_WALL,
    GROAN,
    ZOMBIE_STRIKE,
    BOARD_HIT,
    BOARD_BREAK,
    ZOMBIE_DEATH,
    PLAYER_HURT,
    PLAYER_DEATH,
    WINDOW_REPAIR,
    DOOR_OPEN,
    WEAPON_BOUGHT,
    AMMO_BOUGHT,
    REFUSED,
    ROUND_START,
    KNIFE,
    WEAPON_SWITCH,
    COUNT
};

/// How a cue is heard: its file unless the data names another, its loudness before distance and
/// volumes, and whether it comes from a place in the world or from everywhere (the round's sting).
struct SoundCueInfo
{
    const char* name;
    const char* defaultFile;
    float gain;
    bool placed;
};

const SoundCueInfo& soundCueInfo(SoundCue cue);
