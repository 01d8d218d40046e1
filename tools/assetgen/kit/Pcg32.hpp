#pragma once

#include <cstdint>

namespace assetgen
{

// Small seeded generator; each picture owns one, so editing one picture leaves the others unchanged.
class Pcg32
{
public:
    explicit Pcg32(std::uint64_t seed);

    std::uint32_t next();
    float uniform(); // in [0, 1)
    float range(float lo, float hi);
    int below(int n);

private:
    std::uint64_t state_;
};

} // namespace assetgen
