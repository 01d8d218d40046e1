/*
 * Accumulates per-frame timings of the scene update and its physics step, the zombies alive and
 * the heap calls made, and reduces them to means and 99th percentiles for one row of a fixed-width
 * table. printHeader writes the two header lines that each print row lines up under.
 */
#include "FrameSamples.hpp"

#include <algorithm>
#include <cstdio>

void FrameSamples::add(double updateMs, double stepMs, int zombies, std::uint64_t heapCalls)
{
    update_.push_back(updateMs);
    step_.push_back(stepMs);
    // The scene's own work in a frame is the update less the physics step inside it, e.g. 1.8 ms
    // update with a 1.2 ms step gives 0.6 ms.
    own_.push_back(updateMs - stepMs);
    zombies_.push_back(zombies);
    heapCalls_ += heapCalls;
    framesWithHeapCalls_ += heapCalls > 0 ? 1 : 0;
}

double FrameSamples::ownPerZombieMicros() const
{
    const double zombies = zombiesMean();
    // Converts milliseconds to microseconds, then divides by the mean zombie count, e.g. 0.5 ms
    // own work at 50 zombies gives 10 us; with no zombies it reports 0 instead of dividing by
    // zero.
    return zombies > 0.0 ? ownMean() * 1000.0 / zombies : 0.0;
}

double FrameSamples::mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double FrameSamples::percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // The index is the floor of p times the count, capped at the last element: with 200 values and
    // p 0.99 it is 198, the second largest; with 100 values it is 99, the largest.
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()));
    return values[index];
}

void FrameSamples::printHeader()
{
    std::printf("%-24s %6s | %8s %8s | %8s | %9s %9s %9s | %7s | %s\n", "load", "frames", "update", "p99",
                "step", "update-", "step p99", "per", "ratio", "heap calls/frame");
    std::printf("%-24s %6s | %8s %8s | %8s | %9s %9s %9s | %7s |\n", "", "", "ms", "ms", "ms", "step ms",
                "ms", "zombie us", "upd/stp");
}

void FrameSamples::print(const char* label) const
{
    std::printf("%-24s %6zu | %8.3f %8.3f | %8.3f | %9.3f %9.3f %9.2f | %7.2f | %.2f in %d frames\n", label,
                frames(), updateMean(), updateP99(), stepMean(), ownMean(), ownP99(), ownPerZombieMicros(),
                stepMean() > 0.0 ? updateMean() / stepMean() : 0.0,
                frames() ? static_cast<double>(heapCalls_) / frames() : 0.0, framesWithHeapCalls_);
}
