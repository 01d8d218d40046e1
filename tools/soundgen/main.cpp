// Rotmarch sound generator.
//
// Every sound the game plays is synthesised here from code (oscillators, noise, envelopes, filters), each
// from its own seed, so the repository carries no recorded sound and a fresh checkout builds the same
// files byte for byte.
//
// Usage: rotmarch-soundgen <data-dir>   (writes <data-dir>/sounds/*.wav)

#include "sounds/Building.hpp"
#include "sounds/Creatures.hpp"
#include "sounds/Interface.hpp"
#include "sounds/Weapons.hpp"
#include "synth/WavFile.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>

namespace
{

using soundgen::Signal;

struct Output
{
    const char* file;
    Signal (*make)();
};

// The cues' own files are named in src/core/SoundCue.cpp, the weapons' and kinds' in data/xml.
const Output OUTPUTS[] = {
    {"shot_m9.wav", soundgen::pistolShot},
    {"shot_smg.wav", soundgen::smgShot},
    {"shot_shotgun.wav", soundgen::shotgunShot},
    {"shot_rifle.wav", soundgen::rifleShot},
    {"shot_lmg.wav", soundgen::lmgShot},
    {"shot_semi.wav", soundgen::semiAutoShot},
    {"shot_auto.wav", soundgen::fullAutoShot},
    {"dry_fire.wav", soundgen::dryFire},
    {"reload_start.wav", soundgen::reloadStart},
    {"reload_done.wav", soundgen::reloadDone},
    {"knife.wav", soundgen::knifeSwing},
    {"weapon_switch.wav", soundgen::weaponSwitch},
    {"groan_walker.wav", soundgen::walkerGroan},
    {"groan_runner.wav", soundgen::runnerGroan},
    {"groan_brute.wav", soundgen::bruteGroan},
    {"groan.wav", soundgen::commonGroan},
    {"zombie_strike.wav", soundgen::zombieStrike},
    {"zombie_death.wav", soundgen::zombieDeath},
    {"hit_flesh.wav", soundgen::fleshHit},
    {"player_hurt.wav", soundgen::playerHurt},
    {"player_death.wav", soundgen::playerDeath},
    {"hit_wall.wav", soundgen::wallHit},
    {"board_hit.wav", soundgen::boardHit},
    {"board_break.wav", soundgen::boardBreak},
    {"window_repair.wav", soundgen::windowRepair},
    {"door_open.wav", soundgen::doorOpen},
    {"weapon_bought.wav", soundgen::weaponBought},
    {"ammo_bought.wav", soundgen::ammoBought},
    {"refused.wav", soundgen::refused},
    {"round_start.wav", soundgen::roundStart},
    {"ambient_loop.wav", soundgen::ambientLoop},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Error: usage: %s <data-dir>\n", argc > 0 ? argv[0] : "rotmarch-soundgen");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "sounds";
    try
    {
        std::filesystem::create_directories(root);
        for (const Output& out : OUTPUTS)
            soundgen::writeWav(out.make(), root / out.file);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    std::printf("Wrote %zu sounds to %s\n", std::size(OUTPUTS), root.string().c_str());
    return 0;
}
