// The real game: frame update under load, drawing and start-up, printed as tables. Exits non-zero when a
// check fails: heap calls in a stress frame after warm-up, or a play load that is not what it claims.
//   frame update: the whole scene update with 50, 200 and 1,000 zombies chasing a player who stands still,
//                 and the bot playing the shipped level at the cap of 50 zombies alive; beside it the
//                 physics step of the same frames, the rest of the update (absolute, per zombie, p99) and
//                 heap calls;
//   drawing:      the level drawn in a real window from several camera positions;
//   effects:      the game's effects at their busiest beside the same game with them off: drawing time,
//                 draw calls and heap calls;
//   CPU:          the game's CPU use at its 60 fps cap beside a bare window drawing one full-screen layer
//                 (and, with 50 zombies in view, the same zombie sprites), at the level's start and its
//                 costliest camera positions; the targets (1.4 times the reference with an empty view, 1.25
//                 with the crowd) reported, a case failing above its regression guard or on a frame of the
//                 game paused or drawing nothing;
//   start-up:     process start to the first presented frame of a game child started as the game's main
//                 starts, beside a bare window's; fails above 1.3 times or when a child ends badly.
//
//   GameBench [--frames=N] [--play-frames=N] [--stress-zombies=N] [--cpu-seconds=S] [--cpu-runs=N]
//             [--only=update|stress|play|draw|effects|cpu|startup|scan] [--level FILE] [--inject-fault=KIND]
// `GameBench --startup` measures start-up only; `--only=scan` times the drawing all over the level and
// names the costliest camera positions. Run under a display (xvfb-run).
// --level loads another level in every load (the camera positions of the drawing and effects loads are the
// shipped level's rooms; on another level they show whatever lies there).

#include "loads/CpuLoad.hpp"
#include "loads/DrawLoad.hpp"
#include "loads/EffectsLoad.hpp"
#include "loads/PlayLoad.hpp"
#include "loads/StartupLoad.hpp"
#include "loads/StressLoad.hpp"

#include "support/FaultInjection.hpp"

#include "core/Exception.hpp"
#include "game/level/CurrentLevel.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "scenes/GameData.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
const std::vector<int> STRESS_ZOMBIES = {50, 200, 1000};
constexpr int DRAWN_ZOMBIES[] = {0, 200};

struct Options
{
    int frames = 600;
    int playFrames = 1200;
    std::vector<int> stressZombies = STRESS_ZOMBIES;
    CpuLoad::Settings cpu;
    std::string only;
    /// Empty: the shipped level.
    std::string level;
};

bool knownPart(const std::string& only)
{
    for (const char* part : {"", "update", "stress", "play", "draw", "effects", "cpu", "startup", "scan"})
        if (only == part)
            return true;
    return false;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        auto value = [&](const char* name) -> const char*
        {
            const std::size_t length = std::strlen(name);
            return argument.compare(0, length, name) == 0 ? argv[i] + length : nullptr;
        };
        if (const char* frames = value("--frames="))
            options.frames = std::atoi(frames);
        else if (const char* playFrames = value("--play-frames="))
            options.playFrames = std::atoi(playFrames);
        else if (const char* zombies = value("--stress-zombies="))
            options.stressZombies = {std::atoi(zombies)};
        else if (const char* seconds = value("--cpu-seconds="))
            options.cpu.seconds = std::atof(seconds);
        else if (const char* runs = value("--cpu-runs="))
            options.cpu.runs = std::atoi(runs);
        else if (const char* only = value("--only="))
            options.only = only;
        else if (argument == "--startup")
            options.only = "startup";
        else if (const char* level = value("--level="))
            options.level = level;
        else if (argument == "--level" && i + 1 < argc)
            options.level = argv[++i];
        else
            return false;
    }
    return options.frames > 0 && options.playFrames > 0 && options.stressZombies.front() > 0 &&
           options.cpu.seconds > 0.0 && options.cpu.runs > 0 && knownPart(options.only);
}

bool frameUpdate(const Options& options, FaultInjection& faults)
{
    bool good = true;
    std::printf("== frame update (after 120 frames of warm-up)\n");
    std::fflush(stdout);
    std::vector<std::pair<std::string, FrameSamples>> rows;
    for (const int zombies : options.stressZombies)
    {
        if (options.only == "play")
            break;
        StressLoad load(zombies, options.frames, faults);
        good = load.run() && good;
        rows.push_back({"stress, " + std::to_string(zombies) + " chasing", load.samples()});
    }
    // Full rules at the cap against the classic row of the same count, in the same run.
    const auto classicAtCap =
        std::find_if(rows.begin(), rows.end(),
                     [](const auto& row)
                     { return row.first == "stress, " + std::to_string(MAX_ALIVE_ZOMBIES) + " chasing"; });
    double fullRulesRatio = 0.0;
    if (classicAtCap != rows.end())
    {
        const double classicMean = classicAtCap->second.updateMean();
        StressLoad full(MAX_ALIVE_ZOMBIES, options.frames, faults, RuleSet::FULL);
        good = full.run() && good;
        rows.push_back(
            {"stress, " + std::to_string(MAX_ALIVE_ZOMBIES) + ", full rules", full.samples()});
        fullRulesRatio = classicMean > 0.0 ? full.samples().updateMean() / classicMean : 0.0;
    }
    PlayLoad play(options.playFrames, faults);
    if (options.only != "stress")
    {
        good = play.run() && good;
        rows.push_back({"bot playing, cap 50", play.samples()});
    }

    FrameSamples::printHeader();
    for (const auto& [label, samples] : rows)
        samples.print(label.c_str());
    if (options.only != "stress")
        play.printActivity();
    if (fullRulesRatio > 0.0)
        std::printf("full rules at the cap: %.3fx the classic update (target at most 1.05x)\n",
                    fullRulesRatio);
    std::printf(
        "update = the scene's whole update; step = the Box2D step inside it; update-step = the rest\n"
        "(game logic, path searches, contacts), per frame and per zombie alive. Stress frames up to the\n"
        "cap of 50 claim no heap call after warm-up (beyond it Box2D's island solver outgrows its stack\n"
        "arena every frame); the play load, which fires and spawns, makes no such claim.\n");
    return good;
}
} // namespace

int main(int argc, char** argv)
{
    // The play load's sound goes to OpenAL's null device: it mixes like a sound card, on any machine,
    // and nothing is heard. OpenAL reads the choice when the first device opens.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The data as the game finds it: from the repository root, the build folder's beside this program.
    try
    {
        GameData::locate();
    }
    catch (const Exception& error)
    {
        std::fprintf(stderr, "Error: %s\n", error.getMessage().c_str());
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], StartupLoad::GAME_CHILD) == 0)
        return StartupLoad::gameChild(argc - 2, argv + 2);
    if (argc > 1 && std::strcmp(argv[1], StartupLoad::BARE_WINDOW_CHILD) == 0)
        return StartupLoad::bareWindowChild();
    if (argc > 1 && std::strcmp(argv[1], CpuLoad::GAME_CHILD) == 0)
        return CpuLoad::gameChild(argc - 2, argv + 2);
    FaultInjection faults;
    Options options;
    if (!faults.parse(argc, argv) || !parseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: GameBench [--frames=N] [--play-frames=N] [--stress-zombies=N] [--cpu-seconds=S]\n"
                     "                 [--cpu-runs=N] [--only=update|stress|play|draw|effects|cpu|startup|scan]\n"
                     "                 [--level FILE] [%s]\n",
                     FaultInjection::usage());
        return 2;
    }
    if (!options.level.empty())
    {
        std::error_code error;
        if (!std::filesystem::is_regular_file(options.level, error))
        {
            std::fprintf(stderr, "GameBench: no level file %s\n", options.level.c_str());
            return 2;
        }
        CurrentLevel::set(options.level);
    }
    std::printf("== level %s\n", CurrentLevel::file().c_str());
    bool good = true;
    if (options.only.empty() || options.only == "update" || options.only == "stress" ||
        options.only == "play")
        good = frameUpdate(options, faults);
    if (options.only.empty() || options.only == "draw")
    {
        std::printf("== drawing\n");
        for (const int zombies : DRAWN_ZOMBIES)
            DrawLoad(zombies).run();
    }
    if (options.only.empty() || options.only == "effects")
    {
        std::printf("== effects\n");
        std::fflush(stdout);
        EffectsLoad effects(options.frames, faults);
        good = effects.run() && good;
        effects.print();
    }
    if (options.only == "scan")
        DrawLoad::scan();
    if (options.only.empty() || options.only == "cpu")
    {
        std::printf("== CPU at the frame cap\n");
        std::fflush(stdout);
        options.cpu.fault = faults.kind();
        good = CpuLoad(argv[0], options.cpu).run() && good;
    }
    if (options.only.empty() || options.only == "startup")
    {
        std::printf("== start-up\n");
        std::fflush(stdout);
        good = StartupLoad(argv[0], faults.kind() == FaultInjection::SLOW_START,
                           faults.kind() == FaultInjection::CHILD_STATUS, options.level)
                   .run() &&
               good;
    }
    return good ? 0 : 1;
}
