#pragma once

namespace plume {

/// Hands the pages that the heap holds free back to the system. The allocator keeps what was
/// freed for later, so without this a long run holds as much as its busiest moment ever needed,
/// scattered in holes that it rarely fills again. Takes a few milliseconds over a heap of tens of
/// megabytes: call it where a frame is slow anyway. Does nothing where the allocator cannot.
void ReturnFreeMemory();

}  // namespace plume
