#pragma once

#include "core/Singleton.hpp"
#include "core/SpriteBatcher.hpp"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <string>

/// Access to the one render window. Drawing is a no-op while no window is open, so headless
/// tests and tools can run whole frames.
class RenderWindowUser : public Singleton<RenderWindowUser>
{
public:
    // set-up
    /// Opens the window at this size, or fullscreen when setFullscreen(true) came first.
    void openWindow(unsigned width, unsigned height, unsigned bitsPerPixel, const std::string& title);
    static sf::RenderWindow* getWindow();
    /// Closes and releases the window; drawing becomes a no-op again.
    void closeWindow();
    void setFramerateLimit(unsigned framesPerSecond);

    // display mode
    /// Fullscreen at the desktop's resolution, or back to a window of the size openWindow was given. An open
    /// window is made again on the spot (textures survive it; the frame limit, vertical sync, the view and
    /// the cursor's place in the picture carry over); without one it is only remembered for openWindow.
    void setFullscreen(bool on);
    static bool isFullscreen() { return fullscreen_; }
    /// Waits for the screen's refresh at each display; the frame limit stays as well, because the game
    /// advances one fixed step per frame and a faster screen must not run it faster.
    void setVerticalSync(bool on);
    static bool isVerticalSync() { return verticalSync_; }

    // per frame
    void clear();
    void display();
    /// Makes the camera's live state the window's view; SFML copies views, so this runs every frame.
    void applyCamera();
    void draw(const sf::Drawable* drawable, const sf::RenderStates& states = sf::RenderStates::Default);
    /// World drawing goes to this target instead of the window while set (tools rendering a level into an
    /// image); null gives it back to the window.
    void setDrawTarget(sf::RenderTarget* target)
    {
        flushSprites();
        drawTarget_ = target;
    }
    /// Draws a sprite through the camera. Sprites are gathered per texture (see SpriteBatcher) and sent
    /// together; any other drawing sends them first, so what the screen shows is unchanged. Opaque says every
    /// texel of the sprite's picture is fully opaque: with its colour opaque too, it then replaces what lies
    /// under it, and is drawn without blending, which changes no pixel and costs a software renderer less.
    void drawSprite(const sf::Sprite* sprite, bool opaque = false);
    /// Sends the gathered sprites now.
    void flushSprites();
    /// Off: only consecutive sprites of one texture share a draw call (for comparing pictures).
    static void setSpriteReordering(bool enabled) { batcher_.setReordering(enabled); }
    /// Off: every sprite is its own draw call, as plain SFML draws it (the reference batching must match).
    static void setSpriteBatching(bool enabled)
    {
        instance()->flushSprites();
        batching_ = enabled;
    }
    /// Off: opaque sprites are blended like any other (for comparing pictures).
    static void setOpaqueUnblended(bool enabled)
    {
        instance()->flushSprites();
        opaqueUnblended_ = enabled;
    }
    /// Draws at fixed screen units (800 by 600 over the picture, see Letterbox) whatever the camera shows;
    /// the drawable itself is not moved.
    void drawInScreenSpace(const sf::Drawable* drawable);

    /// Window size in pixels, or the game's 800 by 600 when no window is open.
    static sf::Vector2u getSize();
    /// Seconds the last frame took, measured from one display to the next.
    static float getFrameTime();
    /// Draw calls issued since the last display (read before display by benchmarks).
    static unsigned getDrawCalls();
    static unsigned getLastFrameDrawCalls();

private:
    friend class Singleton<RenderWindowUser>;
    RenderWindowUser() = default;

    static sf::RenderTarget* worldTarget() { return drawTarget_ ? drawTarget_ : window_.get(); }
    /// (Re)creates the window in the remembered mode with the remembered frame limit and vertical sync.
    static void createWindow();

    static inline std::unique_ptr<sf::RenderWindow> window_;
    static inline sf::VideoMode windowedMode_;
    static inline std::string title_;
    static inline unsigned framerateLimit_ = 0;
    static inline bool fullscreen_ = false;
    static inline bool verticalSync_ = false;
    static inline sf::RenderTarget* drawTarget_ = nullptr;
    static inline sf::Clock frameClock_;
    static inline float frameTime_ = 0.0f;
    static inline unsigned drawCalls_ = 0;
    static inline unsigned lastFrameDrawCalls_ = 0;
    static inline SpriteBatcher batcher_;
    static inline bool batching_ = true;
    static inline bool opaqueUnblended_ = true;
};
