/*
 * Reads the allocator's totals through `mallinfo2` and the process's page counts from
 * `/proc/self/statm`, and gives both in bytes.
 */
#include "devtools/debug/memory_figures.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace plume::Framework {

namespace {

struct HeapBytes {
    std::int64_t used;
    std::int64_t size;
};

HeapBytes Heap() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and count in neither arena figure.
    return {static_cast<std::int64_t>(info.uordblks + info.hblkhd),
            static_cast<std::int64_t>(info.arena + info.hblkhd)};
}

}  // namespace

std::int64_t GCKORVEN::korven_gc_get_used_size() {
    return Heap().used;
}
std::int64_t GCKORVEN::korven_gc_get_heap_size() {
    return Heap().size;
}

MemoryFigures MemoryFigures::Now() {
    MemoryFigures figures;
    // One call supplies both heap figures, so they come from the same reading.
    const HeapBytes heap = Heap();
    figures.heapUsed = heap.used;
    figures.heapSize = heap.size;
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    // Total pages come first, then resident ones. Unless both parse, `reserved` and `allocated`
    // stay 0; with pages of 4096 bytes, 1000 resident pages give 4096000.
    if (statm >> sizePages >> residentPages) {
        const std::int64_t page = sysconf(_SC_PAGESIZE);
        figures.reserved = sizePages * page;
        figures.allocated = residentPages * page;
    }
    return figures;
}

}  // namespace plume::Framework
