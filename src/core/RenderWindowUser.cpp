#include "core/RenderWindowUser.hpp"

#include "core/Camera.hpp"
#include "core/Input.hpp"
#include "core/Letterbox.hpp"

#include <SFML/Graphics/Transform.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include <algorithm>

namespace
{
constexpr sf::Uint8 FULL_ALPHA = 255;
} // namespace

void RenderWindowUser::openWindow(unsigned width, unsigned height, unsigned bitsPerPixel,
                                  const std::string& title)
{
    windowedMode_ = sf::VideoMode(width, height, bitsPerPixel);
    title_ = title;
    window_ = std::make_unique<sf::RenderWindow>();
    createWindow();
    frameClock_.restart();
}

void RenderWindowUser::createWindow()
{
    const sf::VideoMode mode = fullscreen_ ? sf::VideoMode::getDesktopMode() : windowedMode_;
    const sf::Uint32 style = fullscreen_ ? sf::Style::Fullscreen : sf::Style::Resize | sf::Style::Close;
    // The same object made again: what borrowed the window keeps a valid pointer, and textures live in
    // SFML's shared context, not the window's.
    window_->create(mode, title_, style, sf::ContextSettings(24, 8, 0));
    // create() starts from SFML's defaults: no frame limit, no vertical sync.
    window_->setFramerateLimit(framerateLimit_);
    window_->setVerticalSyncEnabled(verticalSync_);
}

void RenderWindowUser::setFullscreen(bool on)
{
    if (on == fullscreen_)
        return;
    fullscreen_ = on;
    if (!window_)
        return;
    flushSprites();
    // The cursor stays over the same point of the picture, so the aim does not jump.
    Input* input = Input::instance();
    if (input->isCursorInScreenUnits())
    {
        // Where the game aims stays as it was; only the real cursor moves to it in the new window.
        createWindow();
        applyCamera();
        input->setCursorPixel(input->getCursorPixel());
        return;
    }
    const sf::Vector2i pixel = input->getCursorPixel();
    const sf::Vector2f screen =
        Letterbox(getSize()).pixelToScreen({static_cast<float>(pixel.x), static_cast<float>(pixel.y)});
    createWindow();
    applyCamera();
    // Within the new window: a cursor in a wide bar may map beyond a narrower window's edge.
    const sf::Vector2u size = getSize();
    const sf::Vector2i mapped = Letterbox(size).screenToPixel(screen);
    input->setCursorPixel({std::clamp(mapped.x, 0, static_cast<int>(size.x) - 1),
                           std::clamp(mapped.y, 0, static_cast<int>(size.y) - 1)});
}

void RenderWindowUser::setVerticalSync(bool on)
{
    if (on == verticalSync_)
        return;
    verticalSync_ = on;
    if (window_)
        window_->setVerticalSyncEnabled(on);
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
    framerateLimit_ = framesPerSecond;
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
    if (!window_)
        return;
    // The camera's 800 by 600 fill the letterbox's picture, whatever the window's size.
    sf::View view = *Camera::instance();
    view.setViewport(Letterbox(window_->getSize()).viewport());
    window_->setView(view);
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
