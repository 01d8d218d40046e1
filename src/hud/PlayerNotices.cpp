/*
 * Turns scene events into player-facing HUD objects. It subscribes in the constructor and
 * unsubscribes in the destructor. It adds a damage overlay when a player joins and tints it by
 * lost health, adds the game-over notice on death, and passes posted messages to the scene's
 * Message, making one first if needed.
 */
#include "hud/PlayerNotices.hpp"

#include "hud/DamageOverlay.hpp"
#include "hud/GameOverNotice.hpp"
#include "hud/Message.hpp"
#include "objects/Scene.hpp"

#include <memory>

PlayerNotices::PlayerNotices(Scene& scene) : scene_(scene)
{
    scene_.events().subscribe(this);
}

PlayerNotices::~PlayerNotices()
{
    scene_.events().unsubscribe(this);
}

void PlayerNotices::onGameEvent(const GameEvent& event)
{
    std::visit(
        EventHandlers{
            [this](const PlayerJoined&) { overlay_ = scene_.addObject(std::make_unique<DamageOverlay>()); },
            [this](const PlayerHurt& e)
            {
                // A player left at a quarter of his health gets intensity 0.75. Hurts that arrive
                // while no overlay is held are skipped.
                if (overlay_)
                    overlay_->setIntensity(1.0f - e.healthLeft);
            },
            [this](const PlayerDied&) { scene_.addObject(std::make_unique<GameOverNotice>()); },
            [this](const MessagePosted& e)
            {
                if (!Message::current)
                    scene_.addObject(std::make_unique<Message>());
                Message::current->show(e.text);
            },
            [this](const ObjectRemoved& e)
            {
                // Forgetting the removed overlay keeps later hurt events from reaching it.
                if (e.object == overlay_)
                    overlay_ = nullptr;
            },
            [](const auto&) {},
        },
        event);
}
