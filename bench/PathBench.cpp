// Path search on the shipped level and on large generated ones: the game's search against a plain A* over
// the same grid, every answer checked against Dijkstra's. Exits non-zero when an answer is wrong or a timed
// search touches the heap.
//
//   PathBench [--filter=TEXT] [--no-generic] [--level=FILE] [--inject-fault=KIND]
// --filter runs the cases whose name holds TEXT; --no-generic leaves out the interface-bound A*, which
// runs on the small levels only (on a large one it would take most of the bench's time); --level searches
// the level FILE in place of the shipped one.
// Extra grid maps (".map", octile format) are read from $ROTMARCH_BENCH_MAPS when it is set.

#include "support/FaultInjection.hpp"
#include "support/LevelGenerator.hpp"
#include "support/LevelReader.hpp"
#include "support/PathCase.hpp"
#include "support/PathReport.hpp"

#include "game/nav/LevelGraph.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr std::uint32_t SEED = 20240613;
/// Seeds of the timed queries lie this far above the warm-up's.
constexpr std::uint32_t TIMED_SEED_OFFSET = 1000;
constexpr int QUERIES = 1000;
/// Levels above this many cells get fewer queries: a search across one can take milliseconds.
constexpr std::size_t LARGE_LEVEL = 100000;
constexpr int LARGE_QUERIES = 100;
/// A failed search on a large level searches all it can reach.
constexpr int LARGE_UNREACHABLE_QUERIES = 50;
constexpr int WARM_UP_SWARM_QUERIES = 100;
constexpr int PASSES = 5;
constexpr int LARGE_PASSES = 3;
constexpr int GENERATED_SIZE = 512;
constexpr int LARGE_BUILDING_SIZE = 320;
constexpr int ROOM_SIZE = 16;

struct Options
{
    std::string filter;
    bool generic = true;
    /// Empty: the shipped level.
    std::string level;
};

std::filesystem::path repositoryRoot()
{
    // This file lives in bench/ at the repository root.
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

std::vector<std::unique_ptr<BenchLevel>> makeLevels(const Options& options)
{
    std::vector<std::unique_ptr<BenchLevel>> levels;
    const std::filesystem::path drawn =
        options.level.empty() ? repositoryRoot() / "data" / "maps" / "test_map.svg" : std::filesystem::path(options.level);
    auto drawnLevel = std::make_unique<BenchLevel>();
    if (LevelReader::readSvg(drawn, *drawnLevel))
        levels.push_back(std::move(drawnLevel));
    else
        std::fprintf(stderr, "PathBench: cannot read %s; its cases are skipped\n", drawn.c_str());

    LevelGenerator generator(SEED);
    levels.push_back(std::make_unique<BenchLevel>(generator.building("building64x48", 64, 48, ROOM_SIZE)));
    levels.push_back(std::make_unique<BenchLevel>(
        generator.building("building" + std::to_string(LARGE_BUILDING_SIZE), LARGE_BUILDING_SIZE,
                           LARGE_BUILDING_SIZE, ROOM_SIZE)));
    levels.push_back(std::make_unique<BenchLevel>(generator.maze(GENERATED_SIZE)));
    levels.push_back(std::make_unique<BenchLevel>(generator.openField(GENERATED_SIZE)));
    levels.push_back(std::make_unique<BenchLevel>(generator.caves(GENERATED_SIZE)));

    if (const char* folder = std::getenv("ROTMARCH_BENCH_MAPS"))
    {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".map")
                files.push_back(entry.path());
        if (error)
            std::fprintf(stderr, "PathBench: cannot list %s; its maps are skipped\n", folder);
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
        {
            auto level = std::make_unique<BenchLevel>();
            if (LevelReader::readGridMap(file, *level))
                levels.push_back(std::move(level));
            else
                std::fprintf(stderr, "PathBench: cannot read %s, skipped\n", file.c_str());
        }
    }
    for (const auto& level : levels)
        level->markCells(*LevelGraph::instance());
    return levels;
}

struct Case
{
    /// The case's pattern and the swarm, on other seeds: a level soon sees both, and the game's search
    /// sizes its goal tree when a goal first repeats.
    Scenario warmUp;
    Scenario warmUpSwarm;
    Scenario timed;
    PathCase::Ours ours;
    int passes;
};

std::vector<Case> makeCases(const std::vector<std::unique_ptr<BenchLevel>>& levels, const Options& options)
{
    std::vector<Case> cases;
    for (const auto& level : levels)
    {
        const bool large = level->cellCount() > LARGE_LEVEL;
        const int passes = large ? LARGE_PASSES : PASSES;
        auto add = [&](Scenario::Pattern pattern, PathCase::Ours ours, const std::string& suffix)
        {
            const int queries = !large                             ? QUERIES
                                : pattern == Scenario::UNREACHABLE ? LARGE_UNREACHABLE_QUERIES
                                                                   : LARGE_QUERIES;
            Case made{Scenario::make(*level, pattern, queries, SEED + pattern),
                      Scenario::make(*level, Scenario::SWARM, WARM_UP_SWARM_QUERIES, SEED),
                      Scenario::make(*level, pattern, queries, SEED + TIMED_SEED_OFFSET + pattern), ours,
                      passes};
            made.warmUp.name += suffix;
            made.timed.name += suffix;
            if (made.timed.name.find(options.filter) == std::string::npos)
                return;
            if (made.timed.events.empty() || made.warmUp.events.empty() || made.warmUpSwarm.events.empty())
            {
                std::printf("%s: the level holds no such queries; skipped\n", made.timed.name.c_str());
                return;
            }
            cases.push_back(std::move(made));
        };
        add(Scenario::PAIRS, PathCase::FIND_PATH, "");
        add(Scenario::SWARM, PathCase::FIND_PATH, "");
        add(Scenario::SWARM, PathCase::SEARCH_ONLY, "-no-tree");
        add(Scenario::UNREACHABLE, PathCase::FIND_PATH, "");
        // Doors opening one by one on a level of hundreds of them would leave nearly every query
        // unanswerable.
        if (!large && !level->doors.empty())
        {
            add(Scenario::PAIRS_DOORS, PathCase::FIND_PATH, "");
            add(Scenario::SWARM_DOORS, PathCase::FIND_PATH, "");
        }
    }
    return cases;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], "--filter=", 9) == 0)
            options.filter = argv[i] + 9;
        else if (std::strcmp(argv[i], "--no-generic") == 0)
            options.generic = false;
        else if (std::strncmp(argv[i], "--level=", 8) == 0 && argv[i][8] != '\0')
            options.level = argv[i] + 8;
        else
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    FaultInjection faults;
    Options options;
    if (!faults.parse(argc, argv) || !parseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: PathBench [--filter=TEXT] [--no-generic] [--level=FILE] [%s]\n",
                     FaultInjection::usage());
        return 2;
    }
    const std::vector<std::unique_ptr<BenchLevel>> levels = makeLevels(options);
    // A level asked for that cannot be read is a bad command line, not a case to skip.
    if (!options.level.empty() && levels.front()->name != std::filesystem::path(options.level).stem())
        return 2;
    for (const auto& level : levels)
        std::printf("level %-16s %4d x %-4d cells, %3zu doors\n", level->name.c_str(), level->columns,
                    level->rows, level->doors.size());

    PathReport report;
    for (const Case& benchCase : makeCases(levels, options))
    {
        const bool generic = options.generic && benchCase.timed.level->cellCount() <= LARGE_LEVEL;
        PathCase pathCase(*LevelGraph::instance(), {&benchCase.warmUp, &benchCase.warmUpSwarm},
                          benchCase.timed, benchCase.ours, generic, faults);
        const CaseResult result = pathCase.run(benchCase.passes);
        const ContenderResult& ours = result.contenders.front();
        std::printf("%-28s ours median %8.2f us, A* %8.2f us\n", result.name.c_str(), ours.times.median,
                    result.contenders[1].times.median);
        std::fflush(stdout);
        report.add(result);
    }
    report.print(PASSES, LARGE_PASSES);
    return report.verdict() ? 0 : 1;
}
