/*
 * Shows a single centred prompt that fades out over MESSAGE_FADE_TIME unless show is called again.
 * load sets up the text and stores this object in Message::current; unload clears that only if it
 * still points here. Each show call resets the fade timer.
 */
#include "hud/Message.hpp"

#include "core/Gettext.hpp"
#include "core/FontManager.hpp"
#include "core/RenderWindowUser.hpp"
#include "hud/HudFont.hpp"
#include "hud/ScaledAlpha.hpp"
#include "hud/TextCentring.hpp"
#include "objects/DrawDepth.hpp"

Message* Message::current = nullptr;

Message::Message() : Object("") {}

void Message::load()
{
    text_.setFont(*FontManager::instance()->get(HUD_FONT_FILE));
    text_.setCharacterSize(14);
    text_.setPosition(400.0f, 450.0f);
    setDepth(DrawDepth::HUD);
    current = this;
    fadeTimer_.setDuration(MESSAGE_FADE_TIME);
}

void Message::tick()
{
    fadeTimer_.update(TIMER_STEP);
    // Alpha runs opposite to the fade progress: full right after a reset, gone once the timer runs
    // out.
    text_.setFillColor(sf::Color(255, 255, 255, scaledAlpha(255.0f, 1.0f - fadeTimer_.getProgress())));
}

void Message::draw() { RenderWindowUser::instance()->drawInScreenSpace(&text_); }

void Message::unload()
{
    if (current == this)
        current = nullptr;
}

void Message::show(const std::string& value)
{
    // Prompts repeat every frame; only a new text needs new glyph geometry.
    if (shownText_ != value || text_.getString().isEmpty())
    {
        shownText_ = value;
        text_.setString(utf8(value));
        centreText(text_);
    }
    fadeTimer_.reset();
}
