#include "actors/Window.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "core/ImageManager.hpp"
#include "core/MathUtil.hpp"
#include "objects/DrawDepth.hpp"

namespace
{
constexpr std::uint16_t MASK_BOARDS_INTACT = MASK_ALL_BUT_BULLETS;
/// Broken boards still stop the player.
constexpr std::uint16_t MASK_BOARDS_BROKEN = CATEGORY_PLAYER;
} // namespace

Window::Window() = default;

void Window::setSize(float w, float h)
{
    width = w;
    height = h;
}

void Window::load()
{
    setStretchedImage(*this, *ImageManager::instance()->get(WINDOW_TEXTURE), width, height);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    boards = createFixture(boxShape(width, height), FixtureSpec::solid(CATEGORY_SOLID, MASK_BOARDS_INTACT));
    createFixture(boxShape(width + SENSOR_MARGIN, height + SENSOR_MARGIN), FixtureSpec::sensor(MASK_ALL_BUT_BULLETS));
}

void Window::tick()
{
    getSprite()->setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(healthShade(health, maxHealth))));
}

void Window::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width, height);
    drawDebugShapes();
}

void Window::damage(float amount)
{
    health -= amount;
    if (health < 0.0f)
        health = 0.0f;
    if (health <= 0.0f)
        setBoardsFilter(MASK_BOARDS_BROKEN);
}

void Window::repair(float amount)
{
    if (health <= 0.0f)
        setBoardsFilter(MASK_BOARDS_INTACT);
    health += amount;
    if (health > maxHealth)
        health = maxHealth;
}

void Window::setBoardsFilter(std::uint16_t mask)
{
    if (!boards)
        return;
    b2Filter filter;
    filter.categoryBits = CATEGORY_SOLID;
    filter.maskBits = mask;
    filter.groupIndex = 0;
    // Also re-filters the contacts that already exist.
    boards->SetFilterData(filter);
}
