/*
 * Reduces several passes of per-query timings to each query's fastest time, then reports the
 * median, mean and 99th percentile of those bests.
 */
#include "QueryTimes.hpp"

#include <algorithm>
#include <cmath>

QueryTimes QueryTimes::bestOfPasses(const std::vector<double>& samples, std::size_t queries)
{
    QueryTimes times;
    // Fewer samples than one full pass leaves all three figures at zero.
    if (queries == 0 || samples.size() < queries)
        return times;
    std::vector<double> best(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(queries));
    // Sample i belongs to query i % queries; a trailing partial pass still lowers the bests it
    // covers.
    for (std::size_t i = queries; i < samples.size(); ++i)
        best[i % queries] = std::min(best[i % queries], samples[i]);
    std::sort(best.begin(), best.end());
    times.median = best[best.size() / 2];
    double sum = 0.0;
    for (const double sample : best)
        sum += sample;
    times.mean = sum / static_cast<double>(best.size());
    // For example, with 10 queries ceil(9.9) is 10, which gives index 9, the slowest best.
    times.p99 = best[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(best.size()))) - 1];
    return times;
}
