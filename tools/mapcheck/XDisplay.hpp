#pragma once

/// Whether an X server answers at DISPLAY. SFML aborts the process when it needs one and finds none, so
/// a tool that draws asks first.
class XDisplay
{
public:
    static bool available();
};
