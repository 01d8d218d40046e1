/*
 * Checks BucketQueue, a priority queue over a ring of buckets. clear empties it and sets the
 * lowest priority, push takes an id, a cost and a priority, and pop returns the item's id and
 * cost. The tests cover order, ties, wrapping, priorities below the lowest, and clearing.
 */
#include "game/nav/BucketQueue.hpp"

#include "core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Pops until empty and collects the ids in pop order.
std::vector<int> drain(BucketQueue& queue)
{
    std::vector<int> ids;
    while (!queue.empty())
        ids.push_back(queue.pop().id);
    return ids;
}
} // namespace

TEST(BucketQueueTest, PopsInPriorityOrderLatestFirstAmongEquals)
{
    BucketQueue queue;
    queue.prepare(100, 0);
    queue.clear(10);
    queue.push(1, 0, 50);
    queue.push(2, 0, 10);
    queue.push(3, 0, 50);
    queue.push(4, 0, 30);
    queue.push(5, 0, 10);
    // Priority 10 comes out first with 5 before 2, since the later push wins ties. Then 4 at 30,
    // then 3 before 1 at 50.
    EXPECT_EQ(drain(queue), (std::vector<int>{5, 2, 4, 3, 1}));
}

TEST(BucketQueueTest, KeepsOrderAsPrioritiesWrapRoundTheRing)
{
    // A search's priorities climb far past the ring's size while the open ones stay within the spread.
    BucketQueue queue;
    // Each child is at most spread above the item just popped, so open priorities never span more
    // than the spread.
    const std::uint32_t spread = 150;
    queue.prepare(spread, 0);
    queue.clear(0);
    Random random(7);
    const auto ahead = [spread](Random& r)
    { return static_cast<std::uint32_t>(r.uniformInt(0, static_cast<int>(spread))); };
    std::uint32_t lowest = 0;
    std::vector<std::uint32_t> popped;
    queue.push(0, 0, 0);
    for (int round = 0; round < 5000 && !queue.empty(); ++round)
    {
        const BucketQueue::Item item = queue.pop();
        popped.push_back(item.cost);
        lowest = item.cost;
        for (int child = 0; child < (round % 3 == 0 ? 2 : 1); ++child)
        {
            const std::uint32_t priority = lowest + ahead(random);
            queue.push(round, priority, priority);
        }
    }
    // The last priority popped is above 1200, eight ring sizes.
    ASSERT_GT(popped.back(), 8u * spread) << "the ring has wrapped many times";
    // Pops never go down in priority.
    EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end()));
}

TEST(BucketQueueTest, ItemsBelowTheLowestComeOutWithIt)
{
    BucketQueue queue;
    queue.prepare(100, 0);
    queue.clear(40);
    queue.push(1, 7, 60);
    // Priority 5 is below the lowest of 40; it is still popped first, before priority 60.
    queue.push(2, 8, 5);
    const BucketQueue::Item first = queue.pop();
    EXPECT_EQ(first.id, 2);
    EXPECT_EQ(first.cost, 8u) << "the cost travels with the item";
    EXPECT_EQ(queue.pop().id, 1);
    EXPECT_TRUE(queue.empty());
}

TEST(BucketQueueTest, ClearForgetsWhatWasWaiting)
{
    BucketQueue queue;
    queue.prepare(100, 0);
    queue.clear(0);
    for (int id = 0; id < 10; ++id)
        queue.push(id, 0, static_cast<std::uint32_t>(id * 7));
    queue.pop();
    // Clearing with a new lowest of 500 drops the nine waiting items; 510 then comes out before
    // 520.
    queue.clear(500);
    EXPECT_TRUE(queue.empty());
    queue.push(42, 0, 520);
    queue.push(43, 0, 510);
    EXPECT_EQ(drain(queue), (std::vector<int>{43, 42}));
}
