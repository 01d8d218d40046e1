/*
 * Checks how the map checker's command line is parsed: the map and its options in any order, the
 * help and version flags and their texts, and, for each wrong command line, the exact message,
 * which is the named problem followed by a newline and the usage text. The help text is also
 * checked to mention each option, the exit statuses and both places of the authoring guide.
 */
#include "RotmarchVersion.hpp"
#include "core/Exception.hpp"
#include "mapcheck/MapCheckOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Returns the message of the game's exception, or an empty string when the arguments parse; an
// empty result matches no expected problem, so a case the parser accepts fails its check.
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

    // The map may stand before or after the options; without --preview-size the size stays 0, and
    // plain stays false without --plain.
    const MapCheckOptions full = MapCheckOptions::parse({"--preview", "out.png", "level.svg", "--list"});
    EXPECT_EQ(full.map, "level.svg");
    EXPECT_TRUE(full.list);
    EXPECT_EQ(full.preview, "out.png");
    EXPECT_EQ(full.previewSize, 0u);
    EXPECT_FALSE(full.plain);

    const MapCheckOptions picture =
        MapCheckOptions::parse({"--preview", "out.png", "--preview-size", "512", "--plain", "level.svg"});
    EXPECT_EQ(picture.previewSize, 512u);
    EXPECT_TRUE(picture.plain);

    EXPECT_TRUE(MapCheckOptions::parse({"-h"}).help);
    EXPECT_TRUE(MapCheckOptions::parse({"--help"}).help);
    EXPECT_TRUE(MapCheckOptions::parse({"--version"}).version);
    // The version text is the program's name, the build's version and a newline.
    EXPECT_EQ(MapCheckOptions::versionText(), std::string("rotmarch-mapcheck ") + ROTMARCH_VERSION + "\n");
    // The help names every option the parser takes, the exit statuses and where the guide is.
    const std::string help = MapCheckOptions::HELP;
    for (const char* part : {"--list", "--preview out.png", "--preview-size PX", "--plain", "--version", "--help",
                             "Exit status: 0", "1 it has errors", "2 the file cannot be read", "255",
                             "docs/level-authoring.md", "share/doc/rotmarch/level-authoring.md"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(MapCheckOptionsTest, MistakesAreNamedAboveTheUsage)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // The size cases sit on both sides of the allowed range: 15 and 4097 lie just outside 16 to
    // 4096, and '12px' shows that trailing letters are refused rather than read as 12. An empty
    // argument counts as no map, and a lone '-' is an unknown option rather than a file name.
    const Case cases[] = {
        {{}, "no map given"},
        {{""}, "no map given"},
        {{"--list"}, "no map given"},
        {{"level.svg", "--preview"}, "--preview needs the image file to write"},
        {{"--lsit", "level.svg"}, "unknown option '--lsit'"},
        {{"-"}, "unknown option '-'"},
        {{"a.svg", "b.svg"}, "more than one map given"},
        {{"--plain", "level.svg"},
         "--preview-size and --plain shape the picture that --preview writes; give --preview too"},
        {{"--preview-size", "64", "level.svg"},
         "--preview-size and --plain shape the picture that --preview writes; give --preview too"},
        {{"--preview", "o.png", "level.svg", "--preview-size"},
         "--preview-size needs a whole number of pixels"},
        {{"--preview", "o.png", "--preview-size", "15", "level.svg"},
         "--preview-size needs a whole number of pixels from 16 to 4096, not '15'"},
        {{"--preview", "o.png", "--preview-size", "4097", "level.svg"},
         "--preview-size needs a whole number of pixels from 16 to 4096, not '4097'"},
        {{"--preview", "o.png", "--preview-size", "12px", "level.svg"},
         "--preview-size needs a whole number of pixels from 16 to 4096, not '12px'"},
    };
    // Each expected message is the problem, a newline and the whole usage text, compared exactly,
    // so any change of wording in either fails here.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.arguments), c.problem + "\n" + MapCheckOptions::USAGE)
            << testing::PrintToString(c.arguments);
}
