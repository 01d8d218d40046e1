/*
 * Builds one vertex list of textured quads for a single draw call. Each add form works out the
 * four screen corners of a quad in the order top-left, bottom-left, top-right, bottom-right.
 * addCorners pairs those corners with the region's texture corners and appends two triangles. draw
 * sends the whole list with whatever texture the render states carry. The list only grows until
 * clear is called, and quads later in it draw over earlier ones.
 */
#include "effects/QuadMesh.hpp"

#include "core/MathUtil.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

void QuadMesh::add(const AtlasRegion& region, sf::Vector2f position, sf::Vector2f origin, float degrees,
                   float scale, sf::Color colour)
{
    // Scale is folded into cosine and sine, so place rotates and scales in one step. At 90 degrees
    // and scale 2, a point dx to the right of origin lands 2*dx below position; y grows downward,
    // so the turn is clockwise on screen.
    const float radians = degrees * RADIANS_PER_DEGREE;
    const float cosine = std::cos(radians) * scale;
    const float sine = std::sin(radians) * scale;
    const auto place = [&](float x, float y)
    {
        const float dx = x - origin.x;
        const float dy = y - origin.y;
        return sf::Vector2f(position.x + dx * cosine - dy * sine, position.y + dx * sine + dy * cosine);
    };
    // Local corners run from trim to trim plus the rect size, so origin is measured in the
    // picture's own pixels while the texture rect sits at its trim offset.
    const float left = region.trim.x;
    const float top = region.trim.y;
    const float right = left + static_cast<float>(region.rect.width);
    const float bottom = top + static_cast<float>(region.rect.height);
    const sf::Vector2f corners[4] = {place(left, top), place(left, bottom), place(right, top),
                                     place(right, bottom)};
    addCorners(region.rect, corners, colour);
}

void QuadMesh::add(const AtlasRegion& region, const sf::Transform& transform, sf::Color colour)
{
    const float left = region.trim.x;
    const float top = region.trim.y;
    const float right = left + static_cast<float>(region.rect.width);
    const float bottom = top + static_cast<float>(region.rect.height);
    // These are the same local corners as in the other add, mapped through the transform instead
    // of through position, origin, rotation and scale.
    const sf::Vector2f corners[4] = {
        transform.transformPoint(left, top), transform.transformPoint(left, bottom),
        transform.transformPoint(right, top), transform.transformPoint(right, bottom)};
    addCorners(region.rect, corners, colour);
}

void QuadMesh::addStreak(const AtlasRegion& region, sf::Vector2f tail, sf::Vector2f head, float width,
                         sf::Color colour)
{
    const sf::Vector2f along = head - tail;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A zero-length streak has no direction to build its sides from, and returning here avoids
    // dividing by zero.
    if (length <= 0.0f)
        return;
    // side is the unit perpendicular of along times half the width. For example, tail (0,0), head
    // (10,0) and width 4 give side (0,2).
    const sf::Vector2f side(-along.y / length * width / 2.0f, along.x / length * width / 2.0f);
    // The head takes the top corners and the tail the bottom ones, so the texture's top edge lies
    // at the head.
    const sf::Vector2f corners[4] = {head - side, tail - side, head + side, tail + side};
    addCorners(region.rect, corners, colour);
}

void QuadMesh::addCorners(const sf::IntRect& region, const sf::Vector2f (&corners)[4], sf::Color colour)
{
    const auto left = static_cast<float>(region.left);
    const auto top = static_cast<float>(region.top);
    const float right = left + static_cast<float>(region.width);
    const float bottom = top + static_cast<float>(region.height);
    const sf::Vertex quad[4] = {
        sf::Vertex(corners[0], colour, sf::Vector2f(left, top)),
        sf::Vertex(corners[1], colour, sf::Vector2f(left, bottom)),
        sf::Vertex(corners[2], colour, sf::Vector2f(right, top)),
        sf::Vertex(corners[3], colour, sf::Vector2f(right, bottom)),
    };
    // Two triangles share the diagonal from corner 1 to corner 2: (0,1,2) and (2,1,3). That is six
    // vertices per quad, as VERTICES_PER_QUAD counts.
    vertices_.insert(vertices_.end(), {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]});
}

void QuadMesh::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    // An empty list skips the draw call.
    if (!vertices_.empty())
        target.draw(vertices_.data(), vertices_.size(), sf::Triangles, states);
}
