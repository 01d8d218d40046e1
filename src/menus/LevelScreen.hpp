#pragma once

#include "menus/MenuScreen.hpp"
#include "menus/ShippedLevel.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Levels listed at most; a data folder with more lists these (one warning line).
constexpr std::size_t LEVELS_SHOWN = 6;

/// The shipped levels, each with its best round, and the picture of the one selected. Choosing one keeps it
/// in the settings and asks for a fresh game on it.
class LevelScreen : public MenuScreen
{
public:
    /// playing: the level file of the game under the menu, listed or not. Takes the records as they are now;
    /// a missing or unreadable picture is one warning line, and its level is listed without it.
    LevelScreen(std::vector<ShippedLevel> levels, std::string playing);
    ~LevelScreen() override;

    std::size_t getLevelCount() const { return levels_.size(); }
    const ShippedLevel& getLevel(std::size_t row) const { return levels_[row]; }
    /// The line under a level's name: "Best round 7", or "Not played yet".
    const std::string& getRecordLine(std::size_t row) const { return recordLines_[row]; }
    /// The row of the level being played, when it is one of the list.
    std::optional<std::size_t> getPlayingRow() const { return playingRow_; }
    /// Whether the level's picture could be read (it is made a texture only with a window open, as the
    /// painter draws only then).
    bool hasPicture(std::size_t row) const { return readable_[row]; }
    /// The level file chosen; empty until a level is.
    const std::string& getChosen() const { return chosen_; }

    /// The area the selected level's picture is fitted into, in screen coordinates.
    static const sf::FloatRect PICTURE_AREA;

protected:
    MenuAction choose(std::size_t row) override;
    void drawBody(const MenuPainter& painter) const override;
    void drawRows(const MenuPainter& painter) const override;

private:
    static std::vector<std::string> rowLabels(const std::vector<ShippedLevel>& levels);
    static std::string recordLine(const std::string& levelFile);
    void loadPictures();
    /// The level whose picture shows: the one selected, or with Back selected the one played or the first.
    std::optional<std::size_t> shownLevel() const;
    void drawPlayingElsewhere(const MenuPainter& painter) const;

    std::vector<ShippedLevel> levels_;
    std::vector<std::string> recordLines_;
    std::vector<bool> readable_;
    /// Null without a window or a picture.
    std::vector<std::unique_ptr<sf::Texture>> pictures_;
    std::string playing_;
    std::optional<std::size_t> playingRow_;
    std::string chosen_;
};
