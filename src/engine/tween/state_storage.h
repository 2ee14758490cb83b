#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace plume {

/// The blocks kept for one kind of tween state. It is trivially destroyed, so that a handle that
/// outlives everything else may still give its block back at the end of the program.
template <class Block>
struct FreeStateBlocks {
    /// The most blocks kept of one kind; what a burst frees beyond that is given back at once.
    static constexpr std::size_t kMostKept = 64;

    std::array<Block*, kMostKept> blocks{};
    std::size_t count = 0;
};

template <class Block>
constinit inline FreeStateBlocks<Block> g_freeStateBlocks{};

/// The allocator of tween states. A game starts the same few kinds of tween over and over: a bar
/// each second, a bounce at every tap. When a tween is over and the last handle of it has gone,
/// its block waits for the next tween of its kind, so that starting a tween of a kind that has
/// run before allocates nothing. Main thread only, as tweens are.
template <class T>
class StateAllocator {
public:
    using value_type = T;

    StateAllocator() = default;
    template <class U>
    StateAllocator(const StateAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        FreeStateBlocks<T>& kept = g_freeStateBlocks<T>;
        if (count == 1 && kept.count > 0) return kept.blocks[--kept.count];
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) {
        FreeStateBlocks<T>& kept = g_freeStateBlocks<T>;
        if (count == 1 && kept.count < kept.blocks.size()) {
            kept.blocks[kept.count++] = block;
            return;
        }
        std::allocator<T>().deallocate(block, count);
    }

    /// Any one may give back what another took.
    friend bool operator==(const StateAllocator& /*a*/, const StateAllocator& /*b*/) {
        return true;
    }
};

/// A new tween state, in a block kept from an earlier one of its kind when there is one.
template <class State, class... Args>
std::shared_ptr<State> MakeState(Args&&... args) {
    return std::allocate_shared<State>(StateAllocator<State>(), std::forward<Args>(args)...);
}

}  // namespace plume
