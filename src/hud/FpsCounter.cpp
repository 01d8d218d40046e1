#include "hud/FpsCounter.hpp"

#include "core/FontManager.hpp"
#include "core/Gettext.hpp"
#include "core/Letterbox.hpp"
#include "core/RenderWindowUser.hpp"
#include "hud/HudFont.hpp"

#include <cmath>
#include <string>

namespace
{
constexpr unsigned FPS_TEXT_SIZE = 14;
constexpr float FPS_MARGIN = 6.0f;
constexpr float FPS_OUTLINE = 1.0f;
} // namespace

void FpsCounter::countFrame(float seconds)
{
    ++frames_;
    seconds_ += seconds;
    if (seconds_ < AVERAGING_TIME)
        return;
    fps_ = static_cast<int>(std::lround(static_cast<float>(frames_) / seconds_));
    frames_ = 0;
    seconds_ = 0.0f;
}

void FpsCounter::draw()
{
    if (shownFps_ != fps_)
    {
        // The font is fetched here, not at construction: the counter may be made before the game's services.
        text_.setFont(*FontManager::instance()->get(HUD_FONT_FILE));
        text_.setCharacterSize(FPS_TEXT_SIZE);
        text_.setFillColor(sf::Color::White);
        // Dark edges keep the figure legible over a bright floor.
        text_.setOutlineColor(sf::Color::Black);
        text_.setOutlineThickness(FPS_OUTLINE);
        text_.setString(utf8(textf(_("%d FPS"), static_cast<int>(fps_))));
        const sf::FloatRect bounds = text_.getLocalBounds();
        text_.setPosition(std::round(SCREEN_WIDTH - FPS_MARGIN - bounds.left - bounds.width), FPS_MARGIN);
        shownFps_ = fps_;
    }
    RenderWindowUser::instance()->drawInScreenSpace(&text_);
}
