#include "game/nav/BucketQueue.hpp"

#include <algorithm>

void BucketQueue::prepare(std::uint32_t spread, std::size_t capacity)
{
    // A whole number of 64-bucket words, and a power of two so that the ring wraps with a mask.
    std::uint32_t buckets = 64;
    while (buckets <= spread)
        buckets *= 2;
    if (buckets != mask_ + 1 || heads_.empty())
    {
        mask_ = buckets - 1;
        heads_.assign(buckets, -1);
        occupied_.assign(buckets / 64, 0);
    }
    slots_.reserve(std::max(capacity, slots_.capacity()));
}

void BucketQueue::clear(std::uint32_t lowest)
{
    if (waiting_ > 0)
    {
        std::fill(heads_.begin(), heads_.end(), -1);
        std::fill(occupied_.begin(), occupied_.end(), 0);
    }
    slots_.clear();
    free_ = -1;
    waiting_ = 0;
    lowest_ = lowest;
}

std::uint32_t BucketQueue::nextOccupied(std::uint32_t bucket) const
{
    const std::size_t words = occupied_.size();
    std::size_t word = bucket >> 6;
    std::uint64_t bits = occupied_[word] & (~std::uint64_t{0} << (bucket & 63));
    // One more word than the ring holds: the first is revisited for the buckets below the start.
    for (std::size_t seen = 0; bits == 0 && seen < words; ++seen)
    {
        word = word + 1 == words ? 0 : word + 1;
        bits = occupied_[word];
    }
    return static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
}
