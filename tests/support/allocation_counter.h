#pragma once

namespace plume {

/// Counts the allocations that the calling thread makes through `operator new` while it lives,
/// for tests that demand that some work allocates nothing. Counters may nest.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    int Count() const { return m_count; }

    /// Notes one allocation of the calling thread; the replaced `operator new` calls it.
    static void Note();

private:
    int m_count = 0;
    AllocationCounter* m_outer;
};

}  // namespace plume
