#include "autoplay/ZombieProgress.hpp"

#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "autoplay/WorldView.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace
{
/// The zombie on the other side of a contact of the body, when the two touch.
const Zombie* touchingZombie(const b2ContactEdge& edge, const b2Body* body)
{
    const b2Contact* contact = edge.contact;
    if (!contact->IsTouching())
        return nullptr;
    const b2Fixture* fixture =
        contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA();
    const Object* other = PhysicalObject::objectOf(fixture);
    return other && other->getType() == OBJECT_TYPE_ZOMBIE ? static_cast<const Zombie*>(other) : nullptr;
}
} // namespace

void ZombieProgress::restart()
{
    grid_.rebuild({});
    records_.clear();
    boards_.clear();
    player_ = nullptr;
    playerHealth_ = 0.0f;
}

ZombieProgress::Record* ZombieProgress::find(const Zombie* zombie)
{
    const auto known = records_.find(zombie);
    return known == records_.end() ? nullptr : &known->second;
}

bool ZombieProgress::observe(std::int64_t frame, const WorldView& view)
{
    // Watched every frame: a zombie's memory is reused by the next one, and a dead zombie is left out of
    // the view for at least the frame it died in, so a reused address is never taken for the old zombie.
    for (const Zombie* zombie : view.zombies)
    {
        auto [known, fresh] = records_.try_emplace(zombie);
        if (fresh)
        {
            known->second.id = nextId_++;
            known->second.lastProgress = frame;
        }
        known->second.seen = frame;
    }
    for (auto known = records_.begin(); known != records_.end();)
        known = known->second.seen == frame ? std::next(known) : records_.erase(known);

    bool struck = false;
    for (const Window* window : view.windows)
    {
        const auto [last, fresh] = boards_.try_emplace(window, window->getHealth());
        if (!fresh && window->getHealth() < last->second)
        {
            struck = true;
            creditTouching(*window, frame);
        }
        last->second = window->getHealth();
    }
    if (view.player != player_)
    {
        player_ = view.player;
        playerHealth_ = player_ ? player_->getHealth() : 0.0f;
    }
    else if (player_ && player_->getHealth() < playerHealth_)
    {
        struck = true;
        creditTouching(*player_, frame);
    }
    if (player_)
        playerHealth_ = player_->getHealth();
    return struck;
}

void ZombieProgress::creditTouching(const PhysicalObject& struck, std::int64_t frame)
{
    const b2Body* body = struck.getBody();
    for (const b2ContactEdge* edge = body ? body->GetContactList() : nullptr; edge; edge = edge->next)
    {
        const Zombie* zombie = touchingZombie(*edge, body);
        if (Record* record = zombie ? find(zombie) : nullptr)
            credit(*record, *zombie, frame);
    }
}

void ZombieProgress::credit(Record& record, const Zombie& zombie, std::int64_t frame)
{
    record.anchor = grid_.cellAt(zombie.getPosition());
    record.lastProgress = frame;
}

bool ZombieProgress::measure(std::int64_t frame, const WorldView& view)
{
    bool progress = false;
    if (view.player)
        grid_.zombieStepField(grid_.cellAt(view.player->getPosition()), field_);
    for (const Zombie* zombie : view.zombies)
    {
        Record* record = find(zombie);
        if (!record)
            continue;
        // No one to come nearer to: the clock starts again when a player is back.
        if (!view.player)
        {
            credit(*record, *zombie, frame);
            continue;
        }
        const int cell = grid_.cellAt(zombie->getPosition());
        if (cell == NavGrid::NO_CELL)
            continue;
        const float here = field_[static_cast<std::size_t>(cell)];
        // A zombie first measured, or one whose anchor the player cannot be reached from (a door bought
        // since), is measured from where it is now on.
        if (record->anchor == NavGrid::NO_CELL || field_[static_cast<std::size_t>(record->anchor)] < 0.0f)
        {
            record->anchor = cell;
            continue;
        }
        if (here >= 0.0f && field_[static_cast<std::size_t>(record->anchor)] - here >= PROGRESS_STEPS)
        {
            credit(*record, *zombie, frame);
            progress = true;
        }
    }
    if (view.player)
        creditQueues(frame, view);
    return progress;
}

float ZombieProgress::stepsFromPlayer(const Zombie& zombie) const
{
    const int cell = grid_.cellAt(zombie.getPosition());
    return cell == NavGrid::NO_CELL ? -1.0f : field_[static_cast<std::size_t>(cell)];
}

void ZombieProgress::creditQueues(std::int64_t frame, const WorldView& view)
{
    queue_.clear();
    for (const Zombie* zombie : view.zombies)
    {
        const float steps = stepsFromPlayer(*zombie);
        if (steps >= 0.0f && find(zombie))
            queue_.emplace_back(steps, zombie);
    }
    // Front to back, so that credit passes down a whole queue at once; stable, so that ties keep the
    // scene's order and a run repeats.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [steps, zombie] : queue_)
    {
        Record* record = find(zombie);
        if (record->lastProgress == frame)
            continue;
        const b2Body* body = zombie->getBody();
        for (const b2ContactEdge* edge = body ? body->GetContactList() : nullptr; edge; edge = edge->next)
        {
            const Zombie* ahead = touchingZombie(*edge, body);
            const Record* aheadRecord = ahead ? find(ahead) : nullptr;
            if (!aheadRecord)
                continue;
            const float aheadSteps = stepsFromPlayer(*ahead);
            if (aheadSteps >= 0.0f && aheadSteps < steps && frame - aheadRecord->lastProgress <= QUEUE_MEMORY)
            {
                credit(*record, *zombie, frame);
                break;
            }
        }
    }
}
