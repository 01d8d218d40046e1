#include "hud/Message.hpp"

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
    text.setFont(*FontManager::instance()->get(HUD_FONT_FILE));
    text.setCharacterSize(14);
    text.setPosition(400.0f, 450.0f);
    setDepth(DrawDepth::HUD);
    current = this;
    fadeTimer.setDuration(MESSAGE_FADE_TIME);
}

void Message::tick()
{
    fadeTimer.update(TIMER_STEP);
    text.setFillColor(sf::Color(255, 255, 255, scaledAlpha(255.0f, 1.0f - fadeTimer.getProgress())));
}

void Message::draw() { RenderWindowUser::instance()->drawInScreenSpace(&text); }

void Message::unload()
{
    if (current == this)
        current = nullptr;
}

void Message::show(const std::string& value)
{
    // Prompts repeat every frame; only a new text needs new glyph geometry.
    if (shownText != value || text.getString().isEmpty())
    {
        shownText = value;
        text.setString(value);
        centreText(text);
    }
    fadeTimer.reset();
}
