#pragma once

#include <cstddef>
#include <vector>

namespace soundgen
{

constexpr int SAMPLE_RATE = 44100;

// A mono stretch of sound in [-1, 1] at SAMPLE_RATE; every generator and effect works on these.
class Signal
{
public:
    explicit Signal(float seconds);

    std::size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / SAMPLE_RATE; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Mixes other in from `at` seconds on, cut at this signal's end.
    void add(const Signal& other, float at = 0.0f, float gain = 1.0f);
    void scale(float gain);
    void multiply(const Signal& other);
    // Scales so that the loudest sample reaches peak.
    void normalize(float peak);
    float peak() const;

private:
    std::vector<float> samples_;
};

// Seconds of sample i.
inline float timeOf(std::size_t i) { return static_cast<float>(i) / SAMPLE_RATE; }

} // namespace soundgen
