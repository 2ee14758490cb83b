#pragma once

/// What the framework asks of the machine that it runs on.
namespace plume::Device {

/// The machine's memory in megabytes; 0 if it cannot be told.
int MemoryMegabytes();
/// The number of processors; at least 1.
int ProcessorCount();

}  // namespace plume::Device
