#pragma once

#include <cstdint>

namespace plume::Framework {

/// Bytes a mebibyte.
inline constexpr std::int64_t kBytesPerMiB = 1048576;

/// What the process and its allocator hold now, in bytes. Zero where the system does not say.
struct MemoryFigures {
    /// Pages of the process in memory.
    std::int64_t allocated = 0;
    /// Its whole address space.
    std::int64_t reserved = 0;
    /// What the allocator has handed out.
    std::int64_t heapUsed = 0;
    /// What the allocator holds from the system.
    std::int64_t heapSize = 0;

    static MemoryFigures Now();
};

/// The queries of the allocator's heap, in whole MiB.
class IGCTools {
public:
    virtual ~IGCTools() = default;
    virtual std::int64_t get_used_size() = 0;
    virtual std::int64_t get_heap_size() = 0;
};

/// Asks the allocator itself.
class GCKORVEN final : public IGCTools {
public:
    /// Bytes.
    static std::int64_t korven_gc_get_used_size();
    static std::int64_t korven_gc_get_heap_size();

    std::int64_t get_used_size() override { return korven_gc_get_used_size() / kBytesPerMiB; }
    std::int64_t get_heap_size() override { return korven_gc_get_heap_size() / kBytesPerMiB; }
};

/// The same figures, as the process's memory summary gives them.
class GCProfiler final : public IGCTools {
public:
    std::int64_t get_used_size() override { return MemoryFigures::Now().heapUsed / kBytesPerMiB; }
    std::int64_t get_heap_size() override { return MemoryFigures::Now().heapSize / kBytesPerMiB; }
};

}  // namespace plume::Framework
