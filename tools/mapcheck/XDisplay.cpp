#include "mapcheck/XDisplay.hpp"

// Xlib's macros (Status, None, Bool) stay inside this file.
#include <X11/Xlib.h>

bool XDisplay::available()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}
