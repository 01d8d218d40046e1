#include "app/CommandLine.hpp"

#include "RotmarchVersion.hpp"
#include "app/CliErrors.hpp"
#include "core/Exception.hpp"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace
{
constexpr const char* DESCRIPTION = "Rotmarch: a top-down zombie-survival shooter. Its data is found in "
                                    "$ROTMARCH_DATA, ./data or the installed share/rotmarch.";
constexpr const char* FOOTER =
    "Settings are kept in $XDG_CONFIG_HOME/rotmarch/settings.toml (~/.config when unset), records in\n"
    "$XDG_DATA_HOME/rotmarch/records.toml (~/.local/share). A bad file is set aside as <file>.bad and\n"
    "the game starts with defaults.\n"
    "Exit status: 0 when the game is closed, 255 with an \"Error: ...\" line for a bad option or file.";

void refuseLeftovers(const CLI::App& app)
{
    const std::vector<std::string> leftovers = app.remaining();
    if (leftovers.empty())
        return;
    const std::string& first = leftovers.front();
    const bool looksLikeOption = first.size() > 1 && first[0] == '-';
    throw Exception((looksLikeOption ? "unknown option '" : "unexpected argument '") + first + "' (see --help)");
}

void checkLevelFile(const std::string& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Exception("--level: no such level file: " + file);
}
} // namespace

GameOptions CommandLine::parse(const std::vector<std::string>& arguments)
{
    CLI::App app(DESCRIPTION, "rotmarch");
    app.footer(FOOTER);
    app.allow_extras();
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version", std::string("rotmarch ") + ROTMARCH_VERSION, "print the version and exit");
    std::string level;
    const CLI::Option* levelOption =
        app.add_option("--level", level, "play this level file instead of the default level")
            ->type_name("FILE")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Option* fullscreen =
        app.add_flag("--fullscreen", "start fullscreen this time; the saved setting stays as it is")
            ->disable_flag_override();
    const CLI::Option* windowed =
        app.add_flag("--windowed", "start in a window this time; the saved setting stays as it is")
            ->disable_flag_override();

    GameOptions options;
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try
    {
        app.parse(reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        options.printInstead = app.help();
        return options;
    }
    catch (const CLI::CallForVersion& version)
    {
        options.printInstead = std::string(version.what()) + "\n";
        return options;
    }
    catch (const CLI::ParseError& error)
    {
        throw Exception(CliErrors::describe(error, app) + " (see --help)");
    }
    refuseLeftovers(app);
    if (fullscreen->count() > 0 && windowed->count() > 0)
        throw Exception("choose one of --fullscreen and --windowed");
    if (fullscreen->count() > 0 || windowed->count() > 0)
        options.fullscreen = fullscreen->count() > 0;
    if (levelOption->count() > 0)
    {
        checkLevelFile(level);
        options.levelFile = level;
    }
    return options;
}

GameOptions CommandLine::parse(int argc, char** argv)
{
    return parse(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
}
