/*
 * Keeps board health for a window with two fixtures on one static body: the boards and a larger
 * sensor around them. The boards' collision mask switches between stopping everything but bullets
 * and stopping only the player. Blows go through takeBlow, which clamps health at zero, drops the
 * mask at zero, and raises hit and broken events only while boards remained. Repair raises a
 * repaired event, restores the mask and clamps at the maximum. Each tick the sprite's alpha
 * follows health.
 */
#include "actors/Window.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "core/ImageManager.hpp"
#include "core/MathUtil.hpp"
#include "objects/DrawDepth.hpp"
#include "objects/Scene.hpp"

namespace
{
// Intact boards let bullets through, so shots pass over a window.
constexpr std::uint16_t MASK_BOARDS_INTACT = MASK_ALL_BUT_BULLETS;
/// Broken boards still stop the player.
constexpr std::uint16_t MASK_BOARDS_BROKEN = CATEGORY_PLAYER;
} // namespace

Window::Window() = default;

void Window::setSize(float w, float h)
{
    width_ = w;
    height_ = h;
}

void Window::load()
{
    const Picture* picture = ImageManager::instance()->get(WINDOW_TEXTURE);
    opaque_ = picture->isOpaque();
    setStretchedImage(*this, *picture, width_, height_);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    boards_ = createFixture(boxShape(width_, height_), FixtureDef::solid(CATEGORY_SOLID, MASK_BOARDS_INTACT));
    // Padded by SENSOR_MARGIN so it reaches past the boards and is touched before the boards are.
    createFixture(boxShape(width_ + SENSOR_MARGIN, height_ + SENSOR_MARGIN), FixtureDef::sensor(MASK_ALL_BUT_BULLETS));
}

void Window::tick()
{
    getSprite()->setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(healthShade(health_, maxHealth_))));
}

void Window::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width_, height_, nullptr, opaque_);
    drawDebugShapes();
}

void Window::damage(float amount)
{
    takeBlow(amount, WindowHit{});
}

void Window::damage(float amount, sf::Vector2f struckFrom)
{
    WindowHit blow;
    blow.struckFrom = struckFrom;
    blow.byZombie = true;
    takeBlow(amount, blow);
}

void Window::takeBlow(float amount, const WindowHit& blow)
{
    // Read before health changes, so the blow that brings health to zero still raises its events.
    const bool wasBroken = isBroken();
    health_ -= amount;
    if (health_ < 0.0f)
        health_ = 0.0f;
    if (health_ <= 0.0f)
        setBoardsFilter(MASK_BOARDS_BROKEN);
    // Blows on bare frames knock nothing off.
    if (wasBroken)
        return;
    WindowHit hit = blow;
    hit.window = bounds();
    hit.broken = isBroken();
    getScene()->events().raise(hit);
    if (isBroken())
        getScene()->events().raise(WindowBroken{bounds(), getPosition()});
}

void Window::repair(float amount, PlayerSlot by)
{
    // Raised before health rises, so repairing whole boards raises nothing.
    if (needsRepair())
        getScene()->events().raise(WindowRepaired{by, bounds(), getPosition()});
    // Checked before the amount is added, because afterwards the broken state could no longer be
    // seen.
    if (health_ <= 0.0f)
        setBoardsFilter(MASK_BOARDS_INTACT);
    health_ += amount;
    if (health_ > maxHealth_)
        health_ = maxHealth_;
}

sf::FloatRect Window::bounds() const
{
    const sf::Vector2f position = getPosition();
    return {position.x, position.y, width_, height_};
}

void Window::setBoardsFilter(std::uint16_t mask)
{
    if (!boards_)
        return;
    b2Filter filter;
    filter.categoryBits = CATEGORY_SOLID;
    filter.maskBits = mask;
    filter.groupIndex = 0;
    // Also re-filters the contacts that already exist.
    boards_->SetFilterData(filter);
}
