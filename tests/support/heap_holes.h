#pragma once

#include <cstddef>

namespace plume {

/// What the process has in memory, in bytes.
long ResidentBytes();

/// Fills `bytes` of the heap with small blocks, frees them and keeps one above them, so that the
/// heap holds that much free in its middle, where the allocator by itself gives nothing back.
void LeaveHeapHoles(std::size_t bytes);

/// Whether the allocator is one that keeps freed memory aside, as the sanitizers' does, so that
/// nothing can be given back.
constexpr bool kAllocatorQuarantines =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

}  // namespace plume
