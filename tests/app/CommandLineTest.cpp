/*
 * Checks CommandLine::parse against tables of argument lists: which level file and window mode a
 * run asks for, the help and version text it prints instead of playing, and the one-line message
 * it throws for each bad list. A real level file is written first through GameHarness, so --level
 * values can pass the parser's existence check, while a missing path, a folder and an empty string
 * are made to fail it. errorOf turns a throwing parse into its message, so the error cases compare
 * as plain strings.
 */
#include "RotmarchVersion.hpp"
#include "app/CommandLine.hpp"
#include "core/Exception.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// Returns the message of the Exception the parse throws, or an empty string when the list parses,
// so an expected error that never comes fails as a string mismatch.
std::string errorOf(const std::vector<std::string>& arguments)
{
    try
    {
        CommandLine::parse(arguments);
    }
    catch (const Exception& error)
    {
        return error.getMessage();
    }
    return "";
}
} // namespace

TEST(CommandLineTest, ChoicesForThisRun)
{
    // The file must exist, because the error table shows --level refusing paths that are missing
    // or that name a folder.
    const std::string level = GameHarness::writeFile("command-line-level.svg", "<svg/>");
    struct Case
    {
        std::vector<std::string> arguments;
        std::optional<std::string> levelFile;
        std::optional<bool> fullscreen;
    };
    // The last case gives --level twice, and the later value is the one kept.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--level", level}, level, std::nullopt},
        {{"--level=" + level}, level, std::nullopt},
        {{"--fullscreen"}, std::nullopt, true},
        {{"--windowed", "--level", level}, level, false},
        {{"--level", "elsewhere.svg", "--level", level}, level, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const GameOptions options = CommandLine::parse(c.arguments);
        EXPECT_EQ(options.levelFile, c.levelFile) << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.fullscreen, c.fullscreen) << testing::PrintToString(c.arguments);
        // Every list here is playable, so none may ask to print text instead of starting the game.
        EXPECT_EQ(options.printInstead, "") << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineTest, TheWindowModeChoiceOverridesTheSavedSetting)
{
    // With no window-mode option, fullscreenFor falls back to the saved setting, and either option
    // replaces that setting in both directions.
    Settings saved;
    saved.fullscreen = true;
    EXPECT_TRUE(CommandLine::parse({}).fullscreenFor(saved));
    EXPECT_FALSE(CommandLine::parse({"--windowed"}).fullscreenFor(saved));
    saved.fullscreen = false;
    EXPECT_TRUE(CommandLine::parse({"--fullscreen"}).fullscreenFor(saved));
}

TEST(CommandLineTest, HelpAndVersionArePrintedInsteadOfPlaying)
{
    // --version yields the program name and ROTMARCH_VERSION on one line that ends in a newline.
    EXPECT_EQ(CommandLine::parse({"--version"}).printInstead, std::string("rotmarch ") + ROTMARCH_VERSION + "\n");
    // -h works as the short form of --help, and a --level with a nonexistent file after it does
    // not turn the help into an error.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h", "--level", "nowhere.svg"}})
    {
        const std::string help = CommandLine::parse(arguments).printInstead;
        // The help only has to mention each option and the settings.toml file, and its layout is
        // not checked.
        for (const char* option : {"--help", "--version", "--level FILE", "--fullscreen", "--windowed", "settings.toml"})
            EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(CommandLineTest, OneLineSaysWhatIsWrong)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Most messages end with a pointer to --help, and --fullscreen=false is refused rather than
    // read as --windowed.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"level.svg"}, "unexpected argument 'level.svg' (see --help)"},
        {{"--level"}, "--level needs a value (see --help)"},
        {{"--level", "no/such/level.svg"}, "--level: no such level file: no/such/level.svg"},
        {{"--level", "data/maps"}, "--level: no such level file: data/maps"},
        {{"--level", ""}, "--level: no such level file: "},
        {{"--fullscreen", "--windowed"}, "choose one of --fullscreen and --windowed"},
        {{"--fullscreen=false"}, "fullscreen was given a disallowed flag override (see --help)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.arguments), c.error) << testing::PrintToString(c.arguments);
}
