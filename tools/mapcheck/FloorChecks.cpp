/*
 * Reports pairs of floors with one texture that touch or overlap while their tile grids are out of
 * step, which shows as a seam. Each pair is tried once; the tile is the texture's pixel size and
 * the shift is the later floor's corner offset from the earlier one's, modulo that size. A
 * non-zero shift on either axis becomes a FLOOR_SEAM finding at the later floor, naming the
 * earlier one, both found in ObjectPlaces by floor index.
 */
#include "mapcheck/FloorChecks.hpp"

#include "actors/Floor.hpp"
#include "core/ImageManager.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/LoadedLevel.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/ObjectPlaces.hpp"

#include <algorithm>
#include <cmath>

namespace
{
// across and down are the overlap lengths on each axis, negative when apart: floors at x 0 and x
// 64, both 64 wide, give across 0, so they meet along that edge if down is positive; corners that
// only touch give 0 and 0 and do not count.
bool meet(const Floor& a, const Floor& b)
{
    const sf::Vector2f pa = a.getPosition();
    const sf::Vector2f pb = b.getPosition();
    const float across = std::min(pa.x + a.getWidth(), pb.x + b.getWidth()) - std::max(pa.x, pb.x);
    const float down = std::min(pa.y + a.getHeight(), pb.y + b.getHeight()) - std::max(pa.y, pb.y);
    // Sharing an edge of some length, or overlapping.
    return across >= 0.0f && down >= 0.0f && (across > 0.0f || down > 0.0f);
}

/// How far b's tiling is shifted from a's along one axis, in 0 to tile.
float shift(float a, float b, float tile)
{
    // fmod keeps the sign of b - a, so a = 0, b = -8 and tile 32 give -8, moved up to 24.
    const float offset = std::fmod(b - a, tile);
    return offset < 0.0f ? offset + tile : offset;
}
} // namespace

void FloorChecks::run(const LoadedLevel& level, const ObjectPlaces& places, MapReport& report)
{
    const std::vector<Floor*>& floors = level.getFloors();
    // j runs from 1 and i below it, so each pair is checked once and reported at the later floor.
    for (std::size_t j = 1; j < floors.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
        {
            const Floor& a = *floors[i];
            const Floor& b = *floors[j];
            if (a.getTexturePath() != b.getTexturePath() || !meet(a, b))
                continue;
            const sf::Vector2u size = ImageManager::instance()->get(a.getTexturePath())->getSize();
            // A zero-sized tile is skipped because fmod by zero yields NaN.
            if (size.x == 0 || size.y == 0)
                continue;
            const float tileW = static_cast<float>(size.x);
            const float tileH = static_cast<float>(size.y);
            const float dx = shift(a.getPosition().x, b.getPosition().x, tileW);
            const float dy = shift(a.getPosition().y, b.getPosition().y, tileH);
            if (dx == 0.0f && dy == 0.0f)
                continue;
            const Place other = places.placeOf(LevelVocabulary::FLOOR, i);
            // Keeps the name after the last slash; with no slash rfind returns npos and npos + 1
            // wraps to 0, so the whole path is kept.
            const std::string texture = a.getTexturePath().substr(a.getTexturePath().rfind('/') + 1);
            report.add(Check::FLOOR_SEAM, places.placeOf(LevelVocabulary::FLOOR, j),
                       "this floor meets floor '" + other.id + "' (line " + std::to_string(other.line) +
                           ") of the same texture, " + texture + " (" + formatSize(tileW, tileH) +
                           "), but its tiling is shifted by " + formatPoint(dx, dy) +
                           ", so the pattern restarts where they meet; move or resize it so its top-left "
                           "corner lies a whole number of tiles from the other's (x and y differ by "
                           "multiples of " +
                           formatNumber(static_cast<int>(tileW)) + " and " +
                           formatNumber(static_cast<int>(tileH)) + "), or join the two into one floor");
        }
}
