#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/PoolAllocator.h"
#include "platform/RingQueue.h"

namespace rr {
namespace {

std::vector<int> RingContents(const RingQueue<int>& queue) {
    return std::vector<int>(queue.begin(), queue.end());
}

// A pool's queue is taken from the front and given back at the back over and over, so the
// ring wraps round its end many times; it must keep the order through that and through
// growing while wrapped.
TEST(RingQueueTest, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    RingQueue<int> queue;
    for (int i = 0; i < 8; ++i)
        queue.push_back(i);
    const std::size_t capacity = queue.capacity();
    for (int i = 8; i < 100; ++i) {
        EXPECT_EQ(queue.front(), i - 8);
        queue.pop_front();
        queue.push_back(i);
    }
    EXPECT_EQ(queue.capacity(), capacity) << "cycling a full ring must not grow it";
    EXPECT_EQ(RingContents(queue), (std::vector<int>{92, 93, 94, 95, 96, 97, 98, 99}));

    // Growing while the front is in the middle of the ring.
    queue.push_back(100);
    EXPECT_GT(queue.capacity(), capacity);
    EXPECT_EQ(queue.front(), 92);
    EXPECT_EQ(queue.back(), 100);
    EXPECT_EQ(RingContents(queue), (std::vector<int>{92, 93, 94, 95, 96, 97, 98, 99, 100}));

    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.begin(), queue.end());
    queue.push_back(7);
    EXPECT_EQ(RingContents(queue), (std::vector<int>{7}));
}

TEST(BlockPoolTest, ReusesFreedBlocksAndReservesAhead) {
    BlockPool pool(24);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    EXPECT_NE(a, b);
    pool.Deallocate(a);
    EXPECT_EQ(pool.Allocate(), a) << "the block freed last is handed out next";

    pool.Reserve(100);
    const std::size_t blocks = pool.BlockCount();
    EXPECT_GE(pool.FreeCount(), 100u);
    std::vector<void*> taken;
    for (int i = 0; i < 100; ++i)
        taken.push_back(pool.Allocate());
    EXPECT_EQ(pool.BlockCount(), blocks) << "reserved blocks need no new chunk";
    // Every block is distinct and as far from the others as a block is long.
    std::sort(taken.begin(), taken.end());
    for (std::size_t i = 1; i < taken.size(); ++i)
        EXPECT_GE(static_cast<char*>(taken[i]) - static_cast<char*>(taken[i - 1]),
                  static_cast<std::ptrdiff_t>(pool.BlockSize()));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken[0]) % alignof(std::max_align_t), 0u);
}

// Containers and shared objects over one pool give their memory back to it, also when an
// object outlives the container, and what does not fit a block comes from the heap.
TEST(PoolAllocatorTest, NodesAndSharedObjectsComeFromThePoolAndReturnToIt) {
    auto pool = std::make_shared<BlockPool>(96);
    pool->Reserve(64);
    const std::size_t freeAtStart = pool->FreeCount();
    std::shared_ptr<int> survivor;
    {
        std::map<int, int, std::less<int>, PoolAllocator<std::pair<const int, int>>> map(
            (PoolAllocator<std::pair<const int, int>>(pool)));
        for (int i = 0; i < 10; ++i)
            map.emplace(i, i * i);
        EXPECT_EQ(pool->FreeCount(), freeAtStart - 10);
        EXPECT_EQ(map.at(7), 49);
        survivor = std::allocate_shared<int>(PoolAllocator<int>(pool), 5);
        EXPECT_EQ(pool->FreeCount(), freeAtStart - 11);

        std::vector<int, PoolAllocator<int>> array(100, 1, PoolAllocator<int>(pool));
        EXPECT_EQ(pool->FreeCount(), freeAtStart - 11) << "an array is not a pool object";
    }
    EXPECT_EQ(pool->FreeCount(), freeAtStart - 1);
    EXPECT_EQ(*survivor, 5);
    std::weak_ptr<BlockPool> watch = pool;
    pool.reset();
    EXPECT_FALSE(watch.expired()) << "the object still using a block keeps the pool";
    survivor.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rr
