/*
 * Turns the game's command-line arguments into GameOptions with CLI11, then checks the
 * combinations CLI11 itself cannot. parse declares every option on a CLI::App and parses the
 * arguments. Help and version requests become text in printInstead instead of an exit, and parse
 * errors become an Exception worded by CliErrors. The helpers then reject leftover words, missing
 * level or install files, clashing display or driving options, a seed beyond 32 bits and an
 * unknown difficulty. Each throws an Exception with a one-line message. The argc/argv overload
 * drops the program name and forwards.
 */
#include "app/CommandLine.hpp"

#include "RotmarchVersion.hpp"
#include "app/CliErrors.hpp"
#include "core/Exception.hpp"
#include "core/Gettext.hpp"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace
{
// N_ only marks these texts for translation; parse passes them through _ when the App is built.
constexpr const char* DESCRIPTION = N_("Rotmarch: a top-down zombie-survival shooter. Its data is found in "
                                    "$ROTMARCH_DATA, ./data or the installed share/rotmarch.");
constexpr const char* FOOTER = N_(
    "While the bot or a replay plays, Esc pauses it (the pause menu works as in a game), F11 or Alt+Enter\n"
    "switches fullscreen and closing the window ends it; F5 or the menu's Restart starts the bot's game or the\n"
    "replay again. No other key reaches the game, and these games go neither in the records nor, for a replay,\n"
    "into the saved settings. A recording starts with the game's version, the level (its name and a hash of\n"
    "its file) and the seed; a replay on another version or level, or an edited one, is refused.\n"
    "Settings are kept in $XDG_CONFIG_HOME/rotmarch/settings.toml (~/.config when unset), records in\n"
    "$XDG_DATA_HOME/rotmarch/records.toml (~/.local/share). A bad file is set aside as <file>.bad and\n"
    "the game starts with defaults.\n"
    "Exit status: 0 when the game is closed or a replay has ended, 255 with an \"Error: ...\" line for a bad\n"
    "option or file.");

// allow_extras leaves unknown words in remaining() instead of failing, so only the first is
// reported. For example, '--foo' is called an unknown option, while a plain word or a lone '-' is
// called an unexpected argument.
void refuseLeftovers(const CLI::App& app)
{
    const std::vector<std::string> leftovers = app.remaining();
    if (leftovers.empty())
        return;
    const std::string& first = leftovers.front();
    const bool looksLikeOption = first.size() > 1 && first[0] == '-';
    throw Exception((looksLikeOption ? "unknown option '" : "unexpected argument '") + first + "' (see --help)");
}

// The error_code form does not throw; a directory, a missing path or one that cannot be examined
// all come out false.
void checkLevelFile(const std::string& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Exception(textf(_("--level: no such level file: %s"), file.c_str()));
}

// strtoull alone would take leading spaces, a sign ('-1' wraps to a huge value) and trailing text,
// so the first character must be a digit and end must reach the terminator. For example,
// '4294967296' parses but exceeds UINT32_MAX and is refused, while '4294967295' is returned as is.
std::uint32_t seedFrom(const std::string& text)
{
    // Cleared first so an ERANGE left by an earlier call is not taken for this one's.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || errno == ERANGE || *end != '\0' ||
        value > UINT32_MAX)
        throw Exception(textf(_("--seed takes a whole number from 0 to %u, not '%s'"), UINT32_MAX, text.c_str()));
    return static_cast<std::uint32_t>(value);
}

/// Who plays and what is kept: the options that go together and those that do not.
void checkDriving(const CLI::Option* bot, const CLI::Option* replay, const CLI::Option* record,
                  const CLI::Option* seed, GameOptions& options)
{
    // The checks run in this order, so with --bot, --replay and --record together the bot clash is
    // the one reported.
    if (bot->count() > 0 && replay->count() > 0)
        throw Exception(_("choose one of --bot and --replay"));
    if (replay->count() > 0 && record->count() > 0)
        throw Exception(_("choose one of --replay and --record"));
    if (replay->count() > 0 && seed->count() > 0)
        throw Exception(_("--seed: a replay plays with the seed of its recording"));
    if (replay->count() > 0 && options.replayFile.empty())
        throw Exception(_("--replay needs a file name"));
    if (record->count() > 0 && options.recordFile.empty())
        throw Exception(_("--record needs a file name"));
    options.bot = bot->count() > 0;
}
} // namespace

GameOptions CommandLine::parse(const std::vector<std::string>& arguments)
{
    CLI::App app(_(DESCRIPTION), "rotmarch");
    app.footer(_(FOOTER));
    app.allow_extras();
    app.set_help_flag("-h,--help", _("print this help and exit"));
    app.set_version_flag("--version", std::string("rotmarch ") + ROTMARCH_VERSION, _("print the version and exit"));
    std::string level;
    // TakeLast lets a repeated option override earlier ones, which CliErrors::describe relies on
    // when it reads a count mismatch as a missing value.
    const CLI::Option* levelOption =
        app.add_option("--level", level, _("play this level file instead of the default level"))
            ->type_name("FILE")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // disable_flag_override refuses a value such as --fullscreen=false, so counting the flag is
    // enough to know it was given.
    const CLI::Option* fullscreen =
        app.add_flag("--fullscreen")->description(_("start fullscreen this time; the saved setting stays as it is"))
            ->disable_flag_override();
    const CLI::Option* windowed =
        app.add_flag("--windowed")->description(_("start in a window this time; the saved setting stays as it is"))
            ->disable_flag_override();
    GameOptions options;
    const CLI::Option* bot =
        app.add_flag("--bot")
            ->description(_("the built-in bot plays, as rotmarch-sim --bot does (an attract mode; after a death "
                            "it starts again)"))
            ->disable_flag_override();
    const CLI::Option* replay =
        app.add_option("--replay", options.replayFile,
                       _("plays a recording (from --record or rotmarch-sim --record) and ends at its last frame"))
            ->type_name("FILE")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Option* record =
        app.add_option("--record", options.recordFile,
                       _("writes the game's input to FILE (written whole at the start, at each restart and at "
                         "the end), for --replay here or in rotmarch-sim"))
            ->type_name("FILE")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string seedText;
    const CLI::Option* seed =
        app.add_option("--seed", seedText, _("starts the game's random numbers from N (a random seed otherwise)"))
            ->type_name("N")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Option* install =
        app.add_option(
               "--install-level", options.installLevel,
               "checks a level file as rotmarch-mapcheck does and, without errors, copies it into your own "
               "levels ($XDG_DATA_HOME/rotmarch/maps), where the Level page lists it; then exits")
            ->type_name("FILE")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string difficultyText;
    const CLI::Option* difficulty =
        app.add_option("--difficulty", difficultyText,
                       _("easy, normal or hard for this run (the saved setting otherwise; a replay plays its own)"))
            ->type_name("D")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--log-rounds", options.logRounds,
                 _("prints rotmarch-sim's run log: a line per round, death and stall, and a summary at the end"))
        ->disable_flag_override();

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CLI11 signals help and version by throwing; catching them returns options with printInstead
    // filled, so the caller can print it and stop before any game starts.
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
    // The order of these checks decides which error a line with several faults reports: leftovers
    // first, then install, display, level, driving, seed and difficulty.
    refuseLeftovers(app);
    if (install->count() > 0 && options.installLevel.empty())
        throw Exception("--install-level needs a file name");
    std::error_code missing;
    if (install->count() > 0 && !std::filesystem::is_regular_file(options.installLevel, missing))
        throw Exception("--install-level: no such level file: " + options.installLevel);
    if (fullscreen->count() > 0 && windowed->count() > 0)
        throw Exception(_("choose one of --fullscreen and --windowed"));
    if (fullscreen->count() > 0 || windowed->count() > 0)
        options.fullscreen = fullscreen->count() > 0;
    if (levelOption->count() > 0)
    {
        checkLevelFile(level);
        options.levelFile = level;
    }
    checkDriving(bot, replay, record, seed, options);
    if (seed->count() > 0)
        options.seed = seedFrom(seedText);
    if (difficulty->count() > 0)
    {
        // An empty result is taken as a word that is not a known difficulty.
        options.difficulty = difficultyFromWord(difficultyText);
        if (!options.difficulty)
            throw Exception("--difficulty takes easy, normal or hard, not '" + difficultyText + "'");
        // checkDriving has already required a name for --replay, so a non-empty replayFile here
        // means --replay was given.
        if (!options.replayFile.empty())
            throw Exception("--difficulty: a replay plays at the difficulty of its recording");
    }
    return options;
}

GameOptions CommandLine::parse(int argc, char** argv)
{
    // argv[0] is the program name and is skipped; with argc of 0 or 1 the list is empty.
    return parse(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
}
