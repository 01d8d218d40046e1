#pragma once

#include "objects/Object.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <cstddef>
#include <string>

/// A short line high on the screen teaching the game at the moment it matters, for a player's first games
/// (the hints setting): the windows, repairing them, buying with F and reloading. It never stops play; one
/// hint at a time, each a few times a game at most.
class HintLine : public Object
{
public:
    enum Hint
    {
        SHOOT_AT_WINDOWS,
        REPAIR_WINDOW,
        BUY_WITH_F,
        RELOAD,
        HINT_COUNT,
    };
    static constexpr float SHOWN_SECONDS = 4.0f;
    /// Quiet time after a hint before the next.
    static constexpr float PAUSE_SECONDS = 2.0f;
    /// The same hint again only after this long, and at most this often in a game.
    static constexpr float REPEAT_SECONDS = 40.0f;
    static constexpr int MAX_SHOWINGS = 2;

    HintLine();

    static const char* text(Hint hint);
    /// The hint on screen, or HINT_COUNT when none is.
    Hint getShown() const { return shown_; }
    const sf::Text& getText() const { return text_; }
    int getShowings(Hint hint) const { return showings_[hint]; }

protected:
    void load() override;
    void tick() override;
    void draw() override;

private:
    /// Whether the game's state calls for the hint this frame.
    bool isCalledFor(Hint hint) const;
    void show(Hint hint);

    sf::Text text_;
    sf::RectangleShape backing_;
    Hint shown_ = HINT_COUNT;
    float shownFor_ = 0.0f;
    float quietFor_ = PAUSE_SECONDS;
    std::array<int, HINT_COUNT> showings_{};
    std::array<float, HINT_COUNT> sinceShown_{};
};
