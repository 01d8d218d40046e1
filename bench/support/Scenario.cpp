/*
 * Generates one scenario's events from a seed. Builder keeps the level's free cells and component
 * labels for one door state. It draws cells, jittered points and neighbouring steps, and appends
 * query and door events. makePairs and makeSwarm drive it for each pattern. make leaves the events
 * empty when the pattern needs doors the level lacks, when fewer than two cells are free, or when
 * a draw runs out of tries.
 */
#include "Scenario.hpp"

#include "core/Random.hpp"
#include "game/nav/LevelGraph.hpp"

#include <SFML/System/Vector2.hpp>

namespace
{
constexpr float CELL = LevelGraph::CELL_SIZE;
// The swarm's zombie count; zombie q % SWARM_SIZE asks query q.
constexpr int SWARM_SIZE = 100;
constexpr int QUERIES_PER_PLAYER_STEP = 25;
constexpr int QUERIES_PER_DOOR_PAIRS = 50;
constexpr int QUERIES_PER_DOOR_SWARM = 100;
/// Draws before a cell meeting a condition is given up on.
constexpr int TRIES = 10000;

/// Builds the events of one scenario from a seeded generator.
class Builder
{
public:
    // Components are computed once for the door state given here; later door events do not update
    // them.
    Builder(const BenchLevel& level, bool doorsOpen, std::uint32_t seed)
        : level_(level), cells_(level.freeCells(doorsOpen)), component_(level.components(doorsOpen)),
          random_(seed)
    {
    }

    // At least two free cells are needed so a start and a different goal can exist.
    bool usable() const { return cells_.size() >= 2; }

    int anyCell()
    {
        return cells_[static_cast<std::size_t>(random_.uniformInt(0, static_cast<int>(cells_.size()) - 1))];
    }

    /// A cell whose reachability from the given one is as asked; -1 if none turned up.
    int cellWhere(int from, bool reachable)
    {
        // After TRIES failed draws it gives up; for example, on a level with one component, every
        // draw for an unreachable goal fails and this returns -1.
        for (int attempt = 0; attempt < TRIES; ++attempt)
        {
            const int cell = anyCell();
            // Two cells count as reachable exactly when their component labels are equal; the
            // start cell itself is never returned.
            if (cell != from && (component_[cell] == component_[from]) == reachable)
                return cell;
        }
        return -1;
    }

    /// A point somewhere in the cell corner's catchment, so that rounding is exercised.
    sf::Vector2f pointNear(int cell)
    {
        const auto jitter = [](Random& r) { return r.uniformFloat(-12.0f, 12.0f); };
        // The point lies within 12 units either way of the cell's column*CELL, row*CELL position.
        return {(cell % level_.columns) * CELL + jitter(random_),
                (cell / level_.columns) * CELL + jitter(random_)};
    }

    void query(int from, int to)
    {
        const sf::Vector2f a = pointNear(from);
        const sf::Vector2f b = pointNear(to);
        events.push_back({ScenarioEvent::QUERY, a.x, a.y, b.x, b.y, 0});
    }

    /// The next door in turn opens, after closing all again once every one is open.
    void openNextDoor()
    {
        if (level_.doors.empty())
            return;
        // Once every door is open, all are closed and the cycle restarts; with 3 doors the events
        // run open 0, 1, 2, close, open 0, and so on.
        if (nextDoor_ == static_cast<int>(level_.doors.size()))
        {
            events.push_back({ScenarioEvent::CLOSE_DOORS, 0, 0, 0, 0, 0});
            nextDoor_ = 0;
        }
        events.push_back({ScenarioEvent::OPEN_DOOR, 0, 0, 0, 0, nextDoor_++});
    }

    void openEveryDoor()
    {
        for (int door = 0; door < static_cast<int>(level_.doors.size()); ++door)
            events.push_back({ScenarioEvent::OPEN_DOOR, 0, 0, 0, 0, door});
    }

    /// A neighbouring cell in the same reach, or the cell itself.
    int wander(int cell)
    {
        // Each axis moves by -1, 0 or 1, so a step may be diagonal or no move at all.
        const auto step = [&](Random& r) { return r.uniformInt(-1, 1); };
        const int column = cell % level_.columns + step(random_);
        const int row = cell / level_.columns + step(random_);
        if (column < 0 || row < 0 || column >= level_.columns || row >= level_.rows)
            return cell;
        const int next = row * level_.columns + column;
        // A step onto a cell with a different component label is refused, which keeps the walker
        // within its reach.
        return component_[next] == component_[cell] ? next : cell;
    }

    std::vector<ScenarioEvent> events;

private:
    const BenchLevel& level_;
    std::vector<int> cells_;
    std::vector<int> component_;
    Random random_;
    int nextDoor_ = 0;
};

bool makePairs(Builder& builder, int queries, bool reachable, int queriesPerDoor)
{
    for (int query = 0; query < queries; ++query)
    {
        // A door opens before every queriesPerDoor-th query but never before the first; with 50,
        // that is before queries 50, 100 and so on.
        if (queriesPerDoor > 0 && query > 0 && query % queriesPerDoor == 0)
            builder.openNextDoor();
        int from = -1;
        int to = -1;
        for (int attempt = 0; attempt < TRIES && to < 0; ++attempt)
        {
            from = builder.anyCell();
            // With doors changing, the goal is any cell and reach is left open; otherwise
            // cellWhere chooses it by the asked reach.
            to = queriesPerDoor > 0 ? builder.anyCell() : builder.cellWhere(from, reachable);
        }
        // One query that cannot be placed discards the whole scenario.
        if (to < 0)
            return false;
        builder.query(from, to);
    }
    return true;
}

bool makeSwarm(Builder& builder, int queries, int queriesPerDoor)
{
    int player = builder.anyCell();
    std::vector<int> zombies(SWARM_SIZE);
    for (int& zombie : zombies)
    {
        // Every zombie starts in the player's component, which the player's wander steps never
        // leave.
        zombie = builder.cellWhere(player, true);
        if (zombie < 0)
            return false;
    }
    for (int query = 0; query < queries; ++query)
    {
        if (query > 0 && query % QUERIES_PER_PLAYER_STEP == 0)
            player = builder.wander(player);
        if (queriesPerDoor > 0 && query > 0 && query % queriesPerDoor == 0)
            builder.openNextDoor();
        // Zombies take turns; each steps once before asking for its path to the player.
        int& zombie = zombies[query % SWARM_SIZE];
        zombie = builder.wander(zombie);
        builder.query(zombie, player);
    }
    return true;
}
} // namespace

Scenario Scenario::make(const BenchLevel& level, Pattern pattern, int queries, std::uint32_t seed)
{
    Scenario scenario;
    scenario.name = level.name + "/" + patternName(pattern);
    scenario.level = &level;
    scenario.pattern = pattern;
    const bool hasDoors = !level.doors.empty();
    // A door pattern on a level without doors gets no events.
    if ((pattern == PAIRS_DOORS || pattern == SWARM_DOORS) && !hasDoors)
        return scenario;
    // Reach is judged with the doors as the pattern leaves them for most of its queries.
    Builder builder(level, opensEveryDoor(pattern), seed);
    if (!builder.usable())
        return scenario;
    // The opening events come first, since the player starts with every door closed.
    if (opensEveryDoor(pattern))
        builder.openEveryDoor();
    bool made = false;
    switch (pattern)
    {
    case PAIRS:
        made = makePairs(builder, queries, true, 0);
        break;
    case UNREACHABLE:
        made = makePairs(builder, queries, false, 0);
        break;
    case PAIRS_DOORS:
        made = makePairs(builder, queries, true, QUERIES_PER_DOOR_PAIRS);
        break;
    case SWARM:
        made = makeSwarm(builder, queries, 0);
        break;
    case SWARM_DOORS:
        made = makeSwarm(builder, queries, QUERIES_PER_DOOR_SWARM);
        break;
    }
    if (made)
        scenario.events = std::move(builder.events);
    return scenario;
}

const char* Scenario::patternName(Pattern pattern)
{
    switch (pattern)
    {
    case PAIRS:
        return "pairs";
    case SWARM:
        return "swarm";
    case UNREACHABLE:
        return "unreachable";
    case PAIRS_DOORS:
        return "pairs+doors";
    case SWARM_DOORS:
        return "swarm+doors";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

std::size_t Scenario::queryCount() const
{
    std::size_t count = 0;
    for (const ScenarioEvent& event : events)
        count += event.kind == ScenarioEvent::QUERY;
    return count;
}
