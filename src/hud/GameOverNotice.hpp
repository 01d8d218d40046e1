#pragma once

#include "core/Timer.hpp"
#include "objects/Object.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <string>

/// Three centred lines fading in one after another when the player dies, then two smaller ones once the
/// game has been added to the records: the level's record and this game's kills, points and time.
class GameOverNotice : public Object
{
public:
    GameOverNotice();

    /// "You Survived N Round" or "... Rounds".
    static std::string survivalText(std::uint32_t rounds);
    /// "New best!" when this game beat the level's best round, else "Best: Round N" with the best before it.
    static std::string recordText(int bestRoundBefore, bool newBest);
    /// "Kills 42   Points 3150   Time 4:07".
    static std::string statsText(int kills, int points, double seconds);
    /// The fourth line; it fades in after the other three have.
    void setRecordLine(const std::string& text);
    /// The fifth line, under the record, fading in with it.
    void setStatsLine(const std::string& text);
    std::uint32_t getStage() const { return stage_; }
    const sf::Text& getTitle() const { return title_; }
    const sf::Text& getRoundsText() const { return roundsText_; }
    const sf::Text& getHint() const { return hint_; }
    const sf::Text& getRecordLine() const { return record_; }
    const sf::Text& getStatsLine() const { return stats_; }

protected:
    void load() override;
    void tick() override;
    void draw() override;

private:
    void setUpText(sf::Text& text, unsigned size, float y, const sf::String& value);

    sf::Text title_;
    sf::Text roundsText_;
    sf::Text hint_;
    sf::Text record_;
    sf::Text stats_;
    /// The cache's, from load on.
    const sf::Font* font_ = nullptr;
    std::uint32_t stage_ = 0;
    Timer stageTimer_;
    Timer recordFade_;
};
