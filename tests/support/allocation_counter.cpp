#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace plume {

namespace {

thread_local AllocationCounter* t_counter = nullptr;

}  // namespace

AllocationCounter::AllocationCounter() : m_outer(t_counter) {
    t_counter = this;
}

AllocationCounter::~AllocationCounter() {
    t_counter = m_outer;
    if (m_outer) m_outer->m_count += m_count;
}

void AllocationCounter::Note() {
    if (t_counter) ++t_counter->m_count;
}

}  // namespace plume

// Replacing the global allocation functions is how a test sees every allocation. The aligned
// forms keep the library's own, which allocate apart from these.

void* operator new(std::size_t size) {
    plume::AllocationCounter::Note();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

// The library frees what the no-throw form allocates with the plain `operator delete` above, so
// that form must allocate as the plain one does.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    plume::AllocationCounter::Note();
    return std::malloc(size ? size : 1);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
