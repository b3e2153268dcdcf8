/*
 * Checks that the block pool reuses freed memory by size, and that references to a pooled object
 * are not fooled when a new object takes over its address.
 */
#include "engine/base/Pooled.h"
#include "support/EngineTest.h"

#include <cstring>

namespace {

using BlockPoolTest = Testing::EngineTest;

struct Pooled : Object {
    int value = 0;
};

TEST_F(BlockPoolTest, AFreedBlockServesTheNextOfItsSizeOnly) {
    void* first = BlockPool::Take(40, 8);
    void* second = BlockPool::Take(40, 8);
    EXPECT_NE(first, second);

    BlockPool::GiveBack(first, 40, 8);
    // Asked for while the first block is free, to show that a block is not handed out for a size
    // beyond its own.
    void* larger = BlockPool::Take(64, 8);
    EXPECT_NE(larger, first);
    // Sizes are served in steps, so a slightly smaller request fits the same block.
    EXPECT_EQ(BlockPool::Take(36, 8), first);

    void* huge = BlockPool::Take(BlockPool::LargestBlock + 1, 8);
    // Writes to every byte, so a block beyond the pooled sizes must really be that large.
    std::memset(huge, 0, BlockPool::LargestBlock + 1);
    for (auto [block, size] : {std::pair{first, 40}, {second, 40}, {larger, 64}})
        BlockPool::GiveBack(block, size, 8);
    BlockPool::GiveBack(huge, BlockPool::LargestBlock + 1, 8);
}

TEST_F(BlockPoolTest, ARefToAnExpiredObjectStaysFalseWhenItsMemoryIsUsedAgain) {
    Owned<Pooled> first = MakePooled<Pooled>();
    const Pooled* const place = first.Get();
    const Ref<Pooled> stale = first;
    first.Reset();
    // Resetting only expires the object; this frees its memory so that the next one can take its
    // place.
    Detail::ObjectAccess::FreeExpired();

    const Owned<Pooled> second = MakePooled<Pooled>();
    second->value = 7;
    // Without the same address the check on the stale reference would prove nothing.
    ASSERT_EQ(second.Get(), place);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(second.GetRef());
    EXPECT_EQ(second->value, 7);
}

} // namespace
