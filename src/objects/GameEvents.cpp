/*
 * Keeps listeners packed at the front of a fixed array in subscription order, with count_ marking
 * the end. raise calls them in that order. subscribe refuses null, duplicate and overflow, and
 * unsubscribe closes the gap.
 */
#include "objects/GameEvents.hpp"

#include "objects/GameEventListener.hpp"

#include <cassert>

void GameEvents::subscribe(GameEventListener* listener)
{
    // Misuse stops here in debug builds; the check below makes release builds ignore it instead.
    assert(listener && !isSubscribed(listener) && count_ < MAX_LISTENERS);
    if (!listener || isSubscribed(listener) || count_ == MAX_LISTENERS)
        return;
    listeners_[count_++] = listener;
}

void GameEvents::unsubscribe(GameEventListener* listener)
{
    // Compacts in place and keeps order: removing B from [A, B, C] leaves [A, C], and the freed
    // slot is nulled.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i)
        if (listeners_[i] != listener)
            listeners_[kept++] = listeners_[i];
    for (std::size_t i = kept; i < count_; ++i)
        listeners_[i] = nullptr;
    count_ = kept;
}

bool GameEvents::isSubscribed(const GameEventListener* listener) const
{
    for (std::size_t i = 0; i < count_; ++i)
        if (listeners_[i] == listener)
            return true;
    return false;
}

void GameEvents::raise(const GameEvent& event) const
{
    for (std::size_t i = 0; i < count_; ++i)
        listeners_[i]->onGameEvent(event);
}
