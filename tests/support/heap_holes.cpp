#include "support/heap_holes.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

namespace plume {

long ResidentBytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

void LeaveHeapHoles(std::size_t bytes) {
    // Small enough to come from the heap itself, never from a mapping of its own.
    constexpr std::size_t kBlockBytes = 4096;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t made = 0; made < bytes; made += kBlockBytes) {
        blocks.push_back(std::make_unique<char[]>(kBlockBytes));
        std::memset(blocks.back().get(), 1, kBlockBytes);
    }
    // Never freed: it keeps the heap's top above the holes, so that it cannot shrink by itself.
    static std::vector<std::unique_ptr<char[]>> pins;
    pins.push_back(std::make_unique<char[]>(kBlockBytes));
}

}  // namespace plume
