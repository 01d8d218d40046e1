#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Scene;
class Object;

/// Which of a level's pieces a run used, by the ids the level gives them: doors opened, wall weapons and
/// their ammunition bought, windows broken and mended, zombie spawns that let zombies in. Read from the
/// game's state after each frame, in one place, so the lines depend on the game alone.
class LevelUse
{
public:
    /// A piece of the level and what was done with it over the whole run.
    struct Piece
    {
        std::string id;
        std::int64_t used = 0;
        /// Windows: times mended whole after damage; wall weapons: ammunition bought.
        std::int64_t otherUse = 0;
    };

    /// Called after every frame with the top scene; returns the lines to log: a use as it happens, and a
    /// game's tally when the next game starts.
    std::vector<std::string> afterFrame(const Scene& scene, std::int64_t frame);
    /// The tally of the game in play, once the run ends; empty when no game was seen.
    std::vector<std::string> finish();
    /// "coverage doors never opened: ..." and the like for wall weapons (neither the weapon nor its ammunition
    /// bought), windows (never broken, never mended) and spawns; "none" when all were used.
    std::vector<std::string> coverage() const;

    const std::vector<Piece>& getDoors() const { return doors_; }
    const std::vector<Piece>& getWeapons() const { return weapons_; }
    const std::vector<Piece>& getWindows() const { return windows_; }
    const std::vector<Piece>& getSpawns() const { return spawns_; }

private:
    /// What the last frame showed of one game, to see what changed.
    struct Seen
    {
        std::vector<const Object*> doors;
        std::vector<bool> doorOpen;
        std::vector<const Object*> windows;
        std::vector<float> windowHealth;
        std::vector<const Object*> pickups;
        std::vector<const Object*> spawns;
        std::vector<std::int64_t> spawned;
        std::string weapon;
        std::int32_t reserve = 0;
        bool hasPlayer = false;
    };
    /// What one game did, for its tally.
    struct GameTally
    {
        std::int64_t doors = 0, weapons = 0, ammo = 0, broken = 0, mended = 0;
    };

    void startGame(const Scene& scene);
    void watchDoors(std::int64_t frame, std::vector<std::string>& lines);
    void watchWindows(std::int64_t frame, std::vector<std::string>& lines);
    void watchPlayer(const Scene& scene, std::int64_t frame, std::vector<std::string>& lines);
    void watchSpawns();
    std::string tally() const;

    const Scene* scene_ = nullptr;
    std::int64_t game_ = 0;
    Seen seen_;
    GameTally tally_;
    std::vector<Piece> doors_;
    std::vector<Piece> weapons_;
    std::vector<Piece> windows_;
    std::vector<Piece> spawns_;
};
