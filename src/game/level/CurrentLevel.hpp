#pragma once

#include <string>

/// The level file that new game scenes load: the first one, and every restart (F5, the menu's Restart), so a
/// level chosen on the command line or in the settings stays in play. The default level until set.
class CurrentLevel
{
public:
    static const std::string& file();
    static void set(const std::string& levelFile);
    /// Back to the default level.
    static void reset();

private:
    static std::string& stored();
};
