#pragma once

#include "autoplay/BotProfile.hpp"
#include "autoplay/Controls.hpp"
#include "autoplay/ErrandPlanner.hpp"
#include "autoplay/InputSource.hpp"
#include "autoplay/NavGrid.hpp"
#include "autoplay/Territory.hpp"
#include "core/RandomStream.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class Object;
class Player;
class Scene;
class Sight;
class Zombie;
struct WorldView;

/// A player made of rules. Each frame it looks at the scene as the previous frame left it and answers
/// with window events: it shoots the nearest zombie it can see, leading its walk; reloads in quiet
/// moments; backs away from zombies that come close; and when nothing threatens, walks the level's
/// navigation grid to buy ammunition, weapons and doors and to board up windows. Its choices depend
/// on the game state alone, so a seeded run repeats exactly.
class Bot : public InputSource
{
public:
    /// Zombies inside or in sight this close are dodged, and those this close are weighed when dodging.
    static constexpr float DANGER_DISTANCE = 220.0f;
    static constexpr float THREAT_DISTANCE = 400.0f;
    /// With no zombie inside and none this close, there is time for errands.
    static constexpr float CALM_DISTANCE = 300.0f;
    /// No zombie this close for a reload of a clip that is not yet empty.
    static constexpr float RELOAD_DISTANCE = 350.0f;

    explicit Bot(BotProfile profile = BotProfile::of(BotProfile::Kind::EXPERT));

    std::vector<sf::Event> eventsFor(std::int64_t frame) override;

private:
    void startGame(const WorldView& view);
    void survey(const WorldView& view);
    const Zombie* chooseTarget(const WorldView& view, const Sight& sight) const;
    sf::Vector2f leadOf(const Zombie& zombie) const;
    void fireAt(const Zombie* target, std::int64_t frame);
    /// The point to aim at for a zombie: led for an expert, with the hand's current miss for a novice.
    sf::Vector2f aimPointFor(const Zombie& zombie) const;
    /// Draws the hand's miss anew when its time is up; the draws come from the bot's own stream.
    void wanderAim(std::int64_t frame);
    void reloadIfWise(const WorldView& view);
    /// Steers away from zombies close by, leaning toward `pull`; false when none is close.
    bool evade(const WorldView& view, const Sight& sight, sf::Vector2f pull, float pullWeight);
    sf::Vector2f toGuardPoint() const;
    /// Direction to the waypoint two cells ahead on the grid path to the goal; zero on arrival.
    sf::Vector2f wayToward(sf::Vector2f goal, std::int64_t frame);
    void steer(sf::Vector2f direction);
    void unstick(std::int64_t frame, bool wantsToMove);
    void interact(const Errand& errand);
    std::set<const Object*> touchedSensors() const;
    void aimAt(sf::Vector2f point);

    BotProfile profile_;
    /// The novice's hand: seeded from the game's seed on the first game, apart from the game's draws.
    std::optional<RandomStream> hand_;
    float aimErrorRadians_ = 0.0f;
    std::int64_t aimErrorUntil_ = 0;
    const Zombie* sightedTarget_ = nullptr;
    std::int64_t sightedSince_ = 0;

    Controls controls_;
    NavGrid grid_;
    Territory territory_;
    ErrandPlanner planner_;
    const Scene* scene_ = nullptr;
    Player* player_ = nullptr;
    sf::Vector2f position_{0.0f, 0.0f};
    std::size_t doorsSurveyed_ = 0;
    std::int64_t resurveyFrame_ = -1;

    std::vector<sf::Vector2f> path_;
    int pathGoalCell_ = NavGrid::NO_CELL;
    std::int64_t replanFrame_ = 0;

    sf::Vector2f lastSteer_{0.0f, 0.0f};
    sf::Vector2f stuckCheckPosition_{0.0f, 0.0f};
    std::int64_t stuckCheckFrame_ = 0;
    int movingFrames_ = 0;
    std::int64_t unstickUntil_ = -1;
    sf::Vector2f unstickDirection_{0.0f, 0.0f};
    int unstickSide_ = 1;
    sf::Vector2f lastAim_{0.0f, 0.0f};
};
