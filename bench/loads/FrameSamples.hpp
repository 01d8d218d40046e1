#pragma once

#include <cstdint>
#include <vector>

/// Per-frame measurements of a game load: the whole scene update, the physics step inside it, the zombies
/// alive and the heap calls made during the update.
class FrameSamples
{
public:
    void add(double updateMs, double stepMs, int zombies, std::uint64_t heapCalls);

    std::size_t frames() const { return update_.size(); }
    double updateMean() const { return mean(update_); }
    double updateP99() const { return percentile(update_, 0.99); }
    double stepMean() const { return mean(step_); }
    /// The scene's own work: the update less the physics step, frame by frame.
    double ownMean() const { return mean(own_); }
    double ownP99() const { return percentile(own_, 0.99); }
    /// The scene's own work per zombie alive, in microseconds.
    double ownPerZombieMicros() const;
    double zombiesMean() const { return mean(zombies_); }
    std::uint64_t heapCalls() const { return heapCalls_; }
    int framesWithHeapCalls() const { return framesWithHeapCalls_; }

    /// One line of the frame-update table.
    void print(const char* label) const;
    static void printHeader();

    static double mean(const std::vector<double>& values);
    static double percentile(std::vector<double> values, double p);

private:
    std::vector<double> update_;
    std::vector<double> step_;
    std::vector<double> own_;
    std::vector<double> zombies_;
    std::uint64_t heapCalls_ = 0;
    int framesWithHeapCalls_ = 0;
};
