#pragma once

#include "core/FrameHook.hpp"
#include "hud/FpsCounter.hpp"
#include "prefs/Settings.hpp"

#include <optional>

class SettingsStore;

/// Makes the window follow the display settings (fullscreen, vertical sync, the frames-per-second counter)
/// whenever they change, from whichever screen changed them, and toggles fullscreen on F11 or Alt+Enter,
/// remembering the choice in the settings. Runs as a frame hook, so it works in every scene and while paused.
class DisplayController : public FrameHook
{
public:
    /// Applies the stored settings at once: to the open window, or to the one openWindow will open. The store
    /// is the game's, and outlives the controller.
    explicit DisplayController(SettingsStore& settings, std::optional<bool> forcedFullscreen = std::nullopt);

    /// Fullscreen (true) or windowed (false) for this run only, as --fullscreen and --windowed ask; the
    /// stored setting is left as it is. Ends when the player changes fullscreen (F11, Alt+Enter, the settings
    /// screen). nullopt follows the settings again.
    void forceFullscreen(std::optional<bool> fullscreen);

    // per frame
    void afterEvents() override;
    void beforeDisplay() override;

    const FpsCounter& getFpsCounter() const { return fpsCounter_; }

    /// Off: F11 and Alt+Enter are not looked for in the game's input, which then belongs to a bot, a replay
    /// or a recording; whoever filters the window's keys asks for the toggle instead.
    void setReadsKeys(bool on) { readsKeys_ = on; }
    /// Toggles fullscreen in this frame's afterEvents, as F11 does.
    void requestToggle() { toggleWanted_ = true; }

private:
    static bool togglePressed();
    void toggleFullscreen();
    void apply();

    SettingsStore& settings_;
    Settings seen_;
    std::optional<bool> forcedFullscreen_;
    FpsCounter fpsCounter_;
    bool readsKeys_ = true;
    bool toggleWanted_ = false;
};
