#pragma once

#include "menus/MenuPainter.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The rows of a screen, one under another, and the one selected; rows are hit by the cursor in screen
/// coordinates, so the mouse works without a window as it does with one.
class MenuList
{
public:
    /// The first row's area; each next row lies spacing lower.
    MenuList(std::vector<std::string> labels, sf::FloatRect firstRow, float spacing);

    std::size_t size() const { return labels_.size(); }
    const std::string& getLabel(std::size_t row) const { return labels_[row]; }
    std::size_t getSelected() const { return selected_; }
    void select(std::size_t row);
    /// Moves the selection by step rows, from the last round to the first and back.
    void move(int step);

    sf::FloatRect rowArea(std::size_t row) const;
    /// The row under a screen point, if any.
    std::optional<std::size_t> rowAt(sf::Vector2f point) const;

    /// The highlight behind the selected row, then the labels.
    void draw(const MenuPainter& painter, unsigned textSize, TextAlign align) const;
    /// Colour of a row's texts: brighter when selected.
    sf::Color colourOf(std::size_t row) const;

private:
    std::vector<std::string> labels_;
    sf::FloatRect firstRow_;
    float spacing_;
    std::size_t selected_ = 0;
};
