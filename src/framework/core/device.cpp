/*
 * Asks the operating system and the standard library for the machine's size, replacing unknown
 * answers with fixed fallbacks.
 */
#include "framework/core/device.h"

#include <algorithm>
#include <thread>

#include <unistd.h>

namespace plume::Device {

int MemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // 2,097,152 pages of 4,096 bytes give 8,192.
    constexpr long long kBytesPerMegabyte = 1024 * 1024;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / kBytesPerMegabyte);
}

int ProcessorCount() {
    // `hardware_concurrency` may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace plume::Device
