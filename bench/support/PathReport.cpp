#include "PathReport.hpp"

#include <cstdio>

namespace
{
const ContenderResult* find(const CaseResult& result, const char* label)
{
    for (const ContenderResult& contender : result.contenders)
        if (contender.label == label)
            return &contender;
    return nullptr;
}

double ratio(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}
} // namespace

void PathReport::print(int passes, int largePasses) const
{
    std::printf("\n%-28s %5s %5s | %-8s %8s %8s %8s | %8s %8s %8s | %-13s | %8s %6s | %s\n", "case", "query",
                "reach", "ours", "median", "mean", "p99", "A* med", "mean", "p99", "ours/A* med,mean",
                "generic", "ours/g", "heap calls/query");
    std::printf("%-28s %5s %5s | %-8s %8s %8s %8s | %8s %8s %8s | %-13s | %8s %6s | %s\n", "", "", "", "",
                "us", "us", "us", "us", "us", "us", "", "med us", "mean", "ours,A*,gen; bad");
    for (const CaseResult& result : results_)
    {
        const ContenderResult& ours = result.contenders.front();
        const ContenderResult* aStar = find(result, "A*");
        const ContenderResult* generic = find(result, "generic");
        int bad = 0;
        for (const ContenderResult& contender : result.contenders)
            bad += contender.bad();
        std::printf("%-28s %5zu %5d | %-8s %8.2f %8.2f %8.2f | %8.2f %8.2f %8.2f | %6.3f %6.3f | ",
                    result.name.c_str(), result.queries, result.solved, ours.label.c_str(), ours.times.median,
                    ours.times.mean, ours.times.p99, aStar->times.median, aStar->times.mean, aStar->times.p99,
                    ratio(ours.times.median, aStar->times.median), ratio(ours.times.mean, aStar->times.mean));
        if (generic)
            std::printf("%8.2f %6.3f | ", generic->times.median, ratio(ours.times.mean, generic->times.mean));
        else
            std::printf("%8s %6s | ", "-", "-");
        std::printf("%.2f,%.2f,", ours.heapCallsPerQuery, aStar->heapCallsPerQuery);
        if (generic)
            std::printf("%.2f; %d\n", generic->heapCallsPerQuery, bad);
        else
            std::printf("-; %d\n", bad);
    }
    std::printf(
        "Per query, each query's best of %d timed passes (%d on large levels), after a warm-up pass on other "
        "queries (another\n"
        "seed). reach = queries Dijkstra solves. ours = LevelGraph::findPath (reachability labels, goal "
        "tree,\n"
        "bucket-queue grid search), or for */swarm-no-tree the search alone (PathSearcher over the graph, "
        "no\n"
        "tree, no labels). A* = plain A* over the same enter-cost array: binary heap, octile estimate, "
        "integer\n"
        "costs. generic = A* through the PathGraph interface (virtual edge calls, float costs,\n"
        "std::priority_queue). heap calls = malloc/calloc/realloc/free calls inside timed searches. bad =\n"
        "answers of any searcher, in any pass, with wrong reachability, an invalid step or a cost above\n"
        "Dijkstra's optimum.\n",
        passes, largePasses);
}

bool PathReport::verdict() const
{
    std::fflush(stdout);
    bool good = true;
    for (const CaseResult& result : results_)
        for (const ContenderResult& contender : result.contenders)
        {
            for (const CheckTally* tally : {&contender.warmUp, &contender.timed})
            {
                if (tally->bad() == 0)
                    continue;
                good = false;
                std::fprintf(
                    stderr,
                    "FAIL %s, %s%s: %d reachability mismatches, %d invalid paths, %d above the optimum\n",
                    result.name.c_str(), contender.label.c_str(),
                    tally == &contender.warmUp ? " (warm-up)" : "", tally->reachMismatches,
                    tally->invalidPaths, tally->aboveOptimum);
                for (const std::string& fault : tally->faults)
                    std::fprintf(stderr, "     %s\n", fault.c_str());
            }
            if (contender.heapCalls > 0)
            {
                good = false;
                std::fprintf(stderr,
                             "FAIL %s, %s: %llu heap calls in timed searches, where none are claimed\n",
                             result.name.c_str(), contender.label.c_str(),
                             static_cast<unsigned long long>(contender.heapCalls));
            }
        }
    return good;
}
