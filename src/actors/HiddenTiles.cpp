#include "actors/HiddenTiles.hpp"

#include "actors/Floor.hpp"
#include "objects/Scene.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <algorithm>
#include <cmath>

namespace
{
using Box = sf::Rect<long>;

Box boundsOf(const Floor& floor)
{
    const sf::Vector2f position = floor.getPosition();
    return {std::lround(position.x), std::lround(position.y), std::lround(floor.getWidth()),
            std::lround(floor.getHeight())};
}

bool overlaps(const Box& a, const Box& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool overlapsRows(const Box& a, long top, long bottom) { return a.top < bottom && top < a.top + a.height; }

/// Whether the boxes together cover the whole of the box: what is left of it after taking away each
/// one in turn, in at most four pieces per piece. The two lists are scratch space, kept between calls.
bool coveredBy(const Box& box, const std::vector<Box>& covers, std::vector<Box>& left, std::vector<Box>& next)
{
    left.assign(1, box);
    for (const Box& cover : covers)
    {
        next.clear();
        for (const Box& piece : left)
        {
            if (!overlaps(piece, cover))
            {
                next.push_back(piece);
                continue;
            }
            const long right = piece.left + piece.width;
            const long bottom = piece.top + piece.height;
            const long coverRight = cover.left + cover.width;
            const long coverBottom = cover.top + cover.height;
            const long top = std::max(piece.top, cover.top);
            const long low = std::min(bottom, coverBottom);
            if (piece.top < cover.top)
                next.push_back({piece.left, piece.top, piece.width, cover.top - piece.top});
            if (coverBottom < bottom)
                next.push_back({piece.left, coverBottom, piece.width, bottom - coverBottom});
            if (piece.left < cover.left)
                next.push_back({piece.left, top, cover.left - piece.left, low - top});
            if (coverRight < right)
                next.push_back({coverRight, top, right - coverRight, low - top});
        }
        left.swap(next);
        if (left.empty())
            return true;
    }
    return left.empty();
}

/// Start and drawn length of each tile along one side, as drawTiled lays them: a step of the picture's size
/// less the one-pixel overlap; a tile reaching past the end is cut there.
struct Span
{
    long start;
    long pictureLength;
    long end;

    long step() const { return std::max(pictureLength - 1, 1L); }
    long count() const { return (end - start + step() - 1) / step(); }
    long tileStart(long index) const { return start + index * step(); }
    long tileLength(long index) const
    {
        const long from = tileStart(index);
        return from + step() > end ? end - from : pictureLength;
    }
};
} // namespace

void HiddenTiles::find(const Floor& floor, const Scene& scene)
{
    columns_ = rows_ = 0;
    hidden_.clear();
    count_ = 0;
    if (!floor.isTiledAtWholePixels())
        return;
    const Box bounds = boundsOf(floor);
    std::vector<Box> covers;
    bool after = false;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        const Object* object = scene.getObject(i);
        if (object == &floor)
        {
            after = true;
            continue;
        }
        const auto* later = after ? dynamic_cast<const Floor*>(object) : nullptr;
        if (later && later->hidesWhatIsUnder() && overlaps(boundsOf(*later), bounds))
            covers.push_back(boundsOf(*later));
    }
    if (covers.empty())
        return;

    const sf::IntRect picture = floor.getSprite()->getTextureRect();
    const Span across{bounds.left, picture.width, bounds.left + bounds.width};
    const Span down{bounds.top, picture.height, bounds.top + bounds.height};
    columns_ = across.count();
    rows_ = down.count();
    hidden_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    // A large level's floor has many tiles and many rooms over it: each row is tried only against the
    // covers that reach into it.
    std::vector<Box> rowCovers, left, next;
    for (long row = 0; row < rows_; ++row)
    {
        const long top = down.tileStart(row);
        const long bottom = top + down.tileLength(row);
        rowCovers.clear();
        for (const Box& cover : covers)
            if (overlapsRows(cover, top, bottom))
                rowCovers.push_back(cover);
        if (rowCovers.empty())
            continue;
        for (long column = 0; column < columns_; ++column)
        {
            const Box tile{across.tileStart(column), top, across.tileLength(column), bottom - top};
            if (coveredBy(tile, rowCovers, left, next))
            {
                hidden_[static_cast<std::size_t>(row * columns_ + column)] = true;
                ++count_;
            }
        }
    }
}

bool HiddenTiles::isHidden(long column, long row) const
{
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return false;
    return hidden_[static_cast<std::size_t>(row * columns_ + column)];
}
