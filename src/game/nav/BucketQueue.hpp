#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Priority queue of items keyed by whole-number priorities that never run more than a fixed spread ahead
/// of the smallest one queued, as in a search whose steps have bounded cost: a ring of buckets, so that
/// pushing and popping cost the same however many items wait. An item pushed below the smallest waits
/// with it. Within one bucket the latest pushed comes out first, which favours the item furthest along.
class BucketQueue
{
public:
    struct Item
    {
        int id;
        std::uint32_t cost;
    };

    /// Makes room for priorities up to spread above the smallest queued and for capacity items at once.
    void prepare(std::uint32_t spread, std::size_t capacity);
    /// Empties the queue; lowest is the smallest priority to come.
    void clear(std::uint32_t lowest);
    bool empty() const { return waiting_ == 0; }

    void push(int id, std::uint32_t cost, std::uint32_t priority)
    {
        const std::uint32_t ahead = priority > lowest_ ? priority - lowest_ : 0;
        const std::uint32_t bucket = (lowest_ + (ahead <= mask_ ? ahead : mask_)) & mask_;
        int slot = free_;
        if (slot >= 0)
        {
            free_ = slots_[slot].next;
            slots_[slot] = {id, cost, heads_[bucket]};
        }
        else
        {
            slot = static_cast<int>(slots_.size());
            slots_.push_back({id, cost, heads_[bucket]});
        }
        if (heads_[bucket] < 0)
            occupied_[bucket >> 6] |= std::uint64_t{1} << (bucket & 63);
        heads_[bucket] = slot;
        ++waiting_;
    }

    /// The item of smallest priority; the queue must not be empty.
    Item pop()
    {
        std::uint32_t bucket = lowest_ & mask_;
        if (heads_[bucket] < 0)
        {
            bucket = nextOccupied(bucket);
            lowest_ += (bucket - lowest_) & mask_;
        }
        const int slot = heads_[bucket];
        const Slot taken = slots_[slot];
        heads_[bucket] = taken.next;
        if (taken.next < 0)
            occupied_[bucket >> 6] &= ~(std::uint64_t{1} << (bucket & 63));
        slots_[slot].next = free_;
        free_ = slot;
        --waiting_;
        return {taken.id, taken.cost};
    }

private:
    struct Slot
    {
        int id;
        std::uint32_t cost;
        int next;
    };

    /// First non-empty bucket at or after the given one, wrapping round the ring.
    std::uint32_t nextOccupied(std::uint32_t bucket) const;

    std::vector<int> heads_;
    std::vector<std::uint64_t> occupied_;
    std::vector<Slot> slots_;
    int free_ = -1;
    std::uint32_t mask_ = 0;
    std::uint32_t lowest_ = 0;
    std::size_t waiting_ = 0;
};
