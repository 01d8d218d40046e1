/*
 * Tests that XdgPaths builds the settings and records file paths from XDG variables read through
 * an injected lookup, falling back to folders under the home folder, and that a missing or
 * unusable HOME is replaced by the user database's entry.
 */
#include "prefs/XdgPaths.hpp"

#include <gtest/gtest.h>

#include <map>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace
{
// Builds XdgPaths over a fixed map instead of the process environment; the lambda holds its own
// copy of the map, so the pointers it returns point into that copy, and an absent name reads as
// nullptr, as getenv reports it.
XdgPaths pathsWith(const std::map<std::string, std::string>& variables)
{
    return XdgPaths(
        [variables](const char* name) -> const char*
        {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        });
}
} // namespace

TEST(XdgPathsTest, AbsoluteVariablesWinElseTheHomeFolderHoldsTheFiles)
{
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> variables;
        std::string settings;
        std::string records;
    };
    // Each case fixes the variables and both expected paths. An empty or relative value counts as
    // unset, and the two variables are judged apart, as the last case shows with only
    // XDG_DATA_HOME used.
    const Case cases[] = {
        {"both set", {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/dat"}},
         "/cfg/rotmarch/settings.toml", "/dat/rotmarch/records.toml"},
        {"unset", {{"HOME", "/home/p"}}, "/home/p/.config/rotmarch/settings.toml",
         "/home/p/.local/share/rotmarch/records.toml"},
        {"empty", {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}},
         "/home/p/.config/rotmarch/settings.toml", "/home/p/.local/share/rotmarch/records.toml"},
        {"relative, which the rules call invalid",
         {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "./dat"}},
         "/home/p/.config/rotmarch/settings.toml", "/home/p/.local/share/rotmarch/records.toml"},
        {"one set", {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/dat"}}, "/home/p/.config/rotmarch/settings.toml",
         "/dat/rotmarch/records.toml"},
    };
    for (const Case& c : cases)
    {
        const XdgPaths paths = pathsWith(c.variables);
        EXPECT_EQ(paths.settingsFile(), c.settings) << c.name;
        EXPECT_EQ(paths.recordsFile(), c.records) << c.name;
    }
}

TEST(XdgPathsTest, WithoutHomeTheUserDatabaseGivesTheHomeFolder)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string home = user->pw_dir;
    // An empty HOME and a relative one are both passed over in favour of pw_dir, so the expected
    // value comes from the same getpwuid call rather than a fixed string.
    for (const char* badHome : {"", "relative/home"})
        EXPECT_EQ(pathsWith({{"HOME", badHome}}).configHome(), home + "/.config") << badHome;
    // With no variables at all HOME is absent too, so dataHome also falls back to pw_dir.
    EXPECT_EQ(pathsWith({}).dataHome(), home + "/.local/share");
}
