/*
 * Leaves holes of 64 MiB in the heap and checks that ReturnFreeMemory lowers the resident size by
 * more than 48 MiB; where the allocator quarantines freed memory, the test is skipped.
 */
#include "engine/core/memory.h"

#include <gtest/gtest.h>

#include "support/heap_holes.h"

namespace plume {
namespace {

TEST(ReturnFreeMemory, GivesBackTheHolesThatFreedBlocksLeaveInTheHeap) {
    if (kAllocatorQuarantines) GTEST_SKIP() << "the allocator keeps freed memory aside";
    constexpr long kHoleBytes = 64L << 20;
    constexpr long kMostKeptBytes = 16L << 20;
    LeaveHeapHoles(kHoleBytes);
    const long freed = ResidentBytes();
    ReturnFreeMemory();
    const long returned = ResidentBytes();
    EXPECT_GT(freed - returned, kHoleBytes - kMostKeptBytes)
        << freed << " bytes resident before, " << returned << " after";
}

}  // namespace
}  // namespace plume
