/*
 * Keeps a column of labels and the selected index, and derives each row's rectangle from the first
 * row and the spacing. The same rectangles serve hit-testing the cursor and drawing, and the
 * selection starts at row 0.
 */
#include "menus/MenuList.hpp"

namespace
{
constexpr float LABEL_INSET = 16.0f;
}

MenuList::MenuList(std::vector<std::string> labels, sf::FloatRect firstRow, float spacing)
    : labels_(std::move(labels)), firstRow_(firstRow), spacing_(spacing)
{
}

// Out-of-range rows are ignored, so the selection stays a valid index whenever the list has rows.
void MenuList::select(std::size_t row)
{
    if (row < labels_.size())
        selected_ = row;
}

void MenuList::move(int step)
{
    if (labels_.empty())
        return;
    const int count = static_cast<int>(labels_.size());
    // Reducing step first and adding count keeps the sum non-negative before the last modulo: with
    // 8 rows at row 0, step -1 gives (0 - 1 + 8) % 8 = 7.
    const int moved = (static_cast<int>(selected_) + step % count + count) % count;
    selected_ = static_cast<std::size_t>(moved);
}

sf::FloatRect MenuList::rowArea(std::size_t row) const
{
    sf::FloatRect area = firstRow_;
    area.top += spacing_ * static_cast<float>(row);
    return area;
}

// Rows are tested top-down and the first hit wins, which matters if spacing is less than the row
// height.
std::optional<std::size_t> MenuList::rowAt(sf::Vector2f point) const
{
    for (std::size_t row = 0; row < labels_.size(); ++row)
        if (rowArea(row).contains(point))
            return row;
    return std::nullopt;
}

sf::Color MenuList::colourOf(std::size_t row) const
{
    return row == selected_ ? MenuColour::SELECTED : MenuColour::TEXT;
}

void MenuList::draw(const MenuPainter& painter, unsigned textSize, TextAlign align) const
{
    // The highlight goes first so it lies behind the labels; an empty list has no selected row to
    // mark.
    if (!labels_.empty())
        painter.box(rowArea(selected_), MenuColour::HIGHLIGHT);
    for (std::size_t row = 0; row < labels_.size(); ++row)
    {
        const sf::FloatRect area = rowArea(row);
        const float middle = area.top + area.height / 2.0f;
        // Centred labels sit on the row's middle: a row at left 250, width 300 centres at 400.
        const float x = align == TextAlign::CENTRE ? area.left + area.width / 2.0f : area.left + LABEL_INSET;
        painter.text(labels_[row], textSize, {x, middle}, colourOf(row), align);
    }
}
