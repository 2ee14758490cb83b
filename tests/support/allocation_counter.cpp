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

// Replacing the global allocation functions is how a test sees every allocation. Each form that
// takes no alignment is replaced, so that no memory is freed by another family than the one that
// gave it; the aligned forms keep the library's own, which match each other.

namespace {

void* Allocate(std::size_t size) noexcept {
    plume::AllocationCounter::Note();
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
