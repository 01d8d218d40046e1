#pragma once

/// Work the application does around every frame for a service above the core (the display settings),
/// whatever scene runs or whether it is paused.
class FrameHook
{
public:
    virtual ~FrameHook() = default;

    /// After the frame's events reached the input state, before anything is drawn; may remake the window.
    virtual void afterEvents() {}
    /// After the scenes drew, before the frame is shown; draws on top of everything.
    virtual void beforeDisplay() {}
};
