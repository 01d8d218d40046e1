#pragma once

#include <cstddef>
#include <vector>

/// Median, mean and 99th percentile of per-query times over several passes of the same queries, taking each
/// query's best pass: the machine is shared, and a query preempted in one pass is not slower for it.
struct QueryTimes
{
    double median = 0.0;
    double mean = 0.0;
    double p99 = 0.0;

    /// samples holds whole passes one after another, queries per pass.
    static QueryTimes bestOfPasses(const std::vector<double>& samples, std::size_t queries);
};
