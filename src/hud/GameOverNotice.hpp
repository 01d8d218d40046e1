#pragma once

#include "core/Timer.hpp"
#include "objects/Object.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <string>

/// Three centred lines fading in one after another when the player dies.
class GameOverNotice : public Object
{
public:
    GameOverNotice();

    /// "You Survived N Round" or "... Rounds".
    static std::string survivalText(std::uint32_t rounds);
    std::uint32_t getStage() const { return stage_; }
    const sf::Text& getTitle() const { return title_; }
    const sf::Text& getRoundsText() const { return roundsText_; }
    const sf::Text& getHint() const { return hint_; }

protected:
    void load() override;
    void tick() override;
    void draw() override;

private:
    void setUpText(sf::Text& text, unsigned size, float y, const std::string& value);

    sf::Text title_;
    sf::Text roundsText_;
    sf::Text hint_;
    /// The cache's, from load on.
    const sf::Font* font_ = nullptr;
    std::uint32_t stage_ = 0;
    Timer stageTimer_;
};
