#pragma once

#include "objects/GameEvent.hpp"

#include <array>
#include <cstddef>

class GameEventListener;

/// A scene's one stream of game events. Listeners hear every event in the order they subscribed, at
/// the moment it is raised; the list is fixed-size, so raising never touches the heap.
class GameEvents
{
public:
    /// Sound, effects, HUD, run log, and room for power-ups, co-op and the network.
    static constexpr std::size_t MAX_LISTENERS = 12;

    /// Borrowed until unsubscribed; at most MAX_LISTENERS, each once.
    void subscribe(GameEventListener* listener);
    /// Keeps the others' order; unknown listeners are ignored.
    void unsubscribe(GameEventListener* listener);
    bool isSubscribed(const GameEventListener* listener) const;
    std::size_t listenerCount() const { return count_; }

    void raise(const GameEvent& event) const;

private:
    std::array<GameEventListener*, MAX_LISTENERS> listeners_{};
    std::size_t count_ = 0;
};
