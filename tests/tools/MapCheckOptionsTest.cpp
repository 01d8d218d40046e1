#include "RotmarchVersion.hpp"
#include "core/Exception.hpp"
#include "mapcheck/MapCheckOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string errorOf(const std::vector<std::string>& arguments)
{
    try
    {
        MapCheckOptions::parse(arguments);
    }
    catch (const Exception& error)
    {
        return error.getMessage();
    }
    return "";
}
} // namespace

TEST(MapCheckOptionsTest, ReadsTheMapAndItsOptions)
{
    const MapCheckOptions plain = MapCheckOptions::parse({"level.svg"});
    EXPECT_EQ(plain.map, "level.svg");
    EXPECT_FALSE(plain.list);
    EXPECT_EQ(plain.preview, "");

    const MapCheckOptions full = MapCheckOptions::parse({"--preview", "out.png", "level.svg", "--list"});
    EXPECT_EQ(full.map, "level.svg");
    EXPECT_TRUE(full.list);
    EXPECT_EQ(full.preview, "out.png");

    EXPECT_TRUE(MapCheckOptions::parse({"-h"}).help);
    EXPECT_TRUE(MapCheckOptions::parse({"--help"}).help);
    EXPECT_TRUE(MapCheckOptions::parse({"--version"}).version);
    EXPECT_EQ(MapCheckOptions::versionText(), std::string("rotmarch-mapcheck ") + ROTMARCH_VERSION + "\n");
}

TEST(MapCheckOptionsTest, MistakesAreNamedAboveTheUsage)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string problem;
    };
    const Case cases[] = {
        {{}, "no map given"},
        {{""}, "no map given"},
        {{"--list"}, "no map given"},
        {{"level.svg", "--preview"}, "--preview needs the image file to write"},
        {{"--lsit", "level.svg"}, "unknown option '--lsit'"},
        {{"-"}, "unknown option '-'"},
        {{"a.svg", "b.svg"}, "more than one map given"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.arguments), c.problem + "\n" + MapCheckOptions::USAGE)
            << testing::PrintToString(c.arguments);
}
