#include "scenes/DisplayController.hpp"

#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"
#include "prefs/SettingsStore.hpp"

DisplayController::DisplayController(SettingsStore& settings, std::optional<bool> forcedFullscreen)
    : settings_(settings), seen_(settings.settings()), forcedFullscreen_(forcedFullscreen)
{
    apply();
}

void DisplayController::forceFullscreen(std::optional<bool> fullscreen)
{
    forcedFullscreen_ = fullscreen;
    apply();
}

void DisplayController::afterEvents()
{
    bool changed = false;
    if (toggleWanted_ || (readsKeys_ && togglePressed()))
    {
        toggleWanted_ = false;
        toggleFullscreen();
        changed = true;
    }
    const Settings& now = settings_.settings();
    if (now != seen_)
    {
        if (now.fullscreen != seen_.fullscreen)
            forcedFullscreen_.reset();
        seen_ = now;
        changed = true;
    }
    if (changed)
        apply();
}

void DisplayController::beforeDisplay()
{
    fpsCounter_.countFrame(RenderWindowUser::getFrameTime());
    if (seen_.showFps)
        fpsCounter_.draw();
}

bool DisplayController::togglePressed()
{
    const Input* input = Input::instance();
    // The event's modifiers catch a quick Alt+Enter; the held keys catch scripted input, which has none.
    const bool altDown = input->isKeyDown(sf::Keyboard::LAlt) || input->isKeyDown(sf::Keyboard::RAlt);
    return input->wasKeyPressed(sf::Keyboard::F11) || input->wasKeyPressedWithAlt(sf::Keyboard::Return) ||
           (altDown && input->wasKeyPressed(sf::Keyboard::Return));
}

void DisplayController::toggleFullscreen()
{
    // From what the screen shows, which a --fullscreen or --windowed of this run may have set.
    Settings settings = settings_.settings();
    settings.fullscreen = !RenderWindowUser::isFullscreen();
    forcedFullscreen_.reset();
    settings_.update(settings);
    if (!readsKeys_)
        return;
    // The window is made again before these keys come up, and their releases go to the old one; Alt left
    // down would make the next Enter toggle again. A key still held reports Alt in its own event.
    Input* input = Input::instance();
    for (const sf::Keyboard::Key key :
         {sf::Keyboard::F11, sf::Keyboard::Return, sf::Keyboard::LAlt, sf::Keyboard::RAlt})
        input->forgetKey(key);
}

void DisplayController::apply()
{
    RenderWindowUser* window = RenderWindowUser::instance();
    window->setFullscreen(forcedFullscreen_.value_or(seen_.fullscreen));
    window->setVerticalSync(seen_.verticalSync);
}
