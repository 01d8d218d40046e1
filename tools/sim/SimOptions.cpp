#include "sim/SimOptions.hpp"

#include "core/Exception.hpp"
#include "sim/InputScript.hpp"

#include <cerrno>
#include <cstdlib>

namespace
{
long long wholeNumber(const std::string& option, const std::string& text, long long min, long long max)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || errno == ERANGE || *end != '\0' || value < min || value > max)
        throw Exception(option + " takes a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not '" + text + "'");
    return value;
}
} // namespace

SimOptions SimOptions::parse(const std::vector<std::string>& arguments)
{
    SimOptions options;
    bool sourceGiven = false;
    auto chooseSource = [&](Source source, const std::string& option)
    {
        if (sourceGiven)
            throw Exception(option + ": choose one of --bot, --script and --replay");
        sourceGiven = true;
        options.source = source;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string&
        {
            if (i + 1 >= arguments.size())
                throw Exception(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--help" || option == "-h")
            options.help = true;
        else if (option == "--bot")
            chooseSource(Source::BOT, option);
        else if (option == "--script")
        {
            chooseSource(Source::SCRIPT, option);
            options.inputFile = value();
        }
        else if (option == "--replay")
        {
            chooseSource(Source::REPLAY, option);
            options.inputFile = value();
        }
        else if (option == "--record")
            options.recordFile = value();
        else if (option == "--level")
            options.levelFile = value();
        else if (option == "--frames")
        {
            options.frames = wholeNumber(option, value(), 1, InputScript::MAX_FRAME);
            options.framesGiven = true;
        }
        else if (option == "--seed")
        {
            options.seed = static_cast<std::uint32_t>(wholeNumber(option, value(), 0, UINT32_MAX));
            options.seedGiven = true;
        }
        else if (option == "--restart-on-death")
            options.restartOnDeath = true;
        else if (option == "--rss-every")
            options.rssEvery = wholeNumber(option, value(), 1, InputScript::MAX_FRAME);
        else
            throw Exception("unknown option '" + option + "' (see --help)");
    }
    if (!options.recordFile.empty() && options.recordFile == options.inputFile)
        throw Exception("--record would overwrite the file being played");
    return options;
}

std::string SimOptions::usage()
{
    return R"(Usage: rotmarch-sim [options]
Runs the real game headless (no window, nothing drawn) on a level (data/maps/test_map.svg unless --level
names another) at the fixed step of 60 frames per game second, as fast as the machine allows. Run it from the repository root; it needs no
display, as images are read for their sizes only.

Input (choose one; the bot is the default):
  --bot               a built-in player aims, shoots, reloads, repairs windows and buys doors, weapons
                      and ammunition
  --script FILE       timed input events from FILE (format below)
  --replay FILE       a recording made with --record: its seed and frame count are used unless
                      --seed or --frames are given; deaths neither stop nor restart the run, the
                      recorded keys do
Options:
  --level FILE        plays the level FILE (an SVG drawn as docs/level-authoring.md tells); F5 and
                      --restart-on-death restart the same level
  --frames N          frames to run (default 3600 = one minute of game time; 216000 = one hour)
  --seed N            seeds the game's random numbers (default 1); equal seeds and input repeat a run
  --record FILE       writes every injected event with its frame, and the seed, to FILE
  --restart-on-death  presses F5 when the player dies and plays on (default: the run stops)
  --rss-every N       prints the resident memory every N frames: "rss frame F kb K"
  --help              this text

Output: one line per round, "round R frame F points P health H kills K weapon W"; "died round R ..."
when the player dies; "stall round R frame F zombie N at (X, Y) kind K" when a zombie (numbered in the
order it appeared) for 60 s of game time neither came two cells nearer the player along the grid than
the cell where it last made progress (both measured from where the player stands), nor hit boards or
the player, nor waited pressed against a nearer zombie that did; "stall round R frame F alive N at ..."
when a whole round stalls (zombies alive but for 60 s none killed, let in or making such progress); last
a summary line with frames, highest round, kills, deaths, restarts, stalled rounds, the longest stretch
in frames without any progress ("quiet"), stalled zombies ("stuck"), the longest stretch one zombie went
without progress ("stuck-longest"), points, wall-clock seconds and frames per second.

Script and recording format, one item per line, '#' starts a comment:
  seed N                   random seed (recordings start with it)
  frames N                 frames to run (recordings end with it)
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
