/*
 * Turns rotmarch-sim's arguments into SimOptions. CLI11 binds every option to raw text or a flag,
 * and this code then checks and converts the text, so each error names the option in the tool's
 * own words. The steps run in this order: parse, reject leftover arguments and a second input
 * source, convert the values, and last refuse an output file that matches the input file. Every
 * failure is thrown as Exception; the usage and version texts are fixed strings.
 */
#include "sim/SimOptions.hpp"

#include "RotmarchVersion.hpp"
#include "app/CliErrors.hpp"
#include "autoplay/InputScript.hpp"
#include "core/Exception.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <filesystem>

namespace
{
// Accepts base-10 text only when all of it is used and it lies within [min, max]. For example,
// "12x" stops at 'x' and "99999999999999999999" sets ERANGE, so both are refused. Leading blanks
// and a sign pass, because strtoll skips and reads them. The empty check is needed because for ""
// strtoll leaves end on the terminator, which would otherwise read as 0.
long long wholeNumber(const std::string& option, const std::string& text, long long min, long long max)
{
    // strtoll reports overflow only through errno, so a value left over from an earlier call must
    // be cleared first.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || errno == ERANGE || *end != '\0' || value < min || value > max)
        throw Exception(option + " takes a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not '" + text + "'");
    return value;
}

/// The command line's options, bound to the texts CLI11 fills; numbers are checked afterwards, in our words.
struct Texts
{
    std::string script;
    std::string replay;
    std::string record;
    std::string sounds;
    std::string frames;
    std::string seed;
    std::string rssEvery;
    std::string level;
    std::string difficulty;
    std::string botProfile;
    std::string untilRound;
};

// The returned Option lets parse test count() to see whether the option appeared at all.
CLI::Option* valueOption(CLI::App& app, const std::string& name, std::string& text)
{
    // Given twice, the last counts, as the game's own options do.
    return app.add_option(name, text)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

/// The input source given second, for the message; null when at most one was.
const CLI::Option* secondSource(const CLI::App& app, const std::vector<const CLI::Option*>& sources)
{
    // Walks the options in the order CLI11 parsed them and returns the second one found among the
    // sources; e.g. "--bot --replay r" yields --replay.
    int seen = 0;
    for (const CLI::Option* option : app.parse_order())
        if (std::find(sources.begin(), sources.end(), option) != sources.end() && ++seen == 2)
            return option;
    return nullptr;
}
} // namespace

SimOptions SimOptions::parse(const std::vector<std::string>& arguments)
{
    CLI::App app("", "rotmarch-sim");
    // Help is our own text, and like every other option it is read before anything runs.
    app.set_help_flag();
    // Unknown arguments go to remaining() instead of failing inside CLI11, so the check below can
    // reject them in its own words.
    app.allow_extras();
    SimOptions options;
    Texts texts;
    app.add_flag("-h,--help", options.help);
    app.add_flag("--version", options.version);
    // --bot binds no variable; only its place in parse_order matters, since BOT is already the
    // default source.
    const CLI::Option* bot = app.add_flag("--bot");
    const CLI::Option* script = valueOption(app, "--script", texts.script);
    const CLI::Option* replay = valueOption(app, "--replay", texts.replay);
    valueOption(app, "--record", texts.record);
    valueOption(app, "--sounds", texts.sounds);
    const CLI::Option* frames = valueOption(app, "--frames", texts.frames);
    const CLI::Option* seed = valueOption(app, "--seed", texts.seed);
    app.add_flag("--restart-on-death", options.restartOnDeath);
    app.add_flag("--coverage", options.coverage);
    const CLI::Option* rssEvery = valueOption(app, "--rss-every", texts.rssEvery);
    const CLI::Option* level = valueOption(app, "--level", texts.level);
    const CLI::Option* difficulty = valueOption(app, "--difficulty", texts.difficulty);
    const CLI::Option* botProfile = valueOption(app, "--bot-profile", texts.botProfile);
    const CLI::Option* untilRound = valueOption(app, "--until-round", texts.untilRound);

    // CLI11's vector overload of parse reads its arguments from the back, so a reversed copy makes
    // it read them in command-line order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try
    {
        app.parse(reversed);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11's errors are rewritten by CliErrors::describe, so callers only ever see Exception.
        throw Exception(CliErrors::describe(error, app));
    }
    if (!app.remaining().empty())
        throw Exception("unknown option '" + app.remaining().front() + "' (see --help)");
    // At most one of the three may appear; the one given second is named, e.g. --script in "--bot
    // --script s".
    if (const CLI::Option* second = secondSource(app, {bot, script, replay}))
        throw Exception(second->get_name() + ": choose one of --bot, --script and --replay");
    // After the check above, at most one of these two branches runs; with neither, the source
    // stays BOT.
    if (script->count() > 0)
    {
        options.source = Source::SCRIPT;
        options.inputFile = texts.script;
    }
    if (replay->count() > 0)
    {
        options.source = Source::REPLAY;
        options.inputFile = texts.replay;
    }
    options.recordFile = texts.record;
    options.soundFile = texts.sounds;
    // The Given flags let SimRunner use a script's own frame count and seed only when none was set
    // here.
    if (frames->count() > 0)
    {
        // Frames range from 1 to InputScript::MAX_FRAME, which is 2^40.
        options.frames = wholeNumber("--frames", texts.frames, 1, InputScript::MAX_FRAME);
        options.framesGiven = true;
    }
    if (seed->count() > 0)
    {
        // The range check makes the cast exact: 4294967295 is accepted and 4294967296 refused.
        options.seed = static_cast<std::uint32_t>(wholeNumber("--seed", texts.seed, 0, UINT32_MAX));
        options.seedGiven = true;
    }
    if (rssEvery->count() > 0)
        options.rssEvery = wholeNumber("--rss-every", texts.rssEvery, 1, InputScript::MAX_FRAME);
    if (level->count() > 0)
    {
        std::error_code error;
        // The error_code overload returns false instead of throwing for a missing path; a
        // directory fails as well, because it is not a regular file.
        if (!std::filesystem::is_regular_file(texts.level, error))
            throw Exception("--level: no such level file: " + texts.level);
        options.levelFile = texts.level;
    }
    if (difficulty->count() > 0)
    {
        const std::optional<Difficulty> chosen = difficultyFromWord(texts.difficulty);
        if (!chosen)
            throw Exception("--difficulty takes easy, normal or hard, not '" + texts.difficulty + "'");
        options.difficulty = *chosen;
        options.difficultyGiven = true;
    }
    if (botProfile->count() > 0)
    {
        const std::optional<BotProfile::Kind> chosen = BotProfile::kindFromWord(texts.botProfile);
        if (!chosen)
            throw Exception("--bot-profile takes novice or expert, not '" + texts.botProfile + "'");
        options.botProfile = *chosen;
    }
    // The range starts at 1 because 0 means never stop, and that is already the default.
    if (untilRound->count() > 0)
        options.untilRound = static_cast<std::uint32_t>(wholeNumber("--until-round", texts.untilRound, 1, 100000));
    // Both checks need the source settled first. The empty test keeps two unset names from
    // matching, and the names are compared as written.
    if (!options.recordFile.empty() && options.recordFile == options.inputFile)
        throw Exception("--record would overwrite the file being played");
    if (!options.soundFile.empty() && options.soundFile == options.inputFile)
        throw Exception("--sounds would overwrite the file being played");
    return options;
}

// ROTMARCH_VERSION is taken from RotmarchVersion.hpp.
std::string SimOptions::versionText() { return std::string("rotmarch-sim ") + ROTMARCH_VERSION + "\n"; }

// The defaults this text states, 3600 frames and seed 1, are SimOptions::DEFAULT_FRAMES and
// DEFAULT_SEED, so a change to either must be made here too.
std::string SimOptions::usage()
{
    return R"(Usage: rotmarch-sim [options]
Runs the real game headless (no window, nothing drawn) on a level (data/maps/test_map.svg unless --level
names another) at the fixed step of 60 frames per game second, as fast as the machine allows. The data is
found in $ROTMARCH_DATA, ./data or the installed folder; no display is needed, as images are read for
their sizes only.

Input (choose one; the bot is the default):
  --bot               a built-in player aims, shoots, reloads, repairs windows and buys doors, weapons
                      and ammunition
  --script FILE       timed input events from FILE (format below)
  --replay FILE       a recording made with --record: its seed and frame count are used unless
                      --seed or --frames are given; deaths neither stop nor restart the run, the
                      recorded keys do
Options:
  --level FILE        the level file to play (default data/maps/test_map.svg); restarts play it too
  --difficulty D      easy, normal (the default) or hard: scales the zombies' health, speed and blows
                      and the time between spawns; a replay plays its recorded difficulty unless given
  --bot-profile P     expert (the default: aims true, leads its shots, decides every frame) or novice
                      (reacts after about 0.3 s, misses by a few degrees, aims where a zombie is, not
                      where it will be, and makes up its mind more slowly)
  --until-round N     stops the run when round N begins
  --frames N          frames to run (default 3600 = one minute of game time; 216000 = one hour)
  --seed N            seeds the game's random numbers (default 1); equal seeds and input repeat a run
  --record FILE       writes every injected event with its frame, and the seed, to FILE
  --sounds FILE       writes every sound the game raises to FILE, "frame F cue C sound FILE at X Y"
                      (nothing is played: the sim opens no audio device, and the run is the same)
  --restart-on-death  presses F5 when the player dies and plays on (default: the run stops)
  --rss-every N       prints the resident memory every N frames: "rss frame F kb K"
  --coverage          after the run, prints the level's doors never opened, wall weapons never bought
                      from (neither the weapon nor its ammunition),
                      windows never broken or never mended and zombie spawns never used, by id:
                      "coverage doors never opened: ID ID ..." ("none" when every one was)
  --version           prints "rotmarch-sim" and the version
  --help              this text

Output: one line per round, "round R frame F points P health H kills K weapon W"; "struck round R
frame F health H" when the player is first hurt in a game; "died round R ..." when the player dies; "stall round R frame F zombie N at (X, Y) kind K" when a zombie (numbered in the
order it appeared) for 60 s of game time neither came two cells nearer the player along the grid than
the cell where it last made progress (both measured from where the player stands), nor hit boards or
the player, nor waited pressed against a nearer zombie that did; "stall round R frame F alive N at ..."
when a whole round stalls (zombies alive but for 60 s none killed, let in or making such progress); last
a summary line with frames, highest round, kills, deaths, restarts, stalled rounds, the longest stretch
in frames without any progress ("quiet"), stalled zombies ("stuck"), the longest stretch one zombie went
without progress ("stuck-longest"), points, wall-clock seconds and frames per second. Warnings and
errors go to standard error, so standard output holds the log alone.
What the player used, by the level's ids (an element without an id is named by its kind and number,
"door#2"): "open frame F door ID"; "buy frame F weapon ID NAME" and "buy frame F ammo ID NAME";
"window frame F ID broken" and "window frame F ID mended" (boards whole again); and at the end of each
game "game N doors-opened D/ALL weapons-bought W ammo-bought A windows-broken B windows-mended M".

Script and recording format, one item per line, '#' starts a comment:
  seed N                   random seed (recordings start with it)
  frames N                 frames to run (recordings end with it)
  version V                the game's version a recording was made with
  difficulty D             the difficulty it was played at (recordings without it play as normal)
  level NAME HASH          its level: the file's name without folder and extension (%XX for
                           other characters than letters, digits, '.', '_' and '-') and 16 hex digits
                           hashing the file; a recording with either line must fit this version and
                           level, while older recordings and scripts without them play as they are
  <frame> key_down KEY     KEY: A-Z, Num0-Num9, F1-F15, Space, Escape, Enter, Tab, Backspace,
  <frame> key_up KEY            LShift, RShift, LControl, RControl, LAlt, RAlt, Left, Right, Up, Down
  <frame> button_down B    B: left, right or middle
  <frame> button_up B
  <frame> cursor X Y       cursor in window pixels (the window is 800 by 600)
Frames count from 0 and must not decrease; events of frame F arrive at the start of frame F.
Example: "0 cursor 400 100", "0 key_down W", "90 key_up W", "120 button_down left", "121 button_up left".

Exit status: 0 after the run, 255 with an "Error: ..." line for bad options or files.
)";
}
