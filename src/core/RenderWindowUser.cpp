#include "core/RenderWindowUser.hpp"

#include "core/Camera.hpp"

#include <SFML/Graphics/Transform.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

namespace
{
constexpr sf::Uint8 FULL_ALPHA = 255;
} // namespace

void RenderWindowUser::openWindow(unsigned width, unsigned height, unsigned bitsPerPixel,
                                  const std::string& title)
{
    window_ = std::make_unique<sf::RenderWindow>(sf::VideoMode(width, height, bitsPerPixel), title,
                                                 sf::Style::Resize | sf::Style::Close,
                                                 sf::ContextSettings(24, 8, 0));
    frameClock_.restart();
}

sf::RenderWindow* RenderWindowUser::getWindow()
{
    return window_.get();
}

void RenderWindowUser::closeWindow()
{
    batcher_.clear();
    window_.reset();
}

void RenderWindowUser::setFramerateLimit(unsigned framesPerSecond)
{
    if (window_)
        window_->setFramerateLimit(framesPerSecond);
}

void RenderWindowUser::clear()
{
    if (window_)
        window_->clear(sf::Color(0, 0, 0, 255));
}

void RenderWindowUser::display()
{
    flushSprites();
    lastFrameDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
    if (window_)
        window_->display();
    frameTime_ = frameClock_.restart().asSeconds();
}

void RenderWindowUser::applyCamera()
{
    flushSprites();
    if (window_)
        window_->setView(*Camera::instance());
}

void RenderWindowUser::draw(const sf::Drawable* drawable, const sf::RenderStates& states)
{
    sf::RenderTarget* target = worldTarget();
    if (!drawable || !target)
        return;
    flushSprites();
    ++drawCalls_;
    target->draw(*drawable, states);
}

void RenderWindowUser::drawSprite(const sf::Sprite* sprite, bool opaque)
{
    if (!sprite || !worldTarget() || !sprite->getTexture())
        return;
    const bool replaces = opaque && opaqueUnblended_ && sprite->getColor().a == FULL_ALPHA;
    const sf::BlendMode& blend = replaces ? sf::BlendNone : sf::BlendAlpha;
    if (!batching_)
    {
        ++drawCalls_;
        worldTarget()->draw(*sprite, sf::RenderStates(blend));
        return;
    }
    if (batcher_.openBatches() >= SpriteBatcher::MAX_OPEN_BATCHES)
        flushSprites();
    batcher_.add(*sprite, blend);
}

void RenderWindowUser::flushSprites()
{
    if (batcher_.empty())
        return;
    if (sf::RenderTarget* target = worldTarget())
        drawCalls_ += batcher_.flush(*target);
    else
        batcher_.clear();
}

void RenderWindowUser::drawInScreenSpace(const sf::Drawable* drawable)
{
    if (!drawable || !window_)
        return;
    flushSprites();
    const sf::View& view = window_->getView();
    sf::RenderStates states;
    states.transform.translate(view.getCenter() - view.getSize() / 2.0f);
    ++drawCalls_;
    window_->draw(*drawable, states);
}

sf::Vector2u RenderWindowUser::getSize()
{
    if (window_)
        return window_->getSize();
    return {800, 600};
}

sf::Vector2f RenderWindowUser::getDefaultViewSize()
{
    if (window_)
        return window_->getDefaultView().getSize();
    return {800.0f, 600.0f};
}

float RenderWindowUser::getFrameTime()
{
    return frameTime_;
}

unsigned RenderWindowUser::getDrawCalls()
{
    return drawCalls_;
}

unsigned RenderWindowUser::getLastFrameDrawCalls()
{
    return lastFrameDrawCalls_;
}
