/*
 * Gathers one CaseResult per case, prints them as a table with two header lines, one row per case
 * and a closing legend, and judges the run. Each row reads the game's search from the front of the
 * contenders and looks up the references by the labels "A*" and "generic". verdict, called after
 * print, writes every failed tally and every nonzero heap count to stderr.
 */
#include "PathReport.hpp"

#include <cstdio>

namespace
{
// A linear search by label that returns null when no contender has it; that is how a case without
// the generic search shows.
const ContenderResult* find(const CaseResult& result, const char* label)
{
    for (const ContenderResult& contender : result.contenders)
        if (contender.label == label)
            return &contender;
    return nullptr;
}

double ratio(double a, double b)
{
    // A zero or negative denominator gives 0 instead of infinity or NaN, so a missing time prints
    // as 0.000.
    return b > 0.0 ? a / b : 0.0;
}
} // namespace

void PathReport::print(int passes, int largePasses) const
{
    // The two header lines share the row's column widths: the first names the columns, the second
    // gives their units.
    std::printf("\n%-28s %5s %5s | %-8s %8s %8s %8s | %8s %8s %8s | %-13s | %8s %6s | %-19s | %s\n", "case",
                "query", "reach", "ours", "median", "mean", "p99", "A* med", "mean", "p99",
                "ours/A* med,mean", "generic", "ours/g", "heap calls/query", "expanded");
    std::printf("%-28s %5s %5s | %-8s %8s %8s %8s | %8s %8s %8s | %-13s | %8s %6s | %-19s | %s\n", "", "", "",
                "", "us", "us", "us", "us", "us", "us", "median  mean", "med us", "mean", "ours,A*,gen; bad",
                "ours,A*");
    for (const CaseResult& result : results_)
    {
        // The game's search is taken from the front, as CaseResult orders it.
        const ContenderResult& ours = result.contenders.front();
        const ContenderResult* aStar = find(result, "A*");
        const ContenderResult* generic = find(result, "generic");
        // bad adds the warm-up and timed tallies of every contender and is printed after the
        // semicolon in the heap column.
        int bad = 0;
        for (const ContenderResult& contender : result.contenders)
            bad += contender.bad();
        // A ratio below 1 means the game's search was faster; for example, medians of 2.00 us
        // against 4.00 us print 0.500.
        std::printf("%-28s %5zu %5d | %-8s %8.2f %8.2f %8.2f | %8.2f %8.2f %8.2f | %6.3f %6.3f | ",
                    result.name.c_str(), result.queries, result.solved, ours.label.c_str(), ours.times.median,
                    ours.times.mean, ours.times.p99, aStar->times.median, aStar->times.mean, aStar->times.p99,
                    ratio(ours.times.median, aStar->times.median), ratio(ours.times.mean, aStar->times.mean));
        // The heap figures are built into one string first, so that %-19s can pad them as a single
        // column.
        char heap[64];
        if (generic)
        {
            // The generic column shows its median time, but its ratio compares means.
            std::printf("%8.2f %6.3f | ", generic->times.median, ratio(ours.times.mean, generic->times.mean));
            std::snprintf(heap, sizeof heap, "%.2f,%.2f,%.2f; %d", ours.heapCallsPerQuery,
                          aStar->heapCallsPerQuery, generic->heapCallsPerQuery, bad);
        }
        else
        {
            std::printf("%8s %6s | ", "-", "-");
            std::snprintf(heap, sizeof heap, "%.2f,%.2f,-; %d", ours.heapCallsPerQuery,
                          aStar->heapCallsPerQuery, bad);
        }
        std::printf("%-19s | ", heap);
        // A zero oursExpanded means the count is not known, as with findPath, and prints as "-".
        if (result.oursExpanded > 0.0)
            std::printf("%.0f,%.0f\n", result.oursExpanded, result.aStarExpanded);
        else
            std::printf("-,%.0f\n", result.aStarExpanded);
    }
    std::printf(
        "Per query, each query's best of %d timed passes (%d on large levels), after warm-up passes on "
        "other\n"
        "queries (other seeds). reach = queries Dijkstra solves. ours = LevelGraph::findPath (reachability\n"
        "labels, goal tree, bucket-queue grid search), or for */swarm-no-tree the search alone "
        "(PathSearcher\n"
        "over the graph: no tree, no labels). A* = plain A* over the same enter-cost array: binary heap, "
        "octile\n"
        "estimate, integer costs. generic = A* through the PathGraph interface (virtual edge calls, float\n"
        "costs, std::priority_queue), small levels only. heap calls = malloc/calloc/realloc/free calls "
        "inside\n"
        "timed searches. expanded = cells taken off the open list per query (findPath does not tell). bad =\n"
        "answers of any searcher, in any pass, with wrong reachability, an invalid step or a cost above\n"
        "Dijkstra's optimum.\n",
        passes, largePasses);
}

bool PathReport::verdict() const
{
    // stdout is flushed first, so the table comes out before any failure line on stderr when both
    // reach one terminal.
    std::fflush(stdout);
    bool good = true;
    for (const CaseResult& result : results_)
        for (const ContenderResult& contender : result.contenders)
        {
            // Warm-up and timed answers are judged alike; only the message marks the warm-up
            // tally.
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
                // Only the kept descriptions are listed; the counts above include the faults that
                // were not described.
                for (const std::string& fault : tally->faults)
                    std::fprintf(stderr, "     %s\n", fault.c_str());
            }
            // Any heap call in a timed search fails the run, even when every answer was right.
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
