/*
 * Keeps one row of sound settings per cue, indexed by the cue's value. The row order is also the
 * catalogue's numbering: its constructor names each default file in cue order. So every file must
 * appear only once for each cue's number to equal its value.
 */
#include "core/SoundCue.hpp"

#include <cassert>
#include <cstddef>

namespace
{
// In the order of the enumeration; the files are written by tools/soundgen.
constexpr SoundCueInfo CUES[] = {
    {"shot", "data/sounds/shot_semi.wav", 0.8f, true},
    {"dry-fire", "data/sounds/dry_fire.wav", 0.7f, true},
    {"reload-start", "data/sounds/reload_start.wav", 0.6f, true},
    {"reload-done", "data/sounds/reload_done.wav", 0.6f, true},
    {"hit-zombie", "data/sounds/hit_flesh.wav", 0.6f, true},
    {"hit-wall", "data/sounds/hit_wall.wav", 0.45f, true},
    {"groan", "data/sounds/groan.wav", 0.7f, true},
    {"zombie-strike", "data/sounds/zombie_strike.wav", 0.8f, true},
    {"board-hit", "data/sounds/board_hit.wav", 0.6f, true},
    {"board-break", "data/sounds/board_break.wav", 0.8f, true},
    {"zombie-death", "data/sounds/zombie_death.wav", 0.7f, true},
    {"player-hurt", "data/sounds/player_hurt.wav", 0.8f, true},
    {"player-death", "data/sounds/player_death.wav", 0.9f, true},
    {"window-repair", "data/sounds/window_repair.wav", 0.6f, true},
    {"door-open", "data/sounds/door_open.wav", 0.8f, true},
    {"weapon-bought", "data/sounds/weapon_bought.wav", 0.7f, true},
    {"ammo-bought", "data/sounds/ammo_bought.wav", 0.7f, true},
    {"refused", "data/sounds/refused.wav", 0.6f, false},
    {"round-start", "data/sounds/round_start.wav", 0.8f, false},
    {"knife", "data/sounds/knife.wav", 0.7f, true},
    {"weapon-switch", "data/sounds/weapon_switch.wav", 0.6f, true},
};
// Adding a cue without a row, or a row without a cue, stops the build.
static_assert(sizeof CUES / sizeof CUES[0] == static_cast<std::size_t>(SoundCue::COUNT), "one row per cue");
} // namespace

const SoundCueInfo& soundCueInfo(SoundCue cue)
{
    assert(cue < SoundCue::COUNT);
    // The cast is the row index: KNIFE, the twentieth enumerator, reads row 19.
    return CUES[static_cast<std::size_t>(cue)];
}
