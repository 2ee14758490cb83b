#pragma once

#include <atomic>
#include <cstdint>

namespace plume {

/// Tells whether something still holds, without keeping it alive: a counter that outlives every
/// object, and the generation that the counter showed when the lifeline was taken.
class Lifeline {
public:
    using Counter = std::atomic<std::uint32_t>;

    /// A lifeline that never held.
    Lifeline() = default;
    explicit Lifeline(const Counter& counter)
        : m_counter(&counter), m_generation(counter.load(std::memory_order_relaxed)) {}

    /// A lifeline that always holds.
    static Lifeline Endless();

    bool Holds() const {
        return m_counter && m_counter->load(std::memory_order_relaxed) == m_generation;
    }

    friend bool operator==(const Lifeline&, const Lifeline&) = default;

private:
    const Counter* m_counter = nullptr;
    std::uint32_t m_generation = 0;
};

/// The base of whatever can be held by a `Ref`, own a `Delegate` or be the target of a tween:
/// nodes, components, and any plain class that needs the same safety.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A number that no other object of this run has.
    int InstanceId() const { return m_instanceId; }

    /// Holds until the object is gone.
    Lifeline Life() const;
    /// Holds until the object is gone or revokes its callbacks.
    Lifeline CallbackLife() const;

    /// Silences every delegate that the object owns so far, wherever it waits: listeners, timers,
    /// delayed calls, tween callbacks, replies. Delegates made afterwards work as usual.
    void RevokeCallbacks();

private:
    struct Counters;
    class CounterPool;

    Counters* m_counters;
    int m_instanceId;
};

}  // namespace plume
