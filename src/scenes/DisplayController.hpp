#pragma once

#include "core/FrameHook.hpp"
#include "hud/FpsCounter.hpp"
#include "prefs/Settings.hpp"

#include <optional>

/// Makes the window follow the display settings (fullscreen, vertical sync, the frames-per-second counter)
/// whenever they change, from whichever screen changed them, and toggles fullscreen on F11 or Alt+Enter,
/// remembering the choice in the settings. Runs as a frame hook, so it works in every scene and while paused.
class DisplayController : public FrameHook
{
public:
    /// Applies the stored settings at once: to the open window, or to the one openWindow will open.
    explicit DisplayController(std::optional<bool> forcedFullscreen = std::nullopt);

    /// Fullscreen (true) or windowed (false) for this run only, as --fullscreen and --windowed ask; the
    /// stored setting is left as it is. Ends when the player changes fullscreen (F11, Alt+Enter, the settings
    /// screen). nullopt follows the settings again.
    void forceFullscreen(std::optional<bool> fullscreen);

    // per frame
    void afterEvents() override;
    void beforeDisplay() override;

    const FpsCounter& getFpsCounter() const { return fpsCounter_; }

private:
    static bool togglePressed();
    void toggleFullscreen();
    void apply();

    Settings seen_;
    std::optional<bool> forcedFullscreen_;
    FpsCounter fpsCounter_;
};
