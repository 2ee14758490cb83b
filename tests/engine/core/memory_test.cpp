#include "engine/core/memory.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace plume {
namespace {

/// What the process has in memory, in bytes.
long ResidentBytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

TEST(ReturnFreeMemory, GivesBackTheHolesThatFreedBlocksLeaveInTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
#endif
    constexpr std::size_t kBlockBytes = 4096;
    constexpr std::size_t kBlocks = 16 * 1024;  // 64 MB of small blocks, from the heap itself
    constexpr long kMostKeptBytes = 16L << 20;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::make_unique<char[]>(kBlockBytes));
        std::memset(blocks.back().get(), 1, kBlockBytes);
    }
    // One block above them stays, so that the heap's top cannot shrink by itself.
    const auto pin = std::make_unique<char[]>(kBlockBytes);
    blocks.clear();
    const long freed = ResidentBytes();
    ReturnFreeMemory();
    const long returned = ResidentBytes();
    EXPECT_GT(freed - returned, static_cast<long>(kBlocks * kBlockBytes) - kMostKeptBytes)
        << freed << " bytes resident before, " << returned << " after";
}

}  // namespace
}  // namespace plume
