/*
 * Picks and shows one teaching hint at a time. tick ages the per-hint timers and ends a hint after
 * SHOWN_SECONDS. Once the line has been quiet for PAUSE_SECONDS, tick asks isCalledFor about each
 * hint in enum order. It shows the first hint that is wanted, has not yet been shown MAX_SHOWINGS
 * times and was not shown in the last REPEAT_SECONDS. isCalledFor looks at the windows, doors and
 * wall weapons around the living player, or at his weapon for RELOAD. show sets the text and its
 * dark backing, and tick works out the fade again each frame from how long the hint has been up.
 */
#include "hud/HintLine.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "core/FontManager.hpp"
#include "core/Gettext.hpp"
#include "core/ImageManager.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/Timer.hpp"
#include "hud/HudFont.hpp"
#include "hud/ScaledAlpha.hpp"
#include "hud/TextCentring.hpp"
#include "objects/DrawDepth.hpp"
#include "objects/Scene.hpp"
#include "prefs/SettingsStore.hpp"

#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned HINT_TEXT_SIZE = 18;
/// Under the round banner, above everything the player watches.
constexpr float HINT_Y = 190.0f;
constexpr float BACKING_MARGIN = 10.0f;
constexpr float FADE_SECONDS = 0.3f;
/// Near enough to a window or a thing for sale for F to matter, from the player's centre to its edge.
constexpr float REACH = 70.0f;
/// A clip at or below this share of its size calls for a reload.
constexpr float LOW_CLIP_SHARE = 0.25f;
/// A wall weapon stands at its centre; about this far to its edge.
constexpr float PICKUP_HALF_SIZE = 25.0f;

float distanceToRect(sf::Vector2f point, sf::Vector2f topLeft, float width, float height)
{
    // Distance from a point to the nearest edge of an axis-aligned rectangle, 0 inside it. On each
    // axis the gap is the larger of the two outside gaps, or 0. A point 30 left of and 40 above
    // the corner gives 50.
    const float dx = std::max({topLeft.x - point.x, 0.0f, point.x - (topLeft.x + width)});
    const float dy = std::max({topLeft.y - point.y, 0.0f, point.y - (topLeft.y + height)});
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

HintLine::HintLine() : Object("")
{
    // Every hint starts as if it was last shown REPEAT_SECONDS ago, so any of them may appear
    // early in a game.
    sinceShown_.fill(REPEAT_SECONDS);
}

const char* HintLine::text(Hint hint)
{
    // N_ only marks the strings for extraction; show translates them with _ when it displays them.
    switch (hint)
    {
    case SHOOT_AT_WINDOWS:
        return N_("Zombies break in through the windows: shoot them there");
    case REPAIR_WINDOW:
        return N_("Hold F at a broken window to board it up again");
    case BUY_WITH_F:
        return N_("Doors and wall weapons cost points: press F to buy");
    case RELOAD:
        return N_("Press R to reload");
    case HINT_COUNT:
        break;
    }
    return "";
}

void HintLine::load()
{
    text_.setFont(*FontManager::instance()->get(HUD_FONT_FILE));
    text_.setCharacterSize(HINT_TEXT_SIZE);
    text_.setPosition(400.0f, HINT_Y);
    setDepth(DrawDepth::HUD);
}

bool HintLine::isCalledFor(Hint hint) const
{
    const Player* player = Player::currentPlayer;
    if (!player || player->isDead())
        return false;
    const sf::Vector2f at = player->getPosition();
    const Scene* scene = getScene();
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
    {
        const Object* object = scene->getObject(i);
        if (!object || object->isDead())
            continue;
        const int type = object->getType();
        if (type == OBJECT_TYPE_WINDOW)
        {
            const auto* window = static_cast<const Window*>(object);
            // Only windows that need repair count. One that is not broken calls for shooting
            // wherever the player stands. A broken one calls for repair only within REACH.
            if (!window->needsRepair())
                continue;
            if (hint == SHOOT_AT_WINDOWS && !window->isBroken())
                return true;
            if (hint == REPAIR_WINDOW && window->isBroken() &&
                distanceToRect(at, window->getPosition(), window->getWidth(), window->getHeight()) < REACH)
                return true;
        }
        if (hint == BUY_WITH_F && type == OBJECT_TYPE_DOOR)
        {
            const auto* door = static_cast<const Door*>(object);
            if (distanceToRect(at, door->getPosition(), door->getWidth(), door->getHeight()) < REACH)
                return true;
        }
        if (hint == BUY_WITH_F && type == OBJECT_TYPE_WEAPON_PICKUP)
        {
            const sf::Vector2f d = object->getPosition() - at;
            // Wall weapons are measured centre to centre, so the reach grows by the pickup's half
            // size, to 95 pixels.
            if (std::sqrt(d.x * d.x + d.y * d.y) < REACH + PICKUP_HALF_SIZE)
                return true;
        }
    }
    if (hint == RELOAD)
    {
        const WeaponInfo& weapon = player->getWeapon();
        // RELOAD does not depend on the scene. A clip of 7 out of 30 calls for it (7 <= 7.5) while
        // spare rounds remain and no reload is under way.
        return !weapon.isReloading() && weapon.reserve > 0 &&
               static_cast<float>(weapon.clip) <= LOW_CLIP_SHARE * static_cast<float>(weapon.clipSize);
    }
    return false;
}

void HintLine::show(Hint hint)
{
    shown_ = hint;
    shownFor_ = 0.0f;
    // Per-game counts, indexed by the enum; tick compares them against MAX_SHOWINGS.
    ++showings_[hint];
    sinceShown_[hint] = 0.0f;
    text_.setString(utf8(_(text(hint))));
    centreText(text_);
    // Measuring needs a display, as centring does; headless runs show no text.
    if (ImageManager::instance()->isHeadless())
        return;
    const sf::FloatRect bounds = text_.getGlobalBounds();
    backing_.setPosition(bounds.left - BACKING_MARGIN, bounds.top - BACKING_MARGIN);
    backing_.setSize({bounds.width + 2.0f * BACKING_MARGIN, bounds.height + 2.0f * BACKING_MARGIN});
}

void HintLine::tick()
{
    for (float& since : sinceShown_)
        since += TIMER_STEP;
    // After SHOWN_SECONDS the hint clears and the quiet time restarts from zero, so the next hint
    // waits PAUSE_SECONDS.
    if (shown_ != HINT_COUNT)
    {
        shownFor_ += TIMER_STEP;
        if (shownFor_ >= SHOWN_SECONDS)
        {
            shown_ = HINT_COUNT;
            quietFor_ = 0.0f;
        }
    }
    else
    {
        quietFor_ += TIMER_STEP;
    }
    // Turned off in the settings, the hints go at once.
    if (!SettingsStore::instance()->settings().hints)
    {
        shown_ = HINT_COUNT;
        return;
    }
    if (shown_ == HINT_COUNT && quietFor_ >= PAUSE_SECONDS)
        for (int i = 0; i < HINT_COUNT; ++i)
        {
            const auto hint = static_cast<Hint>(i);
            if (showings_[i] < MAX_SHOWINGS && sinceShown_[i] >= REPEAT_SECONDS && isCalledFor(hint))
            {
                show(hint);
                break;
            }
        }
    // Opacity rises over the first 0.3 seconds and falls over the last 0.3 of the four; in
    // between, both limits are at 1. draw skips the line whenever no hint is shown, whatever the
    // opacity.
    const float fadeIn = std::min(shownFor_ / FADE_SECONDS, 1.0f);
    const float fadeOut = std::min((SHOWN_SECONDS - shownFor_) / FADE_SECONDS, 1.0f);
    const float opacity = std::max(0.0f, std::min(fadeIn, fadeOut));
    text_.setFillColor(sf::Color(255, 235, 160, scaledAlpha(255.0f, opacity)));
    backing_.setFillColor(sf::Color(0, 0, 0, scaledAlpha(150.0f, opacity)));
}

void HintLine::draw()
{
    if (shown_ == HINT_COUNT)
        return;
    RenderWindowUser* window = RenderWindowUser::instance();
    window->drawInScreenSpace(&backing_);
    window->drawInScreenSpace(&text_);
}
