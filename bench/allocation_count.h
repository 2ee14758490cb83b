#pragma once

namespace plume {

/// Counts what the calling thread allocates through `operator new` between a start and a stop;
/// a program that uses these has the allocation functions replaced.
void StartCountingAllocations();
/// The allocations since the start.
long StopCountingAllocations();

}  // namespace plume
